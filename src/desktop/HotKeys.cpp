#include "desktop/HotKeys.h"

#include "app/Menu.h"
#include "desktop/MenuCommands.h"
#include "desktop/WindowHotKeys.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/CarbonDeclares.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/FrontProgram.h"
#include "platform/HotKey.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "platform/WindowMapping.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace HotKeys {

namespace {

const quint32 kSignature = platform::fourCharCode("Vxtc");

// The windows the hot key hid, shown again when the program comes back. A window that waits for an
// answer (a sheet, a message, the preferences window) is only taken off the screen: hiding it would
// end it unanswered, without its close handler.
struct HiddenWindow {
  QPointer<QWidget> window;
  bool unmappedOnly = false;
};
QList<HiddenWindow> hiddenWindows;

void restoreHiddenWindows();

// Whichever way the main window comes back (the tray, the taskbar, an alarm, the hot key), the
// windows hidden with it come back too.
class MainWindowShown : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Show && !hiddenWindows.isEmpty())
      QTimer::singleShot(0, qApp, [] { restoreHiddenWindows(); });
    return false;
  }
};

void watchMainWindow() {
  static QPointer<QWidget> watched;
  static QPointer<MainWindowShown> filter;
  QWidget *main = UpperLayers::mainWindow();
  if (!main || watched == main)
    return;
  if (!filter)
    filter = new MainWindowShown(qApp);
  main->installEventFilter(filter);
  watched = main;
}

void installHandler() {
  static bool installed = false;
  if (!installed)
    platform::setHotKeyHandler(&HotKeyPressed);
  installed = true;
}

void click() {
  if (!Globals.GUISoundEffects)
    return;
  if (auto sound = Catalogue::Bouton())
    sound->Play();
}

bool programVisible() {
  const QWidget *main = UpperLayers::mainWindow();
  return main && main->isVisible();
}

// Hides every window of the program, as hiding a whole application does.
void hideProgram() {
  watchMainWindow();
  hiddenWindows.clear();
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->isWindow()) {
      const bool waits = w->windowModality() != Qt::NonModal;
      hiddenWindows.append({w, waits});
      if (waits)
        platform::unmapWindow(w);
      else
        w->hide();
    }
}

void restoreHiddenWindows() {
  const QList<HiddenWindow> windows = std::exchange(hiddenWindows, {});
  for (const HiddenWindow &hidden : windows) {
    if (!hidden.window)
      continue;
    if (hidden.unmappedOnly)
      platform::mapWindow(hidden.window);
    else
      hidden.window->show();
  }
  // The window that waits for an answer gets the keyboard back.
  if (QWidget *modal = QApplication::activeModalWidget()) {
    modal->raise();
    modal->activateWindow();
  }
}

// Shows what hiding the program took away, and the main window.
void showProgram() {
  restoreHiddenWindows();
  ApplicationShown();
}

void bringForward() {
  showProgram();
  if (QWidget *main = UpperLayers::mainWindow()) {
    main->raise();
    main->activateWindow();
    CarbonDeclares::SetWindowCollapsed(main, false);
  }
}

void stopSequence() {
  if (MainWindowCommands::RunState() == UpperLayers::StopwatchRunning && !Globals.DoNotShowStopwatchesListName) {
    // The stop opens the stopwatch window: the program comes forward first.
    showProgram();
    if (QWidget *main = UpperLayers::mainWindow()) {
      main->raise();
      main->activateWindow();
    }
  }
  vxMethodes::Pause(15, true);
  MainWindowCommands::Stop(QString());
}

void act(int id) {
  // While a modal window is up, the keys that start, stop or open a window are refused.
  const bool refusable = id == SetTime || id == StartCountdown || id == StartStopwatch || id == Stop;
  if (refusable && MenuCommands::CommandsRefused()) {
    platform::Beep();
    return;
  }
  switch (id) {
  case BringForward:
    click();
    if (platform::FrontProgram::ownInFront() && programVisible())
      hideProgram();
    else
      bringForward();
    break;
  case SetTime:
    if (MainWindowCommands::RunState() != UpperLayers::Idle) {
      platform::Beep();
      break;
    }
    click();
    bringForward();
    MenuCommands::OpenSetTime();
    break;
  case StartCountdown:
    click();
    if (MainWindowCommands::RunState() == UpperLayers::Idle) {
      MainWindowCommands::Start(false);
    } else {
      vxMethodes::Pause(15, true);
      MainWindowCommands::Stop(QString());
    }
    break;
  case StartStopwatch:
    click();
    if (MainWindowCommands::RunState() == UpperLayers::Idle)
      MainWindowCommands::Start(true);
    else
      stopSequence();
    break;
  case Stop:
    click();
    stopSequence();
    break;
  case Pause:
    if (MainWindowCommands::RunState() > UpperLayers::Idle) {
      click();
      MainWindowCommands::Pause(true);
    } else {
      platform::Beep();
    }
    break;
  default:
    break;
  }
}

} // namespace

void RegisterAll() {
  installHandler();
  // The old registrations go before new ones are made, so that a key moved between hot keys is
  // never refused by our own earlier grab.
  Globals.HK.clear();
  const int last = std::clamp(Globals.NbHK, 0, int(Globals.HotKeyCode.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    auto key = std::make_shared<platform::HotKey>();
    if (Globals.HotKeyCode[size_t(i)] >= 0)
      key->AddKey(Globals.HotKeyCode[size_t(i)], Globals.HotKeyModifiers[size_t(i)], kSignature, i);
    Globals.HK.append(key);
  }
}

void RemoveAll() {
  for (const auto &key : std::as_const(Globals.HK))
    if (key)
      key->RemoveKey();
}

QString ShortcutText(int hotKey) {
  if (hotKey < 0 || hotKey >= int(Globals.HotKeyCode.size()) || Globals.HotKeyCode[size_t(hotKey)] < 0)
    return Localizations::Txt_NotAssigned();
  return vxMethodes::ModifierKeysText(Globals.HotKeyModifiers[size_t(hotKey)]) +
         vxMethodes::KeyCodeText(Globals.HotKeyCode[size_t(hotKey)]);
}

void HotKeyPressed(int id) {
  // A registered key typed while the sheet is open reaches us as a hot key: it is the sheet's key.
  if (Globals.WindowHotKeysOpen) {
    if (id >= 0 && id < int(Globals.HotKeyCode.size()))
      KeyboardRawKeyDown(Globals.HotKeyCode[size_t(id)], Globals.HotKeyModifiers[size_t(id)]);
    return;
  }
  try {
    act(id);
  } catch (...) {
    platform::DebugLog(QStringLiteral("Exception in vxCarbonApplicationEventsMBS HotKeyPressed"));
  }
}

bool KeyboardRawKeyDown(int macCode, int macModifiers) {
  if (!Globals.WindowHotKeysOpen)
    return false;
  WindowHotKeys *sheet = WindowHotKeys::existing();
  // A key that another hot key has stays with it: the sheet says so and keeps what it showed.
  if (sheet && sheet->refuses(macCode, macModifiers))
    return true;
  const size_t id = size_t(std::clamp(Globals.HKId, 0, int(Globals.HotKeyCode.size()) - 1));
  Globals.HotKeyCode[id] = macCode;
  Globals.HotKeyModifiers[id] = macModifiers;
  if (sheet)
    sheet->setShortcutText(vxMethodes::ModifierKeysText(macModifiers) + vxMethodes::KeyCodeText(macCode));
  return true;
}

void ShowProgram() { showProgram(); }

void ApplicationShown() {
  if (Globals.WantQuit)
    return;
  if (QWidget *main = UpperLayers::mainWindow()) {
    main->show();
    if (QAction *item = Menu::Window_Tocsinet())
      item->setChecked(true);
  }
}

} // namespace HotKeys
