/*
 * Drives a real window and a model of it with the same actions, drawn at random or replayed, and
 * boils a failing sequence down to a short one. An Executor sends each action to both sides,
 * compares them where a run of back-to-back actions ends, and starts a fresh window and model
 * after a way out. An ActionSource draws the actions, reading the model's state for some of its
 * choices. Report replays the failing walk through new Executors, first to confirm the failure and
 * then as the test Shrink applies to each shorter candidate.
 */
#include "WalkRunner.h"

#include "WalkCheck.h"
#include "WalkDriver.h"
#include "WindowModel.h"

#include <random>

namespace tumblepick::walk {

namespace {

// Sends actions to the window and the model alike and compares them at the
// end of every run of back-to-back actions.
class Executor
{
public:
    explicit Executor(std::uint64_t seed) : m_driver(seed) {}

    // Count comes first: it banks the finished window's figures and resets the model, so that the
    // new window is compared with a new model. An empty return means the window opened.
    QString Open()
    {
        Count();
        ++m_windows;
        return m_driver.Start() ? QString()
                                : QStringLiteral("start: the window never became active");
    }

    // Sends the action when it applies; when it ends a run of back-to-back
    // actions, processes the events and compares. Returns the difference.
    QString Send(const Action& action, bool endsRun)
    {
        // An action that does not apply reaches neither side but can still end the run, so
        // whatever was sent before it is compared.
        if (m_model.Applies(action)) {
            m_model.Apply(action);
            m_driver.Perform(action);
        }
        if (!endsRun)
            return QString();
        m_driver.Settle();
        m_model.Settle();
        // A problem met inside the driver takes precedence over the comparison; taking it also
        // clears it for the next run.
        QString difference = m_driver.TakeProblem();
        if (difference.isEmpty())
            difference = Difference(m_model, m_driver.Scene());
        // The ended window is compared before it is replaced, so the way out itself is checked. A
        // way out in the middle of a run replaces nothing until that run ends.
        if (!difference.isEmpty() || m_model.Ended() == Ending::None)
            return difference;
        // Set before Open, so that a replacement window that fails to open is also reported as a
        // fresh start.
        m_reopened = true;
        return Open();
    }

    // Adds what the current window went through to the outcome's figures.
    void Count()
    {
        m_runs += m_model.RunsMade();
        m_sheets += m_model.HandedOver().size();
        m_boxes += m_model.Boxes().size();
        // Without this reset a later Count, such as the one in Tally, would add the same window
        // twice.
        m_model = WindowModel();
    }
    void Tally(WalkOutcome& outcome)
    {
        Count();
        outcome.windows = m_windows;
        outcome.runs = m_runs;
        outcome.sheets = m_sheets;
        outcome.boxes = m_boxes;
    }

    const WindowModel& Model() const { return m_model; }
    bool TakeReopened() { return std::exchange(m_reopened, false); }

private:
    WalkDriver m_driver;
    WindowModel m_model;
    std::size_t m_windows = 0;
    std::size_t m_runs = 0;
    std::size_t m_sheets = 0;
    std::size_t m_boxes = 0;
    bool m_reopened = false;
};

// Draws the next action, weighted so that both lasting states, the printer's
// answers and every kind of input come up often, and the ways out rarely.
class ActionSource
{
public:
    explicit ActionSource(std::uint64_t seed) : m_random(seed) {}

    Action Next(const WindowModel& model)
    {
        // The roll is tested against rising limits, so the gap between two limits is a share in
        // thousandths: 250 for clicks, then 380 - 250 = 130 for access keys.
        const int roll = Below(1000);
        if (roll < 250)
            return {Kind::Click, static_cast<int>(ClickTarget())};
        if (roll < 380)
            return {Kind::AccessKey, static_cast<int>(AccessKey())};
        if (roll < 540) {
            static const int keys[] = {KeyReturn, KeyReturn, KeyEnter,   KeySpace,   KeySpace,
                                       KeyTab,    KeyTab,    KeyBacktab, KeyBacktab, KeyEscape};
            // Escape leaves the program, so two of three draws become Tab: 160 rolls, a tenth of
            // them Escape, a third of those kept, or about 5 actions in 1000.
            const int key = keys[Below(static_cast<int>(std::size(keys)))];
            if (key == KeyEscape && Below(3) != 0)
                return {Kind::Key, KeyTab};
            return {Kind::Key, key};
        }
        // With the focus elsewhere these 80 rolls fall through to the arrow clicks, whose share
        // grows from 60 to 140. The addition needs the eight scroll-bar keys to have consecutive
        // values from KeyLeft.
        if (roll < 620 && model.Focus() == Target::hsbHowMany)
            return {Kind::BarKey, KeyLeft + Below(8)};
        if (roll < 680)
            return {Kind::BarArrow, Below(2) == 0 ? -1 : +1};
        if (roll < 760) {
            Action trough{Kind::BarTrough, Below(2) == 0 ? -1 : +1};
            trough.button = static_cast<Button>(Below(3));
            return trough;
        }
        // Reaches past both ends on purpose of the clamping: a maximum of 10 gives -1 to 12, and
        // the model pulls -1 and 0 up to 1, and 11 and 12 down to 10.
        if (roll < 820)
            return {Kind::BarDrag, Below(model.Maximum() + 4) - 1};
        if (roll < 845)
            return {Kind::BarWheel, Below(2) == 0 ? -1 : +1};
        if (roll < 860) {
            Action hold{Kind::BarHold, Below(5) - 2};
            // The trough takes any button; the arrows and the thumb the left one.
            hold.button = hold.arg == TroughLeft || hold.arg == TroughRight
                              ? static_cast<Button>(Below(3))
                              : Button::Left;
            static const HeldKey keys[] = {
                {false, KeyReturn}, {false, KeyReturn}, {false, KeySpace},
                {false, KeyTab},    {false, KeyEscape}, {true, 'Q'},
                {true, 'C'},        {true, 'K'},        {true, 'L'}};
            hold.held = keys[Below(static_cast<int>(std::size(keys)))];
            return hold;
        }
        if (roll < 930) {
            static const MenuItem items[] = {MenuItem::PrintOn, MenuItem::PrintOn,
                                             MenuItem::PrintOff, MenuItem::About, MenuItem::Exit};
            MenuItem item = items[Below(static_cast<int>(std::size(items)))];
            if (item == MenuItem::Exit && Below(2) != 0)
                item = MenuItem::PrintOn;
            return {Kind::Menu, static_cast<int>(item)};
        }
        if (roll < 934)
            return {Kind::CloseBox};
        // Changes only how later sheets are answered; the model keeps the answer until another one
        // is drawn or the window is replaced.
        if (roll < 954)
            return {Kind::Answer, Below(3)};
        // Keep the runs and the sheets coming: the commands by the mouse, and
        // printing switched on.
        if (Below(4) == 0)
            return {Kind::Menu, static_cast<int>(MenuItem::PrintOn)};
        static const Target commands[] = {Target::cmdDoQuickPick, Target::cmdPrint,
                                          Target::cmdClear};
        return {Kind::Click, static_cast<int>(commands[Below(3)])};
    }

    // Whether the next action follows this one with no event processed between.
    bool Chained() { return Below(100) < 15; }

private:
    // Gives 0 to n - 1, so n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    Target ClickTarget()
    {
        static const Target targets[] = {
            Target::optBig,   Target::opt6,        Target::opt5,           Target::optKeno,
            Target::opt4,     Target::opt3,        Target::cmdDoQuickPick, Target::cmdDoQuickPick,
            Target::cmdPrint, Target::cmdPrint,    Target::cmdClear,       Target::cmdClear,
            Target::cmdExit,  Target::lblWhatType, Target::lblHowMany,     Target::txtHowMany,
            Target::lblSet0,  Target::None};
        // The labels, the count box and None are drawn too, to check that clicks there do nothing.
        // Exit is one entry in 18 and half its draws become Clear, leaving 1 click in 36.
        Target target = targets[Below(static_cast<int>(std::size(targets)))];
        if (target == Target::cmdExit && Below(2) != 0)
            target = Target::cmdClear;
        return target;
    }

    char AccessKey()
    {
        static const char keys[] = "QQPPCCLLKK543TBGX";
        // The size less one leaves out the string's closing null. T, B and G belong to no control
        // in the model, so they check that nothing happens.
        char key = keys[Below(static_cast<int>(std::size(keys)) - 1)];
        if (key == 'X' && Below(2) != 0)
            key = 'Q';
        return key;
    }

    // The distribution's algorithm is left to the standard library, so one seed can give different
    // walks on different toolchains.
    std::mt19937_64 m_random;
};

// The chained flag sits on the later action of a pair, so the answer lies in the next element; a
// flag on the very first action has no effect.
bool EndsRun(const Walk& walk, std::size_t i)
{
    return i + 1 >= walk.size() || !walk[i + 1].chained;
}

} // namespace

WalkOutcome RunRandomWalk(std::uint64_t seed, std::size_t steps)
{
    Executor executor(seed);
    ActionSource source(seed);
    WalkOutcome outcome;
    Walk walk;
    std::size_t freshFrom = 0;
    QString difference = executor.Open();
    bool chainNext = false;
    while (difference.isEmpty() && walk.size() < steps) {
        Action action = source.Next(executor.Model());
        action.chained = chainNext && !walk.empty();
        walk.push_back(action);
        // Decide now whether the next action follows back to back, so that
        // this one knows whether it ends a run.
        chainNext = walk.size() < steps && source.Chained();
        difference = executor.Send(action, !chainNext);
        // A window is replaced only at the end of a run, so freshFrom points at an action that is
        // not chained to the old window.
        if (executor.TakeReopened())
            freshFrom = walk.size();
    }
    outcome.steps = walk.size();
    executor.Tally(outcome);
    if (!difference.isEmpty())
        outcome.failure = WalkFailure{walk.size(), difference, walk, freshFrom};
    return outcome;
}

WalkOutcome Replay(std::uint64_t seed, const Walk& walk)
{
    Executor executor(seed);
    WalkOutcome outcome;
    std::size_t freshFrom = 0;
    QString difference = executor.Open();
    std::size_t i = 0;
    // The increment also runs after the failing action, so i ends as its 1-based step and as the
    // length of the walk up to it.
    for (; difference.isEmpty() && i < walk.size(); ++i) {
        difference = executor.Send(walk[i], EndsRun(walk, i));
        if (executor.TakeReopened())
            freshFrom = i + 1;
    }
    outcome.steps = i;
    executor.Tally(outcome);
    if (!difference.isEmpty())
        outcome.failure =
            WalkFailure{i, difference, Walk(walk.begin(), walk.begin() + i), freshFrom};
    return outcome;
}

// Without a colon the first word serves: "start: the window never became active" gives "start".
QString Subject(const QString& difference)
{
    const qsizetype colon = difference.indexOf(QLatin1Char(':'));
    return colon < 0 ? difference.section(QLatin1Char(' '), 0, 0) : difference.left(colon);
}

// Each removal that still fails is kept and the search starts over on the shorter walk. The result
// is one from which no single action can be dropped, not necessarily the shortest possible. It
// relies on fails() giving the same answer for the same walk.
Walk Shrink(const Walk& walk, const std::function<bool(const Walk&)>& fails)
{
    Walk current = walk;
    std::size_t parts = 2;
    while (current.size() >= 2) {
        // Rounded up, so the parts cover the whole walk: 10 actions in 4 parts give chunks of 3,
        // 3, 3 and 1.
        const std::size_t chunk = (current.size() + parts - 1) / parts;
        bool smaller = false;
        for (std::size_t start = 0; start < current.size(); start += chunk) {
            Walk candidate(current.begin(), current.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(current.size(), start + chunk);
            candidate.insert(candidate.end(), current.begin() + static_cast<std::ptrdiff_t>(end),
                             current.end());
            if (fails(candidate)) {
                current = std::move(candidate);
                parts = std::max<std::size_t>(parts - 1, 2);
                smaller = true;
                break;
            }
        }
        if (smaller)
            continue;
        // The chunks were single actions by now, and none could be spared.
        if (parts >= current.size())
            break;
        parts = std::min(current.size(), parts * 2);
    }
    // Actions sent back to back only where that matters.
    for (Action& action : current) {
        if (!action.chained)
            continue;
        // Cleared in place so that fails() sees the changed walk, and put back if the failure
        // disappears.
        action.chained = false;
        if (!fails(current))
            action.chained = true;
    }
    return current;
}

QString Report(std::uint64_t seed, const WalkFailure& failure)
{
    const QString subject = Subject(failure.difference);
    // Comparing subjects keeps the shrinking from drifting to a different failure, while letting
    // details such as the numbers vary.
    auto failsTheSameWay = [seed, &subject](const Walk& walk) {
        const WalkOutcome outcome = Replay(seed, walk);
        return outcome.failure && Subject(outcome.failure->difference) == subject;
    };
    // The window that failed was opened fresh; try its actions alone first.
    Walk start = failure.walk;
    if (failure.freshFrom > 0) {
        Walk own(failure.walk.begin() + static_cast<std::ptrdiff_t>(failure.freshFrom),
                 failure.walk.end());
        if (!own.empty() && failsTheSameWay(own))
            start = own;
    }
    // The last two texts go in through one arg call, so a percent sign followed by a digit in the
    // description is not taken for a placeholder.
    QString text =
        QStringLiteral("seed %1, step %2 (%3): %4\n")
            .arg(seed)
            .arg(failure.step)
            .arg(QString::fromStdString(Describe(failure.walk.back())), failure.difference);
    // Shrink requires a walk that fails, so one that does not reproduce ends here.
    if (!failsTheSameWay(start))
        return text + QStringLiteral("the failure did not come back when the walk was replayed\n");
    const Walk shortest = Shrink(start, failsTheSameWay);
    // Replayed once more because the short sequence may differ in detail from the original
    // failure; its own difference is the one shown under it.
    const WalkOutcome replayed = Replay(seed, shortest);
    text += QStringLiteral("shortest sequence that fails the same way, from a fresh window "
                           "(%1 actions; + marks one sent right after the one before):\n")
                .arg(shortest.size());
    text += QString::fromStdString(Describe(shortest));
    if (replayed.failure)
        text += QStringLiteral("  -> %1\n").arg(replayed.failure->difference);
    return text;
}

} // namespace tumblepick::walk
