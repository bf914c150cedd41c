/*
 * Sends a borderless red strip that ignores input through two slides, one instance at a time.
 * instance() builds it, fixes its text and place and shows it; timerRun_ then starts the slide to
 * the centre, whose end starts timerClose_. That timer closes the banner, Event_Close() runs the
 * second slide, and finished() gives up theBanner before finish(). Both slides share slide_, so
 * the closing state is checked before the first may touch it.
 */
#include "displays/WindowFlashScreen.h"

#include "mainwindow/MainWindowCommands.h"

#include <cmath>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace {

WindowFlashScreen *theBanner = nullptr;

} // namespace

WindowFlashScreen &WindowFlashScreen::instance() {
  if (!theBanner) {
    theBanner = new WindowFlashScreen;
    theBanner->LabelMessage_Open();
    theBanner->Event_Open();
    theBanner->show();
  }
  return *theBanner;
}

WindowFlashScreen *WindowFlashScreen::existing() { return theBanner; }

// With no banner up this deletes a null pointer, which does nothing; otherwise the destructor
// clears theBanner, so the next instance() builds a new one.
void WindowFlashScreen::destroyInstance() { delete theBanner; }

void WindowFlashScreen::Show() {
  WindowFlashScreen &banner = instance();
  banner.show();
  banner.raise();
}

QRect WindowFlashScreen::openingGeometry(const QRect &screen) {
  return {screen.left(), screen.top() - screen.height() - 36, screen.width(), kHeight};
}

QList<int> WindowFlashScreen::slideInTops(const QRect &screen) {
  // The last top that does not pass the one centring the banner on the screen.
  const double centred = screen.top() + screen.height() / 2.0 - kHeight / 2.0;
  // On a 1920 x 1080 screen at 0,0 the slide starts at 0 - 1080 - 36 = -1116, the top of
  // openingGeometry(), and its limit is 540 - 123.5 = 416.5.
  return Slide::tops(screen.top() - screen.height() - 36, 8, centred);
}

QList<int> WindowFlashScreen::slideOutTops(const QRect &screen) {
  // From the centre, wherever the banner stands, until it is below the screen.
  const int from = screen.top() + int(std::floor(screen.height() / 2.0 - kHeight / 2.0));
  // On the same 1080 pixel screen this runs from floor(416.5) = 416 to 1080 + 36 = 1116.
  return Slide::tops(from, 8, screen.top() + screen.height() + 36);
}

WindowFlashScreen::WindowFlashScreen()
    : SlidingWindow(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint |
                    Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint),
      timerRun_(QStringLiteral("TimerRun"), 1, 50, [this](platform::Timer &) { TimerRun_Action(); }),
      timerClose_(QStringLiteral("TimerClose"), 0, kRestMsecs, [this](platform::Timer &) { TimerClose_Action(); }) {
  setObjectName(QStringLiteral("WindowFlashScreen"));
  setWindowTitle(QStringLiteral("Tocsinet"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  resize(600, kHeight);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xFF, 0x00, 0x00));
  pal.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0xFF));
  setPalette(pal);

  labelMessage_ = new QLabel(QStringLiteral("1"), this);
  labelMessage_->setObjectName(QStringLiteral("LabelMessage"));
  labelMessage_->setTextFormat(Qt::PlainText);
  labelMessage_->setAlignment(Qt::AlignCenter);
  labelMessage_->setFocusPolicy(Qt::NoFocus);
  QFont font = QGuiApplication::font();
  font.setPixelSize(150);
  font.setBold(true);
  labelMessage_->setFont(font);
  labelMessage_->setGeometry(0, 23, 600, 190);
}

WindowFlashScreen::~WindowFlashScreen() {
  // finished() may already have released the pointer and a newer banner may hold it; the
  // comparison keeps that one registered.
  if (theBanner == this)
    theBanner = nullptr;
}

void WindowFlashScreen::LabelMessage_Open() {
  // The whole minutes left, fixed when the banner is made.
  labelMessage_->setText(QString::number(qRound(MainWindowCommands::Remaining() / 60.0)));
}

void WindowFlashScreen::Event_Open() {
  setGeometry(openingGeometry(mainScreen()));
  labelMessage_->setGeometry(0, 23, width(), 190);
  // Translucent where the desktop composites windows; opaque red elsewhere.
  setWindowOpacity(0.8);
}

void WindowFlashScreen::TimerRun_Action() {
  // Once closing has begun, slide_ belongs to the slide-out, and a late tick must not start the
  // slide-in over it.
  if (closing())
    return;
  slide_.start(slideInTops(mainScreen()), [this] {
    // The rest at the centre begins once the banner is there.
    if (!closing())
      timerClose_.setMode(1);
  });
}

void WindowFlashScreen::TimerClose_Action() { close(); }

void WindowFlashScreen::Event_Close() {
  // Both timers stop first, so neither can ask for a slide-in or a second close while the banner
  // leaves.
  timerRun_.setMode(0);
  timerClose_.setMode(0);
  slide_.start(slideOutTops(mainScreen()), [this] { finished(); });
}

void WindowFlashScreen::finished() {
  // A show request from now on makes a new banner.
  if (theBanner == this)
    theBanner = nullptr;
  finish();
}
