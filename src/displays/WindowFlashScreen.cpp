#include "displays/WindowFlashScreen.h"

namespace WindowFlashScreen {
void Show() {}
} // namespace WindowFlashScreen
