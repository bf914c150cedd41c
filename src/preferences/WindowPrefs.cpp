// The preferences window: its form, opening, loading, OK and closing.
#include "preferences/WindowPrefs.h"

#include "app/Menu.h"
#include "desktop/vxStatusItem.h"
#include "desktop/HotKeys.h"
#include "desktop/WindowHotKeys.h"
#include "foundations/Globals.h"
#include "foundations/ListWindow.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/Sound.h"
#include "platform/WindowGroup.h"
#include "preferences/RatesList.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The one preferences window, or null while there is none. instance() sets it and the destructor
// clears it; as the window deletes itself on closing, the pointer would dangle without that reset.
WindowPrefs *theWindow = nullptr;

// Sizes are in pixels because the form's places are fixed pixel coordinates: text sized in points
// would grow with the screen's resolution while the rectangles stay the same. Family and style
// still come from the application's font.
QFont pixelFont(int pixels, bool bold = false) {
  QFont f = QGuiApplication::font();
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// The program's texts mark line breaks with carriage returns; a trailing one is no line.
QString lines(QString text) {
  // The pairs go first, so that one line end stays one line end: "A\r\nB" becomes "A\nB".
  // Replacing the lone carriage returns first would give "A\n\nB", with an empty line between.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  // Strips all trailing breaks, not just one; a text made of nothing but breaks ends up empty,
  // which also ends the loop.
  while (text.endsWith(u'\n'))
    text.chop(1);
  return text;
}

// A switch of the main window's menus, by name: the boxes show and set it.
QAction *menuItem(const char *name) { return UpperLayers::menus().find(QLatin1String(name)); }

// A name that finds no menu item gives a null action. It reads as unchecked here, and setChecked()
// below leaves it alone, so callers can pass the result of menuItem() straight in.
bool isChecked(QAction *a) { return a && a->isChecked(); }
void setChecked(QAction *a, bool on) {
  if (a)
    a->setChecked(on);
}

// Sets a control's value without running its handlers (the loading runs them itself where it must).
template <typename W, typename F> void quietly(W *w, F f) {
  // The earlier blocking state is put back rather than simply switched off, so a call made while
  // the control is already blocked doesn't unblock it too soon. Controls that depend on this one
  // aren't updated either: the caller has to enable or disable them itself.
  const bool blocked = w->blockSignals(true);
  f();
  w->blockSignals(blocked);
}

// The tab bar's style: the desktop's tabs with a little less room beside each name, so that the
// seven names of every language stand side by side at the form's text size.
class TabBarStyle : public QProxyStyle {
public:
  // Lowers the style's space but never raises it: a style that asks for 24 pixels gets 16, one
  // that asks for 10 keeps 10. Other metrics pass through unchanged.
  int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
    if (metric == PM_TabBarTabHSpace)
      return qMin(16, QProxyStyle::pixelMetric(metric, option, widget));
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

} // namespace

// The number is written in the user's locale and put at the place marker of the translated text,
// so the translation decides where the sign stands and whether a blank precedes it.
QString WindowPrefs::Percent(int value) { return Localizations::Txt_Percent().arg(QLocale().toString(value)); }

const char *const WindowPrefs::kVoicesUrl = "https://github.com/espeak-ng/espeak-ng";
const char *const WindowPrefs::kSoundsUrl = "https://freesound.org";

// ---- Opening

void WindowPrefs::Open() {
  // A second request while the window exists brings it to the front and returns at once. The first
  // call is then still inside exec(), and starting another would nest a second event loop on the
  // same dialog.
  if (theWindow) {
    theWindow->raise();
    theWindow->activateWindow();
    return;
  }
  Globals.DialogBoxOpen = true;
  WindowPrefs &w = instance();
  w.setWindowModality(Qt::ApplicationModal);
  // Blocks until done() has run. Because of WA_DeleteOnClose the object is gone when exec()
  // returns, so w must not be used below this line; the rest works on Globals and static calls.
  w.exec(); // the window deletes itself when it closes
  Globals.DialogBoxOpen = false;
  // At the end of the session nobody is there to read a warning.
  if (Globals.WantQuit || UpperLayers::sessionEnding())
    return;
  WarnWhenNoNotification();
}

// Creating the window does far more than allocate it: the constructor builds the form, loads the
// settings and sets Globals.PrefsOpen, though nothing is shown yet. theWindow gets its value after
// the constructor has returned, so existing() still gives null to code that runs during
// construction.
WindowPrefs &WindowPrefs::instance() {
  if (!theWindow)
    theWindow = new WindowPrefs;
  return *theWindow;
}

// Null when no window exists. Use this rather than instance() to ask about the window without
// creating it.
WindowPrefs *WindowPrefs::existing() { return theWindow; }

// A visible window is closed through reject(), so done() runs the closing steps and the exec() in
// Open() returns and deletes it. A window that was built but is not on screen has no such loop to
// end and is deleted here directly. Without a window nothing happens.
void WindowPrefs::closeIfOpen() {
  if (theWindow) {
    WindowPrefs *w = theWindow;
    if (w->isVisible())
      w->reject();
    else
      delete w;
  }
}

// The order of the calls at the end matters. The handlers need the controls; Event_Open() selects
// rows by index, so FillPopups() must have filled the pop-ups before it; and LayOutCaptions()
// measures captions, some of which, such as the hot keys' shortcuts, are not set until
// Event_Open().
WindowPrefs::WindowPrefs() : QDialog(UpperLayers::mainWindow()) {
  setObjectName(QStringLiteral("WindowPrefs"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Localizations::Txt_Preferences());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  setFixedSize(kWidth, kHeight);
  // Centres the window in the part of the primary screen that panels and task bars leave free.
  // Without a screen the window system's own placement stands.
  if (QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
  CreateControls();
  ConnectHandlers();
  FillPopups();
  SetUpKeyboard();
  TabPanel1_Open();
  Event_Open();
  LayOutCaptions();
  Menu::instance().setEnablingEvent(this, [this] { Event_EnableMenuItems(); });
}

WindowPrefs::~WindowPrefs() {
  // The pointer is cleared just when it names this object, so destroying some other instance would
  // not make the program forget the registered one.
  if (theWindow == this)
    theWindow = nullptr;
}

// ---- The form

QWidget *WindowPrefs::page(int tab) const { return tab < 0 ? const_cast<WindowPrefs *>(this) : TabPanel1->widget(tab); }

// Only records where the control belongs; nothing moves until LayOutCaptions() reads formPlaces_.
// The coordinates are those of the whole window even for a control on a tab page, and tab -1
// stands for a control that lies directly on the window.
void WindowPrefs::place(QWidget *control, int tab, int left, int top, int width, int height) {
  form_.append({control, tab});
  formPlaces_.append({control, QRect(left, top, width, height)});
}

// Where the control really is now, in window coordinates. It can differ from the rectangle given
// to place(), since LayOutCaptions() widens, heightens and shifts controls to fit their captions.
QRect WindowPrefs::placeInWindow(const QWidget *control) const {
  return QRect(control->mapTo(this, QPoint(0, 0)), control->size());
}

// The caption comes as a function, not as a string, so that retranslate() can ask for it again
// after a change of language. Pass nullptr for a label whose text the program sets itself, such as
// the transparency percentage; retranslate() then leaves it alone.
QLabel *WindowPrefs::label(int tab, const char *name, std::function<QString()> text, int left, int top, int width,
                           int height, int pixels, bool bold) {
  auto *l = new QLabel(page(tab));
  l->setObjectName(QString::fromLatin1(name));
  l->setTextFormat(Qt::PlainText);
  l->setFont(pixelFont(pixels, bold));
  l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  if (text)
    captions_.append({l, std::move(text)});
  place(l, tab, left, top, width, height);
  return l;
}

// Unlike label() and pushButton(), this stores the function untested, so it must not be empty:
// retranslate() calls each stored function, and calling an empty std::function throws.
QCheckBox *WindowPrefs::checkBox(int tab, const char *name, std::function<QString()> text, int left, int top,
                                 int width, int height, int pixels) {
  auto *c = new QCheckBox(page(tab));
  c->setObjectName(QString::fromLatin1(name));
  c->setFont(pixelFont(pixels));
  captions_.append({c, std::move(text)});
  place(c, tab, left, top, width, height);
  return c;
}

QPushButton *WindowPrefs::pushButton(int tab, const char *name, std::function<QString()> text, int left, int top,
                                     int width, int height, int pixels) {
  auto *b = new QPushButton(page(tab));
  b->setObjectName(QString::fromLatin1(name));
  b->setFont(pixelFont(pixels));
  // Push buttons in a QDialog are auto-default from the start, so Return would press whichever one
  // has the focus. With this off, Return goes to the OK button, which CreateControls() makes the
  // default.
  b->setAutoDefault(false);
  if (text)
    captions_.append({b, std::move(text)});
  place(b, tab, left, top, width, height);
  return b;
}

QComboBox *WindowPrefs::popup(int tab, const char *name, int left, int top, int width, int height, int pixels) {
  auto *c = new QComboBox(page(tab));
  c->setObjectName(QString::fromLatin1(name));
  c->setFont(pixelFont(pixels));
  place(c, tab, left, top, width, height);
  return c;
}

// The maximum is 100 for the two volumes and 90 for the transparency; Event_Open() and
// PushButtonOk_Action() use the same limits. Tracking is on, so a drag reports its values while
// the mouse still moves.
QSlider *WindowPrefs::slider(int tab, const char *name, int left, int top, int width, int height, int maximum) {
  auto *s = new QSlider(Qt::Horizontal, page(tab));
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(0, maximum);
  s->setValue(0);
  s->setSingleStep(1);
  s->setPageStep(20);
  s->setTracking(true);
  s->setTickPosition(QSlider::NoTicks);
  place(s, tab, left, top, width, height);
  return s;
}

// The tab panel and its pages must exist before the Create functions run, since page() looks the
// parent widget up by tab number. Captions are collected on the way and first shown by
// retranslate() at the end.
void WindowPrefs::CreateControls() {
  TabPanel1 = new QTabWidget(this);
  TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
  // The tabs take the focus through the tab widget: a screen reader names it after the window.
  TabPanel1->setAccessibleName(Localizations::Txt_Preferences());
  TabPanel1->setFont(pixelFont(13));
  // QWidget::setStyle() does not take ownership of the style. Making it a child of the tab panel
  // gets it deleted together with the panel.
  auto *tabStyle = new TabBarStyle;
  tabStyle->setParent(TabPanel1);
  TabPanel1->tabBar()->setStyle(tabStyle);
  // These names just fix the number and order of the pages; retranslate() replaces them with the
  // translated ones. The order has to agree with the Tab constants, which serve as page indexes in
  // page().
  for (const char *name : {"Apparence", "Alarmes", "Chrono", "Parole", "Raccourcis", "Télécommande", "Autres"}) {
    auto *p = new QWidget;
    p->setObjectName(QStringLiteral("TabPage%1").arg(TabPanel1->count() + 1));
    TabPanel1->addTab(p, QString::fromUtf8(name));
  }
  // The panel goes into form_ alone, without an entry in formPlaces_, because LayOutCaptions()
  // sets its geometry itself before it places the controls.
  form_.append({TabPanel1, -1});
  CreateAppearance();
  CreateAlarms();
  CreateStopwatch();
  CreateSpeech();
  CreateHotKeys();
  CreateRemote();
  CreateOthers();
  PushButtonOk = pushButton(-1, "PushButtonOk", Localizations::Txt_Ok, 540, 610, 90, 20, 13);
  PushButtonOk->setDefault(true);
  retranslate();
}

// Left edges show what depends on what: boxes at 36 stand on their own, those at 56 belong to the
// box above them, as the float-only-if-running box does to the float box.
void WindowPrefs::CreateAppearance() {
  const int t = TabAppearance;
  using namespace Localizations;
  LabelWindow = label(t, "LabelWindow", Txt_Window, 38, 55, 89, 24, 13, true);
  CheckBoxWindowFloat = checkBox(t, "CheckBoxWindowFloat", Txt_Float, 36, 82, 327);
  CheckBoxFloatOnlyIfRunning = checkBox(t, "CheckBoxFloatOnlyIfRunning", Txt_FloatOnlyIfRunning, 56, 104, 307);
  CheckBoxAutoHide = checkBox(t, "CheckBoxAutoHide", Txt_AutoHide, 36, 126, 327);
  CheckBoxShowLoudspeakerIcon = checkBox(t, "CheckBoxShowLoudspeakerIcon", Txt_ShowLoudspeakerIcon, 36, 148, 327);
  CheckBoxShowSequencesIcon = checkBox(t, "CheckBoxShowSequencesIcon", Txt_ShowSequencesListIcon, 36, 170, 327);
  CheckBoxShowStopwatchesListName =
      checkBox(t, "CheckBoxShowStopwatchesListName", Txt_ShowStopwatchesListName, 36, 192, 448);
  CheckBoxShowStopwatchesListCost =
      checkBox(t, "CheckBoxShowStopwatchesListCost", Txt_ShowStopwatchesListCost, 56, 214, 307);
  CheckBoxShowDateTime = checkBox(t, "CheckBoxShowDateTime", Txt_ShowDateTime, 36, 236, 327);
  CheckBoxShowBigCounter = checkBox(t, "CheckBoxShowBigCounter", Txt_ShowBigDigits, 36, 258, 327);
  CheckBoxShowRemainingTimeBar = checkBox(t, "CheckBoxShowRemainingTimeBar", Txt_ShowRemainingTimeBar, 36, 280, 327);
  LabelTransparency1 = label(t, "LabelTransparency1", Txt_Color, 36, 305, 99, 24, 13, true);
  PopupMenuSkin = popup(t, "PopupMenuSkin", 36, 331, 180, 20, 13);
  LabelTransparency = label(t, "LabelTransparency", Txt_Transparency, 38, 362, 99, 20, 13, true);
  LabelTransparencyPc = label(t, "LabelTransparencyPc", nullptr, 149, 363, 43, 20, 12);
  // A provisional text that gives the label something to show; Event_Open() replaces it with the
  // slider's value. The label has no caption function, since retranslate() would otherwise write
  // over the number.
  LabelTransparencyPc->setText(Percent(100));
  SliderTransparency = slider(t, "SliderTransparency", 36, 383, 180, 22, 90);
  LabelSoundEffects = label(t, "LabelSoundEffects", Txt_SoundEffects, 38, 413, 169, 24, 13, true);
  CheckBoxSfx = checkBox(t, "CheckBoxSfx", Txt_TickTock, 36, 440, 156);
  LabelVolumeTickTock = label(t, "LabelVolumeTickTock", Txt_Volume, 56, 462, 59, 20, 12);
  SliderVolumeTicTac = slider(t, "SliderVolumeTicTac", 118, 462, 100, 20, 100);
  SliderVolumeTicTac->setToolTip(Txt_VolumeTickTock());
  CheckBoxGUISoundEffects = checkBox(t, "CheckBoxGUISoundEffects", Txt_GUISoundEffects, 36, 484, 226);
}

void WindowPrefs::CreateAlarms() {
  const int t = TabAlarms;
  using namespace Localizations;
  Label18 = label(t, "Label18", Txt_BeforeAlarm, 38, 55, 202, 24, 13, true);
  CheckBoxBeeps = checkBox(t, "CheckBoxBeeps", Txt_Beeps, 36, 82, 326);
  CheckBoxBringTocsinetToTheForeground =
      checkBox(t, "CheckBoxBringTocsinetToTheForeground", Txt_BringTocsinetToTheForeground, 36, 104, 326);
  CheckBoxiTunesVolumeControl = checkBox(t, "CheckBoxiTunesVolumeControl", Txt_iTunesVolumeControl, 36, 126, 326);
  Label1 = label(t, "Label1", Txt_SoundAlarm, 38, 153, 165, 24, 13, true);
  PopupMenuAlarmeSonore = popup(t, "PopupMenuAlarmeSonore", 34, 181, 243, 20, 13);
  Label16 = label(t, "Label16", Txt_Volume, 288, 183, 95, 20, 12);
  Label16->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SliderVolumeAlarme = slider(t, "SliderVolumeAlarme", 391, 184, 100, 22, 100);
  SliderVolumeAlarme->setToolTip(Txt_VolumeAlarm());
  CheckBoxAutoSetSoundVolume = checkBox(t, "CheckBoxAutoSetSoundVolume", Txt_AutoSetSoundVolume, 36, 212, 450);
  CheckBoxLoop = checkBox(t, "CheckBoxLoop", Txt_Loop, 36, 234, 204);
  CheckBoxRepeat = checkBox(t, "CheckBoxRepeat", Txt_Repeat, 36, 256, 204);
  EditFieldRepeatDelay = new QLineEdit(page(t));
  EditFieldRepeatDelay->setObjectName(QStringLiteral("EditFieldRepeatDelay"));
  EditFieldRepeatDelay->setFont(pixelFont(13));
  EditFieldRepeatDelay->setMaxLength(2);
  // Up to two digits and nothing else. The pattern also accepts an empty field, so the user can
  // clear it before typing a new number; an empty or zero entry is raised to 1 when OK stores it.
  EditFieldRepeatDelay->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), EditFieldRepeatDelay));
  EditFieldRepeatDelay->setText(QStringLiteral("5"));
  place(EditFieldRepeatDelay, t, 253, 254, 28, 22);
  PopupMenuRepeatUnit = popup(t, "PopupMenuRepeatUnit", 289, 256, 107, 20, 12);
  Label2 = label(t, "Label2", Txt_VisualAlarm, 38, 283, 154, 24, 13, true);
  PopupMenuAlarmeVisuelle = popup(t, "PopupMenuAlarmeVisuelle", 34, 311, 243, 20, 13);
  CheckBoxFlashScreen = checkBox(t, "CheckBoxFlashScreen", Txt_FlashScreen, 36, 342, 440);
  Label23 = label(t, "Label23", Txt_GrowlInterval, 488, 345, 126, 128, 11);
  Label23->setWordWrap(true);
  Label23->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CheckBoxGrowlNotifications = checkBox(t, "CheckBoxGrowlNotifications", Txt_GrowlNotifications, 36, 364, 440);
  CheckBoxGrowlOnlyShowWhenSoundMuted =
      checkBox(t, "CheckBoxGrowlOnlyShowWhenSoundMuted", Txt_GrowlOnlyShowWhenSoundMuted, 56, 386, 420);
  CheckBoxGrowlForCountdowns = checkBox(t, "CheckBoxGrowlForCountdowns", Txt_GrowlForCountdowns, 56, 408, 214);
  CheckBoxStickyForCountdowns = checkBox(t, "CheckBoxStickyForCountdowns", Txt_Sticky, 282, 408, 194);
  CheckBoxGrowlForStopwatches = checkBox(t, "CheckBoxGrowlForStopwatches", Txt_GrowlForStopwatches, 56, 430, 214);
  CheckBoxStickyForStopwatches = checkBox(t, "CheckBoxStickyForStopwatches", Txt_Sticky, 282, 430, 194);
  CheckBoxBounceIcon = checkBox(t, "CheckBoxBounceIcon", Txt_BounceIcon, 36, 452, 440);
  Label7 = label(t, "Label7", Txt_AfterAlarm, 38, 479, 226, 24, 13, true);
  PopupMenuApresAlarme = popup(t, "PopupMenuApresAlarme", 34, 507, 362, 20, 13);
  PushButtonTest = pushButton(t, "PushButtonTest", Txt_Test, 538, 564, 76, 20, 13);
}

void WindowPrefs::CreateStopwatch() {
  const int t = TabStopwatch;
  using namespace Localizations;
  LabelPriceHour = label(t, "LabelPriceHour", Txt_PriceHour, 37, 56, 101, 24, 13, true);
  ListBoxPresets = new RatesList(page(t));
  ListBoxPresets->setFont(pixelFont(11));
  place(ListBoxPresets, t, 36, 85, 206, 168);
  Label20 = label(t, "Label20", Txt_SetHourlyRate, 254, 92, 360, 161, 11);
  Label20->setWordWrap(true);
  Label20->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Two small square buttons: add a rate, remove the selected ones.
  auto square = [this, t](const char *name, const QString &glyph, const QString &accessible, int left) {
    auto *b = new QToolButton(page(t));
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(pixelFont(13));
    b->setText(glyph);
    // The glyph alone tells a screen reader little, so the button is named after its action.
    b->setAccessibleName(accessible);
    place(b, t, left, 265, 24, 24);
    return b;
  };
  BevelButtonAdd = square("BevelButtonAdd", QStringLiteral("+"), Localizations::Txt_AddLine(), 36);
  BevelButtonDel = square("BevelButtonDel", QStringLiteral("\u2212"), Localizations::Txt_DeleteLine(), 61);
  CheckBoxDoNotShowStopwatchesListName =
      checkBox(t, "CheckBoxDoNotShowStopwatchesListName", Txt_DoNotShowStopwatchesListName, 36, 301, 451);
  LabelStopwatchesLocation =
      label(t, "LabelStopwatchesLocation", Txt_StopwatchesLocation, 37, 333, 523, 24, 13, true);
  PushButtonSet = pushButton(t, "PushButtonSet", Txt_Set, 479, 358, 135, 20, 13);
  EditFieldStopwathesLocation = new QPlainTextEdit(page(t));
  EditFieldStopwathesLocation->setObjectName(QStringLiteral("EditFieldStopwathesLocation"));
  EditFieldStopwathesLocation->setReadOnly(true);
  EditFieldStopwathesLocation->setFont(pixelFont(11));
  EditFieldStopwathesLocation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EditFieldStopwathesLocation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A path may hold no blank at which to wrap, and both scroll bars are off, so lines may break at
  // any character to keep a long path in view. The field is read-only, yet it is also the source
  // from which PushButtonOk_Action() takes the folder.
  EditFieldStopwathesLocation->setWordWrapMode(QTextOption::WrapAnywhere);
  place(EditFieldStopwathesLocation, t, 36, 359, 431, 51);
  PushButtonRestore = pushButton(t, "PushButtonRestore", Txt_Restore, 479, 390, 135, 20, 13);
}

void WindowPrefs::CreateSpeech() {
  const int t = TabSpeech;
  using namespace Localizations;
  // The caption is joined from two translated texts at each call, so both parts follow a change of
  // language. lines() removes a break at the end of the second one.
  Label15 = label(
      t, "Label15", [] { return Txt_Speech() + lines(Txt_2Dots()); }, 38, 55, 122, 24, 13, true);
  CheckBoxTranslate = checkBox(t, "CheckBoxTranslate", Txt_Translate, 36, 82, 267);
  CheckBoxSpeakDelay = checkBox(t, "CheckBoxSpeakDelay", Txt_SpeakDelay, 36, 104, 267);
  CheckBoxSpeakRemainingTime = checkBox(t, "CheckBoxSpeakRemainingTime", Txt_SpeakRemainingTime, 36, 126, 267);
  PopupMenuSpeakRemainingTimeInterval = popup(t, "PopupMenuSpeakRemainingTimeInterval", 400, 127, 168, 20, 12);
  CheckBoxReduceSpeakInterval = checkBox(t, "CheckBoxReduceSpeakInterval", Txt_ReduceSpeackInterval, 56, 148, 424);
  CheckBoxSpeakElapsedTime = checkBox(t, "CheckBoxSpeakElapsedTime", Txt_SpeakElapsedTime, 36, 170, 267);
  PopupMenuSpeakElapsedTimeInterval = popup(t, "PopupMenuSpeakElapsedTimeInterval", 400, 171, 168, 20, 12);
  CheckBoxSpeakControls = checkBox(t, "CheckBoxSpeakControls", Txt_SpeakControls, 36, 192, 267);
  LabelVoicesLink = label(
      t, "LabelVoicesLink", [] { return QString::fromLatin1(kVoicesUrl); }, 379, 548, 235, 18, 11);
  PushButtonOpenSpeechPrefPane = pushButton(t, "PushButtonOpenSpeechPrefPane", Txt_Speech, 36, 565, 98, 20, 13);
  LabelSoundsLink = label(
      t, "LabelSoundsLink", [] { return QString::fromLatin1(kSoundsUrl); }, 379, 567, 235, 18, 11);
  // These labels hold plain text, so nothing about them behaves like a link by itself: underline,
  // colour and pointer are set by hand, and the focus policy is what lets Tab reach them, as a
  // QLabel normally takes no focus.
  for (QLabel *link : {LabelVoicesLink, LabelSoundsLink}) {
    link->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont f = link->font();
    f.setUnderline(true);
    link->setFont(f);
    QPalette pal = link->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link->setPalette(pal);
    link->setCursor(Qt::PointingHandCursor);
    link->setFocusPolicy(Qt::TabFocus);
  }
}

// Six rows, 44 pixels apart, with the label 18 pixels above its button: row 0 has them at 110 and
// 128, row 5 at 330 and 348. Event_Open() goes through the same six indexes.
void WindowPrefs::CreateHotKeys() {
  const int t = TabHotKeys;
  using namespace Localizations;
  Label19 = label(t, "Label19", Txt_HotKeys, 38, 55, 122, 24, 13, true);
  CheckBoxUseHotKeysForTocsinet =
      checkBox(t, "CheckBoxUseHotKeysForTocsinet", Txt_UseHotKeysForTocsinet, 36, 82, 448);
  for (int i = 0; i < 6; ++i) {
    // The label reads as the hot key's action followed by a colon.
    hkst_[size_t(i)] = label(
        t, "HKst", [i] { return WindowHotKeys::actionName(i) + lines(Txt_2Dots()).trimmed(); }, 36, 110 + 44 * i,
        i == 0 ? 448 : 362, 16, 12);
    // The labels all share one object name, and so do the buttons, so the row number travels with
    // the control as a property.
    hkst_[size_t(i)]->setProperty("index", i);
    QPushButton *b = pushButton(t, "BevelButtonHK", Txt_NotAssigned, 36, 128 + 44 * i, 578, 22, 13);
    b->setProperty("index", i);
    bevelButtonHK_[size_t(i)] = b;
    nameHotKeyButton(i);
  }
}

// Reads the caption the button has at this moment, so it must be called again after the caption
// changes. Event_Open() does so once it has set the shortcut texts.
void WindowPrefs::nameHotKeyButton(int i) {
  // The caption is the shortcut; a screen reader reads the action it belongs to with it.
  BevelButtonHK(i)->setAccessibleName(Localizations::captioned(WindowHotKeys::actionName(i), BevelButtonHK(i)->text()));
}

void WindowPrefs::CreateRemote() {
  const int t = TabRemote;
  using namespace Localizations;
  LabelAppRem = label(t, "LabelAppRem", Txt_Remote, 37, 56, 210, 24, 13, true);
  PushButtonRemoteListen = pushButton(t, "PushButtonRemoteListen", Txt_RemoteListen, 37, 82, 100, 20, 13);
  CheckBoxRemoteExclusiveMode = checkBox(t, "CheckBoxRemoteExclusiveMode", Txt_RemoteExclusiveMode, 149, 83, 352);
  LabelRemoteButton = label(t, "LabelRemoteButton", nullptr, 37, 109, 100, 20, 11);
  LabelRemoteButton->setAlignment(Qt::AlignCenter);
  QPalette pal = LabelRemoteButton->palette();
  pal.setColor(QPalette::WindowText, QColor(102, 102, 102));
  LabelRemoteButton->setPalette(pal);
  CheckBoxRemoteStartListeningAtLaunch =
      checkBox(t, "CheckBoxRemoteStartListeningAtLaunch", Txt_RemoteStartListeningAtLaunch, 149, 109, 351);
  Canvas1 = new QWidget(page(t));
  Canvas1->setObjectName(QStringLiteral("Canvas1"));
  place(Canvas1, t, 142, 149, 111, 250);
  Label22 = label(t, "Label22", Txt_RemoteControls, 259, 214, 351, 128, 11);
  Label22->setWordWrap(true);
  Label22->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void WindowPrefs::CreateOthers() {
  const int t = TabOthers;
  using namespace Localizations;
  LabelFullScreenDestination1 = label(t, "LabelFullScreenDestination1", Txt_Others, 38, 55, 336, 24, 13, true);
  CheckBoxQuitAppWhenClose = checkBox(t, "CheckBoxQuitAppWhenClose", Txt_QuitAppWhenClose, 36, 82, 451);
  CheckBoxDoNotConfirmOnQuit = checkBox(t, "CheckBoxDoNotConfirmOnQuit", Txt_DoNotConfirmQuit, 36, 104, 348);
  CheckBoxDynamicDockIcon = checkBox(t, "CheckBoxDynamicDockIcon", MenuOptions_DynamicDockIcon, 36, 126, 348);
  CheckBoxShowRemainingTimeBarDockIcon =
      checkBox(t, "CheckBoxShowRemainingTimeBarDockIcon", Txt_ShowRemainingTimeBar, 56, 148, 328);
  CheckBoxShowStatusItem = checkBox(t, "CheckBoxShowStatusItem", Txt_ShowStatusItem, 36, 170, 451);
  CheckBoxNoSleep = checkBox(t, "CheckBoxNoSleep", Txt_NoSleep, 36, 192, 348);
  CheckBoxShowHelpTags = checkBox(t, "CheckBoxShowHelpTags", Txt_ShowHelpTags, 36, 214, 348);
  Label21 = label(t, "Label21", Txt_InputMode, 38, 240, 210, 24, 13, true);
  CheckBoxInputMode = checkBox(t, "CheckBoxInputMode", Txt_NeverEnterSeconds, 36, 267, 448);
  LabelFullScreenDestination =
      label(t, "LabelFullScreenDestination", Txt_FullScreenDestination, 38, 293, 336, 24, 13, true);
  PopupMenuEcrans = popup(t, "PopupMenuEcrans", 36, 321, 206, 20, 13);
  CheckBoxAutoFullScreen = checkBox(t, "CheckBoxAutoFullScreen", Txt_AutoFullScreen, 36, 352, 451);
  CheckBoxAutoQuitFullScreen = checkBox(t, "CheckBoxAutoQuitFullScreen", Txt_AutoQuitFullScreen, 36, 374, 451);
  LabelFullScreenDestination2 = label(t, "LabelFullScreenDestination2", Txt_Updates, 37, 518, 336, 24, 13, true);
  CheckBoxVerificationAuto = checkBox(t, "CheckBoxVerificationAuto", Txt_UpdateAutoCheck, 36, 545, 313);
  PushButtonCheckUpdateNow = pushButton(t, "PushButtonCheckUpdateNow", Txt_UpdateCheckNow, 488, 565, 126, 20, 11);
  LabelMaj = label(t, "LabelMaj", Txt_UpdateLastCheck, 38, 566, 297, 18, 11);
}

// Runs once while the form is built and again on a change of language. It asks the stored
// functions for their texts anew and does not resize anything, so LayOutCaptions() has to follow
// it.
void WindowPrefs::retranslate() {
  setWindowTitle(Localizations::Txt_Preferences());
  for (const auto &[widget, text] : std::as_const(captions_)) {
    const QString caption = lines(text());
    if (auto *l = qobject_cast<QLabel *>(widget))
      l->setText(caption);
    else if (auto *b = qobject_cast<QAbstractButton *>(widget))
      b->setText(caption);
  }
  // The tabs take the names of the list text, in order.
  const QStringList tabs = Localizations::Txt_PrefsTabs().split(u',');
  // Stops at the shorter of the two counts: surplus names are ignored, and a page without a name
  // in the list keeps its present one.
  for (int i = 0; i < tabs.size() && i < TabPanel1->count(); ++i)
    TabPanel1->setTabText(i, tabs[i]);
  if (auto *rates = ListBoxPresets)
    rates->setHorizontalHeaderLabels({Localizations::Txt_Description(), Localizations::Txt_Cost()});
  // Controls without a caption of their own are named after the heading or box they belong to, for
  // screen readers.
  using namespace Localizations;
  const std::pair<QWidget *, QString> names[] = {
      {PopupMenuSkin, Txt_Color()},
      {SliderTransparency, Txt_Transparency()},
      {SliderVolumeTicTac, Txt_VolumeTickTock()},
      {PopupMenuAlarmeSonore, Txt_SoundAlarm()},
      {SliderVolumeAlarme, Txt_VolumeAlarm()},
      {EditFieldRepeatDelay, Txt_Repeat()},
      {PopupMenuRepeatUnit, Txt_Repeat()},
      {PopupMenuAlarmeVisuelle, Txt_VisualAlarm()},
      {PopupMenuApresAlarme, Txt_AfterAlarm()},
      {ListBoxPresets, Txt_PriceHour()},
      {EditFieldStopwathesLocation, Txt_StopwatchesLocation()},
      {PopupMenuSpeakRemainingTimeInterval, Txt_SpeakRemainingTime()},
      {PopupMenuSpeakElapsedTimeInterval, Txt_SpeakElapsedTime()},
      {PopupMenuEcrans, Txt_FullScreenDestination()},
      {LabelRemoteButton, Txt_Remote()},
  };
  // Headings often end in a colon, sometimes with a blank before it, which a spoken name doesn't
  // need. "Volume :" loses the colon, then the blank, and becomes "Volume"; the loop also handles
  // several colons in a row.
  for (const auto &[widget, name] : names) {
    QString n = lines(name).trimmed();
    while (n.endsWith(u':'))
      n = n.chopped(1).trimmed();
    if (auto *popup = qobject_cast<QComboBox *>(widget))
      ListWindow::captionForScreenReaders(popup, n);
    else
      widget->setAccessibleName(n);
  }
}

// A control as wide as its caption needs, never narrower than its place in the form.
void WindowPrefs::fitWidth(QWidget *control, int minimum) {
  // For a form width of 90, a caption that needs 120 gives 120 and one that needs 60 leaves 90.
  // The height stays as the placing step set it.
  control->resize(qMax(minimum, control->sizeHint().width()), control->height());
}

// Can be run any number of times: it starts from the rectangles in formPlaces_, not from the
// present geometry, so nothing creeps. The order is fixed: first the places, then the widths, then
// the controls whose position depends on the width of a neighbour.
void WindowPrefs::LayOutCaptions() {
  // Every control goes to its place in the form. The pages lie inside the tab panel: their origin is
  // where the panel shows its current page.
  TabPanel1->setGeometry(20, 14, 610, 584);
  // The seven tab names share the panel's width at the form's text size in every language.
  TabPanel1->tabBar()->setFont(pixelFont(13));
  // Qt holds back the resize event of a widget that is not shown yet, and QTabWidget arranges its
  // inner stack when that event arrives. Sending it by hand makes the stack's position correct
  // already in the constructor, where the window is still hidden.
  QResizeEvent resize(TabPanel1->size(), QSize());
  QCoreApplication::sendEvent(TabPanel1, &resize);
  // The window position of a page's top left corner. If the stack lies at (2, 30) in the panel,
  // the origin is (22, 44), and a control recorded at (36, 82) goes to (14, 38) on its page.
  // Controls lying directly on the window are not shifted.
  QPoint origin(20, 14);
  if (auto *stack = TabPanel1->findChild<QStackedWidget *>())
    origin += stack->geometry().topLeft();
  for (const auto &[control, r] : std::as_const(formPlaces_)) {
    const bool onPage = control->parentWidget() != this;
    QRect g = onPage ? r.translated(-origin) : r;
    // Controls whose style needs more height than the form's keep their middle where the form has it.
    int height = g.height();
    if (qobject_cast<QComboBox *>(control) || qobject_cast<QPushButton *>(control) ||
        qobject_cast<QLineEdit *>(control) || qobject_cast<QCheckBox *>(control)) {
      const int needed = control->sizeHint().height();
      if (needed > height) {
        // Half of the extra height goes above the form's place and the rest below. A pop-up
        // recorded as 20 high that needs 26 moves up by 3, so it still lines up with a label
        // beside it.
        g.moveTop(g.top() - (needed - height) / 2);
        height = needed;
      }
    }
    g.setHeight(height);
    control->setGeometry(g);
  }
  auto rightOf = [](QWidget *w) { return w->x() + w->width(); };
  // Captions that need more room than the form gives get it.
  for (const auto &[control, r] : std::as_const(formPlaces_)) {
    // Labels that wrap are left out: their text flows within the form's width, and widening them
    // would push them over their neighbours. Pop-ups, fields and sliders are not widened here
    // either.
    auto *l = qobject_cast<QLabel *>(control);
    if ((l && !l->wordWrap()) || qobject_cast<QCheckBox *>(control) || qobject_cast<QPushButton *>(control))
      fitWidth(control, r.width());
  }
  // Sets all six shortcut buttons back to one width after the step above, which may have widened
  // one with a long caption.
  for (QPushButton *b : bevelButtonHK_)
    b->resize(578, b->height());
  // The rates' add and remove buttons: squares side by side.
  const int square = qMax(24, qMax(BevelButtonAdd->sizeHint().width(), BevelButtonDel->sizeHint().width()));
  BevelButtonAdd->resize(square, square);
  // With a square of 24 this gives back the form's own left edge: 36 + 24 + 1 = 61. Larger squares
  // push the second button along and keep the gap of one pixel.
  BevelButtonDel->setGeometry(rightOf(BevelButtonAdd) + 1, BevelButtonAdd->y(), square, square);
  // The rows whose neighbours follow their captions: the repeat field and its unit, the two speech
  // intervals, the tick-tock slider and the transparency percentage.
  CheckBoxRepeat->resize(CheckBoxRepeat->sizeHint().width() + 4, CheckBoxRepeat->height());
  // The box has its final width by now, which is what the field's position follows; the unit
  // pop-up is then set from the field. Moving them in another order would use an outdated edge.
  EditFieldRepeatDelay->move(rightOf(CheckBoxRepeat), EditFieldRepeatDelay->y());
  PopupMenuRepeatUnit->move(rightOf(EditFieldRepeatDelay) + 8, PopupMenuRepeatUnit->y());
  for (auto [box, interval] : {std::pair{CheckBoxSpeakRemainingTime, PopupMenuSpeakRemainingTimeInterval},
                               std::pair{CheckBoxSpeakElapsedTime, PopupMenuSpeakElapsedTimeInterval}}) {
    box->resize(box->sizeHint().width() + 4, box->height());
    // At least where the form has the pop-up, so the two pop-ups line up.
    interval->move(qMax(interval->x(), rightOf(box) + 8), interval->y());
  }
  LabelVolumeTickTock->resize(LabelVolumeTickTock->sizeHint().width() + 8, LabelVolumeTickTock->height());
  SliderVolumeTicTac->move(rightOf(LabelVolumeTickTock), SliderVolumeTicTac->y());
  LabelTransparency->resize(LabelTransparency->sizeHint().width() + 16, LabelTransparency->height());
  LabelTransparencyPc->move(rightOf(LabelTransparency), LabelTransparencyPc->y());
  // The volume label ends where the alarm's volume slider begins.
  Label16->resize(Label16->sizeHint().width(), Label16->height());
  // The right edge stays 8 pixels short of the slider while the label grows to the left. This has
  // to be settled before the room for the alarm pop-ups is worked out below, since that room ends
  // at this label.
  Label16->move(SliderVolumeAlarme->x() - 8 - Label16->width(), Label16->y());
  // The alarm pop-ups are as wide as their longest row, within the room left of the volume label.
  const int room = Label16->x() - 8 - PopupMenuAlarmeSonore->x();
  // The inner qMax keeps the upper limit from falling below 243 when the volume label is long.
  // With the label at 323 and the pop-up at 34, the room is 323 - 8 - 34 = 281: a pop-up that
  // wants 300 gets 281, one that wants 200 gets 243.
  for (QComboBox *c : {PopupMenuAlarmeSonore, PopupMenuAlarmeVisuelle})
    c->resize(qBound(243, c->sizeHint().width(), qMax(243, room)), c->height());
  PopupMenuApresAlarme->resize(qMax(362, PopupMenuApresAlarme->sizeHint().width()), PopupMenuApresAlarme->height());
  // The sticky boxes stand right of the longer of the two "For" boxes.
  // The "For" boxes are as wide as their captions, so the sticky boxes stay clear of the note beside.
  for (QCheckBox *c : {CheckBoxGrowlForCountdowns, CheckBoxGrowlForStopwatches})
    c->resize(c->sizeHint().width() + 4, c->height());
  // Both sticky boxes take one left edge, so they stay in a column. With the form's 282 and a
  // "For" box at 56 that is 230 wide, the edge becomes 56 + 230 + 12 = 298; with shorter captions
  // it stays at 282.
  const int stickyLeft =
      qMax(282 - origin.x(), qMax(rightOf(CheckBoxGrowlForCountdowns), rightOf(CheckBoxGrowlForStopwatches)) + 12);
  for (QCheckBox *c : {CheckBoxStickyForCountdowns, CheckBoxStickyForStopwatches})
    c->setGeometry(stickyLeft, c->y(), c->sizeHint().width() + 4, c->height());
  // Two buttons of the Stopwatch tab, one above the other, share the wider width; so do the button
  // and the pop-up of the Remote tab's first row with the check boxes beside them.
  // The Set… button's top is the path field's; Restore follows below it.
  const int setWidth = qMax(PushButtonSet->width(), PushButtonRestore->width());
  // 614 is the right edge of the page's content in window coordinates, hence the origin taken off.
  // The buttons keep that edge and grow to the left when a translation needs more width.
  PushButtonSet->setGeometry(614 - origin.x() - setWidth, EditFieldStopwathesLocation->y(), setWidth,
                             PushButtonSet->height());
  // Placed from the button above rather than from the form, because the style may have made that
  // button higher than the 20 pixels the form allows.
  PushButtonRestore->setGeometry(PushButtonSet->x(), PushButtonSet->y() + PushButtonSet->height() + 6, setWidth,
                                 PushButtonRestore->height());
  // Must come before the label is cut to the button's width below, so a wide label counts here
  // too. A Listen button 130 wide at 37 ends at 167, which moves the boxes from 149 to 179.
  const int remoteRight = qMax(rightOf(PushButtonRemoteListen), rightOf(LabelRemoteButton)) + 12;
  for (QCheckBox *c : {CheckBoxRemoteExclusiveMode, CheckBoxRemoteStartListeningAtLaunch})
    c->move(qMax(149 - origin.x(), remoteRight), c->y());
  LabelRemoteButton->resize(PushButtonRemoteListen->width(), LabelRemoteButton->height());
  // Buttons at the right edge of their page keep that edge.
  for (QPushButton *b : {PushButtonTest, PushButtonCheckUpdateNow})
    b->move(614 - origin.x() - b->width(), b->y());
  // Keeps the right edge at 630, which is the form's 540 + 90 and also the tab panel's 20 + 610.
  // No origin is taken off, since this button lies on the window itself.
  PushButtonOk->move(630 - PushButtonOk->width(), PushButtonOk->y());
}

// ---- Popups, loading and closing

void WindowPrefs::FillPopups() {
  using namespace Localizations;
  // Comes first because the alarm pop-ups below are copied from the main window's menus.
  MainWindowCommands::MakeMainWindow();
  // The skin rows, one per name of the list text.
  quietly(PopupMenuSkin, [this] {
    // The row number is what gets stored as Globals.Skin, limited to 0 to 2, so the names in the
    // translated list must keep the same order in every language.
    PopupMenuSkin->clear();
    PopupMenuSkin->addItems(Txt_Colors().split(u','));
  });
  // The alarm sounds and the visual alarms copy their submenus, separators in place.
  auto copyMenu = [](QComboBox *c, const std::function<QAction *(int)> &item, int count) {
    // The rows must match the menu's items one to one, because the row number is stored as the
    // alarm's number and the menu is looked up by the same number. That is why separators and
    // items that are not found take up a row instead of being skipped.
    quietly(c, [&] {
      c->clear();
      for (int i = 0; i < count; ++i) {
        QAction *a = item(i);
        const QString text = Menu::plainText(a);
        if (!a || a->isSeparator() || text == QLatin1String("-")) {
          c->addItem(QString());
          c->insertSeparator(i); // a separator takes the row's place
          c->removeItem(i + 1);
        } else {
          c->addItem(text);
        }
      }
    });
  };
  copyMenu(
      PopupMenuAlarmeSonore, [](int i) { return UpperLayers::menus().find(QStringLiteral("Options_SoundAlarmItem"), i); },
      Menu::instance().count(QStringLiteral("Options_SoundAlarmItem")));
  copyMenu(
      PopupMenuAlarmeVisuelle, [](int i) { return UpperLayers::menus().find(QStringLiteral("Options_VisualAlarmItem"), i); },
      Menu::instance().count(QStringLiteral("Options_VisualAlarmItem")));
  // The row number is the stored unit: 0 for seconds, 1 for minutes.
  quietly(PopupMenuRepeatUnit, [this] { PopupMenuRepeatUnit->addItems({Txt_Seconds(), Txt_Minutes()}); });
  quietly(PopupMenuApresAlarme, [this] {
    // The separator holds row 1, so the choices have the rows 0 and 2 to 6. Globals.EndDisplayMode
    // is the row plus one, which gives the values 1 and 3 to 7 and leaves 2 unused; adding or
    // moving a row changes what stored settings mean.
    PopupMenuApresAlarme->addItems({Txt_Stop_1(), QString(), Txt_Stop_2(), Txt_Stop_3(), Txt_Stop_4(), Txt_Stop_5(),
                                    Txt_Stop_6()});
    PopupMenuApresAlarme->removeItem(1);
    PopupMenuApresAlarme->insertSeparator(1);
  });
  // Six rows shared by both interval pop-ups, matching the limit of 0 to 5 that
  // PushButtonOk_Action() puts on the stored indexes.
  const QStringList intervals = {Txt_SpeakRemainingTimeEvery01min(), Txt_SpeakRemainingTimeEvery05min(),
                                 Txt_SpeakRemainingTimeEvery10min(), Txt_SpeakRemainingTimeEvery15min(),
                                 Txt_SpeakRemainingTimeEvery30min(), Txt_SpeakRemainingTimeEvery60min()};
  for (QComboBox *c : {PopupMenuSpeakRemainingTimeInterval, PopupMenuSpeakElapsedTimeInterval})
    quietly(c, [&] { c->addItems(intervals); });
  // One row per screen; a stored screen that is gone gives the first.
  quietly(PopupMenuEcrans, [this] {
    // At least one row is made even if Qt reports no screen, so the pop-up is never empty and row
    // 0 can be selected. The names count from 0, as the stored screen number does.
    const int screens = int(qMax<qsizetype>(1, QGuiApplication::screens().size()));
    for (int i = 0; i < screens; ++i)
      PopupMenuEcrans->addItem(Txt_Screen() + QLatin1Char(' ') + QString::number(i));
  });
}

void WindowPrefs::TabPanel1_Open() {
  // The keyboard focus goes to the shown tab's first control when the window shows (FocusShownTab):
  // the hourly-rate list on the Stopwatch tab.
  TabPanel1->setCurrentIndex(qBound(0, Globals.PrefsTabPanelValue, TabPanel1->count() - 1));
}

void WindowPrefs::SetUpKeyboard() {
  // Ctrl+PageDown and Ctrl+Tab show the next tab, Ctrl+PageUp and Ctrl+Shift+Tab the previous one,
  // round from the last to the first, wherever the focus is in the window (a slider or a list would
  // take Ctrl+PageDown for itself, and OK lies outside the tab panel).
  auto switchTabs = [this](int step, const QList<QKeySequence> &keys) {
    auto *action = new QAction(this);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, step] {
      const int count = TabPanel1->count();
      // Adding the count keeps the sum from going negative, as % would then give a negative index.
      // With seven tabs, one step back from tab 0 gives (0 - 1 + 7) % 7 = 6, and one step on from
      // tab 6 gives 14 % 7 = 0, since 6 + 1 + 7 is 14.
      TabPanel1->setCurrentIndex((TabPanel1->currentIndex() + step + count) % count);
    });
    // An action's shortcut works only once the action belongs to a widget; being the window's
    // child object is not enough.
    addAction(action);
  };
  switchTabs(1, {QKeySequence(Qt::CTRL | Qt::Key_PageDown), QKeySequence(Qt::CTRL | Qt::Key_Tab)});
  // With Shift held, Qt reports the Tab key as Key_Backtab, so the shortcut has to name that key.
  switchTabs(-1, {QKeySequence(Qt::CTRL | Qt::Key_PageUp), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)});
  // The alarm sounds' last row shows the sounds folder: arrows open the pop-up rather than run it.
  ListWindow::opensOnArrowKeys(PopupMenuAlarmeSonore);
  // Tab follows the screen: the stopwatch folder's path lies left of its Set… and Restore buttons.
  setTabOrder(CheckBoxDoNotShowStopwatchesListName, EditFieldStopwathesLocation);
  // Each call puts its second control right behind its first, so the calls must run in screen
  // order for the chain from box to path, Set and Restore to hold.
  setTabOrder(EditFieldStopwathesLocation, PushButtonSet);
  setTabOrder(PushButtonSet, PushButtonRestore);
}

void WindowPrefs::FocusShownTab() {
  // The first control of the shown tab in the Tab order; the tab bar when the tab has none on. Its
  // focus frame shows at once, as after a Tab (the window is mostly opened from the keyboard).
  setAttribute(Qt::WA_KeyboardFocusChange);
  QWidget *shown = TabPanel1->currentWidget();
  // The focus chain is a ring, so coming back to the window itself ends the search. isVisibleTo()
  // leaves out controls that were hidden on purpose, such as the speak-controls box, whatever the
  // state of the window around them.
  for (QWidget *w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
    if (shown->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(shown)) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  TabPanel1->tabBar()->setFocus(Qt::TabFocusReason);
}

// Called by OK before the settings are saved, and by Event_Close() for any way of closing. The
// last tab is therefore remembered in Globals even when the window is cancelled.
void WindowPrefs::TabPanel1_Close() { Globals.PrefsTabPanelValue = TabPanel1->currentIndex(); }

// An invalid date, as when no check has been recorded, leaves the caption alone with nothing after
// it.
QString WindowPrefs::LastCheckText(const QDateTime &date) {
  QString text = Localizations::Txt_UpdateLastCheck();
  if (date.isValid())
    text += QLocale().toString(date.date(), QLocale::ShortFormat) + QStringLiteral(" - ") +
            QLocale().toString(date.time(), QLocale::ShortFormat);
  return text;
}

// Copies the settings into the controls. Boxes, pop-ups and sliders are set with their signals
// blocked, so handlers don't take the loading for the user's input; whatever depends on a box is
// therefore enabled or disabled explicitly here. It runs from the constructor, before the window
// is shown.
void WindowPrefs::Event_Open() {
  QWidget *main = MainWindowCommands::MakeMainWindow();
  // The main window stays under this one while it is up.
  if (Globals.WindowTocsinetNormal)
    Globals.WindowTocsinetNormal->add(main);
  else
    platform::WindowGroup(platform::WindowGroup::Normal).add(main);
  // The tray item's menu cannot open while the window is up.
  if (Globals.ShowStatusItem && vxStatusItem::Exists())
    vxStatusItem::SetEnabled(false);
  Globals.PrefsOpen = true;

  auto set = [](QAbstractButton *b, bool on) { quietly(b, [&] { b->setChecked(on); }); };
  // A stored index outside the pop-up's rows is moved to the nearest end. The pop-up must have at
  // least one row, otherwise the upper limit would be -1 and lie below the lower one.
  auto index = [](QComboBox *c, int i) { quietly(c, [&] { c->setCurrentIndex(qBound(0, i, c->count() - 1)); }); };
  auto value = [](QSlider *s, int v) { quietly(s, [&] { s->setValue(v); }); };

  // Alarms
  set(CheckBoxBringTocsinetToTheForeground, Globals.BringTocsinetToTheForeground);
  set(CheckBoxAutoHide, Globals.AutoHide);
  // Keeps the number within the field's two digits: 0 shows as 1, 250 as 99.
  EditFieldRepeatDelay->setText(QString::number(qBound(1, Globals.RepeatDelay, 99)));
  EditFieldStopwathesLocation->setPlainText(Globals.StopwatchesDataLocation);
  set(CheckBoxBeeps, isChecked(menuItem("Options_Beeps")));
  set(CheckBoxLoop, isChecked(menuItem("Options_Loop")));
  set(CheckBoxRepeat, isChecked(menuItem("Options_Repeat")));
  EditFieldRepeatDelay->setEnabled(CheckBoxRepeat->isChecked());
  PopupMenuRepeatUnit->setEnabled(CheckBoxRepeat->isChecked());
  // The interval is ready to be typed over; a disabled field shows no selection.
  if (EditFieldRepeatDelay->isEnabled())
    EditFieldRepeatDelay->selectAll();
  set(CheckBoxiTunesVolumeControl, Globals.iTunesVolumeControl);
  set(CheckBoxSfx, isChecked(menuItem("Options_TickTock")));
  LabelVolumeTickTock->setEnabled(CheckBoxSfx->isChecked());
  SliderVolumeTicTac->setEnabled(CheckBoxSfx->isChecked());
  // The tick-tock plays while the window is up, so the user hears its volume.
  if (CheckBoxSfx->isChecked() && !MainWindowCommands::Counting())
    if (auto ticTac = Catalogue::TicTac()) {
      // Plays on until PushButtonOk_Action() or Event_Close() stops it. Both check Counting() as
      // this does, so a tick-tock that belongs to a running count is neither started nor ended by
      // the preview.
      ticTac->setVolume(Globals.VolumeTicTac);
      ticTac->PlayLooping();
    }
  set(CheckBoxInputMode, Globals.NeverEnterSeconds);
  set(CheckBoxFlashScreen, Globals.FlashScreen);
  set(CheckBoxGrowlNotifications, Globals.GrowlNotifications);
  set(CheckBoxGrowlOnlyShowWhenSoundMuted, Globals.GrowlOnlyShowWhenSoundMuted);
  set(CheckBoxGrowlForCountdowns, Globals.GrowlForCountdowns);
  set(CheckBoxGrowlForStopwatches, Globals.GrowlForStopwatches);
  set(CheckBoxStickyForCountdowns, Globals.StickyForCountdowns);
  set(CheckBoxStickyForStopwatches, Globals.StickyForStopwatches);
  set(CheckBoxBounceIcon, Globals.BounceIcon);
  ApplyGrowlRule();
  index(PopupMenuAlarmeSonore, Globals.SoundAlarmID);
  index(PopupMenuAlarmeVisuelle, Globals.VisualAlarmID);
  index(PopupMenuRepeatUnit, Globals.RepeatUnit);
  // The reverse of the sum made on OK: mode 1 selects row 0 and mode 3 row 2, past the separator
  // in row 1.
  index(PopupMenuApresAlarme, Globals.EndDisplayMode - 1);
  value(SliderVolumeAlarme, Globals.VolumeAlarme);
  value(SliderVolumeTicTac, Globals.VolumeTicTac);
  set(CheckBoxAutoSetSoundVolume, Globals.AutoSetSoundVolume);

  // Others
  set(CheckBoxDynamicDockIcon, isChecked(menuItem("Options_DynamicDockIcon")));
  set(CheckBoxShowRemainingTimeBarDockIcon, Globals.ShowRemainingTimeBarDockIcon);
  CheckBoxShowRemainingTimeBarDockIcon->setEnabled(CheckBoxDynamicDockIcon->isChecked());
  set(CheckBoxQuitAppWhenClose, Globals.QuitAppWhenClose);
  set(CheckBoxDoNotConfirmOnQuit, Globals.DoNotConfirmOnQuit);
  set(CheckBoxDoNotShowStopwatchesListName, Globals.DoNotShowStopwatchesListName);

  // Appearance
  set(CheckBoxWindowFloat, Globals.TocsinetFloat);
  CheckBoxFloatOnlyIfRunning->setEnabled(Globals.TocsinetFloat);
  set(CheckBoxFloatOnlyIfRunning, Globals.FloatOnlyIfRunning);
  value(SliderTransparency, qBound(0, Globals.TocsinetTransparency, 90));
  // Takes the value from the slider, not from Globals, so the text agrees with the limited
  // position: a stored 95 shows as 90.
  LabelTransparencyPc->setText(Percent(SliderTransparency->value()));
  index(PopupMenuSkin, Globals.Skin);
  set(CheckBoxShowLoudspeakerIcon, Globals.ShowLoudspeakerIcon);
  set(CheckBoxShowSequencesIcon, Globals.ShowSequencesIcon);
  set(CheckBoxShowStopwatchesListName, Globals.ShowStopwatchesListName);
  CheckBoxShowStopwatchesListCost->setEnabled(Globals.ShowStopwatchesListName);
  set(CheckBoxShowStopwatchesListCost, Globals.ShowStopwatchesListCost);
  set(CheckBoxShowStatusItem, Globals.ShowStatusItem);
  set(CheckBoxShowBigCounter, Globals.ShowBigCounter);
  set(CheckBoxShowRemainingTimeBar, isChecked(menuItem("Options_ShowRemainingTimeBar")));
  set(CheckBoxGUISoundEffects, Globals.GUISoundEffects);
  set(CheckBoxShowDateTime, Globals.ShowDateTime);
  set(CheckBoxAutoFullScreen, Globals.AutoFullScreen);
  set(CheckBoxAutoQuitFullScreen, Globals.AutoQuitFullScreen);
  // A screen number that is too high is turned into 0 here, because index() alone would choose the
  // last screen. With two screens, a stored 2 selects screen 0, not screen 1.
  index(PopupMenuEcrans, Globals.FullScreenDestination < PopupMenuEcrans->count() ? Globals.FullScreenDestination : 0);

  // Remote and updates
  PushButtonRemoteListen->setText(Globals.RemoteListening ? Localizations::Txt_Stop()
                                                          : Localizations::Txt_RemoteListen());
  set(CheckBoxRemoteExclusiveMode, Globals.RemoteExclusiveMode);
  set(CheckBoxRemoteStartListeningAtLaunch, Globals.RemoteStartListeningAtLaunch);
  LabelRemoteButton->clear();
  set(CheckBoxVerificationAuto, Globals.AutoUpdate);
  LabelMaj->setText(LastCheckText(Globals.DateCheckUpdate));

  // Speech
  set(CheckBoxTranslate, Globals.Translate);
  set(CheckBoxSpeakDelay, Globals.SpeakDelay);
  set(CheckBoxSpeakRemainingTime, Globals.SpeakRemainingTime);
  set(CheckBoxReduceSpeakInterval, Globals.ReduceSpeakInterval);
  index(PopupMenuSpeakRemainingTimeInterval, Globals.SpeakRemainingTimeInterval);
  PopupMenuSpeakRemainingTimeInterval->setEnabled(Globals.SpeakRemainingTime);
  CheckBoxReduceSpeakInterval->setEnabled(Globals.SpeakRemainingTime);
  set(CheckBoxSpeakElapsedTime, Globals.SpeakElapsedTime);
  index(PopupMenuSpeakElapsedTimeInterval, Globals.SpeakElapsedTimeInterval);
  PopupMenuSpeakElapsedTimeInterval->setEnabled(Globals.SpeakElapsedTime);
  set(CheckBoxSpeakControls, Globals.SpeakControls);
  // The box is hidden but still loaded and read back, so pressing OK keeps the stored setting as
  // it was.
  CheckBoxSpeakControls->setVisible(false);
  set(CheckBoxNoSleep, Globals.NoSleep);
  set(CheckBoxShowHelpTags, Globals.ShowHelpTags);

  // Hot keys: the box, the rows enabled with it, and the shortcut captions.
  set(CheckBoxUseHotKeysForTocsinet, Globals.UseHotKeysForTocsinet);
  for (int i = 0; i < 6; ++i) {
    HKst(i)->setEnabled(Globals.UseHotKeysForTocsinet);
    BevelButtonHK(i)->setEnabled(Globals.UseHotKeysForTocsinet);
    // The text is set before the accessible name, which is built from it.
    BevelButtonHK(i)->setText(HotKeys::ShortcutText(i));
    nameHotKeyButton(i);
  }

  // Hourly rates
  ListBoxPresets->load(Globals.HourlyRatesDescriptions, Globals.HourlyRatesPrices);

  WinInit = true;
}

void WindowPrefs::PushButtonOk_Action() {
  // A click cannot reach a disabled button, but a direct call of this method can, so the state is
  // checked here too.
  if (!PushButtonOk->isEnabled())
    return;
  MainWindowCommands::MakeMainWindow();
  // Every field is kept within its domain.
  Globals.SoundAlarmID = qMax(0, PopupMenuAlarmeSonore->currentIndex());
  // Row 0 is kept as it is. Row 1 and rows beyond the number of alarm sounds cannot be stored and
  // become 2; with a count of 10, row 11 is stored as 2.
  if (Globals.SoundAlarmID == 1 || Globals.SoundAlarmID > MainWindowCommands::AlarmSoundCount())
    Globals.SoundAlarmID = 2;
  const int visual = PopupMenuAlarmeVisuelle->currentIndex();
  // Rows 2 to 4 are stored as they are. Anything else, including row 1 and the -1 of a pop-up
  // without a selection, becomes 0.
  Globals.VisualAlarmID = visual >= 2 && visual <= 4 ? visual : 0;
  Globals.BringTocsinetToTheForeground = CheckBoxBringTocsinetToTheForeground->isChecked();
  Globals.AutoHide = CheckBoxAutoHide->isChecked();
  // An empty or zero interval repeats every unit rather than never.
  Globals.RepeatDelay = qBound(1, EditFieldRepeatDelay->text().left(2).toInt(), 99);
  Globals.RepeatUnit = qBound(0, PopupMenuRepeatUnit->currentIndex(), 1);
  // These switches live in the menu items rather than in Globals, which is also where Event_Open()
  // reads them. QAction::setChecked() emits toggled but not triggered, so handlers tied to a click
  // on the item don't run.
  setChecked(menuItem("Options_Beeps"), CheckBoxBeeps->isChecked());
  setChecked(menuItem("Options_Loop"), CheckBoxLoop->isChecked());
  // Loop wins when both boxes are ticked, so the two menu switches are never left on together.
  setChecked(menuItem("Options_Repeat"), CheckBoxRepeat->isChecked() && !CheckBoxLoop->isChecked());
  Globals.iTunesVolumeControl = CheckBoxiTunesVolumeControl->isChecked();
  Globals.VolumeAlarme = qBound(0, SliderVolumeAlarme->value(), 100);
  Globals.VolumeTicTac = qBound(0, SliderVolumeTicTac->value(), 100);
  Globals.AutoSetSoundVolume = CheckBoxAutoSetSoundVolume->isChecked();
  // Empty when no alarm sound is loaded. Otherwise the new volume applies to the present sound at
  // once.
  if (Globals.SoundAlarm)
    Globals.SoundAlarm->setVolume(Globals.VolumeAlarme);
  if (auto ticTac = Catalogue::TicTac()) {
    ticTac->setVolume(Globals.VolumeTicTac);
    // The preview of the tick-tock ends; a running count keeps its tick-tock.
    if (!MainWindowCommands::Counting())
      ticTac->Stop();
  }
  Globals.FlashScreen = CheckBoxFlashScreen->isChecked();
  Globals.GrowlNotifications = CheckBoxGrowlNotifications->isChecked();
  Globals.GrowlOnlyShowWhenSoundMuted = CheckBoxGrowlOnlyShowWhenSoundMuted->isChecked();
  Globals.GrowlForCountdowns = CheckBoxGrowlForCountdowns->isChecked();
  Globals.GrowlForStopwatches = CheckBoxGrowlForStopwatches->isChecked();
  Globals.StickyForCountdowns = CheckBoxStickyForCountdowns->isChecked();
  Globals.StickyForStopwatches = CheckBoxStickyForStopwatches->isChecked();
  setChecked(menuItem("Options_GrowlNotifications"), Globals.GrowlNotifications);
  Globals.BounceIcon = CheckBoxBounceIcon->isChecked();
  setChecked(menuItem("Options_DynamicDockIcon"), CheckBoxDynamicDockIcon->isChecked());
  Globals.QuitAppWhenClose = CheckBoxQuitAppWhenClose->isChecked();
  Globals.DoNotConfirmOnQuit = CheckBoxDoNotConfirmOnQuit->isChecked();
  Globals.DoNotShowStopwatchesListName = CheckBoxDoNotShowStopwatchesListName->isChecked();
  // Descriptions, prices and names are built in one pass over the rows, so entry n belongs to the
  // same rate in all three.
  ListBoxPresets->store(Globals.HourlyRatesDescriptions, Globals.HourlyRatesPrices, Globals.HRD);
  QString folder = EditFieldStopwathesLocation->toPlainText();
  // The folder is stored with a slash at its end: "/home/data" becomes "/home/data/", and one that
  // has it already is unchanged. An empty field keeps the former folder instead of clearing it.
  if (!folder.isEmpty() && !folder.endsWith(u'/'))
    folder += u'/';
  if (!folder.isEmpty())
    Globals.StopwatchesDataLocation = folder;
  MainWindowCommands::FollowStopwatchesFolder();
  const int after = PopupMenuApresAlarme->currentIndex() + 1;
  // The separator's row gives 2 and a missing selection gives 0; both fall back to mode 1.
  Globals.EndDisplayMode = after >= 3 && after <= 7 ? after : 1;
  Globals.TocsinetFloat = CheckBoxWindowFloat->isChecked();
  setChecked(menuItem("Window_Float"), Globals.TocsinetFloat);
  Globals.FloatOnlyIfRunning = CheckBoxFloatOnlyIfRunning->isChecked();
  Globals.Skin = qBound(0, PopupMenuSkin->currentIndex(), 2);
  Globals.TocsinetTransparency = qBound(0, SliderTransparency->value(), 90);
  Globals.ShowLoudspeakerIcon = CheckBoxShowLoudspeakerIcon->isChecked();
  Globals.ShowSequencesIcon = CheckBoxShowSequencesIcon->isChecked();
  Globals.ShowStopwatchesListName = CheckBoxShowStopwatchesListName->isChecked();
  Globals.ShowStopwatchesListCost = CheckBoxShowStopwatchesListCost->isChecked();
  Globals.ShowStatusItem = CheckBoxShowStatusItem->isChecked();
  Globals.ShowBigCounter = CheckBoxShowBigCounter->isChecked();
  Globals.GUISoundEffects = CheckBoxGUISoundEffects->isChecked();
  Globals.ShowDateTime = CheckBoxShowDateTime->isChecked();
  Globals.AutoUpdate = CheckBoxVerificationAuto->isChecked();
  Globals.FullScreenDestination = qMax(0, PopupMenuEcrans->currentIndex());
  Globals.AutoFullScreen = CheckBoxAutoFullScreen->isChecked();
  Globals.AutoQuitFullScreen = CheckBoxAutoQuitFullScreen->isChecked();
  Globals.UseHotKeysForTocsinet = CheckBoxUseHotKeysForTocsinet->isChecked();
  Globals.NeverEnterSeconds = CheckBoxInputMode->isChecked();
  Globals.Translate = CheckBoxTranslate->isChecked();
  Globals.SpeakDelay = CheckBoxSpeakDelay->isChecked();
  Globals.SpeakRemainingTime = CheckBoxSpeakRemainingTime->isChecked();
  Globals.ReduceSpeakInterval = CheckBoxReduceSpeakInterval->isChecked();
  Globals.SpeakRemainingTimeInterval = qBound(0, PopupMenuSpeakRemainingTimeInterval->currentIndex(), 5);
  Globals.SpeakElapsedTime = CheckBoxSpeakElapsedTime->isChecked();
  Globals.SpeakElapsedTimeInterval = qBound(0, PopupMenuSpeakElapsedTimeInterval->currentIndex(), 5);
  Globals.SpeakControls = CheckBoxSpeakControls->isChecked();
  Globals.NoSleep = CheckBoxNoSleep->isChecked();
  Globals.RemoteExclusiveMode = CheckBoxRemoteExclusiveMode->isChecked();
  Globals.RemoteStartListeningAtLaunch = CheckBoxRemoteStartListeningAtLaunch->isChecked();
  Globals.ShowHelpTags = CheckBoxShowHelpTags->isChecked(); // the help-tag switch reads it at each tag
  // The tab shown now is the one the next opening shows, and the file has it.
  TabPanel1_Close();
  // Must be set before accept(), which leads through done() to Event_Close(). That method reads
  // the flag to decide whether it still has to stop the tick-tock preview.
  stored_ = true;
  // Comes after the last change to Globals and the menu switches, so the file gets the complete
  // set.
  MainWindowCommands::SavePrefs();
  accept();
}

// Undoes what Event_Open() did to the rest of the program, after OK as well as after a cancel.
// done() calls it, and does so once.
void WindowPrefs::Event_Close() {
  if (Globals.ShowStatusItem && vxStatusItem::Exists())
    vxStatusItem::SetEnabled(true);
  TabPanel1_Close();
  Globals.PrefsOpen = false;
  Globals.DialogBoxOpen = false;
  // While the program is shutting down the main window may be gone already. The flags above are
  // still reset, but the steps that follow are left out.
  if (!UpperLayers::mainWindow())
    return;
  // A tick-tock preview that nothing stored ends with the window.
  if (!stored_ && !MainWindowCommands::Counting())
    if (auto ticTac = Catalogue::TicTac())
      ticTac->Stop();
  // Called last, when PrefsOpen and DialogBoxOpen are already false, so the code it runs sees the
  // window as closed.
  MainWindowCommands::PreferencesClosed();
}

void WindowPrefs::Event_EnableMenuItems() { vxMethodes::MenuBarEnabler(false); }

void WindowPrefs::showEvent(QShowEvent *event) {
  // Repeats the constructor's layout, because a style may settle its fonts and size hints only
  // when the window is about to show.
  LayOutCaptions();
  QDialog::showEvent(event);
  // A spontaneous show comes from the window system, for example when a minimised window returns.
  // The focus then stays where the user left it.
  if (!event->spontaneous())
    FocusShownTab();
}

void WindowPrefs::changeEvent(QEvent *event) {
  // The event can arrive before the form is complete. OK is the last control that CreateControls()
  // makes, so once it exists the others do too and can be given new captions and places.
  if (event->type() == QEvent::LanguageChange && PushButtonOk) {
    retranslate();
    LayOutCaptions();
  }
  QDialog::changeEvent(event);
}

void WindowPrefs::closeEvent(QCloseEvent *event) { QDialog::closeEvent(event); }

void WindowPrefs::done(int result) {
  // OK, Esc and the title bar's close button all end here: accept() and reject() call done(), and
  // QDialog's close event calls reject() for a visible window. The flag keeps the closing steps
  // from running twice if done() is called again.
  if (!closed_) {
    closed_ = true;
    Event_Close();
  }
  QDialog::done(result);
}
