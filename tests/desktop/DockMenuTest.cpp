// The taskbar entry: its menu (the quicklist) and its commands, the attention request and the
// announcements a dock receives.
#include "DesktopFixture.h"
#include "desktop/DockTileMenu.h"
#include "foundations/Localizations.h"
#include "mainwindow/CarbonDeclares.h"
#include "platform/LauncherEntry.h"
#include "support/Eventually.h"
#include "support/FakeTrayHost.h"

#include <QDBusPendingCall>
#include <QWindow>

using namespace desktop_test;

namespace {

// Drives the taskbar menu and the dock announcements against a real main window. A test builds the
// menu through the exporter, picks an item by id, lets the event loop run and then reads the
// window's state and the beep count. The later half does the same over the session bus, from a
// second connection. The menu object and the attention request are shared by the whole process, so
// the fixture clears both before the window goes away.
class DockMenu : public DesktopFixture {
protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    // Fetched after the base set-up, so the main window and the presets are there before a test
    // builds a menu.
    menu = &DockTileMenu::instance();
  }
  void TearDown() override {
    // A test may end with the request still pending, as the last one here does, and it would leak
    // into the next. The base tear-down comes last because the menu acts on the window.
    CarbonDeclares::NotifyStop();
    DockTileMenu::destroyInstance();
    DesktopFixture::TearDown();
  }
  // Opens the menu as the dock does and picks an item.
  void choose(int id) {
    // The menu has to be built first: a command that arrives before that is ignored.
    menu->exporter().layout();
    ASSERT_TRUE(menu->exporter().activate(id)) << id;
    // activate() only says that the item was accepted; the command itself takes effect when events
    // are handled.
    QCoreApplication::processEvents();
  }
  // Ids come out in menu order, so the comparison checks the order too. Submenus are not descended
  // into.
  static QList<int> enabledIds(const QList<platform::DBusMenuItem> &items) {
    QList<int> out;
    for (const auto &item : items)
      if (!item.separator && item.enabled)
        out.append(item.id);
    return out;
  }
  DockTileMenu *menu = nullptr;
};

TEST_F(DockMenu, ItemsAndEnablingFollowTheRunState) {
  using D = DockTileMenu;
  // Each row puts the window into a state and lists the ids then enabled. A stopwatch leaves just
  // Stop and Pause; a countdown, paused or not, takes away only StartStopwatch.
  const struct {
    const char *name;
    std::function<void()> state;
    QList<int> enabled;
    bool pauseChecked;
  } cases[] = {
      {"idle", [] {}, {D::SetTime, D::PresetTime, D::StartStopwatch, D::Stop, D::Pause}, false},
      {"stopwatch", [this] { startStopwatch(); }, {D::Stop, D::Pause}, false},
      {"countdown", [this] { startCountdown(60); }, {D::SetTime, D::PresetTime, D::Stop, D::Pause}, false},
      {"paused countdown",
       [this] { startCountdown(60), w->mPause(true); },
       {D::SetTime, D::PresetTime, D::Stop, D::Pause},
       true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one window, so each starts from a stop.
    w->mStop(QString());
    c.state();
    const QList<platform::DBusMenuItem> items = menu->ApplicationGetDockTileMenu();
    // Five commands and a separator at index 4, which puts Pause at index 5.
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0].label, Localizations::MenuEdit_SetTime());
    EXPECT_TRUE(items[4].separator);
    EXPECT_EQ(enabledIds(items), c.enabled);
    EXPECT_EQ(items[5].checked, c.pauseChecked);
  }
}

TEST_F(DockMenu, PresetSubmenuListsTheLengthThePresetsAndEdit) {
  // The first entry shows the current length, so zero seconds reads 00:00:00.
  w->mDelai = 0;
  setPresets({});
  QList<platform::DBusMenuItem> presets = menu->ApplicationGetDockTileMenu()[1].children;
  // With no presets four entries remain, the length first and Edit last. One preset makes five and
  // lands at index 2.
  ASSERT_EQ(presets.size(), 4);
  EXPECT_EQ(presets[0].label, "00:00:00");
  EXPECT_EQ(presets[3].label, Localizations::Txt_Edit());
  setPresets({QStringLiteral("00:25:00\tTea")});
  presets = menu->ApplicationGetDockTileMenu()[1].children;
  ASSERT_EQ(presets.size(), 5);
  // The tab between time and comment in the preset line is shown as two spaces.
  EXPECT_EQ(presets[2].label, "00:25:00  Tea");
  EXPECT_EQ(presets[2].id, int(DockTileMenu::kFirstPreset));
}

TEST_F(DockMenu, CommandsActOnTheMainWindow) {
  setPresets({QStringLiteral("00:25:00\tTea")});
  // The preset's 25 minutes become 25 * 60 = 1500 seconds, and the text after the tab becomes the
  // countdown's comment.
  choose(DockTileMenu::kFirstPreset);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Delai, 1500);
  EXPECT_EQ(w->CountDownComment, "Tea");
  choose(DockTileMenu::Pause);
  EXPECT_TRUE(Globals.Paused);
  choose(DockTileMenu::Stop);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  choose(DockTileMenu::StartStopwatch);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  // A refused command beeps, so zero means that each choice was accepted.
  EXPECT_EQ(beeps.count, 0);
}

TEST_F(DockMenu, AStaleMenuChecksTheStateAgain) {
  // Opened while idle; a countdown starts before the choice arrives.
  menu->exporter().layout();
  // The menu built above still has StartStopwatch enabled, so activate() returns true. The refusal
  // comes later, when the command looks at the window's state, and is heard as a beep.
  startCountdown(60);
  ASSERT_TRUE(menu->exporter().activate(DockTileMenu::StartStopwatch));
  QCoreApplication::processEvents();
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(beeps.count, 1);
  // Opened idle with a preset; a stopwatch starts; the preset is refused.
  w->mStop(QString());
  menu->exporter().layout();
  startStopwatch();
  ASSERT_TRUE(menu->exporter().activate(DockTileMenu::kFirstPreset));
  QCoreApplication::processEvents();
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  // The count runs on through the test: one beep for the stopwatch, one for the preset.
  EXPECT_EQ(beeps.count, 2);
}

TEST_F(DockMenu, NoCommandBeforeAMenuWasBuiltAndNoneForUnknownOrDisabledItems) {
  // Sent past the exporter, with no layout() before it.
  menu->ProcessCommand(DockTileMenu::StartStopwatch);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  startStopwatch();
  menu->exporter().layout();
  EXPECT_FALSE(menu->exporter().activate(DockTileMenu::SetTime)) << "disabled while a stopwatch runs";
  // No item has this id; the separator below has one but cannot be picked.
  EXPECT_FALSE(menu->exporter().activate(999));
  EXPECT_FALSE(menu->exporter().activate(DockTileMenu::Separator));
}

TEST_F(DockMenu, AttentionRequestIsAnnouncedOnceAndClearedByAStop) {
  FakeLauncherListener dock;
  // Starts from no pending request. Nothing is announced for this, as the exact list of values
  // further down shows.
  CarbonDeclares::NotifyStop();
  startCountdown(60);
  CarbonDeclares::NotifyStart(QString());
  // The repeated request must not reach the dock a second time.
  CarbonDeclares::NotifyStart(QString());
  EXPECT_TRUE(CarbonDeclares::AttentionPending());
  ASSERT_TRUE(dock.waitFor(QStringLiteral("urgent"), true, 5000));
  // Stopping, from wherever (tray, taskbar menu, hot key), withdraws it.
  choose(DockTileMenu::Stop);
  EXPECT_FALSE(CarbonDeclares::AttentionPending());
  ASSERT_TRUE(dock.waitFor(QStringLiteral("urgent"), false, 5000));
  // One true and one false: neither the first stop nor the doubled start left an entry.
  EXPECT_EQ(dock.values(QStringLiteral("urgent")), (QVariantList{true, false}));
  EXPECT_EQ(dock.appUri, "application://tocsinet.desktop");
  // A second stop asks nothing more of the desktop.
  CarbonDeclares::NotifyStop();
  QCoreApplication::processEvents();
  EXPECT_EQ(dock.values(QStringLiteral("urgent")).size(), 2);
}

TEST_F(DockMenu, ProgressFollowsTheTaskbarTilesBar) {
  FakeLauncherListener dock;
  Globals.ShowRemainingTimeBarDockIcon = true;
  EngineFixture::setItem("Options_DynamicDockIcon", true);
  startCountdown(600);
  // After 150.5 of 600 seconds 449.5 remain, and 449.5 / 600 is about 0.749. The bar therefore
  // shows the share left, not the share elapsed.
  run(150.5);
  w->DrawIcone();
  ASSERT_TRUE(dock.waitFor(QStringLiteral("progress-visible"), true, 5000));
  EXPECT_NEAR(platform::LauncherEntry::instance().properties().value("progress").toDouble(), 0.75, 0.01);
  w->mStop(QString());
  // Drawn once more after the stop, which is when the dock is expected to hear that the bar is
  // gone.
  w->DrawIcone();
  ASSERT_TRUE(dock.waitFor(QStringLiteral("progress-visible"), false, 5000));
}

TEST_F(DockMenu, WindowShadowIsTakenAwayAndGivenBack) {
  QWidget window;
  // The window has no native handle yet, so the flag is read from the widget; after show() it is
  // read from the handle.
  CarbonDeclares::SetWindowShadow(&window, false);
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::NoDropShadowWindowHint));
  window.show();
  CarbonDeclares::SetWindowShadow(&window, true);
  EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::NoDropShadowWindowHint));
  // Changing a QWidget's window flags hides it, so a shown window has to be visible again
  // afterwards.
  EXPECT_TRUE(window.isVisible());
}

} // namespace

namespace {

// The taskbar menu as a dock reads it: over the bus, from a connection of its own.
class DockMenuOnTheBus : public DockMenu {
protected:
  void SetUp() override {
    DockMenu::SetUp();
    // A named connection is separate from the shared session bus one, so calls really travel over
    // the bus.
    dockBus = std::make_unique<QDBusConnection>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "dock-under-test"));
  }
  void TearDown() override {
    // A connection stays open while a QDBusConnection still refers to it, so this handle goes
    // before the disconnect.
    dockBus.reset();
    QDBusConnection::disconnectFromBus("dock-under-test");
    DockMenu::TearDown();
  }
  // Calls a method of the program's objects and waits for the answer, handling the program's events.
  QDBusMessage call(const QString &path, const QString &interface, const QString &method, const QVariantList &args) {
    QDBusMessage m =
        QDBusMessage::createMethodCall(QDBusConnection::sessionBus().baseService(), path, interface, method);
    m.setArguments(args);
    // Asynchronous, because the program answers on this same thread: a blocking call would keep it
    // from ever handling the request.
    QDBusPendingCall pending = dockBus->asyncCall(m, 5000);
    eventually([&] { return pending.isFinished(); });
    return pending.reply();
  }
  std::unique_ptr<QDBusConnection> dockBus;
};

TEST_F(DockMenuOnTheBus, LayoutIsReadAndAClickActs) {
  ASSERT_TRUE(menu->exporter().isExported());
  setPresets({QStringLiteral("00:25:00\tTea")});
  // Asks for the root item 0, to full depth (-1), with no filter on the properties.
  const QDBusMessage reply =
      call(DockTileMenu::objectPath(), "com.canonical.dbusmenu", "GetLayout", {0, -1, QStringList()});
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  ASSERT_EQ(reply.arguments().size(), 2);
  platform::DBusMenuLayout root;
  // Argument 0 is the layout's revision; the tree itself is argument 1 and still has to be
  // unpacked.
  reply.arguments().at(1).value<QDBusArgument>() >> root;
  ASSERT_EQ(root.children.size(), 6);
  EXPECT_EQ(root.children[1].properties.value("children-display").toString(), "submenu");
  const platform::DBusMenuLayout *tea = findByLabel(root, "00:25:00  Tea");
  ASSERT_NE(tea, nullptr);
  EXPECT_EQ(root.children[4].properties.value("type").toString(), "separator");
  EXPECT_EQ(root.children[5].properties.value("toggle-type").toString(), "checkmark");

  // The click uses the id found in the layout, as a dock would, not the constant known to the
  // program.
  const QDBusMessage clicked = call(DockTileMenu::objectPath(), "com.canonical.dbusmenu", "Event",
                                    {tea->id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
  ASSERT_EQ(clicked.type(), QDBusMessage::ReplyMessage) << clicked.errorMessage().toStdString();
  // The answer to the click may come before the command has run.
  EXPECT_TRUE(eventually([this] { return w->Etat == Tocsinet::CountdownRunning; }));
  EXPECT_EQ(w->Delai, 1500);
}

TEST_F(DockMenuOnTheBus, EveryPropertyQuestionIsAnswered) {
  // Builds the menu, so that there are items to ask about.
  call(DockTileMenu::objectPath(), "com.canonical.dbusmenu", "GetLayout", {0, -1, QStringList()});
  // A known property that an item does not set is answered with its default, such as -1 for the
  // toggle state of Stop. An unknown property or an unknown id is an error.
  const struct {
    int id;
    const char *name;
    QVariant value; // invalid: an error is the answer
  } cases[] = {
      {DockTileMenu::Stop, "label", Localizations::Txt_Stop()},
      {DockTileMenu::Separator, "type", QStringLiteral("separator")},
      {DockTileMenu::Separator, "label", QString()},
      {DockTileMenu::Stop, "toggle-state", -1},
      {DockTileMenu::Stop, "no-such-property", QVariant()},
      {999, "label", QVariant()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.name);
    const QDBusMessage reply =
        call(DockTileMenu::objectPath(), "com.canonical.dbusmenu", "GetProperty", {c.id, QString(c.name)});
    // A QVariant holding a string is valid even if the string is empty, so only a bare QVariant()
    // expects an error.
    if (c.value.isValid()) {
      ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
      EXPECT_EQ(reply.arguments().value(0).value<QDBusVariant>().variant(), c.value);
    } else {
      EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
      EXPECT_EQ(reply.errorName(), "org.freedesktop.DBus.Error.InvalidArgs");
    }
  }
}

TEST_F(DockMenuOnTheBus, ADockStartedLaterAsksTheEntryForWhatWasAnnounced) {
  // In the background: no activation of the window withdraws the request meanwhile.
  w->hide();
  // The condition never holds, so this simply handles events for 200 ms and lets the hiding
  // settle.
  eventually([] { return false; }, 200);
  CarbonDeclares::NotifyStart(QString());
  // Nobody listened when the request was made, so the entry must have kept it to answer now.
  const QDBusMessage reply =
      call(platform::LauncherEntry::objectPath(), "com.canonical.Unity.LauncherEntry", "Query", {});
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  EXPECT_EQ(reply.arguments().value(0).toString(), "application://tocsinet.desktop");
  const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().value(1));
  EXPECT_EQ(properties.value("urgent"), QVariant(true));
  // The path where the dock finds the menu is part of the same answer.
  EXPECT_EQ(properties.value("quicklist").toString(), DockTileMenu::objectPath());
}

} // namespace
