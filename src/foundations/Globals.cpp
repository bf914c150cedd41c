/*
 * Holds the program's shared state; a reset overwrites it with fresh defaults, releasing its
 * shared pointers.
 */
#include "foundations/Globals.h"

#include "platform/WindowGroup.h"

GlobalsData Globals;

namespace Localizations {
std::shared_ptr<vxAppleRemote> AR;
}

void resetGlobals() {
  Globals = GlobalsData{};
  Localizations::AR.reset();
}
