/*
 * Hands the lower layers the adapters, look-ups and steps through which they reach the menu bar,
 * the mirror windows, the tray and the quit. MenuBarLink and TrayLink keep no state: they
 * translate a call and pass it to Menu or vxStatusItem. install() runs in the constructor of App,
 * so what it stores is mostly functions that do their work later, when the main window, its set-up
 * or its quit calls them.
 */
#include "app/MainWindowLinks.h"

#include "app/App.h"
#include "app/Menu.h"
#include "desktop/DockTileMenu.h"
#include "desktop/HotKeys.h"
#include "desktop/Sleeping.h"
#include "desktop/vxAppleRemote.h"
#include "desktop/vxStatusItem.h"
#include "displays/WindowBlackScreen.h"
#include "displays/WindowFlashScreen.h"
#include "displays/WindowFullScreen.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "foundations/UpperLayers.h"
#include "mainwindow/CountViews.h"
#include "mainwindow/SequencesSheet.h"
#include "mainwindow/ServiceSteps.h"
#include "mainwindow/StopwatchSheet.h"
#include "preferences/WindowPrefs.h"
#include "presets/WindowSequences.h"
#include "stopwatches/WindowStopwatches.h"

#include <QKeySequence>

namespace MainWindowLinks {

namespace {

// The menu bar, built when first needed; a look-up through item() never builds it.
class MenuBarLink final : public UpperLayers::MenuBar {
  // The role's number is the index into the table, so the order here must follow the enumeration
  // in UpperLayers::MenuBar: 1 gives EditItem, 2 gives FolderItem. A role added there needs its
  // entry here, or the look-up reads past the end.
  static MenuItemInfo::Role roleOf(Role role) {
    const MenuItemInfo::Role roles[] = {MenuItemInfo::Command, MenuItemInfo::EditItem, MenuItemInfo::FolderItem};
    return roles[role];
  }

public:
  QAction *item(const QString &name) const override {
    Menu *menu = Menu::existing();
    return menu ? menu->item(name) : nullptr;
  }
  QMenuBar *newMenuBar(QWidget *window) override { return Menu::instance().newMenuBar(window); }
  QAction *find(const QString &name) override { return Menu::instance().item(name); }
  QAction *find(const QString &name, int index) override { return Menu::instance().item(name, index); }
  int count(const QString &arrayName) override { return Menu::instance().count(arrayName); }
  void clearFrom(const QString &arrayName, int from) override { Menu::instance().clearFrom(arrayName, from); }
  QAction *append(const QString &arrayName, const QString &text) override {
    return Menu::instance().append(arrayName, text);
  }
  // The caption comes as a getter, so its mnemonic is kept; the overload above takes a user's
  // text, in which "&" is escaped.
  QAction *append(const QString &arrayName, QString (*caption)(), Role role) override {
    return Menu::instance().append(arrayName, Menu::caption(caption), roleOf(role));
  }
  // The entries are translated one at a time when the menu makes the items, not during this call,
  // so whatever entryAt refers to must still exist then. An entry with a caption getter keeps its
  // role and mnemonic; one without is taken as a user's text and becomes a plain command.
  void fillLater(const QString &arrayName, int from, int count, std::function<Entry(int)> entryAt) override {
    Menu::instance().fillLater(arrayName, from, count, [entryAt = std::move(entryAt)](int i) {
      const Entry e = entryAt(i);
      return e.caption ? Menu::entry(Menu::caption(e.caption), roleOf(e.role)) : Menu::entry(e.text);
    });
  }
  QKeySequence translateShortcut(const QString &stored) const override { return Menu::translateShortcut(stored); }
  bool setShortcut(QAction *action, const QKeySequence &keys) override {
    return Menu::instance().setShortcut(action, keys);
  }
  void bind(QWidget *window, const QString &name, std::function<bool(int index)> handler) override {
    Menu::instance().bind(window, name, std::move(handler));
  }
  void setEnablingEvent(QWidget *window, std::function<void()> event) override {
    Menu::instance().setEnablingEvent(window, std::move(event));
  }
};

class TrayLink final : public CountViews::Tray {
public:
  void Init() override {
    // Without a tray on the desktop the item waits for one; the program runs on either way.
    if (!vxStatusItem::InitStatusItem())
      return;
    vxStatusItem::CreateMenu();
    vxStatusItem::AddMenu();
    vxStatusItem::AddSubMenuPresets();
    vxStatusItem::AddSubMenuDisplay();
  }
  bool Exists() const override { return vxStatusItem::Exists(); }
  bool Available() const override { return vxStatusItem::Available(); }
  void DisplayIcon(int state) override { vxStatusItem::DisplayIcon(state); }
  void DisplayCounter(const QString &text, int state, bool onlyIfRunning) override {
    vxStatusItem::DisplayCounter(text, state, onlyIfRunning);
  }
  void DisplayBar(int state, bool onlyIfRunning) override { vxStatusItem::DisplayBar(state, onlyIfRunning); }
  void DisplayRegle(int state, bool onlyIfRunning) override { vxStatusItem::DisplayRegle(state, onlyIfRunning); }
  void SetItemEnabled(int index, bool enabled) override { vxStatusItem::SetItemEnabled(index, enabled); }
  void SetItemState(int index, int state) override { vxStatusItem::SetItemState(index, state); }
  void ShowPresetsLength() override { vxStatusItem::ShowPresetsLength(); }
  void AddSubMenuPresets() override { vxStatusItem::AddSubMenuPresets(); }
};

} // namespace

void install() {
  // A second run would connect the event lambdas again, and one flash request would then show two
  // flashes.
  static bool installed = false;
  if (installed)
    return;
  installed = true;

  // Static, as is the tray below: both are handed over as bare pointers and are used long after
  // install() has returned.
  static MenuBarLink menuBar;
  UpperLayers::setMenuBar(&menuBar);

  static TrayLink tray;
  CountViews::Links links;
  // The flag chooses between the instance and a mere look-up, whose null answer means that there
  // is no such window to update.
  links.fullScreen = [](bool open) -> CountViews::FullScreen * {
    return open ? &WindowFullScreen::instance() : WindowFullScreen::existing();
  };
  links.remainingTimeBar = [](bool make) -> CountViews::RemainingTimeBar * {
    return make ? &WindowRemainingTimeBar::instance() : WindowRemainingTimeBar::existing();
  };
  links.tray = &tray;
  // The record is moved away here, so a new link has to be set above this line.
  CountViews::setLinks(std::move(links));
  SequencesSheet::setReal(&WindowSequences::opener());
  StopwatchSheet::setReal(&WindowStopwatches::opener());

  CountViews::Events &events = CountViews::events();
  QObject::connect(&events, &CountViews::Events::flashScreen, [] { WindowFlashScreen::Show(); });
  QObject::connect(&events, &CountViews::Events::coverScreen, [] { WindowBlackScreen::Show(); });
  // The main window coming forward would otherwise stand above a cover that is already up.
  QObject::connect(&events, &CountViews::Events::broughtToFront, [] {
    if (WindowBlackScreen *cover = WindowBlackScreen::existing())
      cover->raise();
  });

  // The main window's set-up runs these in its own order, under these names.
  ServiceSteps::set(QStringLiteral("HotKeys"), [] {
    // The setting is read when the step runs, not when it is stored: install() itself runs while
    // App is being constructed.
    if (Globals.UseHotKeysForTocsinet)
      HotKeys::RegisterAll();
  });
  ServiceSteps::set(QStringLiteral("DockMenu"), [] { DockTileMenu::instance(); });
  // The shared pointer in Globals keeps the object alive after the step has ended.
  ServiceSteps::set(QStringLiteral("SleepNotifier"), [] { Globals.WakeNotifier = std::make_shared<Sleeping>(); });
  ServiceSteps::set(QStringLiteral("Remote"), [] {
    if (Globals.RemoteStartListeningAtLaunch)
      vxAppleRemote::StartListeningAtLaunch();
  });
  // The quit: an open preferences window closes first, keeping what it applied; once everything is
  // saved the event loop ends.
  ServiceSteps::set(QStringLiteral("ClosePreferences"), [] { WindowPrefs::closeIfOpen(); });
  // exitLoop() notes the request besides ending the loop, so a quit during a start-up dialog,
  // before App::run(), still ends the program.
  ServiceSteps::set(QStringLiteral("ExitLoop"), [] { App::exitLoop(0); });
}

} // namespace MainWindowLinks
