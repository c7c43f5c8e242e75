// The result labels' layer over the window's controls.

#include "LabelLayer.h"

#include <QEvent>

namespace tumblepick {

LabelLayer::LabelLayer(QWidget& parent) : QWidget(&parent)
{
    setObjectName(QStringLiteral("lblSetLayer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent.rect());
    parent.installEventFilter(this);
}

void LabelLayer::HideLayer()
{
    if (isHidden())
        return;
    // Qt repaints the whole of a widget being hidden; the layer's own area
    // shows only what is under it, so with no label on show it is hidden
    // with its updates off. Turning them on again while hidden repaints
    // nothing either.
    const bool quiet = ShownLabels().isEmpty();
    if (quiet)
        setUpdatesEnabled(false);
    hide();
    if (quiet)
        setUpdatesEnabled(true);
}

bool LabelLayer::event(QEvent* event)
{
    // A widget being shown asks for a repaint of its whole area. Only the
    // labels on the layer change the picture, and each of them asks for its
    // own repaint as it is shown with the layer; the rest of the window
    // stays as it was.
    if (event->type() == QEvent::UpdateLater) {
        if (const QRegion shown = ShownLabels(); !shown.isEmpty())
            update(shown);
        return true;
    }
    return QWidget::event(event);
}

bool LabelLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

QRegion LabelLayer::ShownLabels() const
{
    QRegion shown;
    for (const QObject* child : children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget != nullptr && !widget->isHidden())
            shown += widget->geometry();
    }
    return shown;
}

} // namespace tumblepick
