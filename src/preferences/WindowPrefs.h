#pragma once

#include <array>
#include <functional>
#include <QDialog>
#include <QList>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QToolButton;
class RatesList;

// The preferences window: seven tabs of settings above an OK button. Many settings apply the moment
// they change (transparency, skin, icons, sounds, speech flags...); OK stores the rest, saves the
// preferences file and closes the window. There is no Cancel: what was applied at once stays.
//
// One instance at a time, made by instance() and destroyed when it closes. Every opener goes through
// WindowPrefs::Open(), which marks the dialog as up around the modal call and warns afterwards when
// nothing would tell the user of an alarm.
class WindowPrefs : public QDialog {
  Q_OBJECT
public:
  static constexpr int kWidth = 650;
  static constexpr int kHeight = 650;
  // The tabs, in order (the tab panel's value).
  enum Tab : int { TabAppearance = 0, TabAlarms, TabStopwatch, TabSpeech, TabHotKeys, TabRemote, TabOthers };

  // The one way to open the preferences (menu command, tray menu, any other opener): shows the
  // window modally on the remembered tab and returns when it has closed. A second call while the
  // window is up brings that window forward instead.
  static void Open();
  // The instance, made when none exists (its controls loaded from the settings); existing() does not
  // make one.
  static WindowPrefs &instance();
  static WindowPrefs *existing();
  // Closes an open window without storing what only OK stores (the end of the session, tests).
  static void closeIfOpen();

  // ---- Web addresses of the two link labels of the Speech tab.
  static const char *const kVoicesUrl;
  static const char *const kSoundsUrl;

  // ---- Controls (named as the form names them). Outside the tabs:
  QTabWidget *TabPanel1 = nullptr;
  QPushButton *PushButtonOk = nullptr;
  // Appearance
  QLabel *LabelWindow = nullptr;
  QCheckBox *CheckBoxWindowFloat = nullptr;
  QCheckBox *CheckBoxFloatOnlyIfRunning = nullptr;
  QCheckBox *CheckBoxAutoHide = nullptr;
  QCheckBox *CheckBoxShowLoudspeakerIcon = nullptr;
  QCheckBox *CheckBoxShowSequencesIcon = nullptr;
  QCheckBox *CheckBoxShowStopwatchesListName = nullptr;
  QCheckBox *CheckBoxShowStopwatchesListCost = nullptr;
  QCheckBox *CheckBoxShowDateTime = nullptr;
  QCheckBox *CheckBoxShowBigCounter = nullptr;
  QCheckBox *CheckBoxShowRemainingTimeBar = nullptr;
  QLabel *LabelTransparency1 = nullptr;
  QComboBox *PopupMenuSkin = nullptr;
  QLabel *LabelTransparency = nullptr;
  QLabel *LabelTransparencyPc = nullptr;
  QSlider *SliderTransparency = nullptr;
  QLabel *LabelSoundEffects = nullptr;
  QCheckBox *CheckBoxSfx = nullptr;
  QLabel *LabelVolumeTickTock = nullptr;
  QSlider *SliderVolumeTicTac = nullptr;
  QCheckBox *CheckBoxGUISoundEffects = nullptr;
  // Alarms
  QLabel *Label18 = nullptr;
  QCheckBox *CheckBoxBeeps = nullptr;
  QCheckBox *CheckBoxBringTocsinetToTheForeground = nullptr;
  QCheckBox *CheckBoxiTunesVolumeControl = nullptr;
  QLabel *Label1 = nullptr;
  QComboBox *PopupMenuAlarmeSonore = nullptr;
  QLabel *Label16 = nullptr;
  QSlider *SliderVolumeAlarme = nullptr;
  QCheckBox *CheckBoxAutoSetSoundVolume = nullptr;
  QCheckBox *CheckBoxLoop = nullptr;
  QCheckBox *CheckBoxRepeat = nullptr;
  QLineEdit *EditFieldRepeatDelay = nullptr;
  QComboBox *PopupMenuRepeatUnit = nullptr;
  QLabel *Label2 = nullptr;
  QComboBox *PopupMenuAlarmeVisuelle = nullptr;
  QCheckBox *CheckBoxFlashScreen = nullptr;
  QLabel *Label23 = nullptr;
  QCheckBox *CheckBoxGrowlNotifications = nullptr;
  QCheckBox *CheckBoxGrowlOnlyShowWhenSoundMuted = nullptr;
  QCheckBox *CheckBoxGrowlForCountdowns = nullptr;
  QCheckBox *CheckBoxStickyForCountdowns = nullptr;
  QCheckBox *CheckBoxGrowlForStopwatches = nullptr;
  QCheckBox *CheckBoxStickyForStopwatches = nullptr;
  QCheckBox *CheckBoxBounceIcon = nullptr;
  QLabel *Label7 = nullptr;
  QComboBox *PopupMenuApresAlarme = nullptr;
  QPushButton *PushButtonTest = nullptr;
  // Stopwatch
  QLabel *LabelPriceHour = nullptr;
  RatesList *ListBoxPresets = nullptr;
  QLabel *Label20 = nullptr;
  QToolButton *BevelButtonAdd = nullptr;
  QToolButton *BevelButtonDel = nullptr;
  QCheckBox *CheckBoxDoNotShowStopwatchesListName = nullptr;
  QLabel *LabelStopwatchesLocation = nullptr;
  QPushButton *PushButtonSet = nullptr;
  QPlainTextEdit *EditFieldStopwathesLocation = nullptr;
  QPushButton *PushButtonRestore = nullptr;
  // Speech
  QLabel *Label15 = nullptr;
  QCheckBox *CheckBoxTranslate = nullptr;
  QCheckBox *CheckBoxSpeakDelay = nullptr;
  QCheckBox *CheckBoxSpeakRemainingTime = nullptr;
  QComboBox *PopupMenuSpeakRemainingTimeInterval = nullptr;
  QCheckBox *CheckBoxReduceSpeakInterval = nullptr;
  QCheckBox *CheckBoxSpeakElapsedTime = nullptr;
  QComboBox *PopupMenuSpeakElapsedTimeInterval = nullptr;
  QCheckBox *CheckBoxSpeakControls = nullptr; // never shown; its value is still loaded and stored
  QLabel *LabelVoicesLink = nullptr;
  QPushButton *PushButtonOpenSpeechPrefPane = nullptr;
  QLabel *LabelSoundsLink = nullptr;
  // Hot Keys: the check box, and one label and one shortcut button per hot key 0 to 5.
  QLabel *Label19 = nullptr;
  QCheckBox *CheckBoxUseHotKeysForTocsinet = nullptr;
  QLabel *HKst(int index) const { return hkst_.at(size_t(index)); }
  QPushButton *BevelButtonHK(int index) const { return bevelButtonHK_.at(size_t(index)); }
  // Remote
  QLabel *LabelAppRem = nullptr;
  QPushButton *PushButtonRemoteListen = nullptr;
  QCheckBox *CheckBoxRemoteExclusiveMode = nullptr;
  QLabel *LabelRemoteButton = nullptr;
  QCheckBox *CheckBoxRemoteStartListeningAtLaunch = nullptr;
  QWidget *Canvas1 = nullptr;
  QLabel *Label22 = nullptr;
  // Others
  QLabel *LabelFullScreenDestination1 = nullptr;
  QCheckBox *CheckBoxQuitAppWhenClose = nullptr;
  QCheckBox *CheckBoxDoNotConfirmOnQuit = nullptr;
  QCheckBox *CheckBoxDynamicDockIcon = nullptr;
  QCheckBox *CheckBoxShowRemainingTimeBarDockIcon = nullptr;
  QCheckBox *CheckBoxShowStatusItem = nullptr;
  QCheckBox *CheckBoxNoSleep = nullptr;
  QCheckBox *CheckBoxShowHelpTags = nullptr;
  QLabel *Label21 = nullptr;
  QCheckBox *CheckBoxInputMode = nullptr;
  QLabel *LabelFullScreenDestination = nullptr;
  QComboBox *PopupMenuEcrans = nullptr;
  QCheckBox *CheckBoxAutoFullScreen = nullptr;
  QCheckBox *CheckBoxAutoQuitFullScreen = nullptr;
  QLabel *LabelFullScreenDestination2 = nullptr;
  QCheckBox *CheckBoxVerificationAuto = nullptr;
  QPushButton *PushButtonCheckUpdateNow = nullptr;
  QLabel *LabelMaj = nullptr;

  // Every control of the form with the tab it lies on (-1 outside the tabs), in form order.
  struct FormControl {
    QWidget *widget;
    int tab;
  };
  const QList<FormControl> &formControls() const { return form_; }
  // A control's place in the window's coordinates (also for the controls on the tabs' pages).
  QRect placeInWindow(const QWidget *control) const;

  // Whether the window has finished loading its controls; the handlers that apply a setting at once
  // do nothing before.
  bool WinInit = false;
  // Whether the alarm test is running.
  bool testRunning() const { return testRunning_; }

  // ---- Handlers of Parts of the window (public so that tests can drive them as the user would).
  void PushButtonOk_Action();
  void PushButtonTest_Action();
  void PushButtonSet_Action();
  void PushButtonRestore_Action();
  void PushButtonCheckUpdateNow_Action();
  void BevelButtonAdd_Action();
  void BevelButtonDel_Action();
  // The folder the Set… button offers; tests install a chooser that answers in the user's place
  // (an empty answer is a cancel).
  static inline std::function<QString(QWidget *parent, const QString &start)> FolderChooser;

  // Warns when nothing at all would tell of an alarm: no alarm sound, no visual alarm and the stored
  // notification switch off.
  static void WarnWhenNoNotification();

  // The text of the last-check label for a date.
  static QString LastCheckText(const QDateTime &date);
  // A percentage as the interface's language writes it ("50%", "50 %").
  static QString Percent(int value);

  // Lays out the captions: controls whose captions are measured get their widths, and the controls
  // beside them follow. Runs when the window is shown and when the language changes.
  void LayOutCaptions();

protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent *event) override;

private:
  WindowPrefs();
  ~WindowPrefs() override;

  // Form building (WindowPrefs.cpp).
  void CreateControls();
  void CreateAppearance();
  void CreateAlarms();
  void CreateStopwatch();
  void CreateSpeech();
  void CreateHotKeys();
  // Names a hot-key button after its action and its shortcut.
  void nameHotKeyButton(int i);
  void CreateRemote();
  void CreateOthers();
  QWidget *page(int tab) const;
  void place(QWidget *control, int tab, int left, int top, int width, int height);
  QLabel *label(int tab, const char *name, std::function<QString()> text, int left, int top, int width, int height,
                int pixels, bool bold = false);
  QCheckBox *checkBox(int tab, const char *name, std::function<QString()> text, int left, int top, int width,
                      int height = 20, int pixels = 12);
  QPushButton *pushButton(int tab, const char *name, std::function<QString()> text, int left, int top, int width,
                          int height, int pixels);
  QComboBox *popup(int tab, const char *name, int left, int top, int width, int height, int pixels);
  QSlider *slider(int tab, const char *name, int left, int top, int width, int height, int maximum);
  void retranslate();
  void fitWidth(QWidget *control, int minimum);

  // Loading and closing (WindowPrefs.cpp).
  void Event_Open();
  void Event_Close();
  void Event_EnableMenuItems();
  void FillPopups();
  void TabPanel1_Open();
  void TabPanel1_Close();
  // The keyboard: the tab keys of a tab panel from anywhere in the window, the focus order of the
  // controls, and the control that has the focus when the window shows.
  void SetUpKeyboard();
  void FocusShownTab();

  // Handlers (WindowPrefsHandlers.cpp).
  void ConnectHandlers();
  void ApplyGrowlRule();
  void SliderTransparency_ValueChanged();
  void CheckBoxShowStopwatchesListName_Action();
  void CheckBoxWindowFloat_Action();
  void CheckBoxAutoHide_Action();
  void CheckBoxSfx_Action();
  void PopupMenuAlarmeSonore_Change();
  void PopupMenuAlarmeVisuelle_Change();
  void CheckBoxRepeat_Action();
  void CheckBoxLoop_Action();
  void OpenLink(const QString &url);

  QList<FormControl> form_;
  QList<std::pair<QWidget *, std::function<QString()>>> captions_;
  QList<std::pair<QWidget *, QRect>> formPlaces_;
  std::array<QLabel *, 6> hkst_{};
  std::array<QPushButton *, 6> bevelButtonHK_{};
  bool closed_ = false;
  bool testRunning_ = false;
  bool stored_ = false;
};
