#pragma once

#include <functional>

namespace platform {

// Runs `bring` on the event loop once the program's idea of the X server's time is the present, so
// that the windows `bring` shows, raises and activates come forward as a request the user made just
// now. A window manager that prevents focus stealing (openbox, for one) otherwise compares the
// program's last event time with the user's last input elsewhere and leaves the focus where it is.
// Without an X server, or before any window of the program exists, `bring` runs at once.
void asRequestOfNow(std::function<void()> bring);

} // namespace platform
