// The count box: exact text kept, shown centred, never editable.

#include "TextBox.h"

#include "LineBreaks.h"

#include <QEvent>
#include <QTextDocument>
#include <QTextOption>

namespace tumblepick {

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The box is only one line high: the text needs every pixel inside the frame.
    document()->setDocumentMargin(1);
    CentreLines();
    setEnabled(false);
}

void TextBox::SetText(const QString& text)
{
    m_text = text;
    setPlainText(ShownText(text));
}

bool TextBox::canInsertFromMimeData(const QMimeData*) const
{
    return false;
}

void TextBox::insertFromMimeData(const QMimeData*) {}

void TextBox::changeEvent(QEvent* event)
{
    // Disabled for good: should anything enable the box, it goes back at once.
    if (event->type() == QEvent::EnabledChange && isEnabled())
        setEnabled(false);
    QPlainTextEdit::changeEvent(event);
}

void TextBox::CentreLines()
{
    // The plain-text layout takes its alignment from the document's option.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    document()->setDefaultTextOption(option);
}

} // namespace tumblepick
