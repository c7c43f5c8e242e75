#pragma once
// Tells a screen reader something that happened without moving the focus:
// the sets a run made, the sets cleared, a sheet the printer took. Qt 6.4 has
// no announcement of its own, its AT-SPI bridge drops alert events, and a
// name change reaches the reader without the new name, so the reader speaks
// only the first. What every reader does speak is an object with the role
// notification that starts showing; the notice is such an object, with no
// size and nothing to draw, shown for one pass of the event loop each time it
// says something. It knows nothing of what it says.

#include <QObject>
#include <QString>

class QWidget;

namespace tumblepick {

class Notice final : public QObject
{
    Q_OBJECT
public:
    // The notice stands in window, which owns it.
    explicit Notice(QWidget& window);

    void Say(const QString& text);
    // What it said last; empty before the first.
    QString Said() const;

private:
    QWidget* m_object = nullptr;
};

} // namespace tumblepick
