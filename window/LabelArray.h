#pragma once
// The indexed array of result labels, lblSet, over QLabels. It owns the
// labels of elements 1 and up, copies of element 0, and keeps a removed one's
// label hidden for the next element; element 0 belongs to the window and is
// never removed. Places and sizes are kept in whole twips, captions exactly
// as given. The labels stand on one layer over the controls (LabelLayer), so
// that labels shown together cost Qt one pointer query. Where a label stands
// and what it says is decided by ShowSet, not here.

#include "ResultLabels.h"
#include "Twips.h"

#include <QString>
#include <map>
#include <vector>

class QLabel;
class QWidget;

namespace tumblepick {

class LabelLayer;

class LabelArray final : public LabelArrayOps
{
public:
    // Makes element 0 on parent: hidden, empty, 0 x 0 twips until placed.
    LabelArray(QWidget& parent, const TwipScale& scale);
    ~LabelArray() override;
    LabelArray(const LabelArray&) = delete;
    LabelArray& operator=(const LabelArray&) = delete;

    void Create(std::int16_t i) override;
    void Remove(std::int16_t i) override;

    int Left(std::int16_t i) const override;
    int Top(std::int16_t i) const override;
    int Width(std::int16_t i) const override;
    int Height(std::int16_t i) const override;
    void SetLeft(std::int16_t i, int twips) override;
    void SetTop(std::int16_t i, int twips) override;
    void SetWidth(std::int16_t i, int twips) override;
    void SetHeight(std::int16_t i, int twips) override;

    void SetVisible(std::int16_t i, bool visible) override;
    void SetText(std::int16_t i, const QString& text) override;
    void Empty(std::int16_t i) override;
    void SetDescription(std::int16_t i, const QString& text) override;

    // The caption exactly as it was set, line breaks as given.
    QString Text(std::int16_t i) const;
    // The label of element i, or nullptr when element i does not exist.
    QLabel* Label(std::int16_t i) const;
    // How many elements exist, element 0 included.
    int Count() const { return static_cast<int>(m_elements.size()); }

    // While one lives, the labels that are made visible appear when the last
    // one ends, all at once.
    class ShownTogether
    {
    public:
        explicit ShownTogether(LabelArray& labels);
        ~ShownTogether();
        ShownTogether(const ShownTogether&) = delete;
        ShownTogether& operator=(const ShownTogether&) = delete;

    private:
        LabelArray& m_labels;
    };

private:
    struct Element
    {
        QLabel* label = nullptr;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        QString text;
    };

    Element* Find(std::int16_t i);
    const Element* Find(std::int16_t i) const;
    void Place(const Element& element) const;
    // One of an element's places or sizes in twips: read, or set and applied.
    int Twips(std::int16_t i, int Element::*field) const;
    void SetTwips(std::int16_t i, int Element::*field, int twips);
    LabelLayer& MadeLayer(); // made on first use
    // Shows the layer when a label on it is to be seen and no ShownTogether
    // holds it back.
    void ShowLayerIfNeeded();

    QWidget& m_parent;
    TwipScale m_scale;
    std::map<std::int16_t, Element> m_elements;
    std::vector<QLabel*> m_pool;   // hidden, empty, on the layer
    LabelLayer* m_layer = nullptr; // a child of the window
    int m_holding = 0;             // ShownTogether objects alive
};

} // namespace tumblepick
