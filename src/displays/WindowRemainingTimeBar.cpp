#include "displays/WindowRemainingTimeBar.h"

#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "platform/Canvas.h"
#include "platform/Timer.h"

#include <QPainter>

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
  graphics_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  graphics_.fill(Qt::transparent);
  {
    QPainter p(&graphics_);
    p.drawImage(0, 0, Catalogue::RemainingTimeBar2());
  }
  auto make = [this](const char *name, int left, int top, int width, int height) {
    auto *c = new platform::Canvas(QString::fromLatin1(name), this);
    c->setGeometry(left, top, width, height);
    return c;
  };
  canvasBar_ = make("CanvasBar", 14, 54, 272, 20);
  canvasClose_ = make("CanvasClose", 11, 9, 13, 13);
  canvasTicTac_ = make("CanvasTicTac", 205, 14, 18, 18);
  timerClose_ = std::make_unique<platform::Timer>(QStringLiteral("TimerClose"), 0, 500, [this](platform::Timer &) {
    vxMethodes::vxWindowAppear(this, false, true);
  });
}

void WindowRemainingTimeBar::UpdateNow() { repaint(); }

void WindowRemainingTimeBar::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, graphics_);
}

WindowRemainingTimeBar::~WindowRemainingTimeBar() {
  if (theBar == this)
    theBar = nullptr;
}
