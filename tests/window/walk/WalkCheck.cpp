/*
 * Reads the live window back into the model's terms and stops at the first mismatch, which it
 * returns as a sentence for the walk's report. Texts are parsed into number sets first, so
 * captions and sheet lines are compared as values and checked against the rules of their game. The
 * link between them is the optional sets of a RunRecord: Difference fills them from the labels,
 * and SheetDifference compares sheets with them once they are there. Because of that the model is
 * changed by a check, and the label checks have to run before the pending sheet is compared.
 */
#include "WalkCheck.h"

#include "Captions.h"
#include "ClientArea.h"
#include "LabelArray.h"
#include "ProgramTexts.h"
#include "ScrollBar.h"
#include "SheetText.h"
#include "TextBox.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <array>
#include <set>
#include <utility>

namespace tumblepick::walk {

namespace {

bool ValidSet(GameKind game, const Set& numbers)
{
    const GameRule rule = RuleOf(game);
    if (numbers.size() != static_cast<std::size_t>(SetSize(game)))
        return false;
    std::set<int> seen;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const int n = numbers[i];
        if (rule.digits) {
            if (n < 0 || n > 9)
                return false;
        } else if (i < static_cast<std::size_t>(rule.count)) {
            // The insertion is part of the test: it reports false for a number already seen, so a
            // duplicate fails here.
            if (n < 1 || n > rule.top || !seen.insert(n).second)
                return false;
        } else if (n < 1 || n > rule.extraTop) {
            return false;
        }
    }
    return true;
}

// Takes each run of digits as a number and skips whatever stands between, signs and letters
// included. It therefore says nothing about the layout; callers check that themselves.
Set NumbersIn(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    Set numbers;
    for (const QRegularExpressionMatch& match : number.globalMatch(text))
        numbers.push_back(static_cast<std::int16_t>(match.captured().toInt()));
    return numbers;
}

// A result label's caption: each number after one space, joined by "  - ";
// The Big Game's last by "  B ", and a Keno label's twelfth begins a second
// line after a line feed, a carriage return and a space.
QString Caption(GameKind game, const Set& numbers)
{
    QString caption;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The separator goes before a number, so the first has none and the last is followed by
        // nothing. The numbers 1, 2, 3 give " 1  -  2  -  3": the two spaces after the dash are
        // one from the separator and one from the number.
        if (i > 0) {
            if (game == GameKind::BigGame && i == 5)
                caption += QStringLiteral("  B ");
            else if (game == GameKind::Keno && i == 11)
                caption += QStringLiteral("\n\r ");
            else
                caption += QStringLiteral("  - ");
        }
        caption += QStringLiteral(" ") + QString::number(numbers[i]);
    }
    return caption;
}

// Expected place in twips, as left, top, width and height. Keno uses one column of double-height
// labels; the other games put ten in a column.
QRect LabelPlace(GameKind game, int index)
{
    if (game == GameKind::Keno)
        return {2640, 1080 + 960 * index, 6510, 750};
    if (index < 10)
        return {2640, 1080 + 480 * index, 3255, 375};
    // The second column starts again at the top: index 12 is its third label, at 1080 + 480 * 2 =
    // 2040.
    return {6100, 1080 + 480 * (index - 10), 3255, 375};
}

QString Yes(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// The words must match those of the overload for shown boxes exactly, because Difference compares
// the two lists as strings.
QString BoxName(Box box)
{
    switch (box) {
    case Box::About:
        return QStringLiteral("About");
    case Box::NotPrintedKept:
        return QStringLiteral("not printed, kept");
    case Box::NotPrinted:
        return QStringLiteral("not printed");
    case Box::Queued:
        return QStringLiteral("queued");
    }
    // Reached only by a value outside the cases above. The other overload never returns an empty
    // name, so such a box cannot pass as a match.
    return QString();
}

// Recognises a real box by its title or by key words in its text. The order counts: a text with
// both "not printed" and "queue" is taken as not printed.
QString BoxName(const test::ShownBox& box)
{
    if (box.title.startsWith(QStringLiteral("About")))
        return QStringLiteral("About");
    if (box.text.contains(QStringLiteral("not printed")))
        return box.text.contains(QStringLiteral("kept")) ? QStringLiteral("not printed, kept")
                                                         : QStringLiteral("not printed");
    if (box.text.contains(QStringLiteral("queue")))
        return QStringLiteral("queued");
    // An unknown box keeps its whole text in quotes, which equals none of the expected names and
    // shows in the report what came up.
    return QStringLiteral("\"") + box.text + QStringLiteral("\"");
}

QString Names(const QStringList& names)
{
    return QStringLiteral("[") + names.join(QStringLiteral(", ")) + QStringLiteral("]");
}

// The window's controls that take the focus or are switched on and off,
// with the walk's name for each.
std::array<std::pair<QWidget*, Target>, 11> Controls(frmLotto& window)
{
    // The order here is the order in which Difference reports enabled states. The array size has
    // to follow the list: with too few entries the rest would hold null widgets, which Difference
    // dereferences.
    return {{
        {test::Find<QRadioButton>(window, Control::optBig), Target::optBig},
        {test::Find<QRadioButton>(window, Control::opt6), Target::opt6},
        {test::Find<QRadioButton>(window, Control::opt5), Target::opt5},
        {test::Find<QRadioButton>(window, Control::optKeno), Target::optKeno},
        {test::Find<QRadioButton>(window, Control::opt4), Target::opt4},
        {test::Find<QRadioButton>(window, Control::opt3), Target::opt3},
        {test::Find<ScrollBar>(window, Control::hsbHowMany), Target::hsbHowMany},
        {test::Find<QPushButton>(window, Control::cmdDoQuickPick), Target::cmdDoQuickPick},
        {test::Find<QPushButton>(window, Control::cmdPrint), Target::cmdPrint},
        {test::Find<QPushButton>(window, Control::cmdClear), Target::cmdClear},
        {test::Find<QPushButton>(window, "cmdExit"), Target::cmdExit},
    }};
}

// None comes back both for no control and for a widget the walk does not know. Only the second
// case writes to other, so the caller passes it in empty and looks at it before trusting the
// result.
Target Focused(frmLotto& window, QString& other)
{
    // This is the focus of the whole application, so a widget in another of its windows is found
    // too and ends up in other.
    QWidget* focus = QApplication::focusWidget();
    const auto controls = Controls(window);
    for (const auto& [widget, target] : controls) {
        if (focus == widget)
            return target;
    }
    // The notice a screen reader hears is no control: Enter there presses
    // only an enabled "Do &Quick Picks", as on the window itself.
    if (focus == nullptr || focus == &window || focus == test::ClientOf(window) ||
        focus == window.findChild<QWidget*>(QStringLiteral("notice")))
        return Target::None;
    // An unnamed widget is reported by its class name, so other is not left empty, which would
    // read as no control.
    other = focus->objectName().isEmpty() ? QString::fromLatin1(focus->metaObject()->className())
                                          : focus->objectName();
    return Target::None;
}

// Compares a sheet with the run it was written for; empty when it matches.
QString SheetDifference(WindowModel& model, int run, const QStringList& lines)
{
    RunRecord& record = model.Run(run);
    // The length is tested first because the tests after it index three lines. Spaces around the
    // title and the greeting do not count, but the third line must be truly empty.
    if (lines.size() < 3 || lines[0].trimmed() != WindowTitle ||
        lines[1].trimmed() != SheetGreeting || !lines[2].isEmpty())
        return QStringLiteral("its header is [%1]")
            .arg(lines.mid(0, 3).join(QStringLiteral(" | ")));
    const std::optional<std::vector<Set>> sets = SetsOfSheet(record.game, lines);
    if (!sets)
        return QStringLiteral("its lines are not %1 sets numbered from 1: [%2]")
            .arg(GameName(record.game), lines.join(QStringLiteral(" | ")));
    // A sheet with a header and no sets parses as an empty list rather than as a failure, so it is
    // this count that catches it.
    if (static_cast<int>(sets->size()) != record.count)
        return QStringLiteral("it holds %1 sets, the run made %2")
            .arg(sets->size())
            .arg(record.count);
    // The run's sets are unknown until Difference has read its labels. Before that a sheet is
    // checked only for its form and its number of sets.
    if (record.sets && *sets != *record.sets)
        return QStringLiteral("its sets differ from the labels shown: [%1]")
            .arg(lines.join(QStringLiteral(" | ")));
    return QString();
}

} // namespace

std::optional<Set> SetOfCaption(GameKind game, const QString& caption)
{
    const Set numbers = NumbersIn(caption);
    // Writing the numbers out again and comparing settles the layout, which NumbersIn ignores. A
    // caption with "05" reads as 5 but is written back as "5", so it is refused.
    if (!ValidSet(game, numbers) || Caption(game, numbers) != caption)
        return std::nullopt;
    return numbers;
}

std::optional<std::vector<Set>> SetsOfSheet(GameKind game, const QStringList& lines)
{
    // The first group is the set's number, the second the rest of the line. " [Game 2 ] 4 - 9"
    // gives 2 and " 4 - 9", so the tag's own number does not get among the picks.
    static const QRegularExpression tag(QStringLiteral("^ *\\[Game (\\d+) *\\](.*)$"));
    std::vector<Set> sets;
    bool inSet = false;
    // Starts after the three header lines, which SheetDifference checks. A shorter list skips the
    // loop and gives no sets.
    for (qsizetype i = 3; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // An empty line closes the set: numbers after it need a new tag.
        if (line.isEmpty()) {
            inSet = false;
            continue;
        }
        const QRegularExpressionMatch match = tag.match(line);
        if (match.hasMatch()) {
            // With two sets read only number 3 is accepted, so gaps, repeats and a wrong start all
            // fail.
            if (match.captured(1).toInt() != static_cast<int>(sets.size()) + 1)
                return std::nullopt;
            sets.push_back(NumbersIn(match.captured(2)));
            inSet = true;
        } else if (inSet) {
            // A line without a tag continues the set above it. inSet is true only after a tag has
            // added a set, so back() has one to return.
            const Set more = NumbersIn(line);
            sets.back().insert(sets.back().end(), more.begin(), more.end());
        } else {
            return std::nullopt;
        }
    }
    // Validity waits until all lines are read, since a set spread over several lines is incomplete
    // after its first.
    for (const Set& set : sets) {
        if (!ValidSet(game, set))
            return std::nullopt;
    }
    return sets;
}

// The checks run from lasting results, such as the end, sheets and boxes, to the state of the
// controls, and the first mismatch hides those after it. A call may store the current run's sets
// in the model.
QString Difference(WindowModel& model, WalkScene& scene)
{
    frmLotto& window = scene.window;
    auto differs = [](const char* what, const QString& expected, const QString& found) {
        // All three texts go in with one arg call, so a "%2" inside a found text is not taken for
        // a place marker.
        return QStringLiteral("%1: expected %2, found %3")
            .arg(QString::fromLatin1(what), expected, found);
    };

    // The end, and what a way out leaves behind.
    const bool programEnded = scene.ends.ends > 0;
    const bool windowClosed = !window.isVisible();
    // Tested on its own because programEnded only tells none from some.
    if (scene.ends.ends > 1)
        return QStringLiteral("end: the program was ended %1 times").arg(scene.ends.ends);
    if (programEnded != (model.Ended() == Ending::Program))
        return differs("program ended", Yes(model.Ended() == Ending::Program), Yes(programEnded));
    // The model holds a single ending, so when the program has ended the window is still expected
    // to be visible.
    if (windowClosed != (model.Ended() == Ending::WindowClosed))
        return differs("window closed", Yes(model.Ended() == Ending::WindowClosed),
                       Yes(windowClosed));

    // The sheets handed over, each compared with the run that wrote it.
    const QList<QStringList> sheets = scene.log.Sheets();
    const std::vector<int>& handedOver = model.HandedOver();
    // Equal lengths are settled first, as the loop below pairs sheets and runs by position.
    if (sheets.size() != static_cast<qsizetype>(handedOver.size()))
        return differs("sheets handed over", QString::number(handedOver.size()),
                       QString::number(sheets.size()));
    // Every sheet is compared again on each call. One handed over before its run's labels were
    // read is thus held against them in a later call, once the sets are known.
    for (std::size_t i = 0; i < handedOver.size(); ++i) {
        const QString wrong =
            SheetDifference(model, handedOver[i], sheets[static_cast<qsizetype>(i)]);
        if (!wrong.isEmpty())
            return QStringLiteral("sheet %1 handed over: %2").arg(i + 1).arg(wrong);
    }

    // The message boxes shown since the window opened.
    QStringList expectedBoxes;
    for (const Box box : model.Boxes())
        expectedBoxes << BoxName(box);
    QStringList shownBoxes;
    for (const test::ShownBox& box : scene.boxes.boxes)
        shownBoxes << BoxName(box);
    // Number and order both count, since whole lists are compared.
    if (expectedBoxes != shownBoxes)
        return differs("message boxes", Names(expectedBoxes), Names(shownBoxes));

    // The pending sheet.
    Printer& printer = window.printer();
    // A negative PendingRun means that no sheet is waiting.
    if (printer.Document().IsPending() != (model.PendingRun() >= 0))
        return differs("sheet pending", Yes(model.PendingRun() >= 0),
                       Yes(printer.Document().IsPending()));
    // After an end only the checks above apply; controls, labels and focus are no longer compared.
    if (model.Ended() != Ending::None)
        return QString();

    // Enabled states and check marks.
    const auto controls = Controls(window);
    for (const auto& [widget, target] : controls) {
        if (widget->isEnabled() != model.Enabled(target))
            return QStringLiteral("enabled %1: expected %2, found %3")
                .arg(QString::fromStdString(Describe(target)), Yes(model.Enabled(target)),
                     Yes(widget->isEnabled()));
    }
    // Menu items have no Target, so their expected states stand here: both printing items are off
    // while results show, and the other two stay enabled throughout.
    const std::pair<QAction*, bool> items[] = {
        {test::Find<QAction>(window, Control::mnuPrintOn), !model.Showing()},
        {test::Find<QAction>(window, Control::mnuPrintOff), !model.Showing()},
        {test::Find<QAction>(window, "mnuExit"), true},
        {test::Find<QAction>(window, "mnuAbout"), true},
    };
    for (const auto& [item, enabled] : items) {
        if (item->isEnabled() != enabled)
            return QStringLiteral("enabled %1: expected %2, found %3")
                .arg(item->objectName(), Yes(enabled), Yes(item->isEnabled()));
    }
    if (test::Find<TextBox>(window, "txtHowMany")->isEnabled() ||
        test::Find<QLabel>(window, "lblWhatType")->isEnabled() ||
        test::Find<QLabel>(window, "lblHowMany")->isEnabled())
        return QStringLiteral("enabled: the count box and the headings take no input");
    // The second test uses == because Off has to be the opposite of On; both checked or neither
    // checked is a difference.
    if (test::Find<QAction>(window, Control::mnuPrintOn)->isChecked() != model.PrintingOn() ||
        test::Find<QAction>(window, Control::mnuPrintOff)->isChecked() == model.PrintingOn())
        return QStringLiteral("check marks: expected Printing %1, found On %2 and Off %3")
            .arg(model.PrintingOn() ? QStringLiteral("On") : QStringLiteral("Off"),
                 Yes(test::Find<QAction>(window, Control::mnuPrintOn)->isChecked()),
                 Yes(test::Find<QAction>(window, Control::mnuPrintOff)->isChecked()));

    // The game, the count and its echo.
    const std::pair<QRadioButton*, GameKind> games[] = {
        {test::Find<QRadioButton>(window, Control::optBig), GameKind::BigGame},
        {test::Find<QRadioButton>(window, Control::opt6), GameKind::Lotto},
        {test::Find<QRadioButton>(window, Control::opt5), GameKind::Cash5},
        {test::Find<QRadioButton>(window, Control::optKeno), GameKind::Keno},
        {test::Find<QRadioButton>(window, Control::opt4), GameKind::Pick4},
        {test::Find<QRadioButton>(window, Control::opt3), GameKind::Pick3},
    };
    // Collects every checked button, so none or two at once is reported as such instead of being
    // hidden by the first match.
    QStringList selected;
    for (const auto& [button, game] : games) {
        if (button->isChecked())
            selected << GameName(game);
    }
    if (selected != QStringList{GameName(model.Game())})
        return differs("game", GameName(model.Game()), Names(selected));
    const ScrollBar& bar = *test::Find<ScrollBar>(window, Control::hsbHowMany);
    if (bar.value() != model.Count())
        return differs("count", QString::number(model.Count()), QString::number(bar.value()));
    if (bar.minimum() != 1 || bar.maximum() != model.Maximum())
        return differs("count's range", QStringLiteral("1 to %1").arg(model.Maximum()),
                       QStringLiteral("%1 to %2").arg(bar.minimum()).arg(bar.maximum()));
    if (test::Find<TextBox>(window, "txtHowMany")->Text() != model.Echo())
        return differs(
            "txtHowMany", QStringLiteral("\"%1\"").arg(model.Echo()),
            QStringLiteral("\"%1\"").arg(test::Find<TextBox>(window, "txtHowMany")->Text()));

    // MaxID and the result labels.
    if (window.MaxID() != model.MaxID())
        return differs("MaxID", QString::number(model.MaxID()), QString::number(window.MaxID()));
    LabelArray& labels = window.lblSet();
    const int shown = model.MaxID();
    // One label remains even without results. A MaxID of 0 expects one label, hidden and empty; a
    // MaxID of 5 expects five, all visible.
    if (labels.Count() != std::max(shown, 1))
        return differs("labels in lblSet", QString::number(std::max(shown, 1)),
                       QString::number(labels.Count()));
    RunRecord* run = model.CurrentRun();
    // Without a current run the remaining label is expected at the place and size used for Lotto.
    const GameKind labelGame = run != nullptr ? run->game : GameKind::Lotto;
    std::vector<Set> sets;
    for (int i = 0; i < labels.Count(); ++i) {
        const auto index = static_cast<std::int16_t>(i);
        const QRect place = LabelPlace(labelGame, i);
        const QRect found(labels.Left(index), labels.Top(index), labels.Width(index),
                          labels.Height(index));
        if (found != place)
            return QStringLiteral("lblSet(%1) stands at (%2, %3) %4 x %5, not (%6, %7) %8 x %9")
                .arg(i)
                .arg(found.x())
                .arg(found.y())
                .arg(found.width())
                .arg(found.height())
                .arg(place.x())
                .arg(place.y())
                .arg(place.width())
                .arg(place.height());
        // The figures above are what the array reports for itself; this holds the label widget
        // against the same place at the window's scale.
        const QString misplaced = test::TwipsMismatch(*labels.Label(index), place, window.Scale());
        if (!misplaced.isEmpty())
            return QStringLiteral("lblSet(%1): %2").arg(i).arg(misplaced);
        // isHidden tells whether the label itself was hidden, whatever its parents do. Being
        // hidden must be the opposite of i < shown, so equality is the error.
        if (labels.Label(index)->isHidden() == (i < shown))
            return differs(qPrintable(QStringLiteral("lblSet(%1) visible").arg(i)), Yes(i < shown),
                           Yes(!labels.Label(index)->isHidden()));
        if (i >= shown) {
            if (!labels.Text(index).isEmpty())
                return QStringLiteral("lblSet(%1) is hidden but says \"%2\"")
                    .arg(i)
                    .arg(labels.Text(index));
            continue;
        }
        const std::optional<Set> set = SetOfCaption(labelGame, labels.Text(index));
        if (!set)
            return QStringLiteral("lblSet(%1): \"%2\" is not a set of %3")
                .arg(i)
                .arg(labels.Text(index), GameName(labelGame));
        // Sets are gathered in label order, which must also be their order on the sheet, as set
        // number 1 is compared with lblSet(0).
        sets.push_back(*set);
    }
    if (run != nullptr) {
        // The first reading is stored through the pointer into the model's own record; each later
        // one must equal it in number, order and values.
        if (!run->sets)
            run->sets = sets;
        else if (*run->sets != sets)
            return QStringLiteral("lblSet: the captions changed while the results are shown");
    }

    // The pending sheet against the labels it was written with.
    if (model.PendingRun() >= 0) {
        // Runs after the labels have been read, so a pending sheet of the current run is compared
        // with its sets in the same call.
        const QString wrong =
            SheetDifference(model, model.PendingRun(), SheetText(printer.Document()));
        if (!wrong.isEmpty())
            return QStringLiteral("pending sheet: %1").arg(wrong);
    }

    // The focus.
    QString other;
    const Target focus = Focused(window, other);
    // other is tested first, because an unknown widget comes back as None and would pass when the
    // model expects None.
    if (!other.isEmpty() || focus != model.Focus())
        return differs("focus", QString::fromStdString(Describe(model.Focus())),
                       other.isEmpty() ? QString::fromStdString(Describe(focus)) : other);
    return QString();
}

} // namespace tumblepick::walk
