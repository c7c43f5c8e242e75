#pragma once
// A display-only, multi-line text box with centred text: the count box. It
// keeps its text exactly as set (the carriage return and line feed it is
// built with included) and shows it with Qt's line breaks. It is disabled
// for good, so neither the mouse nor the keys can put text into it, and it
// takes no dropped or pasted text either. It knows nothing of the count.

#include <QPlainTextEdit>

class QMimeData;

namespace tumblepick {

class TextBox final : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // The text exactly as it was set.
    QString Text() const { return m_text; }
    void SetText(const QString& text);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void changeEvent(QEvent* event) override;

private:
    void CentreLines();

    QString m_text;
};

} // namespace tumblepick
