#pragma once

#include "foundations/Globals.h"

#include <QString>

namespace drawing_test {

// The face as a user has it set up: both icons, the strip with a list, its total and its cost.
inline void showEverythingOnTheFace(bool bigDigits) {
  Globals.ShowLoudspeakerIcon = true;
  Globals.ShowSequencesIcon = true;
  Globals.ShowStopwatchesListName = true;
  Globals.ShowStopwatchesListCost = true;
  Globals.ShowBigCounter = bigDigits;
  Globals.StopwatchesListName = QStringLiteral("Website redesign");
  Globals.TotalRezudev = 5400;
  Globals.HRP = 40;
}

} // namespace drawing_test
