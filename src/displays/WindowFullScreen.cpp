#include "displays/WindowFullScreen.h"

#include "foundations/Globals.h"
#include "mainwindow/Tocsinet.h"
#include "platform/Canvas.h"
#include "platform/Timer.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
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
  labelDelai_ = new QLabel(QStringLiteral("00:00:00"), this);
  labelDelai_->setObjectName(QStringLiteral("LabelDelai"));
  labelDelai_->setStyleSheet(QStringLiteral("color: #CCCCCC"));
  labelDelai_->move(20, 20);
  canvasTextTimer_ = new platform::Canvas(QStringLiteral("CanvasTextTimer"), this);
  canvasTextInfos_ = new platform::Canvas(QStringLiteral("CanvasTextInfos"), this);
  timerQuit_ = std::make_unique<platform::Timer>(QStringLiteral("TimerQuit"), 0, 5000, [this](platform::Timer &t) {
    t.setMode(0);
    close();
  });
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
  // The counter across the screen in bold light grey, a sixth of the screen's width high; under it
  // the four buttons in a row, in the main window's order; under them the info line.
  const double size = width() / 6.0;
  QFont counter = canvasTextTimer_->font();
  counter.setBold(true);
  counter.setPixelSize(qMax(1, int(size)));
  canvasTextTimer_->setFont(counter);
  const int counterHeight = int(size) + 40;
  canvasTextTimer_->setGeometry(20, int(height() / 2 - counterHeight * 0.6), width() - 40, counterHeight);
  const int y = canvasTextTimer_->y() + counterHeight + 8;
  int x = width() / 2 - 2 * 111;
  for (platform::Canvas *c : {pause_, start1_, start2_, stop_}) {
    c->move(x, y);
    x += 111;
  }
  QFont info = canvasTextInfos_->font();
  info.setPixelSize(70);
  canvasTextInfos_->setFont(info);
  canvasTextInfos_->setGeometry(width() / 2 - 492, int(y + 101 * 1.25), 984, 89);
  for (platform::Canvas *c : {canvasTextTimer_, canvasTextInfos_}) {
    QPalette pal = c->palette();
    pal.setColor(QPalette::WindowText, QColor(0xCC, 0xCC, 0xCC));
    c->setPalette(pal);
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
