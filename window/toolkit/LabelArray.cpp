// The result labels as an indexed array of QLabels.

#include "LabelArray.h"

#include "LineBreaks.h"

#include <QLabel>

namespace tumblepick {

namespace {

// Every setting a label of the array has besides its place, size and
// visibility, copied as it stands. Place and size travel in twips with the
// element; visibility is hidden for a new element.
void CopySettings(const QLabel& from, QLabel& to)
{
    to.setFont(from.font());
    to.setPalette(from.palette());
    to.setAutoFillBackground(from.autoFillBackground());
    to.setBackgroundRole(from.backgroundRole());
    to.setForegroundRole(from.foregroundRole());
    to.setFrameShape(from.frameShape());
    to.setFrameShadow(from.frameShadow());
    to.setLineWidth(from.lineWidth());
    to.setMidLineWidth(from.midLineWidth());
    to.setAlignment(from.alignment());
    to.setTextFormat(from.textFormat());
    to.setWordWrap(from.wordWrap());
    to.setMargin(from.margin());
    to.setIndent(from.indent());
    to.setContentsMargins(from.contentsMargins());
    to.setEnabled(from.isEnabled());
    to.setFocusPolicy(from.focusPolicy());
    to.setSizePolicy(from.sizePolicy());
    to.setTextInteractionFlags(from.textInteractionFlags());
    to.setToolTip(from.toolTip());
    to.setStatusTip(from.statusTip());
    to.setWhatsThis(from.whatsThis());
    to.setCursor(from.cursor());
    to.setLayoutDirection(from.layoutDirection());
    to.setStyleSheet(from.styleSheet());
    to.setAccessibleName(from.accessibleName());
    to.setAccessibleDescription(from.accessibleDescription());
    // This is the text as shown; the exact text travels with the Element copied in Create.
    to.setText(from.text());
}

QString ElementName(std::int16_t i)
{
    return QStringLiteral("lblSet_%1").arg(i);
}

} // namespace

// Makes element 0, the pattern from which Create copies every other element. Plain text keeps
// markup characters in a caption literal, and CopySettings hands that format on.
LabelArray::LabelArray(QWidget& parent, const TwipScale& scale) : m_parent(parent), m_scale(scale)
{
    Element first;
    first.label = new QLabel(&m_parent);
    first.label->setObjectName(ElementName(0));
    first.label->setTextFormat(Qt::PlainText);
    first.label->hide();
    m_elements.emplace(std::int16_t{0}, first);
    Place(first);
}

LabelArray::~LabelArray() = default; // the labels are children of the window

// The new element takes element 0's settings, text and place as they are at this moment; later
// changes to element 0 do not reach it. It starts hidden even if element 0 is shown. Indexes below
// 1 are ignored.
void LabelArray::Create(std::int16_t i)
{
    const Element* first = Find(0);
    if (i < 1 || first == nullptr)
        return;
    // An element that is still there is replaced, never leaked.
    Remove(i);

    // The copy brings the four twip values and the exact text, but also element 0's label pointer.
    // That must be replaced at once, or two elements would share one label and Remove would delete
    // element 0's.
    Element copy = *first;
    copy.label = new QLabel(&m_parent);
    copy.label->setObjectName(ElementName(i));
    copy.label->hide();
    CopySettings(*first->label, *copy.label);
    Place(copy);
    m_elements.emplace(i, copy);
}

void LabelArray::Remove(std::int16_t i)
{
    // Element 0 belongs to the window and is never removed.
    if (i < 1)
        return;
    const auto found = m_elements.find(i);
    if (found == m_elements.end())
        return;
    // Deleting a child widget also takes it off its parent's list, so the window does not delete
    // it again. Pointers handed out by Label for this index are dead from here on.
    delete found->second.label;
    m_elements.erase(found);
}

// The four getters return the stored twips, not the label's geometry: after SetLeft(i, 100),
// Left(i) is 100 whatever pixel the label lands on.
int LabelArray::Left(std::int16_t i) const
{
    return Twips(i, &Element::left);
}

int LabelArray::Top(std::int16_t i) const
{
    return Twips(i, &Element::top);
}

int LabelArray::Width(std::int16_t i) const
{
    return Twips(i, &Element::width);
}

int LabelArray::Height(std::int16_t i) const
{
    return Twips(i, &Element::height);
}

// Each of the four setters places the label anew at once, so setting left and then top moves it
// twice.
void LabelArray::SetLeft(std::int16_t i, int twips)
{
    SetTwips(i, &Element::left, twips);
}

void LabelArray::SetTop(std::int16_t i, int twips)
{
    SetTwips(i, &Element::top, twips);
}

void LabelArray::SetWidth(std::int16_t i, int twips)
{
    SetTwips(i, &Element::width, twips);
}

void LabelArray::SetHeight(std::int16_t i, int twips)
{
    SetTwips(i, &Element::height, twips);
}

void LabelArray::SetVisible(std::int16_t i, bool visible)
{
    if (Element* element = Find(i))
        element->label->setVisible(visible);
}

void LabelArray::SetText(std::int16_t i, const QString& text)
{
    if (Element* element = Find(i)) {
        // The exact text is kept for Text, while the label gets the converted one: "A\n\rB" is
        // returned with its four characters but shown as "A\nB".
        element->text = text;
        // The Keno caption's line feed and carriage return become one break,
        // so the label shows two rows; a screen reader gets the same text.
        const QString shown = ShownText(text);
        element->label->setText(shown);
        element->label->setAccessibleName(shown);
    }
}

// SetText leaves the description alone, so a caller that changes the text has to set this as well,
// or the old description is still read out.
void LabelArray::SetDescription(std::int16_t i, const QString& text)
{
    if (Element* element = Find(i))
        element->label->setAccessibleDescription(text);
}

// Clears the text, accessible name and description; the element, its place and its visibility
// stay.
void LabelArray::Empty(std::int16_t i)
{
    SetText(i, QString());
    SetDescription(i, QString());
}

// A missing element and an emptied one both give an empty string; Exists tells them apart.
QString LabelArray::Text(std::int16_t i) const
{
    const Element* element = Find(i);
    return element != nullptr ? element->text : QString();
}

bool LabelArray::Exists(std::int16_t i) const
{
    return Find(i) != nullptr;
}

// The array keeps ownership. The pointer is good until Remove or Create is called for the same
// index.
QLabel* LabelArray::Label(std::int16_t i) const
{
    const Element* element = Find(i);
    return element != nullptr ? element->label : nullptr;
}

// Null for an index without an element. The callers rely on this to turn a call on a missing
// element into a no-op or a default value.
LabelArray::Element* LabelArray::Find(std::int16_t i)
{
    const auto found = m_elements.find(i);
    return found != m_elements.end() ? &found->second : nullptr;
}

const LabelArray::Element* LabelArray::Find(std::int16_t i) const
{
    const auto found = m_elements.find(i);
    return found != m_elements.end() ? &found->second : nullptr;
}

// The member pointer picks which of the four measures is read. A missing element gives 0, which is
// also a valid position.
int LabelArray::Twips(std::int16_t i, int Element::*field) const
{
    const Element* element = Find(i);
    return element != nullptr ? element->*field : 0;
}

void LabelArray::SetTwips(std::int16_t i, int Element::*field, int twips)
{
    if (Element* element = Find(i)) {
        // Stored before placing, because Place reads all four measures from the element.
        element->*field = twips;
        Place(*element);
    }
}

// Passes all four measures each time, so a change to one keeps the other three. It is const
// because only the widget changes, not the array.
void LabelArray::Place(const Element& element) const
{
    PlaceInTwips(*element.label, m_scale, element.left, element.top, element.width, element.height);
}

} // namespace tumblepick
