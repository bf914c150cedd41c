// The tray item and the taskbar entry of the real program, as a panel and a dock on the session bus
// see them: the item registers with the panel's watcher, its menu is read and clicked over the bus,
// the dock receives the quicklist and the urgent flag of an alarm that rings in the background.
#include "support/Eventually.h"
#include "support/FakeTrayHost.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

using namespace testing_support;

namespace {

QStringList labels(const platform::DBusMenuLayout &menu) {
  QStringList out;
  for (const auto &item : menu.children)
    out.append(item.properties.value("type").toString() == "separator" ? QStringLiteral("-")
                                                                       : item.properties.value("label").toString());
  return out;
}

} // namespace

TEST(Tray, MenuOverTheBusStartsPresetsAndStopEndsTheAttentionRequest) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  FakeStatusNotifierWatcher panel;
  ASSERT_TRUE(panel.registerOnBus());
  FakeLauncherListener dock;

  ProgramUnderTest program;
  // The alarm leaves the program where it is, behind another window.
  prepareReturningUser(program, {"BringTocsinetToTheForeground = False"});
  QFile presets(program.configHome() + "/Tocsinet/User Presets");
  ASSERT_TRUE(presets.open(QIODevice::WriteOnly));
  presets.write("00:25:00\tTea\n00:00:02\tShort\n");
  presets.close();
  ASSERT_TRUE(program.start());
  // The item registers with the panel (which answers while the test waits) and its menu has its
  // thirteen items.
  ASSERT_TRUE(panel.waitForItem()) << program.output().toStdString();
  // The panel answers the program's calls only while the test handles the bus.
  qulonglong window = 0;
  ASSERT_TRUE(eventually([&] { return (window = program.waitForWindow(300)) != 0; }, 15000))
      << program.output().toStdString();
  // The window shows before the rest of the opening; the program is fully open once it publishes its
  // scripting interface.
  ASSERT_TRUE(eventually(
      [] { return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.tocsinet.Tocsinet").value(); },
      15000));
  platform::DBusMenuLayout menu = panel.menuLayout();
  EXPECT_EQ(labels(menu), (QStringList{"Tocsinet", "Preferences…", "-", "Display", "-", "Set Delay/Alarm Time…",
                                       "Preset Time", "Start stopwatch", "Stop", "-", "Pause", "-", "Quit"}));
  // The dock is told where the taskbar menu is.
  EXPECT_TRUE(dock.waitFor("quicklist", "/org/tocsinet/Tocsinet/DockMenu", 5000));
  EXPECT_EQ(dock.appUri, "application://tocsinet.desktop");

  // A preset starts its countdown: the icon turns to the counting state.
  const QImage idle = panel.icon();
  const platform::DBusMenuLayout *tea = findByLabel(menu, "00:25:00  Tea");
  ASSERT_NE(tea, nullptr);
  ASSERT_TRUE(panel.click(tea->id));
  ASSERT_TRUE(eventually([&] { return panel.icon() != idle; }, 5000)) << "the countdown started";

  // The icon in each display mode, as the panel gets it.
  QDir().mkpath(TOCSINET_SCREENSHOT_DIR);
  const QStringList modes{"Icon only",
                          "The counter if running",
                          "The time bar if running",
                          "The ruler if running",
                          "The counter",
                          "The time bar",
                          "The ruler"};
  QList<QImage> icons;
  for (int mode = 0; mode < modes.size(); ++mode) {
    menu = panel.menuLayout();
    const platform::DBusMenuLayout *item = findByLabel(menu, modes[mode]);
    ASSERT_NE(item, nullptr) << modes[mode].toStdString();
    const QImage before = panel.icon();
    ASSERT_TRUE(panel.click(item->id));
    eventually([&] { return panel.icon() != before; }, 2000);
    icons.append(panel.icon());
    icons.last().save(QStringLiteral(TOCSINET_SCREENSHOT_DIR "/tray-mode-%1.png").arg(mode));
  }
  EXPECT_NE(icons[0], icons[4]) << "the counter box beside the icon";
  EXPECT_NE(icons[4], icons[5]);
  EXPECT_NE(icons[5], icons[6]);

  // Another window in front; the short preset rings in the background and the dock marks it urgent.
  QProcess other;
  other.start("xmessage", {"-title", "other-program", "-geometry", "+300+300", "another program"});
  ASSERT_TRUE(other.waitForStarted());
  const QString otherWindow =
      run("xdotool", {"search", "--sync", "--name", "^other-program$"}).trimmed().section('\n', 0, 0);
  run("xdotool", {"windowfocus", otherWindow});
  // The layout outlives the item found in it.
  const platform::DBusMenuLayout withShort = panel.menuLayout();
  const platform::DBusMenuLayout *shortOne = findByLabel(withShort, "00:00:02  Short");
  ASSERT_NE(shortOne, nullptr);
  ASSERT_TRUE(panel.click(shortOne->id));
  EXPECT_TRUE(dock.waitFor("urgent", true, 10000)) << program.output().toStdString();

  // Stop from the tray menu ends the request.
  const platform::DBusMenuLayout withStop = panel.menuLayout();
  const platform::DBusMenuLayout *stop = findByLabel(withStop, "Stop");
  ASSERT_NE(stop, nullptr);
  ASSERT_TRUE(panel.click(stop->id));
  EXPECT_TRUE(dock.waitFor("urgent", false, 5000));
  EXPECT_EQ(dock.values("urgent").last(), QVariant(false));

  other.kill();
  other.waitForFinished();
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}

TEST(Tray, ThePresetsSubmenuIsGivenWhenThePanelOpensItAndAgainOnceThePresetsChange) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  FakeStatusNotifierWatcher panel;
  ASSERT_TRUE(panel.registerOnBus());
  ProgramUnderTest program;
  prepareReturningUser(program);
  const QString file = program.configHome() + "/Tocsinet/User Presets";
  const auto writePresets = [&](const QByteArray &text) {
    QFile presets(file);
    ASSERT_TRUE(presets.open(QIODevice::WriteOnly | QIODevice::Truncate));
    presets.write(text);
  };
  writePresets("00:25:00\tTea & cake\n00:00:30\tegg_timer\n01:00:00\n");
  ASSERT_TRUE(program.start());
  ASSERT_TRUE(panel.waitForItem()) << program.output().toStdString();
  ASSERT_TRUE(eventually(
      [] { return QDBusConnection::sessionBus().interface()->isServiceRegistered("org.tocsinet.Tocsinet").value(); },
      15000));

  // Before the panel opens it, the submenu is announced with nothing in it.
  const platform::DBusMenuLayout closed = panel.closedMenuLayout();
  const platform::DBusMenuLayout *holder = findByLabel(closed, "Preset Time");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->properties.value("children-display").toString(), "submenu");
  EXPECT_TRUE(holder->children.isEmpty());

  // Opened: the length, the presets as the file has them, Edit…; a caption's "_" is no mnemonic.
  ASSERT_TRUE(panel.aboutToShow(holder->id)) << "the panel is told to read the submenu";
  platform::DBusMenuLayout menu = panel.closedMenuLayout();
  holder = findByLabel(menu, "Preset Time");
  ASSERT_NE(holder, nullptr);
  QStringList shown = labels(*holder);
  ASSERT_EQ(shown.size(), 7) << shown.join('|').toStdString();
  EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(shown[0]).hasMatch()) << shown[0].toStdString();
  EXPECT_EQ(shown.mid(1), (QStringList{"-", "00:25:00  Tea & cake", "00:00:30  egg__timer", "01:00:00  ", "-", "Edit…"}));
  EXPECT_FALSE(panel.aboutToShow(holder->id)) << "nothing changed since";

  // A preset clicked starts its countdown.
  ASSERT_TRUE(panel.click(holder->children[3].id));
  ASSERT_TRUE(eventually([] { return counterSeconds() == 29; }, 5000)) << counterSeconds();
  callScripting("Stop", {QString()});

  // The file changes; the next start reads it, and the panel gets the new list when it opens the
  // submenu again.
  QThread::msleep(20);
  writePresets("00:10:00\tNew one\n");
  ASSERT_EQ(callScripting("StartCountdown", {QStringLiteral("130")}).type(), QDBusMessage::ReplyMessage);
  ASSERT_TRUE(eventually([&] { return panel.aboutToShow(holder->id); }, 5000)) << "the list was replaced";
  menu = panel.closedMenuLayout();
  holder = findByLabel(menu, "Preset Time");
  ASSERT_NE(holder, nullptr);
  shown = labels(*holder);
  EXPECT_EQ(shown, (QStringList{"00:01:30", "-", "00:10:00  New one", "-", "Edit…"}));
  callScripting("Stop", {QString()});
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}

TEST(Tray, APanelStartedAfterTheProgramAndRestartedGetsTheItem) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest program;
  prepareReturningUser(program);
  ASSERT_TRUE(program.start());
  ASSERT_NE(program.waitForWindow(), 0u) << program.output().toStdString();
  QThread::msleep(2000); // the program is up, with no panel on the bus

  const QStringList expected{"Tocsinet", "Preferences…", "-", "Display", "-", "Set Delay/Alarm Time…",
                             "Preset Time", "Start stopwatch", "Stop", "-", "Pause", "-", "Quit"};
  for (int panelStart = 0; panelStart < 2; ++panelStart) {
    SCOPED_TRACE(panelStart == 0 ? "the panel starts late" : "the panel restarts");
    FakeStatusNotifierWatcher panel;
    ASSERT_TRUE(panel.registerOnBus());
    ASSERT_TRUE(panel.waitForItem(10000)) << program.output().toStdString();
    EXPECT_EQ(labels(panel.menuLayout()), expected);
    EXPECT_FALSE(panel.icon().isNull());
    // The menu acts: a stopwatch starts, and the icon shows it.
    const QImage idle = panel.icon();
    const platform::DBusMenuLayout menu = panel.menuLayout();
    const platform::DBusMenuLayout *start = findByLabel(menu, panelStart == 0 ? "Start stopwatch" : "Stop");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(panel.click(start->id));
    EXPECT_TRUE(eventually([&] { return panel.icon() != idle; }, 5000));
  } // the panel goes away with its watcher
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}

namespace {

// A call to the program's objects from the test's own connection, as a dock makes it.
QDBusMessage callProgram(const QString &path, const QString &interface, const QString &method,
                         const QVariantList &args) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  const QString owner = bus.interface()->serviceOwner(QStringLiteral("org.tocsinet.Tocsinet"));
  QDBusMessage m = QDBusMessage::createMethodCall(owner, path, interface, method);
  m.setArguments(args);
  return bus.call(m, QDBus::Block, 5000);
}

} // namespace

TEST(Tray, TheTaskbarMenuStartsNoRunWhileTheStopwatchListWindowIsOpen) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  platform::registerDBusMenuTypes();
  ProgramUnderTest program;
  prepareReturningUser(program, {"StopwatchesListName = Work"});
  ASSERT_TRUE(program.start());
  ASSERT_NE(program.waitForWindow(), 0u) << program.output().toStdString();
  QThread::msleep(700);
  const QString dockMenu = QStringLiteral("/org/tocsinet/Tocsinet/DockMenu");
  const QString control = QStringLiteral("org.tocsinet.Tocsinet.Control1");
  ASSERT_EQ(callProgram("/org/tocsinet/Tocsinet", control, "GetCounter", {}).type(), QDBusMessage::ReplyMessage);

  // The list window, opened with its keys in the focused main window.
  run("xdotool", {"key", "ctrl+shift+s"});
  ASSERT_NE(waitForDialog(program, 10000), 0u) << program.output().toStdString();
  QThread::msleep(400);
  // The dock opens the taskbar menu: Start stopwatch and Stop are shown disabled, Pause is not.
  const QDBusMessage layout = callProgram(dockMenu, "com.canonical.dbusmenu", "GetLayout", {0, -1, QStringList()});
  ASSERT_EQ(layout.type(), QDBusMessage::ReplyMessage) << layout.errorMessage().toStdString();
  platform::DBusMenuLayout root;
  layout.arguments().at(1).value<QDBusArgument>() >> root;
  const platform::DBusMenuLayout *start = findByLabel(root, "Start stopwatch");
  const platform::DBusMenuLayout *pause = findByLabel(root, "Pause");
  ASSERT_TRUE(start && pause);
  EXPECT_FALSE(start->properties.value("enabled").toBool());
  EXPECT_TRUE(pause->properties.value("enabled").toBool());
  // A click that arrives anyway starts nothing.
  callProgram(dockMenu, "com.canonical.dbusmenu", "Event",
              {start->id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
  QThread::msleep(2200);
  const QDBusMessage counter = callProgram("/org/tocsinet/Tocsinet", control, "GetCounter", {});
  EXPECT_EQ(counter.arguments().value(0).toString().toStdString(), "00:00:00") << "no stopwatch started";
  run("xdotool", {"key", "Escape"});
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}
