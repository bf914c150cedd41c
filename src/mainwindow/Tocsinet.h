#pragma once

#include "foundations/UpperLayers.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/Canvas.h"
#include "platform/Timer.h"

#include <array>
#include <memory>
#include <vector>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QMainWindow>
#include <QStringList>

class QAction;
class QFont;
class QMenu;
class QFileInfo;

namespace platform {
class Sound;
}
class vxCarbonApplicationEventsMBS;
class vxCarbonSystemEventsMBS;

// The main window: the time ruler, the counter, the four circular buttons, the small icons and the
// bottom strip, plus the complete run state of the counter. One instance for the whole run.
class Tocsinet : public QMainWindow {
  Q_OBJECT
public:
  // Run states held in Etat.
  enum : int {
    Idle = UpperLayers::Idle,
    StopwatchRunning = UpperLayers::StopwatchRunning,
    CountdownRunning = UpperLayers::CountdownRunning
  };
  // What the counter shows, held in DisplayMode.
  enum : int {
    DisplayModeCounter = 0,
    DisplayModeNextRinging = 1,
    DisplayModeChosenLength = 2,
    DisplayModeTotalElapsed = 3,
    DisplayModeOvertime = 4,
    DisplayModePrice = 5
  };
  static constexpr int kMaxSeconds = MainWindowCommands::kMaxSeconds;
  static constexpr int kRulerLength = 2880; // ruler pixels of 12 hours
  static constexpr int kWidth = 215;
  static constexpr int kHeight = 84;
  static constexpr int kHeightWithoutStrip = 74;

  // The one instance: created, built and opened (its set-up run) on first use.
  static Tocsinet &instance();
  // The instance if one exists, else nullptr.
  static Tocsinet *existing();
  // Destroys the instance (end of the program, and between tests).
  static void destroyInstance();

  // Ruler scale: one pixel per second up to 300 s, one per 5 s up to 7200 s (1680 px), one per
  // 30 s up to 43200 s (2880 px). Positions keep their fractions.
  static double RulerPosition(double seconds);
  static double RulerSeconds(double position);

  // ---- Run state
  int Etat = Idle;
  bool Chrono = false;
  int DisplayMode = DisplayModeCounter;
  bool AdjustDelai = false;
  bool Init = false;
  bool FullScreen = false;

  // ---- Lengths and counters, in seconds
  qint32 mDelai = 0;
  qint32 Delai = 0;
  qint32 Reste = 0;
  qint32 Depassement = 0;

  // ---- Reference instants (clock seconds) and paused time
  double StartTime = 0;
  QDateTime StartDate;
  double StartPause = 0;
  double TimePause = 0;
  double RealTimeStart = 0;
  double RealTime = 0;
  double DepassementStart = 0;

  // ---- Time ruler
  double ox = 0; // scroll offset, -2880..0; -ox is the ruler position of the shown time
  int dx = 0;    // drag anchor

  // ---- Comments, lists and hover state
  QString CountDownComment;
  QString StopwatchComment;
  int LastStopwatchesListIndex = 0;
  bool MouseInCanvasListName = false;

  // ---- Sounds and the music-player volume
  int NbSonneries = 0;
  std::shared_ptr<platform::Sound> SoundAlarmSequence;
  int iTunesVolume = 0;
  bool iTunesVolumeReduced = false;

  // ---- Pictures and colours (indexed by Globals.Skin for the colours)
  std::array<std::array<QImage, 3>, 5> Btn{};
  std::array<QImage, 2> BtnHP{};
  std::array<QImage, 2> BtnSL{};
  std::array<QImage, 6> BtnLeds{};
  QImage LigneRepere;
  std::array<QColor, 3> CounterColor{QColor(Qt::black), QColor(Qt::black), QColor(Qt::black)};
  std::array<QColor, 3> ListNameColor{QColor(Qt::black), QColor(Qt::black), QColor(Qt::black)};
  std::array<QColor, 3> BackdropColor{QColor(Qt::black), QColor(Qt::black), QColor(Qt::black)};
  std::array<QColor, 3> IconColor{QColor(Qt::black), QColor(Qt::black), QColor(Qt::black)};

  // ---- Controls
  platform::Canvas *Regle() const { return regle_; }
  platform::Timer &TimerBarre() { return *timerBarre_; }
  platform::Timer &TimerClavier() { return *timerClavier_; }
  platform::Timer &TimerPause() { return *timerPause_; }
  platform::Timer &TimerDepassement() { return *timerDepassement_; }
  platform::Timer &TimerAlarme() { return *timerAlarme_; }
  platform::Timer &TimerRepetition() { return *timerRepetition_; }
  platform::Timer &TimerDateTime() { return *timerDateTime_; }
  platform::Canvas *Start1() const { return start1_; }
  platform::Canvas *Start2() const { return start2_; }
  platform::Canvas *Stop() const { return stop_; }
  platform::Canvas *Pause() const { return pause_; }
  platform::Canvas *CanvasDelai() const { return canvasDelai_; }
  platform::Canvas *CanvasHP() const { return canvasHP_; }
  platform::Canvas *CanvasLeds() const { return canvasLeds_; }
  platform::Canvas *CanvasSequences() const { return canvasSequences_; }
  platform::Canvas *CanvasStopwatches() const { return canvasStopwatches_; }
  // The 215-pixel face that holds the canvases, below the menu bar.
  QWidget *face() const { return face_; }
  // Sets the face's height (84 with the bottom strip, 74 without).
  void setFaceHeight(int height);

  // ---- Control event handlers
  void Regle_MouseEnter(platform::Canvas &c);
  void Regle_MouseMove(platform::Canvas &c, int x, int y);
  void Regle_MouseUp(platform::Canvas &c, int x, int y);
  void Regle_MouseDrag(platform::Canvas &c, int x, int y);
  bool Regle_MouseDown(platform::Canvas &c, int x, int y);
  void TimerBarre_Action(platform::Timer &t);
  void TimerClavier_Action(platform::Timer &t);
  void TimerPause_Action(platform::Timer &t);
  void TimerDepassement_Action(platform::Timer &t);
  void TimerAlarme_Action(platform::Timer &t);
  void TimerRepetition_Action(platform::Timer &t);
  void TimerDateTime_Action(platform::Timer &t);
  void Start1_MouseExit(platform::Canvas &c);
  void Start1_MouseMove(platform::Canvas &c, int x, int y);
  bool Start1_MouseDown(platform::Canvas &c, int x, int y);
  void Start1_MouseUp(platform::Canvas &c, int x, int y);
  void Start1_MouseDrag(platform::Canvas &c, int x, int y);
  void Start1_MouseEnter(platform::Canvas &c);
  void Start2_MouseExit(platform::Canvas &c);
  void Start2_MouseMove(platform::Canvas &c, int x, int y);
  void Start2_MouseUp(platform::Canvas &c, int x, int y);
  bool Start2_MouseDown(platform::Canvas &c, int x, int y);
  void Start2_MouseDrag(platform::Canvas &c, int x, int y);
  void Start2_MouseEnter(platform::Canvas &c);
  void Stop_MouseExit(platform::Canvas &c);
  void Stop_MouseMove(platform::Canvas &c, int x, int y);
  void Stop_MouseUp(platform::Canvas &c, int x, int y);
  bool Stop_MouseDown(platform::Canvas &c, int x, int y);
  void Stop_MouseDrag(platform::Canvas &c, int x, int y);
  void Stop_MouseEnter(platform::Canvas &c);
  void Pause_MouseExit(platform::Canvas &c);
  void Pause_MouseMove(platform::Canvas &c, int x, int y);
  bool Pause_MouseDown(platform::Canvas &c, int x, int y);
  void Pause_MouseUp(platform::Canvas &c, int x, int y);
  void Pause_MouseDrag(platform::Canvas &c, int x, int y);
  void Pause_MouseEnter(platform::Canvas &c);
  bool CanvasDelai_MouseDown(platform::Canvas &c, int x, int y);
  void CanvasDelai_MouseUp(platform::Canvas &c, int x, int y);
  void CanvasDelai_MouseEnter(platform::Canvas &c);
  void CanvasDelai_MouseExit(platform::Canvas &c);
  bool CanvasHP_MouseDown(platform::Canvas &c, int x, int y);
  void CanvasHP_MouseUp(platform::Canvas &c, int x, int y);
  void CanvasHP_MouseExit(platform::Canvas &c);
  bool CanvasLeds_MouseDown(platform::Canvas &c, int x, int y);
  void CanvasLeds_MouseUp(platform::Canvas &c, int x, int y);
  void CanvasSequences_MouseUp(platform::Canvas &c, int x, int y);
  bool CanvasSequences_MouseDown(platform::Canvas &c, int x, int y);
  void CanvasSequences_MouseDrag(platform::Canvas &c, int x, int y);
  void CanvasSequences_MouseExit(platform::Canvas &c);
  void CanvasSequences_MouseEnter(platform::Canvas &c);
  bool CanvasStopwatches_MouseDown(platform::Canvas &c, int x, int y);
  void CanvasStopwatches_Open(platform::Canvas &c);
  void CanvasStopwatches_MouseUp(platform::Canvas &c, int x, int y);
  void CanvasStopwatches_MouseEnter(platform::Canvas &c);
  void CanvasStopwatches_MouseExit(platform::Canvas &c);

  // ---- Window events
  bool Event_CancelClose(bool appQuitting);
  void Event_Close();
  void Event_Open();
  void Event_Activate();
  void Event_Moved();
  bool Event_KeyDown(const QString &key);
  void Event_Deactivate();
  void Event_Paint(QPainter &g);
  void Event_Minimize();
  void Event_EnableMenuItems();
  bool _Edit_Copy_Action();

  // ---- Operations
  void DrawCounter(const QString &text);
  void mStart(bool stopwatch);
  // What a start does once its first third of a second has passed: presets, tick-tock, taskbar
  // icon, window group, the tick itself and the auto-hide.
  void StartSettled();
  void mPause(bool value);
  void mStop(const QString &comment);
  void mSfx();
  void mAlarme();
  void mAlarmeSonore(int index);
  void mAlarmeVisuelle(int index);
  void LoadUserPresets(const QString &file);
  void SpeakTime(const QString &prefix, double seconds, const QString &suffix);
  // Speaks a text as SpeakTime speaks its time (interrupting, the music player held down meanwhile).
  void SpeakText(const QString &text);
  // With "speak the delay" on, a countdown started from a preset speaks its description (an empty
  // one leaves the spoken length).
  void SpeakPresetDescription(const QString &description);
  void SavePrefs();
  // Keeps a copy of a preferences file that could not be used beside it ("….damaged") and tells
  // the user; without a copy the file is left alone for the whole run.
  void KeepDamagedPrefs(const QString &file);
  void VerifierMaj(bool showResult);
  void mKeyDown(const QString &key);
  int LoadAlarmSounds(const QString &folder);
  void LoadStopwatchesNames();
  void mStartCountdown();
  void DrawIcone();
  void DrawListName(const QString &text, const QColor &colour);
  void Repaint();
  QString FormatCounter(const QString &text);
  void RegleMouseDrag(int x);
  void OpenWindowSequences();
  void LoadStopwatchesLines(const QString &file);
  void UpdateHelpTags();
  void VerifyDefaultFolders();
  bool SaveStopwatchesLines(const QString &file);
  // Puts a recorded run into the current list, in place of the line at `index` (the line a
  // continued stopwatch came from) or appended when `index` lies outside the list, recomputes the
  // list's totals and writes the list file at once: a stopped run is on disk before any window
  // shows it. Answers the index the line took.
  int RecordStopwatchLine(int index, const QString &line);
  // Starts the stopwatch as a continuation of the line Globals.StopwatchContinue and
  // Globals.StopwatchStart name (the stopwatch window's Cancel and Continue, the resume at
  // start-up); mStart(true) from anywhere else starts a new run.
  void ContinueStopwatch();
  // After the stopwatch-list folder changed: the current list is read from the new folder.
  void FollowStopwatchesFolder();
  // The rate number a text names: 1 when it names none of a table of that many rates.
  static int RateNumber(const QString &text, int rates);
  bool SaveUserPresets(const QString &file);
  void InitStatusItem();
  void DrawJauge();
  void ToggleFullScreen();
  void mAfterAlarm(int index);
  bool RegleMouseDown(platform::Canvas &c, int x, int y);
  void RegleMouseUp(platform::Canvas &c, int x, int y);
  void LocateStopwatchesList();

  void ChangeDisplayMode();
  void InitPresetsList();
  void LoadPrefs();
  void Initialisation();
  void RestoreItunesVolume();
  void InstallAlarmSounds();

protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void changeEvent(QEvent *event) override;
  bool event(QEvent *event) override;

private:
  Tocsinet();
  ~Tocsinet() override;
  void Layout();
  void CreateControls();
  void _CreateControls0();
  platform::Canvas *makeCanvas(const QString &name, int left, int top, int width, int height, bool focusOnly = false);

  QWidget *face_ = nullptr;
  platform::Canvas *regle_ = nullptr;
  platform::Canvas *start1_ = nullptr;
  platform::Canvas *start2_ = nullptr;
  platform::Canvas *stop_ = nullptr;
  platform::Canvas *pause_ = nullptr;
  platform::Canvas *canvasDelai_ = nullptr;
  platform::Canvas *canvasHP_ = nullptr;
  platform::Canvas *canvasLeds_ = nullptr;
  platform::Canvas *canvasSequences_ = nullptr;
  platform::Canvas *canvasStopwatches_ = nullptr;
  std::unique_ptr<platform::Timer> timerBarre_;
  std::unique_ptr<platform::Timer> timerClavier_;
  std::unique_ptr<platform::Timer> timerPause_;
  std::unique_ptr<platform::Timer> timerDepassement_;
  std::unique_ptr<platform::Timer> timerAlarme_;
  std::unique_ptr<platform::Timer> timerRepetition_;
  std::unique_ptr<platform::Timer> timerDateTime_;

protected:
  // Application and system event listeners, made by the set-up.
  std::shared_ptr<vxCarbonApplicationEventsMBS> vxCarbonApplicationEvents;
  std::shared_ptr<vxCarbonSystemEventsMBS> vxCarbonSystemEvents;

public:
  // ---- Private state of the counter (kept public for the list, engine and drawing code)
  double CountDownTime = 0;
  double mox = 0;
  int CoPause = 0;
  int CoAlarme = 0;
  int CoDepassement = 0;
  QString ListNameTxt;
  bool MouseInCanvasDelai = false;
  QStringList SonExt;
  QStringList SonType;

  // ---- Engine helpers
  // Set when the running stopwatch goes on from a countdown that has just ended (the alarm's
  // "continue as a stopwatch"): its stop then counts that countdown's CountDownTime too. Every start
  // clears it; the alarm sets it after it has started the stopwatch.
  bool CountDownTimeCarried = false;
  // Seconds of the announcement interval for a preferences index 0 to 5 (1, 5, 10, 15, 30, 60 min).
  static int IntervalSeconds(int index);
  // The interval of remaining-time announcements and notices at `reste` seconds remaining.
  int CountdownInterval(int reste) const;
  // Whether a music player runs whose volume the alarm and speech lower.
  bool MusicPlayerRuns() const;
  // A circular button: its background patch (when asked), then Btn(column, row).
  void DrawButton(platform::Canvas *c, int column, int row, bool patch = true);
  // A circular button of the full-screen window: cleared, then Globals.BigBtn(column, row).
  static void DrawBigButton(platform::Canvas *c, int column, int row);
  // The ruler showing the ruler picture from source x, with the marker line over it; `now` shows it
  // at once.
  void DrawRuler(int sourceX, bool now);
  // Puts the main window into the floating or the normal group as the settings ask.
  void ApplyWindowGroup(bool counting);
  // Redraws the status image in the chosen display mode for state s.
  void ShowStatusImage(int state);
  // A clock instant (clock seconds) as a date and time of the wall clock.
  static QDateTime WallDateOf(double clockSeconds);
  // Gives TimerBarre its next firing at the next whole second of the count (a few milliseconds
  // after it, so that the second is surely reached).
  void AlignTimerBarre();

private:
  // The set-up steps Initialisation left for FinishOpening, in their order.
  std::vector<std::pair<QString, std::function<void()>>> stepsAfterFirstFrame_;
  bool opening_ = false;
  bool stopSheetOpen_ = false;
  // Set by ContinueStopwatch for the one mStart it makes.
  bool continueLine_ = false;

public:
  // ---- Alarm helpers
  // Counts the starts and stops of a count: mStart, mStop, the ruler's grab and release and the
  // window's close each add one. An operation that waits in place with events handled (the alarm, a
  // sequence) compares it across the wait and drops its remaining steps when a count was started or
  // stopped meanwhile.
  quint64 RunGeneration = 0;
  // Runs step the given ticks from now while events go on being handled; dropped when a count was
  // started or stopped meanwhile, or when the window goes.
  void AfterTicks(int ticks, std::function<void()> step);
  // Set when the alarm arms TimerDepassement: its first firing, unless a display-mode click forced
  // it early, applies the after-alarm choice to DisplayMode.
  bool DepassementFirstFiring = false;
  // Set while a sequence waits, paused, before its next step: no count has started yet, so a
  // resume leaves the tick to the step's start.
  bool SequenceStepAwaited = false;
  // Lowers the music player for the alarm (from above 35 down to 35) and remembers the volume found.
  void LowerItunesVolume();
  // Whether the music-player volume may be changed now: a player runs and the preference allows it.
  bool MusicPlayerControl() const;
  // The counter text of the after-alarm display for the current DisplayMode (chosen length, time
  // since the start or since the alarm, zero), and the counter's help tag with it; an empty text when
  // the mode shows nothing after an alarm.
  QString AfterAlarmText(QString *helpTag = nullptr) const;
  // Un-collapses the main window and brings the program to the front; with `makeVisible` a hidden
  // window is shown first.
  void BringToFront(bool makeVisible);
  // The sound of a sequence step by its name: the file of the user's sounds folder with that name,
  // alone or with one of the SonExt extensions, else the built-in ringing when the name is the
  // localized "Mechanical ringing", else none. Writes the alarm's log lines.
  std::shared_ptr<platform::Sound> SequenceStepSound(const QString &name);
  // True, ending any sequence that a stopwatch start or a stop superseded, when a count was started
  // or stopped since `generation` was taken.
  bool AlarmSuperseded(quint64 generation);
  // Waits with events handled while the sound plays (at most a quarter of an hour); false when a
  // count was started or stopped meanwhile.
  bool WaitForAlarmSound(const std::shared_ptr<platform::Sound> &sound, quint64 generation);
  // The alarm's parts: the sound (once, looped or repeated; a sequence step's own sound), the restart
  // or stopwatch continuation of the after-alarm choice, the next step of a sequence, and the closing
  // steps (status menu, strip, front, bar, full-screen window). AlarmSound answers true for a
  // sequence step without a sound, which keeps a silence before AlarmSoundPlayed and the rest.
  bool AlarmSound(bool sequence);
  void AlarmSoundPlayed();
  void AlarmAfterSound(quint64 generation, double alarm, bool sequence);
  // Answers false when a count was started or stopped while it waited for the sound.
  bool AlarmAfterAlarmRestart(quint64 generation);
  // Whether the after-alarm choice starts a count again (restart, or continue as a stopwatch).
  static bool AfterAlarmRestarts();
  // Answers true when mAlarme ends with the step (a next step started, or the wait superseded).
  bool AlarmSequenceStep(quint64 generation);
  void AlarmClosingSteps();

  // ---- Drawing helpers
  // Skin set-up (TocsinetSkin.cpp). Before the preferences are read: the colour tables of the three
  // skins and the about box's logo.
  void MakeSkinColours();
  void MakeLogo();
  // After the preferences are read: every picture that the chosen skin decides or that is cut from
  // the catalogue's sheets, in this order: the background, the ruler overlay, the small and large
  // circular buttons, the lights and the two small icons.
  void MakeSkinPictures();
  // Its two parts: the pictures of the window's face (all but the large buttons), and the large
  // circular buttons of the full-screen window, which the opening makes once the window shows.
  void MakeFacePictures();
  void MakeFullScreenButtons();
  // The background of the current skin as Globals.Fond and the face's backdrop (also after a skin
  // change).
  void MakeBackdrop();
  // The loudspeaker and sequences icons in the current skin's icon colour (also after a skin change).
  void MakeSmallIcons();
  // Lays the pictures into the ruler, the circular buttons, the small icons and the light, as the
  // idle window shows them.
  void ShowSkinPictures();
  // Globals.Skin kept within the colour tables' range 0 to 2.
  int SkinIndex() const;

  // Counter, strip, gauge and taskbar drawings (TocsinetDrawing.cpp).
  // Set by a grab of the ruler (or of the full-screen counter) until its release. Outside such a
  // gesture the counter redraw never turns a running countdown into idle, even when the ruler has
  // come back to zero: only the engine ends a countdown.
  bool RulerGesture = false;
  // Set while Repaint runs (the window's paint event calls it).
  bool InRepaint = false;
  // Shows what was drawn into a canvas at once, or with the window's paint while it is painting.
  // (A canvas, not the face: repainting the face would repaint the window beneath it.)
  void ShowNow(platform::Canvas *c);
  // The last taskbar tile DrawIcone made (null before the first); it is the main window's icon.
  QImage DockTile;
  // Gives the taskbar the program's own icon back (the dynamic icon has been switched off).
  void ResetDockTile();
  // The drawings' font: the desktop's default sans family, bold, at a size in pixels. The counters'
  // digits take it semi-condensed, so that hh:mm:ss fits the 57-pixel counter and mm:ss the
  // 128-pixel taskbar tile.
  static QFont DrawingFont(int pixelSize);
  static QFont CounterFont(int pixelSize);
  // Typed digits wait for a countdown: for the counter's layout, digits whose value is not 0; for its
  // light and the status item, any digits.
  static bool DigitsPendingForLayout();
  static bool DigitsPending();
  // A sum of money with two decimals in the user's number format, with or without thousands
  // separators ("#,0.00" and "#0.00"): every cost the program shows goes through it.
  static QString Money(double value, bool grouped);
  // Makes a canvas's graphics transparent, at the canvas's size even before it was first shown.
  static void ClearCanvas(platform::Canvas *c);
  // Copies the background under a canvas of the face into its graphics.
  static void PatchBackground(platform::Canvas *c);
  // The background under a canvas of the face, then a picture at (0, 0) over it.
  static void ShowPicture(platform::Canvas *c, const QImage &picture);
  // Recomputes Etat from the ruler offset and Chrono (see RulerGesture).
  void DeriveEtat();
  // The circular buttons of the main window and of the full-screen window as the run state shows
  // them: the pause button and the lit start button (all four when idle), then the stop button.
  void DrawRunStateButtons();
  void DrawRunStateBigButtons();
  // The full-screen window's length label, counter, info line and buttons (while it is shown).
  void MirrorFullScreen(const QString &text, int etatOnEntry);
  // The status item's picture: the preview of typed digits, or the chosen display mode.
  void MirrorStatusItem();
  // The typed digits as hh:mm:ss (a clock time hhmm with the Alt key held).
  QString StatusItemPreview() const;
  // The wall-clock instant at which the running countdown rings.
  QDateTime RingingDate() const;
  // Texts of the bottom strip: with no stopwatch running, and as the repaint shows it.
  QString IdleStripText() const;
  QString StripText() const;
  // The list name, with the list's total time and cost when that option is on: the totals of the
  // stopwatch window (Globals.TotalRezudev, Globals.TotalCost), plus `run` seconds of the running
  // stopwatch that its line does not hold yet, costed at Globals.HRP.
  QString ListStripText(double run) const;
  // The info line of the full-screen window for the run state etat.
  QString FullScreenInfoText(int etat) const;
  // The counter's help tag and value for the display mode; false when the mode draws nothing.
  bool CounterValue(const QString &text, QString &value, QString &helpTag);
  // Which light the counter shows for the text it draws: 0 to 4, or -1 for none.
  int CounterLed(const QString &text) const;
  // Which light the full repaint shows: 0 to 4, or -1 for none.
  int RepaintLed() const;
  // The light canvas erased and, for a cell 0 to 4, lit with that cell.
  void DrawLed(int cell);
  // The small pop-up triangle in a colour, as drawn over the counter and the strip.
  static QImage PopupTriangle(const QColor &colour);
  // Pixels of a gauge of the given width filled by the elapsed share of the countdown (0 to width).
  int GaugeWidth(int width) const;
  // Pixels of the taskbar tile's remaining-time bar (0 to 120).
  int DockBarWidth() const;

  // ---- Input helpers
  // Key texts the keyboard commands read (the characters the original platform gave these keys).
  static constexpr QChar kKeyEnter{3};
  static constexpr QChar kKeyReturn{13};
  static constexpr QChar kKeyEsc{27};
  static constexpr QChar kKeyLeft{28};
  static constexpr QChar kKeyRight{29};
  static constexpr QChar kKeyUp{30};
  static constexpr QChar kKeyDown{31};
  static constexpr QChar kKeyFunction{16}; // a key that types nothing (F1, Home...)
  // The text of a key press as mKeyDown reads it: Return, keypad Enter, Esc and the arrows as the
  // characters above, Space as " ", a letter or digit typed with Ctrl or Alt as itself (a letter in
  // lower case), any other key as the text it types. Empty for a modifier key pressed alone, which
  // is no command.
  static QString KeyText(const QKeyEvent &event);
  // The modifier keys held at the moment of the call. Alt stands for the Option key and Ctrl for the
  // Command key of the commands.
  static bool OptionKey();
  static bool CommandKey();
  static bool ShiftKey();
  // The interface sounds of the controls: the click, and the refusal beep (both only while
  // Globals.GUISoundEffects is on).
  static void ClickSound();
  static void RefusalBeep();
  // Whether (x, y) lies inside a control for its release: 1 <= x < width and 1 <= y < height.
  static bool InsideControl(const platform::Canvas &c, int x, int y);
  // Whether (x, y) of a circular button lies on its face: the pixel of its hit shape Btn(column, 2)
  // there is darker than white.
  bool OnButtonFace(int column, int x, int y) const;
  // A circular button with the picture that shows the run state (nothing for Pause while idle).
  void DrawRestingButton(int column);
  // Pops up the submenu that a menu item holds at the pointer (the choice acts as in the menu bar).
  static void PopUpSubmenu(QAction *holder);
  // A step of the length by keyboard: the count goes on from n seconds.
  void AdjustLength(int n, double now);
  // A typed digit collected for a countdown (with its preview in the counter).
  void CollectDigit(const QString &digit);
  // Fine mode of the ruler: the pointer moves it by a twenty-fifth of its distance.
  static bool RulerFineMode();
  // Sets the ruler's cursor: the open hand, or the closed hand while the ruler is held.
  static void SetHandCursor(platform::Canvas &c, bool closed);

  // ---- Set-up and window-event helpers
  // A step of the set-up or an event found an object missing that it needs.
  struct NilObjectException : std::exception {
    const char *what() const noexcept override { return "missing object"; }
  };
  // How the window opens. The program opens it with its whole set-up, placing and resume offer
  // (main() turns this on); otherwise the window is only shown with its skin pictures, as the unit
  // tests of single operations want it, and a test runs the steps it is about.
  static inline bool OpenWithWholeSetUp = false;
  // Told each set-up step's name just before the step runs. Tests record the order; a hook that
  // throws makes that step fail.
  static inline std::function<void(const QString &step)> SetUpStepObserver;
  // Runs one step of the set-up. An exception ends that step only: the debug log gets one line and
  // the set-up goes on with the next step.
  void RunSetUpStep(const QString &name, const std::function<void()> &step);
  // The open event's steps after the set-up: the window pulled onto a single screen, put into its
  // window group, shown, and the offer to resume a count of the last session.
  void FitOntoScreen();
  void OfferToResume();
  // The set-up is split at the first frame: Initialisation runs the steps the window's first picture
  // needs (preferences, skin, strip, height, transparency) and keeps the others, in their order, for
  // FinishOpening, which runs once the window is on screen (its first expose, or a short time-out
  // when it never gets one), then the offer to resume, then AfterOpening.
  void FinishOpening();
  // Whether the set-up's steps the first frame needs have run: the window's paint draws the face.
  bool FaceReady = false;
  // Told once the opening is over (every step run, the resume offer answered): the program then
  // publishes what reaches it from outside.
  static inline std::function<void()> AfterOpening;
  // A count resumed from its seconds directly: a countdown of that length, or a stopwatch that counts
  // on from them.
  void ResumeCountdown(int seconds);
  void ResumeStopwatch(int seconds);
  // Hides the program: the window goes away but the program and any count go on. With no status item
  // to bring it back, the window goes to the taskbar instead.
  void HideProgram();
  // Whether the program is hidden: its window is not on screen.
  bool ProgramHidden() const;
  // The end of the session (logout, shutdown, a termination signal): a quit that records the run and
  // saves everything without asking, since nobody may be there to answer. Any dialog that is up
  // closes unanswered (the quit confirmation among them: the quit goes ahead), the set-up stops where
  // it is, and no dialog comes after it.
  void QuitForSessionEnd();
  bool SessionEnding = false;
  // Set while the close event decides (and the quit confirmation may be up).
  bool InCancelClose = false;
  // From the opening until the offer to resume the last session's count is answered (or there is
  // nothing to offer): until then a quit keeps the stored run state, so that the count is offered
  // again at the next start.
  bool ResumeOfferPending = false;
  // Globals.LastEtat takes the run state that a quit records (the stored one while the offer to
  // resume is pending).
  void RecordRunState();
  // Whether the preferences were read (LoadPrefs sets it; a missing file counts as read). A window
  // whose preferences were never read, or whose file could not be read, never writes the file over
  // the user's settings.
  bool PrefsLoaded = false;
  // The title clock's text at a moment: the date (month/day in English, day/month otherwise) and
  // the time without seconds.
  static QString TitleClockText(const QDateTime &when, const QString &language);
  // The copied date-and-time stamp: "wed 2026-12-16 18:43:05" with the interface's day names.
  static QString DateTimeStamp(const QDateTime &when);

  // ---- Preferences and alarm-sound helpers
  // The preferences file, "Tocsinet Prefs" in the program's folder.
  static QString PrefsFile();
  // Whether the last SavePrefs wrote the file; a failed save leaves the previous file whole.
  bool LastSavePrefsOk = true;
  bool PrefsSaveFailureReported = false; // a failed save is told once per run
  // Loading state: the moment of loading and the window position read, applied once all is read.
  QDateTime PrefsLoading;
  int PrefsLeft = 0;
  int PrefsTop = 0;
  // The file of each Alarm Sound item, by index; empty for the items that are no file.
  QStringList SoundFiles;
  // The sounds folder's entries (names, sizes, times) at the last build of the Alarm Sound submenu.
  QString AlarmSoundsBuiltFrom;
  // The sounds folder's own stamp (FileStamp) when the submenu was last found up to date.
  QByteArray AlarmSoundsFolderStamp;
  bool AlarmSoundsBuilding = false; // a build of the Alarm Sound menu is under way
  // The warning that nothing at all would tell the user of an alarm (no alarm sound, no visual
  // alarm, no desktop notification): given by the set-up and after the alarm choices of the menu.
  static void WarnWhenNoNotification();
  // Puts the check mark on the Alarm Sound item at the index alone; answers the checked item.
  void CheckSoundItem(int index);
  int CheckedSoundItem();

  // ---- Menu items
  // The items of the shared menu bar, looked up by name at each call (nullptr when no item bears
  // the name, or the name and index). The indexed ones reach the item arrays and the separators.
  QAction *Window();
  QAction *Window_Float();
  QAction *Window_FullScreen();
  QAction *Separateur(int index);
  QAction *Window_Tocsinet();
  QAction *App_Quit();
  QAction *App_Prefs();
  QAction *App_Feedback();
  QAction *App_CheckUpdate();
  QAction *App_About();
  QAction *UntitledMenu4();
  QAction *Options();
  QAction *Options_DynamicDockIcon();
  QAction *UntitledSeparator();
  QAction *Options_ShowRemainingTimeBar();
  QAction *UntitledSeparator0();
  QAction *Options_AfterAlarm();
  QAction *Options_AfterAlarmItem(int index);
  QAction *Options_Repeat();
  QAction *Options_Loop();
  QAction *Options_VisualAlarm();
  QAction *Options_VisualAlarmItem(int index);
  QAction *Options_SoundAlarm();
  QAction *Options_SoundAlarmItem(int index);
  QAction *Options_GrowlNotifications();
  QAction *Options_Beeps();
  QAction *Options_TickTock();
  QAction *Edit();
  QAction *Edit_Pause();
  QAction *Edit_Stopwatches();
  QAction *Edit_StopwatchesItem(int index);
  QAction *Edit_Sequences();
  QAction *Edit_Presets();
  QAction *Edit_PresetsItem(int index);
  QAction *Edit_SetTime();
  QAction *Edit_Paste();
  QAction *Edit_Copy();
  QAction *Edit_Cut();
  QAction *File();
  QAction *File_CloseWindow();
  // Binds Edit > Copy to this window's own handler and installs its enabling event.
  void AddMenuHandlers();

  // ---- Stopwatch-list and preset helpers (TocsinetLists.cpp)
  // LoadUserPresets reads the presets file into Globals.Preset (a missing file gets the five
  // defaults, InitPresetsList; an unreadable one gives none and is never written over) and rebuilds
  // the Preset Time submenu. SaveUserPresets writes Globals.Preset and answers whether it did
  // (a failure is told to the user once).
  // Rebuilds the Edit > Preset Time submenu from Globals.Preset (PresetLines.h); with showLength,
  // item 0 shows the current length mDelai.
  void BuildPresetsMenu(bool showLength);
  // Reads the presets file again only when it changed since it was last read (its inode, size or
  // modification time); otherwise only the current length shown at the top of the presets menus
  // follows mDelai.
  void ReloadUserPresetsIfChanged();
  QByteArray presetsFileStamp_;
  // DataFiles::stamp of a file or folder; empty also when it cannot be told, so that an unknown
  // state never passes for an unchanged one.
  static QByteArray FileStamp(const QString &path);
  // LoadStopwatchesLines makes the list in `file` (the current list's file, stopwatchListFile())
  // the list in memory: Globals.StopwatchesLine, Globals.HRByDefault, Globals.TotalRezudev, and
  // Globals.StopwatchesListIndex -1. A missing file is written as an empty list and read back once
  // (mayCreate false: not written); an unreadable one gives an empty list, is told once and never
  // written over. Nothing changes while the stopwatch-list folder is missing.
  void LoadStopwatchesLines(const QString &file, bool mayCreate);
  // SaveStopwatchesLines writes Globals.HRByDefault and Globals.StopwatchesLine into `file` and
  // answers whether it did; a failure (the folder or the file) is told to the user once, and the
  // lines stay in memory. No step that would drop them may follow a false answer. The lines go only
  // into the file they were read from (Globals.StopwatchesLineFile) or into a new file, which then
  // becomes theirs; a list that was never read (the start did not get that far) is not written.
  // Rebuilds the Edit > Stopwatches List submenu; a missing folder is located first (mayLocate) or
  // leaves the submenu as it was.
  void LoadStopwatchesNames(bool mayLocate);
  // The list names of the submenu's items 0 to Globals.nList - 1, in order, as LoadStopwatchesNames
  // showed them: a handler takes the list of an item from here, never from its caption.
  QStringList StopwatchesMenuNames;
  // Makes the list `name` current, as the Stopwatches List submenu and scripts ask: the name passes
  // the name validator (else the beep and a message), the current list is saved first (no switch
  // when that fails and the list holds lines), the list of that name (found without regard to
  // letter case, created when new) is read, and the submenu is rebuilt. Answers whether it switched.
  bool SwitchStopwatchesList(const QString &name);

  // ---- Speech and set-time helpers
  // Shows the full-screen counter on its chosen screen, with FullScreen and the menu's check mark on.
  QWidget *ShowWindowFullScreen();
  // The engine's hook for its spoken command words (start, pause, continue, stop), with an English
  // key and the localized text. The program speaks none of them: the body is empty on purpose.
  void SpeakControl(const QString &key, const QString &text);
  // The text that SpeakTime speaks: prefix, ", ", the hours, minutes and seconds in words (each
  // part after the first, and the minutes even when first, led by ", "; parts that are 0 left out)
  // and suffix. English words and digits, or the catalogue's words with Globals.Translate.
  static QString SpokenTime(const QString &prefix, double seconds, const QString &suffix);
  // The sequences icon drawn normal (0) or lit (1) over its background patch, shown or not.
  void DrawSequencesIcon(int state);

private:
  // Clock ticks until which a spoken time holds the music player lowered; -1 while none does.
  qint64 speechHoldUntil_ = -1;

public:
};
