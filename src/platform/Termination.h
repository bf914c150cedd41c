#pragma once

#include <functional>

namespace platform {

// Turns SIGTERM, SIGINT and SIGHUP (a session ending, a shutdown, Ctrl+C in a terminal) into a call
// on the event loop, so that the program quits as it does from its menu and saves what it must.
void onTerminationRequest(std::function<void()> handler);
// Whether a termination request waits to be handled: long work before the event loop runs (the
// start-up) stops early when one does.
bool terminationPending();
// Handles a waiting termination request at once, as the event loop would; answers whether there was
// one.
bool handlePendingTermination();

// Makes an exit() called while the application object still stands end the process at once, with
// status 1, without destroying static objects. Qt calls exit(1) itself when the X server goes away;
// the media framework's threads are still playing then, and destroying its objects under them
// corrupts the heap. Call right after creating objects of a framework that keeps threads (sounds):
// the guard runs before that framework's own static objects are destroyed.
void guardAbruptExit();

} // namespace platform
