#pragma once
// Compares the real window with the model after a step: the enabled state
// and check mark of every control, the game, the count, its maximum and its
// echo, MaxID, the result labels' places and captions read back as sets of
// their game, the focus, the pending sheet and the sheets handed over (read
// back and compared with the labels shown), the message boxes and the end.
// The first reading of a run's labels teaches the model the sets it drew.

#include "WalkDriver.h"
#include "WindowModel.h"

#include <QString>
#include <QStringList>

namespace tumblepick::walk {

// Empty when the window is as the model says; otherwise the first difference,
// led by what differs ("focus: ...").
QString Difference(WindowModel& model, WalkScene& scene);

// The numbers of a label's caption when it is a valid set of the game,
// written exactly as a result label writes it; otherwise nothing.
std::optional<Set> SetOfCaption(GameKind game, const QString& caption);
// The sets of a pick sheet's lines with their set numbers 1, 2, ... in order,
// or nothing when the lines are not a sheet of valid sets of the game.
std::optional<std::vector<Set>> SetsOfSheet(GameKind game, const QStringList& lines);

} // namespace tumblepick::walk
