/*
 * Builds the floating bar once, on first access, and keeps it alive while its opacity, not its
 * lifetime, decides whether the user sees it. Opening corrects the saved position held in Globals,
 * composes the background into a backing image and cuts the window shape from it. Each later move
 * writes the position back to Globals. The drawing itself is asked of MainWindowCommands, on
 * activation and after a tick-tock click, and painting here only copies the backing image to the
 * window.
 */
#include "displays/WindowRemainingTimeBar.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/Canvas.h"
#include "platform/Timer.h"

#include <QAction>
#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>

namespace {
WindowRemainingTimeBar *theBar = nullptr;

// Applies the one-screen corrections of the saved place against one screen.
QPoint keptOn(QPoint p, const QRect &screen) {
  using Bar = WindowRemainingTimeBar;
  // The limits are tested relative to the screen's own corner, so a screen that starts at x = 1920
  // is treated like one at 0; the origin is added back at the end.
  const QPoint origin = screen.topLeft();
  int left = p.x() - origin.x();
  int top = p.y() - origin.y();
  if (left < 0)
    left = 10;
  if (top < 36)
    top = 36;
  // Tested after the lower limits, so the far edges win on a small screen. On a 1920 x 1080 screen
  // a left of 1800 gives 2100, past the edge, and becomes 1616; a left of 1620 ends exactly on the
  // edge and stays.
  if (screen.width() < left + Bar::kWidth)
    left = screen.width() - Bar::kWidth - 4;
  if (screen.height() < top + Bar::kHeight)
    top = screen.height() - Bar::kHeight - 4;
  return origin + QPoint(left, top);
}
} // namespace

WindowRemainingTimeBar &WindowRemainingTimeBar::instance() {
  if (!theBar) {
    theBar = new WindowRemainingTimeBar;
    theBar->Event_Open();
  }
  return *theBar;
}

WindowRemainingTimeBar *WindowRemainingTimeBar::existing() { return theBar; }

void WindowRemainingTimeBar::destroyInstance() {
  delete theBar;
  theBar = nullptr;
}

QPoint WindowRemainingTimeBar::CorrectedPosition(QPoint saved, const QList<QRect> &screens) {
  if (screens.isEmpty())
    return saved;
  if (screens.size() == 1)
    return keptOn(saved, screens.first());
  // Sums the bar's area over the screens, so a bar straddling two of them counts as shown. Of
  // 26400 pixels more than half must show: 200 columns at full height give 17600 and keep the
  // place, while 150 columns give exactly 13200 and do not.
  const QRect bar(saved, QSize(kWidth, kHeight));
  int shown = 0;
  for (const QRect &s : screens) {
    const QRect part = s.intersected(bar);
    shown += part.width() * part.height();
  }
  if (shown * 2 > kWidth * kHeight)
    return saved;
  return keptOn(saved, screens.first());
}

WindowRemainingTimeBar::WindowRemainingTimeBar()
    : DragWin(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint) {
  setObjectName(QStringLiteral("WindowRemainingTimeBar"));
  setAccessibleName(Localizations::MenuOptions_ShowRemainingTimeBar().trimmed());
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowOpacity(0.0);
  auto make = [this](const char *name, int left, int top, int width, int height) {
    auto *c = new platform::Canvas(QString::fromLatin1(name), this);
    c->setGeometry(left, top, width, height);
    return c;
  };
  canvasBar_ = make("CanvasBar", 14, 54, 272, 20);
  // The gauge handles no clicks: a press on it drags the bar like its body.
  canvasBar_->setAttribute(Qt::WA_TransparentForMouseEvents);
  timerClose_ = std::make_unique<platform::Timer>(QStringLiteral("TimerClose"), 0, 3000,
                                                  [this](platform::Timer &) { TimerClose_Action(); });
  canvasClose_ = make("CanvasClose", 11, 9, 13, 13);
  canvasClose_->setAccessibleName(Localizations::MenuFile_CloseWindow());
  canvasClose_->MouseDown = [this](platform::Canvas &c, int x, int y) { return CanvasClose_MouseDown(c, x, y); };
  canvasClose_->MouseUp = [this](platform::Canvas &c, int x, int y) { CanvasClose_MouseUp(c, x, y); };
  canvasTicTac_ = make("CanvasTicTac", 205, 14, 18, 18);
  canvasTicTac_->setHelpTag(Localizations::Txt_TickTockOnOff());
  canvasTicTac_->setAccessibleName(Localizations::Txt_TickTockOnOff());
  canvasTicTac_->setAccessibleKind(platform::Canvas::AccessibleKind::Switch);
  // The menu item's check mark is the only state read here, so switch and menu cannot disagree;
  // without a main window or the item it reads as off.
  canvasTicTac_->IsOn = [] {
    QAction *item = UpperLayers::mainWindow() ? UpperLayers::menus().find(QStringLiteral("Options_TickTock")) : nullptr;
    return item && item->isChecked();
  };
  canvasTicTac_->MouseDown = [this](platform::Canvas &c, int x, int y) { return CanvasTicTac_MouseDown(c, x, y); };
  canvasTicTac_->MouseUp = [this](platform::Canvas &c, int x, int y) { CanvasTicTac_MouseUp(c, x, y); };
}

WindowRemainingTimeBar::~WindowRemainingTimeBar() {
  if (theBar == this)
    theBar = nullptr;
}

void WindowRemainingTimeBar::Event_Open() {
  QList<QRect> screens;
  // The primary screen goes first because CorrectedPosition falls back to the first rectangle.
  if (QScreen *primary = QGuiApplication::primaryScreen())
    screens.append(primary->geometry());
  for (QScreen *s : QGuiApplication::screens())
    if (s != QGuiApplication::primaryScreen())
      screens.append(s->geometry());
  const QPoint p =
      CorrectedPosition(QPoint(Globals.WindowRemainingTimeBarLeft, Globals.WindowRemainingTimeBarTop), screens);
  // Stored at once, so that Globals holds the corrected place even if the bar is never moved.
  Globals.WindowRemainingTimeBarLeft = p.x();
  Globals.WindowRemainingTimeBarTop = p.y();
  move(p);

  // The background with its mask: its transparency where a compositor draws it, and a window shape
  // cut from it, so that the corners are no part of the window where none does.
  const QImage &background = Catalogue::RemainingTimeBar2();
  graphics_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  graphics_.fill(Qt::transparent);
  {
    QPainter p(&graphics_);
    p.drawImage(0, 0, background);
  }
  const QImage shape = graphics_.createAlphaMask(Qt::ThresholdAlphaDither);
  if (!shape.isNull()) {
    const QRegion region(QBitmap::fromImage(shape));
    // A background without opaque pixels gives an empty region; the window then keeps its plain
    // rectangle.
    if (!region.isEmpty())
      setMask(region);
  }
  setWindowOpacity(0.0);
}

void WindowRemainingTimeBar::UpdateNow() { repaint(); }

void WindowRemainingTimeBar::paintEvent(QPaintEvent *) {
  QPainter p(this);
  // Source mode copies the picture's alpha as it is instead of blending it with what lies beneath.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(0, 0, graphics_);
}

void WindowRemainingTimeBar::Event_Moved() {
  Globals.WindowRemainingTimeBarLeft = x();
  Globals.WindowRemainingTimeBarTop = y();
}

void WindowRemainingTimeBar::moveEvent(QMoveEvent *event) {
  DragWin::moveEvent(event);
  Event_Moved();
}

void WindowRemainingTimeBar::Event_Activate() { MainWindowCommands::DrawRemainingTimeBar(); }

bool WindowRemainingTimeBar::event(QEvent *event) {
  if (event->type() == QEvent::WindowActivate)
    Event_Activate();
  return DragWin::event(event);
}

void WindowRemainingTimeBar::TimerClose_Action() { vxMethodes::vxWindowAppear(this, false, true); }

bool WindowRemainingTimeBar::CanvasClose_MouseDown(platform::Canvas &, int, int) { return true; }

// Acts on release, so sliding off the box before letting go cancels the close. Menu item and
// Globals flag are both cleared, whatever the run state.
void WindowRemainingTimeBar::CanvasClose_MouseUp(platform::Canvas &c, int x, int y) {
  if (!c.releasedInside(x, y))
    return;
  if (UpperLayers::mainWindow())
    if (QAction *item = UpperLayers::menus().find(QStringLiteral("Options_ShowRemainingTimeBar")))
      item->setChecked(false);
  Globals.ShowRemainingTimeBar = false;
  // During a countdown the bar goes at once; otherwise its close timer, armed by the stop or the
  // alarm, takes it away.
  if (MainWindowCommands::RunState() == UpperLayers::CountdownRunning)
    vxMethodes::vxWindowAppear(this, false, false);
}

bool WindowRemainingTimeBar::CanvasTicTac_MouseDown(platform::Canvas &, int, int) { return true; }

void WindowRemainingTimeBar::CanvasTicTac_MouseUp(platform::Canvas &c, int x, int y) {
  if (!c.releasedInside(x, y))
    return;
  // Toggled before the redraw, which would otherwise show the old state.
  MainWindowCommands::ToggleTickTock();
  MainWindowCommands::DrawRemainingTimeBar();
}

void WindowRemainingTimeBar::HideForSheet() {
  // Must be read before hide(), after which isVisible() is false.
  shownBeforeSheet_ = isVisible() && windowOpacity() > 0.0;
  hide();
}

void WindowRemainingTimeBar::ShowAfterSheet() {
  if (shownBeforeSheet_ && windowOpacity() > 0.0)
    show();
  // Cleared so that a second call without a new HideForSheet shows nothing.
  shownBeforeSheet_ = false;
}
