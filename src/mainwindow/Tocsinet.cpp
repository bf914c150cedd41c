/*
 * Builds the program's one main window and passes Qt's window events on to its handlers.
 * instance() creates the window, stores it in theWindow and only then runs Event_Open; by then the
 * constructor has registered the link for the shared code, laid out the menu bar and face, and
 * made the canvases and timers. Their mouse and timer hooks forward to member functions, which
 * work on the run state in the window's public fields. The two ruler scale functions are static
 * and need no window.
 */
#include "mainwindow/Tocsinet.h"

#include "mainwindow/CompactMenuBar.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>

namespace {
Tocsinet *theWindow = nullptr;

// What the shared functions below read of the main window.
class MainWindowLink : public UpperLayers::MainWindow {
public:
  QWidget *window() const override { return theWindow; }
  // The link outlives the window, so it must answer without one: no window reads as Idle, and as
  // no session ending.
  int runState() const override { return theWindow ? theWindow->Etat : Tocsinet::Idle; }
  bool sessionEnding() const override { return theWindow && theWindow->SessionEnding; }
};
} // namespace

Tocsinet &Tocsinet::instance() {
  if (!theWindow) {
    // The pointer is stored before Event_Open runs, so code that the opening reaches through
    // instance(), existing() or the link finds this window. During the constructor it is still
    // null, and a call of instance() from there would build a second window.
    theWindow = new Tocsinet;
    // The open event places and shows the window.
    theWindow->Event_Open();
  }
  return *theWindow;
}

Tocsinet *Tocsinet::existing() { return theWindow; }

void Tocsinet::destroyInstance() {
  delete theWindow;
  theWindow = nullptr;
}

// The pieces meet at their ends: 7200 s gives 300 + 6900 / 5 = 1680, where the last piece starts.
// For example, 600 s lies at 300 + 300 / 5 = 360. Nothing is clamped: a negative value comes back
// unchanged, and one above 43200 s lands beyond kRulerLength.
double Tocsinet::RulerPosition(double s) {
  if (s <= 300)
    return s;
  if (s <= 7200)
    return 300 + (s - 300) / 5;
  return 1680 + (s - 7200) / 30;
}

// The inverse of RulerPosition, with each piece multiplied out: 300 + 5 * (p - 300) is 5 * p -
// 1200, so 360 gives 600 s again, and 2880 gives 86400 - 43200 = 43200 s. A change to one
// function's breakpoints or slopes needs the same change in the other.
double Tocsinet::RulerSeconds(double p) {
  if (p <= 300)
    return p;
  if (p <= 1680)
    return 5 * p - 1200;
  return 30 * p - 43200;
}

Tocsinet::Tocsinet() : QMainWindow(nullptr) {
  // Static because setMainWindow is given its address; the same link serves a window created after
  // destroyInstance, since it reads theWindow at each call.
  static const MainWindowLink link;
  UpperLayers::setMainWindow(&link);
  // Layout comes first: it makes face_, the parent of every canvas that CreateControls places.
  Layout();
  CreateControls();
}

Tocsinet::~Tocsinet() {
  // Covers a deletion that does not come through destroyInstance. The pointer is cleared before
  // the members and child widgets go, so the link already answers "no window" while they are
  // destroyed.
  if (theWindow == this)
    theWindow = nullptr;
}

void Tocsinet::Layout() {
  setObjectName(QStringLiteral("Tocsinet"));
  // The shared menu bar, above the face; Edit > Copy is this window's own command.
  setMenuBar(UpperLayers::menus().newMenuBar(this));
  // All five menus stand in the bar, in every language: none hides behind an extension button.
  makeMenuBarCompact(menuBar(), kWidth);
  // Needs the menu bar made above, because the menu items are looked up by name in it.
  AddMenuHandlers();
  setWindowTitle(QStringLiteral("     00/00          00:00"));
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);

  face_ = new QWidget(this);
  face_->setObjectName(QStringLiteral("face"));
  // A child widget does not fill its background by default; without this the palette colour set
  // below would not be painted.
  face_->setAutoFillBackground(true);
  QPalette pal = face_->palette();
  pal.setColor(QPalette::Window, QColor(13, 13, 13));
  face_->setPalette(pal);
  face_->setFocusPolicy(Qt::NoFocus);
  setCentralWidget(face_);
  setFaceHeight(kHeight);
  // The face refuses the focus and the window accepts it, so that key presses arrive in
  // keyPressEvent.
  setFocusPolicy(Qt::StrongFocus);
}

void Tocsinet::setFaceHeight(int height) {
  // The face is sized first, since the window's layout takes its size from it.
  face_->setFixedSize(kWidth, height);
  // The user never resizes the window: it is as large as its menu bar and face.
  setFixedSize(kWidth, height + (menuBar() && menuBar()->isVisible() ? menuBar()->sizeHint().height() : 0));
  adjustSize();
  // The bar's height counts only while the bar is visible, which it is not before the window
  // shows: the call from Layout asks for 84 pixels alone. This constraint keeps the window at its
  // layout's size hint, so its size follows when the bar appears.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

platform::Canvas *Tocsinet::makeCanvas(const QString &name, int left, int top, int width, int height, bool) {
  // The face owns the canvas and deletes it with the window; the members hold plain pointers. The
  // coordinates are the face's, so the menu bar does not shift them.
  auto *c = new platform::Canvas(name, face_);
  c->setGeometry(left, top, width, height);
  c->show();
  // The canvas takes its graphics at its size now: the set-up draws into them before the window is
  // first shown, when Qt would otherwise deliver the resize.
  QResizeEvent sized(c->size(), QSize());
  // sendEvent delivers before it returns and does not take the event over, so an event on the
  // stack will do. The invalid old size stands for "no size before".
  QCoreApplication::sendEvent(c, &sized);
  return c;
}

void Tocsinet::CreateControls() { _CreateControls0(); }

void Tocsinet::_CreateControls0() {
  using platform::Canvas;
  using platform::Timer;

  regle_ = makeCanvas(QStringLiteral("Regle"), 0, 0, 215, 32);
  regle_->setAccessibleName(Localizations::Txt_Ruler());
  regle_->setAccessibleKind(Canvas::AccessibleKind::Slider);
  // The hooks capture `this` without owning it, which holds because the canvases and timers belong
  // to the window and go with it.
  regle_->MouseEnter = [this](Canvas &c) { Regle_MouseEnter(c); };
  regle_->MouseMove = [this](Canvas &c, int x, int y) { Regle_MouseMove(c, x, y); };
  regle_->MouseUp = [this](Canvas &c, int x, int y) { Regle_MouseUp(c, x, y); };
  regle_->MouseDrag = [this](Canvas &c, int x, int y) { Regle_MouseDrag(c, x, y); };
  regle_->MouseDown = [this](Canvas &c, int x, int y) { return Regle_MouseDown(c, x, y); };

  // As members, the timers are destroyed before the canvases, which go later with QMainWindow's
  // child widgets.
  timerBarre_ =
      std::make_unique<Timer>(QStringLiteral("TimerBarre"), 0, 200, [this](Timer &t) { TimerBarre_Action(t); });
  timerClavier_ =
      std::make_unique<Timer>(QStringLiteral("TimerClavier"), 0, 750, [this](Timer &t) { TimerClavier_Action(t); });
  timerPause_ =
      std::make_unique<Timer>(QStringLiteral("TimerPause"), 0, 333, [this](Timer &t) { TimerPause_Action(t); });
  timerDepassement_ = std::make_unique<Timer>(QStringLiteral("TimerDepassement"), 0, 3000,
                                              [this](Timer &t) { TimerDepassement_Action(t); });
  timerAlarme_ =
      std::make_unique<Timer>(QStringLiteral("TimerAlarme"), 0, 125, [this](Timer &t) { TimerAlarme_Action(t); });
  timerRepetition_ = std::make_unique<Timer>(QStringLiteral("TimerRepetition"), 0, 333,
                                             [this](Timer &t) { TimerRepetition_Action(t); });
  timerDateTime_ =
      std::make_unique<Timer>(QStringLiteral("TimerDateTime"), 2, 0, [this](Timer &t) { TimerDateTime_Action(t); });

  start1_ = makeCanvas(QStringLiteral("Start1"), 143, 40, 21, 21);
  start1_->setHelpTag(Localizations::Txt_StartStopwatch());
  start1_->MouseExit = [this](Canvas &c) { Start1_MouseExit(c); };
  start1_->MouseMove = [this](Canvas &c, int x, int y) { Start1_MouseMove(c, x, y); };
  start1_->MouseDown = [this](Canvas &c, int x, int y) { return Start1_MouseDown(c, x, y); };
  start1_->MouseUp = [this](Canvas &c, int x, int y) { Start1_MouseUp(c, x, y); };
  start1_->MouseDrag = [this](Canvas &c, int x, int y) { Start1_MouseDrag(c, x, y); };
  start1_->MouseEnter = [this](Canvas &c) { Start1_MouseEnter(c); };

  start2_ = makeCanvas(QStringLiteral("Start2"), 165, 40, 21, 21);
  start2_->setHelpTag(Localizations::Txt_StartCountdown());
  start2_->MouseExit = [this](Canvas &c) { Start2_MouseExit(c); };
  start2_->MouseMove = [this](Canvas &c, int x, int y) { Start2_MouseMove(c, x, y); };
  start2_->MouseUp = [this](Canvas &c, int x, int y) { Start2_MouseUp(c, x, y); };
  start2_->MouseDown = [this](Canvas &c, int x, int y) { return Start2_MouseDown(c, x, y); };
  start2_->MouseDrag = [this](Canvas &c, int x, int y) { Start2_MouseDrag(c, x, y); };
  start2_->MouseEnter = [this](Canvas &c) { Start2_MouseEnter(c); };

  stop_ = makeCanvas(QStringLiteral("Stop"), 187, 40, 21, 21);
  stop_->setHelpTag(Localizations::Txt_Stop());
  stop_->MouseExit = [this](Canvas &c) { Stop_MouseExit(c); };
  stop_->MouseMove = [this](Canvas &c, int x, int y) { Stop_MouseMove(c, x, y); };
  stop_->MouseUp = [this](Canvas &c, int x, int y) { Stop_MouseUp(c, x, y); };
  stop_->MouseDown = [this](Canvas &c, int x, int y) { return Stop_MouseDown(c, x, y); };
  stop_->MouseDrag = [this](Canvas &c, int x, int y) { Stop_MouseDrag(c, x, y); };
  stop_->MouseEnter = [this](Canvas &c) { Stop_MouseEnter(c); };

  pause_ = makeCanvas(QStringLiteral("Pause"), 97, 40, 21, 21);
  pause_->setHelpTag(Localizations::Txt_Pause());
  pause_->MouseExit = [this](Canvas &c) { Pause_MouseExit(c); };
  pause_->MouseMove = [this](Canvas &c, int x, int y) { Pause_MouseMove(c, x, y); };
  pause_->MouseDown = [this](Canvas &c, int x, int y) { return Pause_MouseDown(c, x, y); };
  pause_->MouseUp = [this](Canvas &c, int x, int y) { Pause_MouseUp(c, x, y); };
  pause_->MouseDrag = [this](Canvas &c, int x, int y) { Pause_MouseDrag(c, x, y); };
  pause_->MouseEnter = [this](Canvas &c) { Pause_MouseEnter(c); };

  canvasDelai_ = makeCanvas(QStringLiteral("CanvasDelai"), 21, 38, 57, 26);
  // No help tag is set here: the counter's tag changes with the display mode (see CounterValue).
  canvasDelai_->MouseDown = [this](Canvas &c, int x, int y) { return CanvasDelai_MouseDown(c, x, y); };
  canvasDelai_->MouseUp = [this](Canvas &c, int x, int y) { CanvasDelai_MouseUp(c, x, y); };
  canvasDelai_->MouseEnter = [this](Canvas &c) { CanvasDelai_MouseEnter(c); };
  canvasDelai_->MouseExit = [this](Canvas &c) { CanvasDelai_MouseExit(c); };

  // Starts at x 77, the last column of CanvasDelai (21 + 57 = 78). Qt stacks later siblings on
  // top, so this icon wins that column; making the two in the other order would change that.
  canvasHP_ = makeCanvas(QStringLiteral("CanvasHP"), 77, 42, 18, 18);
  canvasHP_->setHelpTag(Localizations::Txt_TickTockOnOff());
  canvasHP_->setAccessibleKind(Canvas::AccessibleKind::Switch);
  // The menu item's check mark is the one record of this setting, read at each call; a missing
  // item reads as off.
  canvasHP_->IsOn = [this] { return Options_TickTock() && Options_TickTock()->isChecked(); };
  canvasHP_->MouseDown = [this](Canvas &c, int x, int y) { return CanvasHP_MouseDown(c, x, y); };
  canvasHP_->MouseUp = [this](Canvas &c, int x, int y) { CanvasHP_MouseUp(c, x, y); };
  canvasHP_->MouseExit = [this](Canvas &c) { CanvasHP_MouseExit(c); };

  canvasLeds_ = makeCanvas(QStringLiteral("CanvasLeds"), 6, 45, 11, 11);
  // The light shows the display mode; a press switches it, as a click on the counter does.
  canvasLeds_->setAccessibleName(Localizations::Txt_DisplayMode());
  canvasLeds_->setAccessibleKind(Canvas::AccessibleKind::Button);
  canvasLeds_->MouseDown = [this](Canvas &c, int x, int y) { return CanvasLeds_MouseDown(c, x, y); };
  canvasLeds_->MouseUp = [this](Canvas &c, int x, int y) { CanvasLeds_MouseUp(c, x, y); };

  canvasSequences_ = makeCanvas(QStringLiteral("CanvasSequences"), 121, 42, 18, 18);
  canvasSequences_->setHelpTag(Localizations::Txt_SequencesList());
  canvasSequences_->MouseUp = [this](Canvas &c, int x, int y) { CanvasSequences_MouseUp(c, x, y); };
  canvasSequences_->MouseDown = [this](Canvas &c, int x, int y) { return CanvasSequences_MouseDown(c, x, y); };
  canvasSequences_->MouseDrag = [this](Canvas &c, int x, int y) { CanvasSequences_MouseDrag(c, x, y); };
  canvasSequences_->MouseExit = [this](Canvas &c) { CanvasSequences_MouseExit(c); };
  canvasSequences_->MouseEnter = [this](Canvas &c) { CanvasSequences_MouseEnter(c); };

  // The strip reaches one pixel below the face; its last row is never seen.
  canvasStopwatches_ = makeCanvas(QStringLiteral("CanvasStopwatches"), 0, 67, 215, 18);
  canvasStopwatches_->MouseDown = [this](Canvas &c, int x, int y) { return CanvasStopwatches_MouseDown(c, x, y); };
  canvasStopwatches_->MouseUp = [this](Canvas &c, int x, int y) { CanvasStopwatches_MouseUp(c, x, y); };
  canvasStopwatches_->MouseEnter = [this](Canvas &c) { CanvasStopwatches_MouseEnter(c); };
  canvasStopwatches_->MouseExit = [this](Canvas &c) { CanvasStopwatches_MouseExit(c); };
  // Called directly, not through a hook, and last: every canvas and timer exists by now, though
  // Event_Open has not run yet.
  CanvasStopwatches_Open(*canvasStopwatches_);
}

void Tocsinet::closeEvent(QCloseEvent *event) {
  // The handler gets a local copy of the wish to quit. Its answer true refuses the close, and then
  // Event_Close must not run, because the window stays in use.
  bool quitting = Globals.WantQuit;
  InCancelClose = true;
  const bool cancelled = Event_CancelClose(quitting);
  // Cleared before either outcome, so that the flag covers the decision alone and not the work of
  // Event_Close.
  InCancelClose = false;
  if (cancelled) {
    event->ignore();
    return;
  }
  Event_Close();
  event->accept();
}

void Tocsinet::keyPressEvent(QKeyEvent *event) {
  const QString key = KeyText(*event);
  // An empty text (a modifier pressed alone) and a key the handler declines go to Qt's default
  // handling, which lets the event travel on; a handled key stays accepted and stops here.
  if (key.isEmpty() || !Event_KeyDown(key))
    QMainWindow::keyPressEvent(event);
}

void Tocsinet::paintEvent(QPaintEvent *event) {
  QMainWindow::paintEvent(event);
  // Qt allows a painter on a widget only during its paint event, so Event_Paint must not keep this
  // one; it ends when the function returns.
  QPainter g(this);
  Event_Paint(g);
}

void Tocsinet::moveEvent(QMoveEvent *event) {
  QMainWindow::moveEvent(event);
  // Qt also reports moves that the program makes itself, so the handler runs for those as well as
  // for the user's.
  Event_Moved();
}

void Tocsinet::changeEvent(QEvent *event) {
  if (event->type() == QEvent::ActivationChange) {
    // Qt sends the same event for gaining and losing activation; the window's present state tells
    // which it was.
    if (isActiveWindow())
      Event_Activate();
    else
      Event_Deactivate();
  } else if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) {
    // A state change is also reported when the window is restored; the test of the new state keeps
    // that case out.
    Event_Minimize();
  }
  QMainWindow::changeEvent(event);
}

bool Tocsinet::event(QEvent *event) { return QMainWindow::event(event); }
