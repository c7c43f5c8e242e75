// The result labels as an indexed array of QLabels.

#include "LabelArray.h"

#include "LabelLayer.h"
#include "LineBreaks.h"

#include <QLabel>

namespace tumblepick {

namespace {

// Sets a setting of one label to that of another, unless it already has it:
// a label used again mostly has element 0's settings already, and setting a
// font or a palette again would still send it change events.
template <typename Value, typename Setter>
void Match(const Value& wanted, const Value& current, Setter set)
{
    if (!(current == wanted))
        set(wanted);
}

// Every setting a label of the array has besides its place, size and
// visibility, copied as it stands. Place and size travel in twips with the
// element; visibility is hidden for a new element.
void CopySettings(const QLabel& from, QLabel& to)
{
    Match(from.font(), to.font(), [&to](const QFont& v) { to.setFont(v); });
    Match(from.palette(), to.palette(), [&to](const QPalette& v) { to.setPalette(v); });
    Match(from.autoFillBackground(), to.autoFillBackground(),
          [&to](bool v) { to.setAutoFillBackground(v); });
    Match(from.backgroundRole(), to.backgroundRole(),
          [&to](QPalette::ColorRole v) { to.setBackgroundRole(v); });
    Match(from.foregroundRole(), to.foregroundRole(),
          [&to](QPalette::ColorRole v) { to.setForegroundRole(v); });
    Match(from.frameShape(), to.frameShape(), [&to](QFrame::Shape v) { to.setFrameShape(v); });
    Match(from.frameShadow(), to.frameShadow(), [&to](QFrame::Shadow v) { to.setFrameShadow(v); });
    Match(from.lineWidth(), to.lineWidth(), [&to](int v) { to.setLineWidth(v); });
    Match(from.midLineWidth(), to.midLineWidth(), [&to](int v) { to.setMidLineWidth(v); });
    Match(from.alignment(), to.alignment(), [&to](Qt::Alignment v) { to.setAlignment(v); });
    Match(from.textFormat(), to.textFormat(), [&to](Qt::TextFormat v) { to.setTextFormat(v); });
    Match(from.wordWrap(), to.wordWrap(), [&to](bool v) { to.setWordWrap(v); });
    Match(from.margin(), to.margin(), [&to](int v) { to.setMargin(v); });
    Match(from.indent(), to.indent(), [&to](int v) { to.setIndent(v); });
    Match(from.contentsMargins(), to.contentsMargins(),
          [&to](const QMargins& v) { to.setContentsMargins(v); });
    Match(from.isEnabled(), to.isEnabled(), [&to](bool v) { to.setEnabled(v); });
    Match(from.focusPolicy(), to.focusPolicy(), [&to](Qt::FocusPolicy v) { to.setFocusPolicy(v); });
    Match(from.sizePolicy(), to.sizePolicy(), [&to](QSizePolicy v) { to.setSizePolicy(v); });
    Match(from.textInteractionFlags(), to.textInteractionFlags(),
          [&to](Qt::TextInteractionFlags v) { to.setTextInteractionFlags(v); });
    Match(from.toolTip(), to.toolTip(), [&to](const QString& v) { to.setToolTip(v); });
    Match(from.statusTip(), to.statusTip(), [&to](const QString& v) { to.setStatusTip(v); });
    Match(from.whatsThis(), to.whatsThis(), [&to](const QString& v) { to.setWhatsThis(v); });
    Match(from.cursor(), to.cursor(), [&to](const QCursor& v) { to.setCursor(v); });
    Match(from.layoutDirection(), to.layoutDirection(),
          [&to](Qt::LayoutDirection v) { to.setLayoutDirection(v); });
    Match(from.styleSheet(), to.styleSheet(), [&to](const QString& v) { to.setStyleSheet(v); });
    Match(from.accessibleName(), to.accessibleName(),
          [&to](const QString& v) { to.setAccessibleName(v); });
    Match(from.accessibleDescription(), to.accessibleDescription(),
          [&to](const QString& v) { to.setAccessibleDescription(v); });
    Match(from.text(), to.text(), [&to](const QString& v) { to.setText(v); });
}

QString ElementName(std::int16_t i)
{
    return QStringLiteral("lblSet_%1").arg(i);
}

} // namespace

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

void LabelArray::Create(std::int16_t i)
{
    const Element* first = Find(0);
    if (i < 1 || first == nullptr)
        return;
    // An element that is still there is replaced, never leaked.
    Remove(i);

    Element copy = *first;
    // The layer, and with it every label on it, stands above the window's
    // other controls; a new label stands above the other labels, and so does
    // one used again.
    LabelLayer& layer = MadeLayer();
    layer.raise();
    if (m_pool.empty()) {
        copy.label = new QLabel(&layer);
    } else {
        copy.label = m_pool.back();
        m_pool.pop_back();
        copy.label->raise();
    }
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
    // Hidden first, so that emptying it paints nothing; emptied, so that a
    // screen reader finds no set that has gone.
    QLabel* label = found->second.label;
    label->hide();
    label->clear();
    label->setAccessibleName(QString());
    label->setAccessibleDescription(QString());
    label->setObjectName(QString());
    m_elements.erase(found);
    m_pool.push_back(label);
}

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
    if (Element* element = Find(i)) {
        // Element 0 moves onto the layer before it is first shown, so that
        // it appears with the others.
        if (visible)
            MadeLayer();
        element->label->setVisible(visible);
        if (visible)
            ShowLayerIfNeeded();
    }
}

void LabelArray::SetText(std::int16_t i, const QString& text)
{
    if (Element* element = Find(i)) {
        element->text = text;
        // The Keno caption's line feed and carriage return become one break,
        // so the label shows two rows; a screen reader gets the same text.
        const QString shown = ShownText(text);
        element->label->setText(shown);
        element->label->setAccessibleName(shown);
    }
}

void LabelArray::SetDescription(std::int16_t i, const QString& text)
{
    if (Element* element = Find(i))
        element->label->setAccessibleDescription(text);
}

void LabelArray::Empty(std::int16_t i)
{
    SetText(i, QString());
    SetDescription(i, QString());
}

QString LabelArray::Text(std::int16_t i) const
{
    const Element* element = Find(i);
    return element != nullptr ? element->text : QString();
}

QLabel* LabelArray::Label(std::int16_t i) const
{
    const Element* element = Find(i);
    return element != nullptr ? element->label : nullptr;
}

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

int LabelArray::Twips(std::int16_t i, int Element::*field) const
{
    const Element* element = Find(i);
    return element != nullptr ? element->*field : 0;
}

void LabelArray::SetTwips(std::int16_t i, int Element::*field, int twips)
{
    if (Element* element = Find(i)) {
        element->*field = twips;
        Place(*element);
    }
}

LabelLayer& LabelArray::MadeLayer()
{
    if (m_layer == nullptr) {
        m_layer = new LabelLayer(m_parent);
        // Element 0 stands on the layer too: Qt asks the X server where the
        // pointer is for every label shown on its own, and element 0 would
        // be one in every run. Changing its parent hides it; a label on show
        // is shown again on the layer.
        QLabel* first = m_elements.at(0).label;
        const bool shown = !first->isHidden();
        first->setParent(m_layer);
        if (shown)
            first->show();
    }
    return *m_layer;
}

void LabelArray::ShowLayerIfNeeded()
{
    if (m_holding == 0 && m_layer != nullptr && m_layer->isHidden() &&
        !m_layer->ShownLabels().isEmpty())
        m_layer->show();
}

LabelArray::ShownTogether::ShownTogether(LabelArray& labels) : m_labels(labels)
{
    // Hidden while held, so that the labels made visible meanwhile are shown
    // with it, by one show of the layer.
    if (m_labels.m_holding++ == 0 && m_labels.m_layer != nullptr)
        m_labels.m_layer->HideLayer();
}

LabelArray::ShownTogether::~ShownTogether()
{
    if (--m_labels.m_holding == 0)
        m_labels.ShowLayerIfNeeded();
}

void LabelArray::Place(const Element& element) const
{
    PlaceInTwips(*element.label, m_scale, element.left, element.top, element.width, element.height);
}

} // namespace tumblepick
