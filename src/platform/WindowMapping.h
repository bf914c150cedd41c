#pragma once

class QWidget;

namespace platform {

// Takes a window off the screen, and puts it back, without the toolkit hiding it: a dialog that
// waits for an answer stays open, with its state and its close handler, while the whole program is
// hidden. Without an X server nothing happens.
void unmapWindow(QWidget *window);
void mapWindow(QWidget *window);

} // namespace platform
