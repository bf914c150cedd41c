/*
 * Covers a screen with a black window that shows the counter, four round buttons, an exit button,
 * the chosen length and a sequence name, and turns mouse and key input into MainWindowCommands
 * calls. instance() builds the single window, and Event_Open() picks the screen, lays the controls
 * out and paints them. The count itself is kept elsewhere, so the drawing code asks RunState() and
 * Globals for the current state. Canvas callbacks and an event filter on the sequence label bring
 * the mouse in. Closing sets closed_, stops the timers and releases theWindow, so the next
 * instance() call builds anew.
 */
#include "displays/WindowFullScreen.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "foundations/UpperLayers.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/Canvas.h"
#include "platform/Timer.h"
#include "platform/WindowGroup.h"
#include "presets/SequenceStart.h"

#include <cmath>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QScreen>

namespace {

// Set by instance() and released in closeEvent() or the destructor, whichever comes first; a
// window that is closing but not yet deleted is no longer found here.
WindowFullScreen *theWindow = nullptr;

// Columns of Globals.BigBtn.
enum : int { kStop = 1, kStart1 = 2, kStart2 = 3, kPause = 4 };
constexpr int kButton = 101;
constexpr int kInfosWidth = 984;
// In the 1024 pixel design width the hint starts at (1024 - 580) / 2 = 222, the left edge that
// makeControls() gives it; GeometryFor() applies the same centring to the real screen.
constexpr int kQuitWidth = 580;
const QColor kText(0xCC, 0xCC, 0xCC);
// The two corner labels rest in this grey; the sequence name changes to kLabelLit while the mouse
// is over it.
const QColor kLabel(76, 76, 76);
const QColor kLabelLit(230, 230, 230);

// Positions computed from real numbers are brought down to whole pixels.
int px(double value) { return int(std::floor(value)); }

// The bounds are strict on both sides: in a 101 pixel button the coordinates 1 to 100 count as
// inside, while 0 and 101 do not. Drags and releases are judged by this test, since they can be
// reported from beyond the widget.
bool inside(const QWidget &w, int x, int y) { return x > 0 && x < w.width() && y > 0 && y < w.height(); }

// Changes one role in a copy of the widget's own palette, so its other colours stay as they were.
void setTextColour(QWidget *w, const QColor &colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, colour);
  w->setPalette(pal);
}

QFont plainFont(int pixelSize) {
  QFont f = MainWindowCommands::DrawingFont(pixelSize);
  f.setBold(false);
  return f;
}

// The sequence's name in the corner starts the sequence on a click: assistive technologies see a
// button, named by what it shows, that they can press.
class StartSequenceAccessible : public QAccessibleWidget {
public:
  explicit StartSequenceAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    const auto *label = static_cast<const QLabel *>(widget());
    if (t == QAccessible::Name)
      return label->text();
    if (t == QAccessible::Description)
      return label->toolTip();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    // A disabled label offers no press, in step with eventFilter(), which handles no mouse events
    // for it either.
    return widget()->isEnabled() ? QStringList{pressAction()} : QStringList();
  }
  QStringList keyBindingsForAction(const QString &) const override { return {}; }
  void doAction(const QString &action) override {
    // Refuses unknown action names, and also the press itself while the label is disabled, because
    // the list is then empty.
    if (!actionNames().contains(action))
      return;
    // A click at its centre, once the caller has its answer (a sequence start may show a message).
    QMetaObject::invokeMethod(
        widget(),
        [w = QPointer<QWidget>(widget())] {
          // The click runs from the event queue, and the full screen window may have been closed
          // and deleted with its label by then.
          if (!w)
            return;
          const QPointF centre = QRectF(w->rect()).center();
          const QPointF global = w->mapToGlobal(centre);
          // Press and release travel through eventFilter() like a real click. Both are needed: the
          // press sets labelPressed_, without which the release is dropped, and the centre point
          // passes the inside() test in LabelStartSequence_MouseUp().
          QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
          QCoreApplication::sendEvent(w, &press);
          QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier);
          QCoreApplication::sendEvent(w, &release);
        },
        Qt::QueuedConnection);
  }
};

// Qt offers this factory other objects too; a null answer leaves them to their usual interfaces.
// The label is recognised by its object name, so the name given in makeControls() must stay the
// same as the one compared here.
QAccessibleInterface *startSequenceAccessible(const QString &, QObject *object) {
  auto *label = qobject_cast<QLabel *>(object);
  if (label && label->objectName() == QLatin1String("LabelStartSequence"))
    return new StartSequenceAccessible(label);
  return nullptr;
}

} // namespace

WindowFullScreen &WindowFullScreen::instance() {
  if (!theWindow) {
    theWindow = new WindowFullScreen;
    // theWindow is assigned before this call because Event_Open() ends in Event_Paint(), which
    // redraws the counter only for the window registered there.
    theWindow->Event_Open();
  }
  return *theWindow;
}

WindowFullScreen *WindowFullScreen::existing() { return theWindow; }

// Computes the whole layout from the screen's size alone. Apart from window, the results are
// relative to the window's own corner, so the screen's left and top are left out of them: a second
// screen starting at x = 1920 gets the same button positions as a first one of equal size.
WindowFullScreen::Geometry WindowFullScreen::GeometryFor(const QRect &screen) {
  const double w = screen.width();
  const double h = screen.height();
  Geometry g;
  g.window = screen;
  const double size = w / 6;
  // One sixth of the width sets the text size: 1920 gives 320 pixels. The lower bound of 1 keeps
  // the font size valid on a degenerate, very narrow screen.
  g.counterTextSize = qMax(1, px(size));
  const int counterHeight = px(size + 40);
  // Six tenths of the counter's height lie above the middle of the screen, leaving room for the
  // buttons below. For 1920 x 1080 the height is 320 + 40 = 360 and the top 540 - 216 = 324.
  g.counter = QRect(20, px(h / 2 - (size + 40) * 0.6), screen.width() - 40, counterHeight);
  const int row = g.counter.top() + g.counter.height() + 8;
  // Pause is centred and the other three follow to its right. With the row at 324 + 360 + 8 = 692
  // and a width of 1920, Pause starts at floor(960 - 50.5) = 909, Start1 at 1081, Start2 at 1182
  // and Stop at 1283.
  g.pause = QRect(px(w / 2 - kButton / 2.0), row, kButton, kButton);
  g.start1 = g.pause.translated(172, 0);
  g.start2 = g.start1.translated(kButton, 0);
  g.stop = g.start2.translated(kButton, 0);
  g.infos = QRect(px(w / 2 - kInfosWidth / 2.0), px(row + kButton * 1.25), kInfosWidth, 89);
  g.quit = QRect(px(w / 2 - kQuitWidth / 2.0), screen.height() - 74, kQuitWidth, 20);
  g.icon = QPoint(px(w / 2 - 64), g.counter.top() - 140);
  return g;
}

WindowFullScreen::WindowFullScreen()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
  setObjectName(QStringLiteral("WindowFullScreen"));
  setWindowTitle(QStringLiteral("Tocsinet"));
  setAccessibleName(Localizations::MenuWindow_FullScreen());
  // Qt deletes the window after an accepted close, so no code here deletes it; closeEvent() must
  // release theWindow before that happens.
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  setMinimumSize(64, 64);
  resize(1024, 454);
  makeControls();
}

WindowFullScreen::~WindowFullScreen() {
  if (theWindow == this)
    theWindow = nullptr;
}

void WindowFullScreen::makeControls() {
  // The timers are created in mode 0 and stay idle until used: Event_Open() starts timerHelp_,
  // whose action starts timerFade_.
  timerHelp_ = std::make_unique<platform::Timer>(QStringLiteral("TimerHelp"), 0, 5000,
                                                 [this](platform::Timer &) { TimerHelp_Action(); });
  timerFade_ = std::make_unique<platform::Timer>(QStringLiteral("QuitHintFade"), 0, 17,
                                                 [this](platform::Timer &) { fadeStep(); });

  // The rectangles passed here belong to the 1024 x 454 design. LayOut() replaces them with screen
  // positions, except for the exit canvas, which keeps its place in the top left corner.
  auto canvas = [this](const char *name, const QRect &r) {
    auto *c = new platform::Canvas(QString::fromLatin1(name), this);
    c->setGeometry(r);
    return c;
  };
  auto button = [&canvas](const char *name, int left, const QString &accessible) {
    platform::Canvas *c = canvas(name, QRect(left, 232, kButton, kButton));
    c->setAccessibleName(accessible);
    return c;
  };
  using C = platform::Canvas;
  pause_ = button("Pause", 462, Localizations::Txt_Pause());
  // Each callback forwards to the method of the same name. The canvases are children of this
  // window and go with it, so the captured this outlives them.
  pause_->MouseDown = [this](C &c, int x, int y) { return Pause_MouseDown(c, x, y); };
  pause_->MouseDrag = [this](C &c, int x, int y) { Pause_MouseDrag(c, x, y); };
  pause_->MouseExit = [this](C &c) { Pause_MouseExit(c); };
  pause_->MouseMove = [this](C &c, int x, int y) { Pause_MouseMove(c, x, y); };
  pause_->MouseUp = [this](C &c, int x, int y) { Pause_MouseUp(c, x, y); };
  pause_->MouseEnter = [this](C &c) { Pause_MouseEnter(c); };

  canvasTextTimer_ = canvas("CanvasTextTimer", QRect(20, 55, 984, 206));
  canvasTextTimer_->setAccessibleName(Localizations::MenuEdit_SetTime());
  // Dragged like the ruler: read, not pressed.
  canvasTextTimer_->setAccessibleKind(C::AccessibleKind::Slider);
  canvasTextTimer_->MouseMove = [this](C &c, int x, int y) { CanvasTextTimer_MouseMove(c, x, y); };
  canvasTextTimer_->MouseEnter = [this](C &c) { CanvasTextTimer_MouseEnter(c); };
  canvasTextTimer_->MouseDrag = [this](C &c, int x, int y) { CanvasTextTimer_MouseDrag(c, x, y); };
  canvasTextTimer_->MouseDown = [this](C &c, int x, int y) { return CanvasTextTimer_MouseDown(c, x, y); };
  canvasTextTimer_->MouseUp = [this](C &c, int x, int y) { CanvasTextTimer_MouseUp(c, x, y); };

  canvasTextInfos_ = canvas("CanvasTextInfos", QRect(20, 288, kInfosWidth, 89));
  // The information and hint strips are for reading only; mouse events over them go to what lies
  // beneath.
  canvasTextInfos_->setAttribute(Qt::WA_TransparentForMouseEvents);
  canvasTextQuit_ = canvas("CanvasTextQuit", QRect(222, 380, kQuitWidth, 20));
  canvasTextQuit_->setAttribute(Qt::WA_TransparentForMouseEvents);

  stop_ = button("Stop", 882, Localizations::Txt_Stop());
  stop_->MouseDown = [this](C &c, int x, int y) { return Stop_MouseDown(c, x, y); };
  stop_->MouseDrag = [this](C &c, int x, int y) { Stop_MouseDrag(c, x, y); };
  stop_->MouseExit = [this](C &c) { Stop_MouseExit(c); };
  stop_->MouseMove = [this](C &c, int x, int y) { Stop_MouseMove(c, x, y); };
  stop_->MouseUp = [this](C &c, int x, int y) { Stop_MouseUp(c, x, y); };
  stop_->MouseEnter = [this](C &c) { Stop_MouseEnter(c); };

  start2_ = button("Start2", 781, Localizations::Txt_StartCountdown());
  start2_->MouseDrag = [this](C &c, int x, int y) { Start2_MouseDrag(c, x, y); };
  start2_->MouseDown = [this](C &c, int x, int y) { return Start2_MouseDown(c, x, y); };
  start2_->MouseExit = [this](C &c) { Start2_MouseExit(c); };
  start2_->MouseMove = [this](C &c, int x, int y) { Start2_MouseMove(c, x, y); };
  start2_->MouseUp = [this](C &c, int x, int y) { Start2_MouseUp(c, x, y); };
  start2_->MouseEnter = [this](C &c) { Start2_MouseEnter(c); };

  start1_ = button("Start1", 680, Localizations::Txt_StartStopwatch());
  start1_->MouseDown = [this](C &c, int x, int y) { return Start1_MouseDown(c, x, y); };
  start1_->MouseDrag = [this](C &c, int x, int y) { Start1_MouseDrag(c, x, y); };
  start1_->MouseExit = [this](C &c) { Start1_MouseExit(c); };
  start1_->MouseUp = [this](C &c, int x, int y) { Start1_MouseUp(c, x, y); };
  start1_->MouseMove = [this](C &c, int x, int y) { Start1_MouseMove(c, x, y); };
  start1_->MouseEnter = [this](C &c) { Start1_MouseEnter(c); };

  timerQuit_ = std::make_unique<platform::Timer>(QStringLiteral("TimerQuit"), 0, 5000,
                                                 [this](platform::Timer &) { TimerQuit_Action(); });

  canvasExit_ = canvas("CanvasExit", QRect(16, 16, 48, 48));
  canvasExit_->setAccessibleName(Localizations::Txt_ExitFullScreen());
  canvasExit_->setAccessibleDescription(Localizations::Txt_QuitFullScreen_3());
  canvasExit_->MouseEnter = [this](C &c) { CanvasExit_MouseEnter(c); };
  canvasExit_->MouseExit = [this](C &c) { CanvasExit_MouseExit(c); };
  canvasExit_->MouseDown = [this](C &c, int x, int y) { return CanvasExit_MouseDown(c, x, y); };
  canvasExit_->MouseUp = [this](C &c, int x, int y) { CanvasExit_MouseUp(c, x, y); };
  canvasExit_->MouseDrag = [this](C &c, int x, int y) { CanvasExit_MouseDrag(c, x, y); };
  {
    QPainter p(&canvasExit_->Graphics());
    p.drawImage(0, 0, Catalogue::BtnExit());
  }

  auto label = [this](const char *name, const QString &text, const QRect &r, Qt::Alignment align) {
    auto *l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(align | Qt::AlignVCenter);
    l->setFont(MainWindowCommands::DrawingFont(36));
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setFocusPolicy(Qt::NoFocus);
    l->setGeometry(r);
    setTextColour(l, kLabel);
    return l;
  };
  labelDelai_ = label("LabelDelai", QStringLiteral("00:00:00"), QRect(68, 16, 167, 48), Qt::AlignLeft);
  labelStartSequence_ =
      label("LabelStartSequence", Localizations::Txt_Sequence(), QRect(828, 16, 176, 48), Qt::AlignHCenter);
  // A QLabel has no callbacks like those of the canvases, so its mouse events are caught in
  // eventFilter().
  labelStartSequence_->installEventFilter(this);
  // The comma expression installs the factory while the static is being initialised, which happens
  // once per process: the first window installs it and later ones pass over the line.
  static const bool factoryInstalled = (QAccessible::installFactory(startSequenceAccessible), true);
  Q_UNUSED(factoryInstalled);
}

// ---- Opening, painting, keys and closing

void WindowFullScreen::Event_Open() {
  // The window stays above everything, panels included, on the main screen; on another screen it
  // stays among the ordinary windows.
  const bool floating = Globals.FullScreenDestination == 0;
  platform::WindowGroup(floating ? platform::WindowGroup::Floating : platform::WindowGroup::Normal).add(this);

  // The stored screen number must lie between 0 and the last index. With two screens the last
  // index is 1, so 2 falls back to 0, and so does a negative value. The fallback is written to
  // Globals and stays in force afterwards.
  const QList<QScreen *> screens = QGuiApplication::screens();
  if (Globals.FullScreenDestination < 0 || screens.size() - 1 < Globals.FullScreenDestination)
    Globals.FullScreenDestination = 0;
  // Number 0 stands for the primary screen, whatever its place in the list, so the entry taken
  // here is replaced just below. An empty list gives null instead of an index out of range.
  QScreen *screen = screens.isEmpty() ? nullptr : screens.at(Globals.FullScreenDestination);
  if (Globals.FullScreenDestination == 0)
    screen = QGuiApplication::primaryScreen();
  // Without a screen the design size serves as the area, so the layout still has dimensions to
  // work with.
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 454);
  if (screen)
    setScreen(screen);
  if (floating)
    setWindowState(windowState() | Qt::WindowFullScreen);
  setWindowOpacity(0.95);

  LayOut(area);

  LabelDelai_Open();
  CanvasTextTimer_Open(*canvasTextTimer_);
  timerHelp_->setMode(1);
  // Painting comes last: the hint is centred by the width and drawn in the font of its canvas, and
  // both are set by LayOut().
  Event_Paint();
}

// Applies GeometryFor() and then fits the two corner labels, which depend on font metrics and the
// sequence name as well as on the screen. The length label has to be placed first, because the
// room for the name is measured from its right edge.
void WindowFullScreen::LayOut(const QRect &screen) {
  setGeometry(screen);
  geometry_ = GeometryFor(screen);
  QFont counter = MainWindowCommands::DrawingFont(geometry_.counterTextSize);
  canvasTextTimer_->setFont(counter);
  setTextColour(canvasTextTimer_, kText);
  canvasTextTimer_->setGeometry(geometry_.counter);
  pause_->setGeometry(geometry_.pause);
  start1_->setGeometry(geometry_.start1);
  start2_->setGeometry(geometry_.start2);
  stop_->setGeometry(geometry_.stop);
  canvasTextInfos_->setFont(plainFont(70));
  setTextColour(canvasTextInfos_, kText);
  canvasTextInfos_->setGeometry(geometry_.infos);
  canvasTextQuit_->setFont(MainWindowCommands::DrawingFont(12));
  setTextColour(canvasTextQuit_, kText);
  canvasTextQuit_->setGeometry(geometry_.quit);

  // The length label as wide as a length in its font needs (the desktop's font may be wider than
  // the design's 167 pixels).
  const int lengthWidth =
      qMax(167, QFontMetrics(labelDelai_->font()).horizontalAdvance(QStringLiteral("00:00:00")) + 4);
  labelDelai_->setGeometry(68, 16, lengthWidth, 48);

  const QString name = Globals.SequenceListName;
  if (!name.isEmpty()) {
    // At most the width the length label leaves free; a longer name is shortened with an ellipsis.
    const QFontMetrics metrics(labelStartSequence_->font());
    // With the length label 167 wide its right edge is 68 + 167 - 1 = 234, so a 1920 pixel screen
    // leaves 1920 - 234 - 40 = 1646 pixels. The minimum of 48 keeps the room positive on a very
    // narrow screen.
    const int room = qMax(48, screen.width() - labelDelai_->geometry().right() - 40);
    const QString shown = metrics.elidedText(name, Qt::ElideRight, room);
    const int n = metrics.horizontalAdvance(shown) + 2;
    // Wraps the label tightly around the shown text and keeps 20 pixels to the right edge; a name
    // needing n = 300 on a 1920 pixel screen starts at 1600. The tight width also limits the area
    // that reacts to clicks.
    labelStartSequence_->setGeometry(screen.width() - n - 20, 16, n, 48);
    labelStartSequence_->setText(shown);
    labelStartSequence_->setToolTip(name);
    labelStartSequence_->setEnabled(true);
  } else {
    // Nothing to start: the label keeps its design text, dimmed, at the top right corner.
    labelStartSequence_->move(screen.width() - labelStartSequence_->width() - 20, 16);
    // This flag is what switches the label off: eventFilter() and the accessible actions both test
    // it.
    labelStartSequence_->setEnabled(false);
  }
}

// The window itself paints just the icon over its black background; the counter, buttons and texts
// are child widgets that draw themselves. The position comes from geometry_, which LayOut() fills.
void WindowFullScreen::paintEvent(QPaintEvent *) {
  QPainter g(this);
  g.drawImage(geometry_.icon, Catalogue::Icone128());
}

// Brings every changing part in line with the current state, the counter, the hint and the four
// buttons, and does nothing once the window has closed.
void WindowFullScreen::Event_Paint() {
  if (closed_)
    return;
  if (MainWindowCommands::FullScreenOpen() && theWindow == this)
    MainWindowCommands::RedrawCounter();
  // While the fade runs, fadeStep() owns the hint canvas, and once hintGone_ is set the hint must
  // not return. Without both tests a repaint would bring back the bright text.
  if (!hintGone_ && !timerFade_->running())
    drawQuitHint(Localizations::Txt_QuitFullScreen_3(), 204);
  const int etat = MainWindowCommands::RunState();
  // Row 1 is the lit picture and row 0 the plain one. Pause is lit while paused, each start button
  // while its own kind of count runs, and Stop while nothing runs, so in the idle state Stop alone
  // is lit unless Globals.Paused is set.
  draw(pause_, kPause, Globals.Paused ? 1 : 0);
  draw(start1_, kStart1, etat == UpperLayers::StopwatchRunning ? 1 : 0);
  draw(start2_, kStart2, etat == UpperLayers::CountdownRunning ? 1 : 0);
  draw(stop_, kStop, etat == UpperLayers::Idle ? 1 : 0);
}

void WindowFullScreen::drawQuitHint(const QString &text, int grey) {
  platform::Canvas *c = canvasTextQuit_;
  c->clear();
  {
    // The inner block ends the painter before Update() is called, so the canvas is not still being
    // painted on at that point.
    QPainter p(&c->Graphics());
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(c->font());
    p.setPen(QColor(grey, grey, grey));
    // Centres the text by its measured width: 300 pixels of text in the 580 pixel canvas start at
    // 290 - 150 = 140. A text wider than the canvas gets a negative start and is cut at both ends.
    const double width = QFontMetricsF(c->font()).horizontalAdvance(text);
    p.drawText(QPointF(std::floor(c->width() / 2.0 - width / 2), 16), text);
  }
  c->Update();
}

void WindowFullScreen::TimerHelp_Action() {
  if (closed_)
    return;
  // The fade starts from the grey that Event_Paint() uses for the resting hint, so the brightness
  // does not jump when the text changes.
  hintGrey_ = 204;
  timerFade_->setMode(2);
}

void WindowFullScreen::fadeStep() {
  if (closed_) {
    timerFade_->setMode(0);
    return;
  }
  if (hintGrey_ < 0) {
    timerFade_->setMode(0);
    canvasTextQuit_->hide();
    hintGone_ = true;
    return;
  }
  drawQuitHint(Localizations::Txt_QuitFullScreen_1(), hintGrey_);
  hintGrey_ -= 3;
}

void WindowFullScreen::TimerQuit_Action() {
  timerQuit_->setMode(0);
  close();
}

bool WindowFullScreen::Event_KeyDown(const QString &key) {
  timerQuit_->setMode(0);
  MainWindowCommands::KeyDown(key);
  // The answer is false for every key, so keyPressEvent() ignores the event even after the command
  // has run.
  return false;
}

void WindowFullScreen::keyPressEvent(QKeyEvent *event) {
  // The menu's Full Screen shortcut (F11) closes the window from here too.
  if (QAction *item = UpperLayers::mainWindow() ? UpperLayers::menus().find(QStringLiteral("Window_FullScreen"))
                                                : nullptr) {
    // The shortcuts are read from the menu item itself, so a changed or additional shortcut works
    // here too. They are compared before KeyDown() sees the key; a match returns with the event
    // still accepted. Without a main window there is no item and the key goes straight on.
    const QKeySequence pressed(event->keyCombination());
    for (const QKeySequence &s : item->shortcuts())
      if (s == pressed && item->isEnabled()) {
        timerQuit_->setMode(0);
        MainWindowCommands::ToggleFullScreen();
        return;
      }
  }
  const QString key = MainWindowCommands::KeyText(*event);
  if (key.isEmpty() || !Event_KeyDown(key))
    event->ignore();
}

void WindowFullScreen::Event_Close() {
  MainWindowCommands::FullScreenClosed();
}

void WindowFullScreen::closeEvent(QCloseEvent *event) {
  event->accept();
  // A second close request, arriving before the window is deleted, must not report the closing to
  // MainWindowCommands again.
  if (closed_)
    return;
  closed_ = true;
  // Nothing more is drawn or timed here, and the next access builds a new window, while this one is
  // deleted only once the handler that closed it has returned.
  timerHelp_->setMode(0);
  timerFade_->setMode(0);
  timerQuit_->setMode(0);
  if (theWindow == this)
    theWindow = nullptr;
  // A closing window may get no exit event for the button under the mouse. hovering_ records that
  // this window set the shared flag, so it is cleared here and left alone if it was set elsewhere.
  if (hovering_) {
    hovering_ = false;
    Globals.MouseInBtn = false;
  }
  Event_Close();
}

// ---- The circular buttons

void WindowFullScreen::draw(platform::Canvas *c, int column, int row) { MainWindowCommands::DrawBigButton(c, column, row); }

// Tells whether a canvas point lies on the visible shape of a button rather than in a corner of
// its square. The third picture of the column serves as a mask: a pixel that compares equal to
// white belongs to the button. Points outside the picture and columns other than 1 to 4 give
// false.
bool WindowFullScreen::OnBigButton(int column, int x, int y) {
  if (column < 1 || column > 4)
    return false;
  const QImage &shape = Globals.BigBtn[size_t(column)][2];
  if (!shape.valid(x, y))
    return false;
  return vxMethodes::vxColorCompare(shape.pixelColor(x, y), Qt::white);
}

// Sets the window's own record together with the shared flag; closeEvent() relies on the two
// changing as a pair.
void WindowFullScreen::hoverEnter() {
  hovering_ = true;
  Globals.MouseInBtn = true;
}

void WindowFullScreen::hoverExit() {
  hovering_ = false;
  Globals.MouseInBtn = false;
}

namespace {
int etat() { return MainWindowCommands::RunState(); }
} // namespace

bool WindowFullScreen::Stop_MouseDown(platform::Canvas &, int, int) {
  timerQuit_->setMode(0);
  return true;
}

void WindowFullScreen::Stop_MouseMove(platform::Canvas &c, int x, int y) {
  // The condition takes in both tests before the choice of row: Stop is lit under the mouse during
  // a count, and everywhere when idle, where lit is its resting look.
  draw(&c, kStop, OnBigButton(kStop, x, y) || etat() == UpperLayers::Idle ? 1 : 0);
}

// Dragging off the button puts out its light during a count. When idle nothing is redrawn, since
// Stop has to stay lit in that state.
void WindowFullScreen::Stop_MouseDrag(platform::Canvas &c, int x, int y) {
  if (inside(c, x, y))
    Stop_MouseMove(c, x, y);
  else if (etat() > UpperLayers::Idle)
    draw(&c, kStop, 0);
}

// A release counts only on the round shape; elsewhere it is ignored without a sound. On the shape
// there are three outcomes: time left, a count or a ringing alarm is stopped; failing that, a
// reduced music volume is restored if volume control is on; otherwise the beep says there is
// nothing to do.
void WindowFullScreen::Stop_MouseUp(platform::Canvas &c, int x, int y) {
  if (!UpperLayers::mainWindow() || !inside(c, x, y) || !OnBigButton(kStop, x, y))
    return;
  // A running count stops even within its first second, as from the main window.
  if (MainWindowCommands::Remaining() > 0 || MainWindowCommands::RunState() > UpperLayers::Idle ||
      MainWindowCommands::Ringing()) {
    MainWindowCommands::ClickSound();
    MainWindowCommands::Stop(QString());
  } else if (MainWindowCommands::MusicVolumeReduced() && Globals.iTunesVolumeControl) {
    MainWindowCommands::ClickSound();
    MainWindowCommands::RestoreMusicVolume();
  } else {
    MainWindowCommands::RefusalBeep();
  }
}

void WindowFullScreen::Stop_MouseExit(platform::Canvas &c) {
  draw(&c, kStop, etat() == UpperLayers::Idle ? 1 : 0);
  hoverExit();
}

void WindowFullScreen::Stop_MouseEnter(platform::Canvas &) { hoverEnter(); }

bool WindowFullScreen::Start2_MouseDown(platform::Canvas &, int, int) {
  timerQuit_->setMode(0);
  return true;
}

void WindowFullScreen::Start2_MouseMove(platform::Canvas &c, int x, int y) {
  // The mouse lights this button only when a click would start something. While the stopwatch
  // runs, hovering leaves it dark; while the countdown runs, it stays lit wherever the mouse is.
  const bool lit = (OnBigButton(kStart2, x, y) && etat() == UpperLayers::Idle) || etat() == UpperLayers::CountdownRunning;
  draw(&c, kStart2, lit ? 1 : 0);
}

void WindowFullScreen::Start2_MouseDrag(platform::Canvas &c, int x, int y) {
  if (inside(c, x, y))
    Start2_MouseMove(c, x, y);
  else if (etat() != UpperLayers::CountdownRunning)
    draw(&c, kStart2, 0);
}

void WindowFullScreen::Start2_MouseUp(platform::Canvas &c, int x, int y) {
  if (!UpperLayers::mainWindow() || !inside(c, x, y))
    return;
  // Here a release in a corner of the square, off the round shape, beeps, as does one during a
  // count; a release outside the square is silent. The argument false begins a countdown, where
  // Start1 passes true for the stopwatch.
  if (OnBigButton(kStart2, x, y) && MainWindowCommands::RunState() == UpperLayers::Idle) {
    MainWindowCommands::ClickSound();
    MainWindowCommands::ClearCountdownComment();
    MainWindowCommands::BeginCount(false);
  } else {
    MainWindowCommands::RefusalBeep();
  }
}

void WindowFullScreen::Start2_MouseExit(platform::Canvas &c) {
  draw(&c, kStart2, etat() == UpperLayers::CountdownRunning ? 1 : 0);
  hoverExit();
}

void WindowFullScreen::Start2_MouseEnter(platform::Canvas &) { hoverEnter(); }

bool WindowFullScreen::Start1_MouseDown(platform::Canvas &, int, int) {
  timerQuit_->setMode(0);
  return true;
}

// Tests for the inside itself because Start1_MouseDrag() hands its points straight on, including
// those beyond the button. Outside, the light goes out unless the stopwatch is running.
void WindowFullScreen::Start1_MouseMove(platform::Canvas &c, int x, int y) {
  if (inside(c, x, y)) {
    const bool lit = (OnBigButton(kStart1, x, y) && etat() == UpperLayers::Idle) || etat() == UpperLayers::StopwatchRunning;
    draw(&c, kStart1, lit ? 1 : 0);
  } else if (etat() != UpperLayers::StopwatchRunning) {
    draw(&c, kStart1, 0);
  }
}

void WindowFullScreen::Start1_MouseDrag(platform::Canvas &c, int x, int y) { Start1_MouseMove(c, x, y); }

void WindowFullScreen::Start1_MouseUp(platform::Canvas &c, int x, int y) {
  if (!UpperLayers::mainWindow() || !inside(c, x, y))
    return;
  if (OnBigButton(kStart1, x, y) && MainWindowCommands::RunState() == UpperLayers::Idle) {
    MainWindowCommands::ClickSound();
    // Cleared before the start, so that BeginCount() finds the flag already off.
    Globals.StopwatchContinue = false;
    MainWindowCommands::BeginCount(true);
  } else {
    MainWindowCommands::RefusalBeep();
  }
}

void WindowFullScreen::Start1_MouseExit(platform::Canvas &c) {
  draw(&c, kStart1, etat() == UpperLayers::StopwatchRunning ? 1 : 0);
  hoverExit();
}

void WindowFullScreen::Start1_MouseEnter(platform::Canvas &) { hoverEnter(); }

bool WindowFullScreen::Pause_MouseDown(platform::Canvas &, int, int) {
  timerQuit_->setMode(0);
  return true;
}

// Lights the button across its whole square, without the mask test, and only while a count runs
// unpaused. A paused count already shows it lit. The comparison relies on the idle state being
// numbered below the running ones.
void WindowFullScreen::Pause_MouseMove(platform::Canvas &c, int, int) {
  if (etat() >= UpperLayers::StopwatchRunning && !Globals.Paused)
    draw(&c, kPause, 1);
}

void WindowFullScreen::Pause_MouseDrag(platform::Canvas &c, int x, int y) {
  if (etat() < UpperLayers::StopwatchRunning)
    return;
  if (!inside(c, x, y))
    draw(&c, kPause, 1);
  else if (!Globals.Paused)
    draw(&c, kPause, OnBigButton(kPause, x, y) ? 1 : 0);
}

void WindowFullScreen::Pause_MouseUp(platform::Canvas &c, int x, int y) {
  if (!UpperLayers::mainWindow() || !inside(c, x, y))
    return;
  if (MainWindowCommands::RunState() < UpperLayers::StopwatchRunning)
    MainWindowCommands::RefusalBeep();
  else
    MainWindowCommands::ClickSound();
  MainWindowCommands::Pause(true);
}

// Returns the button to the look that Event_Paint() gives it during a count; when idle the hover
// drew nothing, so there is nothing to undo. The hover flags are cleared in either case.
void WindowFullScreen::Pause_MouseExit(platform::Canvas &c) {
  if (etat() >= UpperLayers::StopwatchRunning)
    draw(&c, kPause, Globals.Paused ? 1 : 0);
  hoverExit();
}

void WindowFullScreen::Pause_MouseEnter(platform::Canvas &) { hoverEnter(); }

// ---- The counter: dragged like the main window's ruler

void WindowFullScreen::CanvasTextTimer_Open(platform::Canvas &c) { MainWindowCommands::SetHandCursor(c, false); }
void WindowFullScreen::CanvasTextTimer_MouseEnter(platform::Canvas &c) { MainWindowCommands::SetHandCursor(c, false); }
void WindowFullScreen::CanvasTextTimer_MouseMove(platform::Canvas &c, int, int) { MainWindowCommands::SetHandCursor(c, false); }

// Press, drag and release on the counter go to the same ruler commands as in the main window, and
// the ruler's answer to the press is passed back. The drag hands over just the horizontal
// position.
bool WindowFullScreen::CanvasTextTimer_MouseDown(platform::Canvas &c, int x, int y) {
  timerQuit_->setMode(0);
  return MainWindowCommands::RulerPress(c, x, y);
}

void WindowFullScreen::CanvasTextTimer_MouseDrag(platform::Canvas &, int x, int) { MainWindowCommands::RulerDrag(x); }

void WindowFullScreen::CanvasTextTimer_MouseUp(platform::Canvas &c, int x, int y) {
  MainWindowCommands::RulerRelease(c, x, y);
}

// ---- The exit button

namespace {
void showExitPicture(platform::Canvas &c, bool lit) {
  // Clearing first keeps the previous picture from showing through wherever the new one is
  // transparent.
  c.clear();
  {
    QPainter p(&c.Graphics());
    p.drawImage(0, 0, lit ? Catalogue::BtnExitOn() : Catalogue::BtnExit());
  }
  c.Update();
}
} // namespace

void WindowFullScreen::CanvasExit_MouseEnter(platform::Canvas &c) { showExitPicture(c, true); }
void WindowFullScreen::CanvasExit_MouseExit(platform::Canvas &c) { showExitPicture(c, false); }
bool WindowFullScreen::CanvasExit_MouseDown(platform::Canvas &, int, int) { return true; }
void WindowFullScreen::CanvasExit_MouseDrag(platform::Canvas &c, int x, int y) { showExitPicture(c, inside(c, x, y)); }

// The button acts on release, so a press can be called off by dragging away:
// CanvasExit_MouseDrag() then shows the plain picture, and a release out there closes nothing.
void WindowFullScreen::CanvasExit_MouseUp(platform::Canvas &c, int x, int y) {
  if (inside(c, x, y))
    close();
}

// ---- The length and sequence labels

void WindowFullScreen::ShowDelai(const QString &text) {
  if (labelDelai_)
    labelDelai_->setText(text);
}

void WindowFullScreen::LabelDelai_Open() {
  // Without a main window there is no chosen length to ask for, and the label keeps the 00:00:00
  // it was made with.
  if (UpperLayers::mainWindow())
    labelDelai_->setText(vxMethodes::FormatTotalSeconds(MainWindowCommands::ChosenLength()));
}

void WindowFullScreen::setSequenceColour(bool lit) { setTextColour(labelStartSequence_, lit ? kLabelLit : kLabel); }

void WindowFullScreen::LabelStartSequence_MouseEnter() { setSequenceColour(true); }
void WindowFullScreen::LabelStartSequence_MouseExit() { setSequenceColour(false); }
bool WindowFullScreen::LabelStartSequence_MouseDown(int, int) { return true; }

void WindowFullScreen::LabelStartSequence_MouseDrag(int x, int y) {
  setSequenceColour(inside(*labelStartSequence_, x, y));
}

void WindowFullScreen::LabelStartSequence_MouseUp(int x, int y) {
  // The start uses the full name from Globals, not the label's text, which LayOut() may have
  // shortened with an ellipsis.
  if (!UpperLayers::mainWindow() || !inside(*labelStartSequence_, x, y) || Globals.SequenceListName.isEmpty())
    return;
  // A name whose file has gone, or holds no step, starts nothing.
  if (!Sequences::StartNamed(Globals.SequenceListName))
    MainWindowCommands::RefusalBeep();
}

// Gives the sequence label the behaviour of a button. Enter and Leave recolour it and still reach
// the label, while presses, moves and releases end here. Other objects, and the label while
// disabled, get the default handling.
bool WindowFullScreen::eventFilter(QObject *watched, QEvent *event) {
  if (watched != labelStartSequence_ || !labelStartSequence_->isEnabled())
    return QWidget::eventFilter(watched, event);
  switch (event->type()) {
  case QEvent::Enter:
    LabelStartSequence_MouseEnter();
    break;
  case QEvent::Leave:
    LabelStartSequence_MouseExit();
    break;
  case QEvent::MouseButtonPress: {
    const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
    labelPressed_ = LabelStartSequence_MouseDown(p.x(), p.y());
    return true;
  }
  case QEvent::MouseMove: {
    const auto *e = static_cast<QMouseEvent *>(event);
    // Moves recolour the label only during a drag that began on it; plain hovering is covered by
    // Enter and Leave.
    if (labelPressed_ && e->buttons() != Qt::NoButton) {
      const QPoint p = e->position().toPoint();
      LabelStartSequence_MouseDrag(p.x(), p.y());
    }
    return true;
  }
  case QEvent::MouseButtonRelease: {
    // A release whose press did not arrive here is swallowed and starts nothing.
    if (!labelPressed_)
      return true;
    // Reset before the handler runs, because starting a sequence may show a message, and events
    // handled meanwhile must not find the label still pressed.
    labelPressed_ = false;
    const QPoint p = static_cast<QMouseEvent *>(event)->position().toPoint();
    LabelStartSequence_MouseUp(p.x(), p.y());
    return true;
  }
  default:
    break;
  }
  return QWidget::eventFilter(watched, event);
}
