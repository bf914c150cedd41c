#include "displays/WindowFullScreen.h"

#include "foundations/Globals.h"
#include "mainwindow/Tocsinet.h"
#include "platform/Canvas.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace {
WindowFullScreen *theWindow = nullptr;
}

WindowFullScreen &WindowFullScreen::instance() {
  if (!theWindow) {
    theWindow = new WindowFullScreen;
    theWindow->Event_Open();
  }
  return *theWindow;
}

WindowFullScreen *WindowFullScreen::existing() { return theWindow; }

WindowFullScreen::WindowFullScreen() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("WindowFullScreen"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  auto make = [this](const char *name) {
    auto *c = new platform::Canvas(QString::fromLatin1(name), this);
    c->resize(101, 101);
    return c;
  };
  pause_ = make("Pause");
  start1_ = make("Start1");
  start2_ = make("Start2");
  stop_ = make("Stop");
}

WindowFullScreen::~WindowFullScreen() {
  if (theWindow == this)
    theWindow = nullptr;
}

void WindowFullScreen::Event_Open() {
  const QList<QScreen *> screens = QGuiApplication::screens();
  if (Globals.FullScreenDestination < 0 || Globals.FullScreenDestination >= screens.size())
    Globals.FullScreenDestination = 0;
  if (!screens.isEmpty())
    setGeometry(screens.at(Globals.FullScreenDestination)->geometry());
  // The four buttons in a row under the middle of the screen, in the main window's order.
  const int y = height() / 2 + 60;
  int x = width() / 2 - 2 * 111;
  for (platform::Canvas *c : {pause_, start1_, start2_, stop_}) {
    c->move(x, y);
    x += 111;
  }
}

void WindowFullScreen::Event_Close() {
  if (Tocsinet *main = Tocsinet::existing()) {
    main->FullScreen = false;
    if (QAction *item = main->Window_FullScreen())
      item->setChecked(false);
  }
}

void WindowFullScreen::closeEvent(QCloseEvent *event) {
  Event_Close();
  event->accept();
}
