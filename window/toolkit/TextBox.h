#pragma once
// A display-only, multi-line text box with centred text: the count box. It
// keeps its text exactly as set (the carriage return and line feed it is
// built with included) and shows it with Qt's line breaks, each line centred
// and wrapped at the box's width, in the Text colour on the Base colour
// inside a styled sunken frame. It paints its lines itself: a text editor
// with its document, scroll bars and viewport would cost the window's start
// far more than one short number needs. It is disabled for good and takes no
// focus, so neither the mouse nor the keys can put text into it, and it
// accepts no dropped text; a screen reader reads it as read-only text
// (TextBoxAccessible). It knows nothing of the count.

#include <QFrame>
#include <QString>

class QTextLayout;

namespace tumblepick {

class TextBox final : public QFrame
{
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);

    // The text exactly as it was set.
    QString Text() const { return m_text; }
    void SetText(const QString& text);
    // The text as it is shown and read out: every break as one line feed.
    QString ShownLines() const { return m_shown; }

    // Where the shown character at the offset stands, in the box's own
    // coordinates, and the offset of the character at a point (-1 off the
    // text), for a screen reader or a magnifier.
    QRect CharacterRect(int offset) const;
    int OffsetAt(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays out one shown line (a block between line feeds) starting at the
    // top given, in the box's coordinates; returns the top of the next one.
    double LayOutLine(QTextLayout& layout, double top) const;

    QString m_text;
    QString m_shown;
};

} // namespace tumblepick
