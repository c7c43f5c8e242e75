#pragma once
// A transparent widget over the whole of its parent that holds the result
// labels, above the window's other controls. It paints nothing, takes no
// mouse event and no focus: what is under it is reached as if it were not
// there. It follows its parent's size.
//
// It exists so that many labels can be shown at once: labels made visible
// while the layer is hidden appear together when it is shown again. Qt asks
// the X server where the pointer is (one round trip) each time a child
// widget is shown in a visible parent, so that it can send enter and leave
// events; for the children of a widget being shown it asks once, for that
// widget. The layer does not decide when to hide or show; LabelArray does.
// Saves half of a twenty-set run's time while the pointer rests on the
// window (one pointer query instead of twenty).

#include <QWidget>

namespace tumblepick {

class LabelLayer final : public QWidget
{
public:
    explicit LabelLayer(QWidget& parent);

    // Hides the layer. With none of its labels on show this changes no
    // pixel, and nothing is repainted; otherwise their places are.
    void HideLayer();
    // Where the labels on the layer that are not hidden stand, whether the
    // layer itself is shown or not.
    QRegion ShownLabels() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tumblepick
