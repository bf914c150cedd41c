#pragma once

#include <functional>

namespace platform {

// Turns SIGTERM, SIGINT and SIGHUP (a session ending, a shutdown, Ctrl+C in a terminal) into a call
// on the event loop, so that the program quits as it does from its menu and saves what it must.
void onTerminationRequest(std::function<void()> handler);

} // namespace platform
