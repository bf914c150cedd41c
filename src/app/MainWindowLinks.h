#pragma once

// Links the layers below to what they use of this one and the other windows: the main window and the
// shared functions to the menu bar (UpperLayers::MenuBar), the main window to the windows and
// services that mirror its count (CountViews: the full-screen counter, the remaining-time bar, the
// screen flash and cover, the tray item), and the main window's set-up and quit to the steps that
// belong to those windows and services (ServiceSteps: hot keys, taskbar menu, sleep guard, remote,
// the preferences window, the event loop). The application object does it when it is built, before
// any window exists; doing it again changes nothing.
namespace MainWindowLinks {
void install();
} // namespace MainWindowLinks
