#pragma once
// Performs the walk's actions on a real frmLotto with Qt's test input: mouse
// clicks where the pointer lands on the client area, keys to the control
// with the focus, scroll-bar drags, presses held over a key, wheel turns, menu items clicked in
// their menus, the close box and the sheet destination's answer. The window's sheets go to a
// destination in memory, its message boxes and its end are recorded, and its numbers come from a
// generator seeded by the walk. It decides nothing about what should happen; that is the model's.

#include "WalkAction.h"
#include "WindowTestSupport.h"

#include <QString>
#include <cstdint>
#include <memory>

namespace tumblepick::walk {

// One window with its recorders; a way out ends it and the next one starts.
struct WalkScene
{
    explicit WalkScene(std::uint64_t seed);
    test::SheetLog log;
    test::BoxRecorder boxes;
    test::EndRecorder ends;
    frmLotto window;
};

// Keeps out of the log the offscreen platform's two complaints about every
// menu it opens (it can neither raise a window nor grab the keyboard); every
// other message goes where it went before.
void QuietMenuComplaints();

class WalkDriver
{
public:
    explicit WalkDriver(std::uint64_t seed) : m_seed(seed) {}

    // A new window, shown and active; false when it never became active.
    bool Start();
    WalkScene& Scene() { return *m_scene; }

    void Perform(const Action& action);
    // Processes the events sent meanwhile and waits for a sheet on its way.
    void Settle();

    // Empty, or what went wrong inside the last action (the count box not
    // following a dragged thumb).
    QString TakeProblem() { return std::exchange(m_problem, QString()); }

private:
    void Click(Target target);
    void ChooseFromMenu(MenuItem item);
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void DragThumb(int value);
    void Hold(const Action& action);
    void Wheel(int direction);
    QWidget* FocusTarget() const;

    std::uint64_t m_seed;
    std::uint64_t m_windows = 0;
    std::unique_ptr<WalkScene> m_scene;
    QString m_problem;
};

} // namespace tumblepick::walk
