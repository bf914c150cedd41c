#pragma once

#include <functional>

class QString;

// The steps of the main window's set-up and quit that belong to the windows and services above it:
// registering the hot keys, making the taskbar menu and the sleep guard, starting the remote, closing
// the preferences window, ending the event loop. The application object gives each its body by name
// when it is built (MainWindowLinks); the main window runs it in its own place among its steps, so the
// order of the set-up is the main window's alone. A step that was given no body does nothing.
namespace ServiceSteps {

void set(const QString &name, std::function<void()> body);
// Runs the step of that name now.
void run(const QString &name);
// The step of that name, to keep among the set-up's steps (its body is looked up when it runs).
std::function<void()> named(const char *name);

} // namespace ServiceSteps
