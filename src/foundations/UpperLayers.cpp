#include "foundations/UpperLayers.h"

namespace UpperLayers {

namespace {
const MainWindow *mainWindowLink = nullptr;
const MenuBar *menuBarLink = nullptr;
} // namespace

void setMainWindow(const MainWindow *link) { mainWindowLink = link; }

void setMenuBar(const MenuBar *link) { menuBarLink = link; }

const MenuBar *menuBar() { return menuBarLink; }

QWidget *mainWindow() { return mainWindowLink ? mainWindowLink->window() : nullptr; }

int runState() { return mainWindowLink ? mainWindowLink->runState() : Idle; }

bool sessionEnding() { return mainWindowLink && mainWindowLink->sessionEnding(); }

} // namespace UpperLayers
