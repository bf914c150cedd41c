// Set-up at opening, window events, the title clock and the copied date and time.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/Localizations.h"
#include "foundations/PresetLines.h"
#include "foundations/StopwatchLines.h"
#include "foundations/TextFile.h"
#include "foundations/TextNumbers.h"
#include "foundations/vxMethodes.h"
#include "foundations/vxPrefs.h"
#include "mainwindow/CarbonDeclares.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/CountViews.h"
#include "mainwindow/ServiceSteps.h"
#include "mainwindow/UpdateCheck.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/FrontProgram.h"
#include "platform/Notifications.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "platform/Termination.h"
#include "platform/WindowGroup.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QWindow>

namespace {

const QString kActionButton = QStringLiteral("ActionButton");
const QString kCancelButton = QStringLiteral("CancelButton");
const QString kAlternateButton = QStringLiteral("AlternateButton");

// The two parts of a dialog text, message and explanation, around "/%".
std::pair<QString, QString> dialogParts(const QString &text) {
  const qsizetype at = text.indexOf(QLatin1String("/%"));
  if (at < 0)
    return {text, QString()};
  return {text.left(at), text.mid(at + 2)};
}

void setChecked(QAction *item, bool checked) {
  if (item)
    item->setChecked(checked);
}

void enableItem(QAction *item, bool enabled) {
  if (item)
    item->setEnabled(enabled);
}

// Switches the help tags (tool tips) of the whole program on and off with Globals.ShowHelpTags,
// read at the moment a tag would show.
class HelpTagSwitch : public QObject {
public:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::ToolTip && !Globals.ShowHelpTags)
      return true;
    return QObject::eventFilter(watched, event);
  }
};

// Calls a function once, after the window's first expose has been handled (the window painted).
class WhenExposed : public QObject {
public:
  WhenExposed(QWindow *window, std::function<void()> then) : QObject(window), then_(std::move(then)) {
    window->installEventFilter(this);
  }
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed() && then_) {
      // Queued: the expose paints the window first.
      QMetaObject::invokeMethod(watched, std::move(then_), Qt::QueuedConnection);
      then_ = nullptr;
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void()> then_;
};

// How long the rest of the set-up waits for a window that is shown but not exposed.
constexpr int kOpeningWithoutExposeMs = 500;

void installHelpTagSwitch() {
  static HelpTagSwitch *installed = nullptr;
  if (!installed && QCoreApplication::instance()) {
    installed = new HelpTagSwitch;
    installed->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
  }
}

} // namespace

// ---- Set-up

void Tocsinet::RunSetUpStep(const QString &name, const std::function<void()> &step) {
  // A session that ended during a long step is heard before the next one.
  platform::handlePendingTermination();
  // The session ended during a step (its dialog): the program is quitting, the rest is not done.
  if (SessionEnding)
    return;
  try {
    if (SetUpStepObserver)
      SetUpStepObserver(name);
    step();
  } catch (const NilObjectException &) {
    platform::DebugLog(QStringLiteral("** Exception Err = NilObjectException"));
  } catch (...) {
    platform::DebugLog(QStringLiteral("** Exception Err = ?"));
  }
}

void Tocsinet::Initialisation() {
  Init = false;
  FaceReady = false;
  stepsAfterFirstFrame_.clear();
  // The steps the window's first picture needs run now; the others are kept, in their order, until
  // the window is on screen (FinishOpening): nothing the first frame does not show delays it.
  auto step = [this](const char *name, const std::function<void()> &body) { RunSetUpStep(QLatin1String(name), body); };
  auto later = [this](const char *name, std::function<void()> body) {
    stepsAfterFirstFrame_.emplace_back(QLatin1String(name), std::move(body));
  };
  const auto setUpStart = std::make_shared<QDateTime>();

  step("StartDate", [setUpStart] { *setUpStart = QDateTime::currentDateTime(); });
  step("SoundFileTypes", [this] {
    SonType = {QStringLiteral("AIFF"), QStringLiteral("sfil"), QStringLiteral("WAVE"), QStringLiteral("MPG3")};
    SonExt = {QStringLiteral(".aif"), QStringLiteral(".aiff"), QStringLiteral(".sfil"), QStringLiteral(".wav"),
              QStringLiteral(".mp3")};
  });
  // The preferences read hot keys 0 to NbHK: set before they are loaded.
  step("HotKeyCount", [] { Globals.NbHK = 5; });
  // The window is put into one of them by the open event, after the set-up.
  step("WindowGroups", [] {
    Globals.WindowTocsinetNormal = std::make_shared<platform::WindowGroup>(platform::WindowGroup::Normal);
    Globals.WindowTocsinetFloat = std::make_shared<platform::WindowGroup>(platform::WindowGroup::Floating);
  });
  step("SkinColours", [this] { MakeSkinColours(); });
  step("Logo", [this] { MakeLogo(); });
  // The folder of the preferences file exists before anything is saved there.
  // The leftovers of saves that were interrupted (a crash, a power loss) go at start.
  step("DefaultFolders", [this] {
    VerifyDefaultFolders();
    TextFile::removeSaveLeftovers(platform::Folders::preferences());
    TextFile::removeSaveLeftovers(ListFolder::sequences().path());
  });
  step("Preferences", [this] { LoadPrefs(); });
  step("Title", [this] {
    if (Globals.ShowDateTime) {
      TimerDateTime().setMode(2);
      TimerDateTime().setPeriod(1);
    } else {
      TimerDateTime().setMode(0);
      setWindowTitle(Localizations::Txt_TocsinetTitle());
    }
  });
  // The window's paint event draws them once it is shown. The full-screen window's large buttons
  // are not in the first picture: they are cut once the window shows, before anything else.
  step("SkinPictures", [this] { MakeFacePictures(); });
  later("FullScreenButtons", [this] { MakeFullScreenButtons(); });
  step("BottomStrip", [this] { CanvasStopwatches()->setVisible(Globals.ShowStopwatchesListName); });
  // Raw keys, taskbar menu, program switching and session changes reach the program through the
  // desktop-integration services; they listen by themselves once they exist.
  step("EventListeners", [] {});
  later("HotKeys", ServiceSteps::named("HotKeys"));
  later("Notifications", [this] {
    Globals.GrowlExists = platform::Notifications::current().isPresent();
    Globals.GrowlNotifications = Globals.GrowlNotifications && Globals.GrowlExists;
    enableItem(Options_GrowlNotifications(), Globals.GrowlExists);
    setChecked(Options_GrowlNotifications(), Globals.GrowlNotifications);
  });
  later("UpdateCheck", [this, setUpStart] {
    if (UpdateCheck::weeklyCheckDue(Globals.AutoUpdate, Globals.DateCheckUpdate, *setUpStart))
      VerifierMaj(false);
  });
  later("AlarmSoundMenu", [this] {
    Globals.kUserDomain = -32763;
    NbSonneries = LoadAlarmSounds(platform::Folders::userSounds());
  });
  later("NotificationWarning", [] { WarnWhenNoNotification(); });
  later("CheckMarks", [this] {
    // An index that names no item of its submenu checks nothing.
    if (Options_SoundAlarmItem(Globals.SoundAlarmID))
      CheckSoundItem(Globals.SoundAlarmID);
    setChecked(Options_VisualAlarmItem(Globals.VisualAlarmID), true);
    setChecked(Options_AfterAlarmItem(Globals.EndDisplayMode - 1), true);
  });
  later("InstallAlarmSounds", [this] {
    if (NbSonneries == 2 || NbSonneries == -1)
      InstallAlarmSounds();
  });
  later("AlarmSound", [this] {
    if (Globals.SoundAlarmID < 2 && Globals.VisualAlarmID < 2) {
      Globals.SoundAlarmID = 0;
      Globals.SoundAlarm = Catalogue::Sonnerie();
    } else if (Globals.SoundAlarmID == 2) {
      Globals.SoundAlarm = Catalogue::Sonnerie();
    } else if (Globals.SoundAlarmID > NbSonneries) {
      Globals.SoundAlarmID = 2;
      Globals.SoundAlarm = Catalogue::Sonnerie();
    } else if (Globals.SoundAlarmID == 0) {
      Globals.SoundAlarm = Catalogue::Sonnerie();
    }
  });
  later("Volumes", [] {
    if (Globals.SoundAlarm)
      Globals.SoundAlarm->setVolume(Globals.VolumeAlarme);
    for (const auto &sound : {Catalogue::TicTac(), Catalogue::Bop()})
      if (sound)
        sound->setVolume(Globals.VolumeTicTac);
  });
  step("CounterState", [this] {
    ox = 0.0;
    DisplayMode = DisplayModeChosenLength;
  });
  // The set-up once waited here a third of a second without events, to let its drawing settle. The
  // drawings here are made into pictures that the first paint copies: there is nothing to wait for,
  // and the wait only kept the window from showing.
  step("Wait", [] {});
  later("Presets", [this] { LoadUserPresets(PresetLines::file()); });
  later("StopwatchLists", [this] {
    // Without the preferences there is no folder to read from, nor to look for.
    if (Globals.StopwatchesDataLocation.isEmpty())
      throw NilObjectException();
    LoadStopwatchesNames();
    if (!ListFolder::stopwatches().exists()) {
      LocateStopwatchesList();
      VerifyDefaultFolders();
      if (!ListFolder::stopwatches().exists())
        throw NilObjectException();
    }
    TextFile::removeSaveLeftovers(ListFolder::stopwatches().path());
    // The list keeps the letter case of its file: "default list" is the file "Default list".
    Globals.StopwatchesListName = ListFolder::stopwatches().spelling(Globals.StopwatchesListName);
    LoadStopwatchesLines(stopwatchListFile());
  });
  later("HourlyRates", [] {
    Globals.HRD = Globals.HourlyRatesDescriptions.split(QLatin1Char('\t'));
    Globals.HRP = StopwatchLines::price(1);
  });
  step("DockTile", [this] { DrawIcone(); });
  later("DockMenu", ServiceSteps::named("DockMenu"));
  step("Transparency", [this] { setWindowOpacity((100.0 - Globals.TocsinetTransparency) / 100.0); });
  step("Height", [this] { setFaceHeight(Globals.ShowStopwatchesListName ? kHeight : kHeightWithoutStrip); });
  later("SleepNotifier", ServiceSteps::named("SleepNotifier"));
  later("StatusItem", [this] {
    if (Globals.ShowStatusItem)
      InitStatusItem();
  });
  later("HelpTags", [] { installHelpTagSwitch(); });
  later("RemainingTimeBarItem", [this] { setChecked(Options_ShowRemainingTimeBar(), Globals.ShowRemainingTimeBar); });
  // The bar lives for the whole run, hidden until it fades in: shown at no opacity, it would cover
  // part of the screen where the desktop draws no window opacity.
  later("RemainingTimeBar", [] { CountViews::makeRemainingTimeBar(); });
  later("Remote", ServiceSteps::named("Remote"));
  later("Ready", [this] { Etat = Idle; });
  FaceReady = true;
}

void Tocsinet::WarnWhenNoNotification() {
  if (Globals.SoundAlarmID == 0 && Globals.VisualAlarmID == 0 && !Globals.GrowlNotifications) {
    const auto [message, explanation] = dialogParts(Localizations::Txt_ChooseNotification());
    vxMethodes::vxDialogBox(message, explanation, Localizations::Txt_Ok(), QString(), QString(),
                            vxMethodes::IconCaution);
  }
}

// ---- Open

void Tocsinet::Event_Open() {
  if (!OpenWithWholeSetUp) {
    if (QScreen *screen = QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
    show();
    MakeSkinColours();
    MakeLogo();
    MakeSkinPictures();
    ShowSkinPictures();
    Init = true;
    return;
  }

  ResumeOfferPending = true;
  Initialisation();
  if (SessionEnding)
    return;
  FitOntoScreen();
  setChecked(Window_Float(), Globals.TocsinetFloat);
  const auto &group = Globals.TocsinetFloat ? Globals.WindowTocsinetFloat : Globals.WindowTocsinetNormal;
  if (group)
    group->add(this);
  show();
  // A session manager that asks the program to save before the session ends gets the preferences
  // written as a quit writes them.
  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &) {
    RecordRunState();
    SavePrefs();
  });
  // The rest of the set-up follows the window's first expose, once its first picture is painted; a
  // window the desktop does not expose (opened minimised, on another desktop) gets it a moment later.
  opening_ = true;
  if (QWindow *shown = windowHandle())
    new WhenExposed(shown, [this] { FinishOpening(); });
  QTimer::singleShot(kOpeningWithoutExposeMs, this, [this] { FinishOpening(); });
}

void Tocsinet::FinishOpening() {
  if (!opening_)
    return;
  opening_ = false;
  // The window showed with the icon's small sizes, which its frame draws; the large ones follow.
  QApplication::setWindowIcon(Catalogue::programIcon());
  const auto steps = std::move(stepsAfterFirstFrame_);
  stepsAfterFirstFrame_.clear();
  for (const auto &[name, body] : steps)
    RunSetUpStep(name, body);
  Init = true;
  if (SessionEnding)
    return;
  // The strip shows the list's totals now that the list is read.
  update();
  OfferToResume();
  if (SessionEnding)
    return;
  if (AfterOpening)
    AfterOpening();
}

void Tocsinet::FitOntoScreen() {
  const QList<QScreen *> screens = QGuiApplication::screens();
  if (screens.size() != 1)
    return;
  const QSize screen = screens.first()->geometry().size();
  const QSize window = frameGeometry().size();
  int left = x();
  int top = y();
  if (left < 0)
    left = 4;
  if (top < 44)
    top = 44;
  if (screen.width() < left + window.width())
    left = screen.width() - window.width() - 4;
  if (screen.height() < top + window.height())
    top = screen.height() - window.height() - 4;
  if (left != x() || top != y())
    move(left, top);
}

void Tocsinet::OfferToResume() {
  if (Reste <= 0 || (Globals.LastEtat != StopwatchRunning && Globals.LastEtat != CountdownRunning)) {
    ResumeOfferPending = false;
    return;
  }
  const bool stopwatch = Globals.LastEtat == StopwatchRunning;
  const auto [message, explanation] =
      dialogParts(stopwatch ? Localizations::Txt_ResumeStopwatch() : Localizations::Txt_ResumeCountDown());
  const QString answer = vxMethodes::vxDialogBox(message, explanation, Localizations::Txt_Resume(),
                                                 Localizations::Txt_Cancel(), QString(), vxMethodes::IconCaution);
  // Closed by the end of the session: unanswered, the count is offered again at the next start.
  if (SessionEnding)
    return;
  ResumeOfferPending = false;
  if (answer == kActionButton) {
    if (stopwatch)
      ResumeStopwatch(Reste);
    else
      ResumeCountdown(Reste);
  } else if (answer == kCancelButton) {
    Reste = 0;
  }
}

void Tocsinet::ResumeCountdown(int seconds) {
  // Straight from the seconds: typed digits would be read as hours, minutes and seconds.
  mDelai = qBound(0, seconds, int(kMaxSeconds));
  CountDownComment.clear();
  Etat = CountdownRunning;
  mStart(false);
}

void Tocsinet::ResumeStopwatch(int seconds) {
  Globals.StopwatchStart = seconds;
  Etat = StopwatchRunning;
  ContinueStopwatch();
  if (Globals.StopwatchContinue)
    return; // it counts on from StopwatchStart and its stop updates the line it continues
  // A stopwatch that continues no line counts on from where it stood and is recorded as a new line
  // of its whole length when it stops.
  Delai = Reste = qBound(0, seconds, int(kMaxSeconds));
  StartTime = platform::Clock::Now() - Delai;
  TimerBarre().setPeriod(0);
}

// ---- Close

bool Tocsinet::ProgramHidden() const { return !isVisible() || isMinimized(); }

void Tocsinet::HideProgram() {
  if (CountViews::Tray *tray = CountViews::tray(); tray && tray->Available())
    hide();
  else
    showMinimized();
}

void Tocsinet::QuitForSessionEnd() {
  SessionEnding = true;
  Globals.WantQuit = true;
  // An open preferences window goes first, keeping what it applied; the quit then saves everything.
  ServiceSteps::run(QStringLiteral("ClosePreferences"));
  // Every other dialog that is up ends unanswered; whoever opened it sees the session end when it
  // returns.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (QWidget *window : windows)
    if (auto *dialog = qobject_cast<QDialog *>(window); dialog && dialog->isVisible())
      dialog->reject();
  // With the quit confirmation up, the close under way goes ahead once it returns.
  if (!InCancelClose)
    close();
}

void Tocsinet::RecordRunState() {
  if (!ResumeOfferPending)
    Globals.LastEtat = Etat;
}

bool Tocsinet::Event_CancelClose(bool) {
  RecordRunState();
  const bool quitting = Globals.WantQuit || Globals.QuitAppWhenClose;
  // At the end of a session nobody may be there to answer: the run is recorded and offered again at
  // the next start.
  const bool ask = Etat > Idle && !Globals.DoNotConfirmOnQuit && quitting && !SessionEnding;

  if (!ask) {
    if (!quitting) {
      HideProgram();
      setChecked(Window_Tocsinet(), false);
      enableItem(File_CloseWindow(), false);
      return true;
    }
    return false;
  }

  if (Globals.TocsinetFloat && Globals.WindowTocsinetNormal)
    Globals.WindowTocsinetNormal->add(this);
  const bool hidden = ProgramHidden();
  if (!hidden) {
    raise();
    activateWindow();
  }
  vxMethodes::Pause(15, true);

  const QString alternate = hidden ? QString() : Localizations::Txt_Hide();
  const auto [message, explanation] = dialogParts(Etat == CountdownRunning ? Localizations::Txt_CountdownIsRunning()
                                                                           : Localizations::Txt_StopwatchIsRunning());
  const QString answer = vxMethodes::vxDialogBox(message, explanation, Localizations::Txt_Quit(),
                                                 Localizations::Txt_Cancel(), alternate, vxMethodes::IconCaution);

  const bool floating = Globals.TocsinetFloat && !Globals.DialogBoxOpen && (!Globals.FloatOnlyIfRunning || Etat > Idle);
  if (const auto &group = floating ? Globals.WindowTocsinetFloat : Globals.WindowTocsinetNormal)
    group->add(this);

  // The end of the session while the confirmation was up answers it: the program quits.
  if (answer == kActionButton || SessionEnding) {
    TimerBarre().setMode(0);
    RestoreItunesVolume();
    return false;
  }
  if (answer == kAlternateButton) {
    Globals.WantQuit = false;
    HideProgram();
    setChecked(Window_Tocsinet(), false);
    enableItem(File_CloseWindow(), false);
    return true;
  }
  // Cancel, and a confirmation closed without a button (by the window manager, or Esc), keep the
  // program running.
  Globals.WantQuit = false;
  return true;
}

void Tocsinet::Event_Close() {
  // The quit stops the count: an operation waiting in place (the alarm, a sequence) ends there.
  ++RunGeneration;
  if (auto ticTac = Catalogue::TicTac())
    ticTac->Stop();
  // The taskbar shows the program's own icon again.
  ResetDockTile();
  if (PrefsLoaded) {
    // The current list goes to its file too (lines kept only in memory so far are not lost); a list
    // whose folder has gone and that holds nothing new is left alone.
    if (ListFolder::stopwatches().exists() || !Globals.StopwatchesLine.isEmpty())
      SaveStopwatchesLines(stopwatchListFile());
    SavePrefs();
  }
  ServiceSteps::run(QStringLiteral("ExitLoop"));
}

// ---- Activation, moves, keys, painting, minimising

void Tocsinet::Event_Activate() {
  CarbonDeclares::NotifyStop();
  const bool floating =
      Globals.TocsinetFloat && !Globals.DialogBoxOpen &&
      (!Globals.FloatOnlyIfRunning || Etat > Idle || TimerAlarme().running() || TimerRepetition().running());
  if (const auto &group = floating ? Globals.WindowTocsinetFloat : Globals.WindowTocsinetNormal)
    group->add(this);

  Globals.GrowlExists = platform::Notifications::current().isPresent();
  Globals.GrowlNotifications = Globals.GrowlNotifications && Globals.GrowlExists;
  enableItem(Options_GrowlNotifications(), Globals.GrowlExists);
  setChecked(Options_GrowlNotifications(), Globals.GrowlNotifications);

  if (Globals.ShowDateTime) {
    TimerDateTime().setMode(2);
    TimerDateTime().setPeriod(0);
  }

  // The window shows before the set-up has built the Alarm Sound menu; its first build is the
  // set-up's own, with the stored choice.
  if (!Init)
    return;
  Globals.kUserDomain = -32763;
  NbSonneries = LoadAlarmSounds(platform::Folders::userSounds());
}

void Tocsinet::Event_Deactivate() {
  // The program in front is looked at only when a test needs it.
  auto othersInFront = [] { return !platform::FrontProgram::ownInFront(); };
  const bool floatingIdle = Globals.TocsinetFloat && !FullScreen && !Globals.SheetWindowOpen &&
                            Globals.FloatOnlyIfRunning && Etat == Idle && othersInFront();
  const bool fullScreenHere =
      FullScreen && Globals.FullScreenDestination == 0 && !Globals.SheetWindowOpen && othersInFront();
  if ((floatingIdle || fullScreenHere) && Globals.WindowTocsinetNormal)
    Globals.WindowTocsinetNormal->add(this);
}

void Tocsinet::Event_Moved() {
  vxPrefs::vxSetPref(QStringLiteral("Tocsinet.Left"), vxPrefs::Value(qint32(x())));
  vxPrefs::vxSetPref(QStringLiteral("Tocsinet.Top"), vxPrefs::Value(qint32(y())));
}

bool Tocsinet::Event_KeyDown(const QString &key) {
  mKeyDown(key);
  return true;
}

void Tocsinet::Event_Paint(QPainter &) {
  if (Init || FaceReady)
    Repaint();
}

void Tocsinet::Event_Minimize() {
  TimerDateTime().setMode(0);
  setWindowTitle(QStringLiteral("Tocsinet"));
}

// ---- Title clock and copied date and time

QString Tocsinet::TitleClockText(const QDateTime &when, const QString &language) {
  auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  const QDate d = when.date();
  const QTime t = when.time();
  const QString date = language == QLatin1String("En") ? two(d.month()) + QLatin1Char('/') + two(d.day())
                                                       : two(d.day()) + QLatin1Char('/') + two(d.month());
  // The title bar of a 215-pixel window leaves little room beside its buttons: no padding blanks,
  // so that the window manager shows the whole date and time.
  return date + QStringLiteral("  ") + two(t.hour()) + QLatin1Char(':') + two(t.minute());
}

QString Tocsinet::DateTimeStamp(const QDateTime &when) {
  // Qt numbers the days Monday 1 to Sunday 7; the day names start with Sunday.
  const QString day = Localizations::Txt_AbbDays().split(QLatin1Char(';')).value(when.date().dayOfWeek() % 7);
  return day + QLatin1Char(' ') + when.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
         when.time().toString(QStringLiteral("HH:mm:ss"));
}

void Tocsinet::TimerDateTime_Action(platform::Timer &t) {
  setWindowTitle(TitleClockText(QDateTime::currentDateTime(), Localizations::Language()));
  t.setPeriod(1000);
}

bool Tocsinet::_Edit_Copy_Action() {
  if (QClipboard *clipboard = QGuiApplication::clipboard())
    clipboard->setText(DateTimeStamp(QDateTime::currentDateTime()));
  return true;
}
