#pragma once

// The last-minutes banner: showing it flashes the minutes left of the running countdown, read from
// the main window, and it closes itself. (For now showing it does nothing.)
namespace WindowFlashScreen {
void Show();
}
