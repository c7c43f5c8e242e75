// The count box: exact text kept, shown centred, never editable.

#include "TextBox.h"

#include "LineBreaks.h"
#include "TextBoxAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <climits>
#include <cmath>

namespace tumblepick {

namespace {

// The box is only one line high: the text needs every pixel inside the
// frame, so it keeps one pixel clear on each side, as a text editor's
// document margin of 1 does.
constexpr int TextMargin = 1;

// The shown lines as blocks between line feeds, each with the offset of its
// first character in the shown text.
template <typename Visit> void ForEachBlock(const QString& shown, Visit visit)
{
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = shown.indexOf(QLatin1Char('\n'), start);
        const qsizetype stop = end < 0 ? shown.size() : end;
        if (!visit(shown.mid(start, stop - start), static_cast<int>(start)) || end < 0)
            return;
        start = end + 1;
    }
}

} // namespace

TextBox::TextBox(QWidget* parent) : QFrame(parent)
{
    InstallTextBoxAccessible();
    // The frame a text editor draws around its text.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    setAcceptDrops(false);
    setEnabled(false);
}

void TextBox::SetText(const QString& text)
{
    m_text = text;
    const QString before = m_shown;
    m_shown = ShownText(text);
    if (m_shown == before)
        return;
    update(contentsRect());
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, before, m_shown);
        QAccessible::updateAccessibility(&event);
    }
}

double TextBox::LayOutLine(QTextLayout& layout, double top) const
{
    // Centred, and wrapped at a word or, for a word wider than the box,
    // anywhere, as a text editor wraps at its width.
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    const QRect inside = contentsRect();
    double width = inside.width() - 2 * TextMargin;
    if (inside.width() <= 0)
        width = double(INT_MAX) - 2 * TextMargin;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(inside.left() + TextMargin, top));
        top += line.height();
        if (line.leading() < 0)
            top += std::ceil(line.leading());
    }
    layout.endLayout();
    return top;
}

void TextBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect inside = contentsRect();
    painter.setClipRect(inside);
    painter.setPen(palette().color(QPalette::Text));
    double top = inside.top() + TextMargin;
    ForEachBlock(m_shown, [&](const QString& block, int) {
        QTextLayout layout(block);
        top = LayOutLine(layout, top);
        layout.draw(&painter, QPointF());
        // The lines below the box are not drawn.
        return top <= inside.bottom();
    });
}

QRect TextBox::CharacterRect(int offset) const
{
    QRect found;
    double top = contentsRect().top() + TextMargin;
    ForEachBlock(m_shown, [&](const QString& block, int start) {
        QTextLayout layout(block);
        top = LayOutLine(layout, top);
        // The line feed after a block stands at its end, with no width.
        const int position = offset - start;
        if (position < 0 || position > block.size())
            return true;
        const QTextLine line = layout.lineForTextPosition(position);
        if (line.isValid()) {
            const int width = fontMetrics().horizontalAdvance(block.mid(position, 1));
            found = QRect(static_cast<int>(line.cursorToX(position)), static_cast<int>(line.y()),
                          width, static_cast<int>(line.height()));
        }
        return false;
    });
    return found;
}

int TextBox::OffsetAt(const QPoint& point) const
{
    int found = -1;
    double top = contentsRect().top() + TextMargin;
    ForEachBlock(m_shown, [&](const QString& block, int start) {
        QTextLayout layout(block);
        top = LayOutLine(layout, top);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (line.rect().contains(point)) {
                found = start + line.xToCursor(point.x());
                return false;
            }
        }
        return true;
    });
    return found;
}

void TextBox::changeEvent(QEvent* event)
{
    // Disabled for good: should anything enable the box, it goes back at once.
    if (event->type() == QEvent::EnabledChange && isEnabled())
        setEnabled(false);
    QFrame::changeEvent(event);
}

} // namespace tumblepick
