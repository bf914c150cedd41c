#pragma once

#include <QString>

namespace platform {

// Where the program's files live on a Linux desktop. Every folder path ends with "/".
namespace Folders {

// $XDG_CONFIG_HOME/Tocsinet/ (~/.config/Tocsinet/): preferences, presets, sequences, default
// stopwatch lists.
QString preferences();
// $XDG_DATA_HOME/sounds/ (~/.local/share/sounds/): the user's alarm sounds.
QString userSounds();
// The installed data folder <prefix>/share/tocsinet/, found relative to the executable; the build
// tree's copy works too. Overridden by TOCSINET_DATA_DIR.
QString bundle();
QString bundleResources(); // bundle()/Resources/
QString bundleSounds();    // bundle()/Sounds/
QString bundleHelp();      // bundle()/Help/

} // namespace Folders

} // namespace platform
