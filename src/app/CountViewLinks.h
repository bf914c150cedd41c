#pragma once

// Links the main window to the windows and services that mirror its count (the full-screen
// counter, the remaining-time bar, the screen flash and cover, the tray item). The application
// object does it when it is built, before any window exists; doing it again changes nothing.
namespace CountViewLinks {
void install();
} // namespace CountViewLinks
