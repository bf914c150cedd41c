#pragma once

#include <QtGlobal>

namespace platform {

// The media players of the user's session that follow the MPRIS convention: a name
// org.mpris.MediaPlayer2.<player> on the session bus and a Player.Volume property from 0 to 1, shown
// here as 0 to 100. Players of the program's own process are never taken. Every call is synchronous
// and gives up after a quarter of a second; without a session bus no player is found.
namespace MprisPlayers {

// Whether a player runs.
bool running();
// The volume of the player the user hears (the first one playing, else the first by name), 0 to
// 100; -1 when no player runs or it does not answer. The next setVolume goes to the player read.
int volume();
// Sets the volume of the player last read (or else of the one the user hears); false when no player
// took it.
bool setVolume(int volume);
// The process whose players are left out: the program's own, unless a test that plays a player
// itself says otherwise (0: none; a negative pid restores the program's own).
void setExcludedProcess(qint64 pid);

} // namespace MprisPlayers

} // namespace platform
