#pragma once
// Tells a screen reader what a command did: the sets a run made, the sets
// cleared, a sheet the printer took. Qt 6.4 has no announcement of its own,
// its AT-SPI bridge drops alert events, and a name change reaches the reader
// without the new name, so the reader speaks only the first one. What a
// reader does speak is the focus coming to a named object, and an object
// with the role notification that starts showing; it drops the latter while
// many events queue up (a run of twenty sets) unless the object has the
// focus. The notice is such an object, with no size and nothing to draw,
// outside the tab order: it takes the focus when told to, and says each
// later text again as a notification that starts showing. It knows nothing
// of what it says.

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

    // takeFocus: the focus comes to the notice unless it has it already;
    // otherwise it stays where it is.
    void Say(const QString& text, bool takeFocus);
    // What it said last; empty before the first.
    QString Said() const;
    QWidget* Object() const { return m_object; }

private:
    QWidget* m_object = nullptr;
};

} // namespace tumblepick
