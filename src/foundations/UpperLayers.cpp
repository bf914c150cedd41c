/*
 * Keeps two registered links and forwards questions about the main window and the menu bar to
 * them, with neutral answers while a link is null. The links are not owned: a registered object
 * must stay alive until its link is replaced or set to null.
 */
#include "foundations/UpperLayers.h"

#include <QKeySequence>

namespace UpperLayers {

namespace {
const MainWindow *mainWindowLink = nullptr;
MenuBar *menuBarLink = nullptr;

// Accepts every call without effect: handlers passed to it are dropped, not kept for a bar
// registered later, and lookups give null, which callers must expect.
class NoMenuBar final : public MenuBar {
public:
  QAction *item(const QString &) const override { return nullptr; }
  QMenuBar *newMenuBar(QWidget *) override { return nullptr; }
  QAction *find(const QString &) override { return nullptr; }
  QAction *find(const QString &, int) override { return nullptr; }
  int count(const QString &) override { return 0; }
  void clearFrom(const QString &, int) override {}
  QAction *append(const QString &, const QString &) override { return nullptr; }
  QAction *append(const QString &, QString (*)(), Role) override { return nullptr; }
  void fillLater(const QString &, int, int, std::function<Entry(int)>) override {}
  QKeySequence translateShortcut(const QString &) const override { return {}; }
  bool setShortcut(QAction *, const QKeySequence &) override { return false; }
  void bind(QWidget *, const QString &, std::function<bool(int)>) override {}
  void setEnablingEvent(QWidget *, std::function<void()>) override {}
};
} // namespace

void setMainWindow(const MainWindow *link) { mainWindowLink = link; }

void setMenuBar(MenuBar *link) { menuBarLink = link; }

MenuBar *menuBar() { return menuBarLink; }

MenuBar &menus() {
  static NoMenuBar none;
  // Chosen anew at each call, so a reference obtained before setMenuBar keeps pointing at the
  // empty bar.
  return menuBarLink ? *menuBarLink : none;
}

QWidget *mainWindow() { return mainWindowLink ? mainWindowLink->window() : nullptr; }

int runState() { return mainWindowLink ? mainWindowLink->runState() : Idle; }

bool sessionEnding() { return mainWindowLink && mainWindowLink->sessionEnding(); }

} // namespace UpperLayers
