#pragma once

namespace platform {

// Plays the program's own short beep (a soft 90 ms tone) on the default audio output. Does nothing,
// and says so once in the debug log, when there is no audio output.
void playBeepSound();

} // namespace platform
