#include "displays/WindowRemainingTimeBar.h"

#include "foundations/vxMethodes.h"
#include "platform/Timer.h"

namespace {
WindowRemainingTimeBar *theBar = nullptr;
}

WindowRemainingTimeBar &WindowRemainingTimeBar::instance() {
  if (!theBar)
    theBar = new WindowRemainingTimeBar;
  return *theBar;
}

WindowRemainingTimeBar *WindowRemainingTimeBar::existing() { return theBar; }

void WindowRemainingTimeBar::destroyInstance() {
  delete theBar;
  theBar = nullptr;
}

WindowRemainingTimeBar::WindowRemainingTimeBar()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("WindowRemainingTimeBar"));
  resize(300, 88);
  setWindowOpacity(0.0);
  timerClose_ = std::make_unique<platform::Timer>(QStringLiteral("TimerClose"), 0, 500, [this](platform::Timer &) {
    vxMethodes::vxWindowAppear(this, false, true);
  });
}

WindowRemainingTimeBar::~WindowRemainingTimeBar() {
  if (theBar == this)
    theBar = nullptr;
}
