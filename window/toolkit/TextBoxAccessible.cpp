// The count box's accessible interface and the factory that makes it.

#include "TextBoxAccessible.h"

#include "TextBox.h"
#include "TextUnits.h"

#include <QAccessibleWidget>

namespace tumblepick {

namespace {

// Nothing is cached: each query takes the shown lines from the box afresh, so offsets count
// characters of the shown text, not of the text as it was set. The three offset queries let the
// unit functions choose a piece and pass it to Piece; places come from the box in its own
// coordinates and are converted to or from the screen's here.
class TextBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The role alone would announce a field to type in; this flag is added to the states the
        // widget already reports.
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return Box().ShownLines();
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a bare void pointer and cannot adjust it, so the cast to the second base
        // must be made here, where the type is still known.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // No selection and no cursor to move: the box takes no text.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}

    QString text(int startOffset, int endOffset) const override
    {
        const QString shown = Box().ShownLines();
        const int count = static_cast<int>(shown.size());
        // An end of -1, as a reader may send, runs to the end; an end before
        // the start gives nothing.
        const int start = qBound(0, startOffset, count);
        // The start is bounded first because it is the lower limit here. With 5 characters shown,
        // 3 to 9 becomes 3 to 5, while 4 to 2 becomes 4 to 4, an empty piece.
        const int end = endOffset < 0 ? count : qBound(start, endOffset, count);
        return shown.mid(start, end - start);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override
    {
        return Piece(UnitAt(Box().ShownLines(), offset, type), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                             int* endOffset) const override
    {
        return Piece(UnitBefore(Box().ShownLines(), offset, type), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                            int* endOffset) const override
    {
        return Piece(UnitAfter(Box().ShownLines(), offset, type), startOffset, endOffset);
    }

    int characterCount() const override { return static_cast<int>(Box().ShownLines().size()); }

    QRect characterRect(int offset) const override
    {
        const QRect rect = Box().CharacterRect(offset);
        // A null rectangle means no character was found and goes back without a place on the
        // screen. A line feed's rectangle has no width but keeps its line's height, so it is not
        // null and is still moved.
        return rect.isNull() ? rect : rect.translated(Box().mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        return Box().OffsetAt(Box().mapFromGlobal(point));
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // One run of text in one font, with no attributes of its own.
        *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
        *endOffset = *startOffset < 0 ? -1 : characterCount();
        return QString();
    }

private:
    // Writes both offsets even when there is no piece: they are then -1 and the string is empty. A
    // unit from 3 to 7 gives the four characters starting at 3.
    QString Piece(TextUnit unit, int* startOffset, int* endOffset) const
    {
        *startOffset = unit.start;
        *endOffset = unit.end;
        return unit.start < 0 ? QString()
                              : Box().ShownLines().mid(unit.start, unit.end - unit.start);
    }

    // The cast holds because the constructor accepts nothing but a TextBox.
    const TextBox& Box() const { return *static_cast<const TextBox*>(widget()); }
};

QAccessibleInterface* MakeTextBoxAccessible(const QString& key, QObject* object)
{
    // The key is a class name as the meta object spells it, namespace included. A null answer
    // leaves Qt free to try other factories.
    if (key != QLatin1String(TextBox::staticMetaObject.className()))
        return nullptr;
    auto* box = qobject_cast<TextBox*>(object);
    return box != nullptr ? new TextBoxAccessible(box) : nullptr;
}

} // namespace

void InstallTextBoxAccessible()
{
    QAccessible::installFactory(MakeTextBoxAccessible);
}

} // namespace tumblepick
