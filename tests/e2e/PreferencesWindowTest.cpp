// The preferences window of the real program: Ctrl+, opens it on the tab last shown, the alarm test
// notifies once and gives the music player its volume back, and the transparency chosen there
// reaches the main window and the preferences file.
#include "support/Eventually.h"
#include "support/FakeMprisPlayer.h"
#include "support/FakeNotificationServer.h"
#include "support/ProgramOnScreen.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QThread>

using namespace testing_support;

namespace {

// Lets time pass while the test's own bus services go on answering the program.
void serve(int ms) { eventually([] { return false; }, ms); }

// Clicks at a point of a window's content.
void clickAt(qulonglong window, int x, int y) {
  run("xdotool", {"mousemove", "--window", QString::number(window), QString::number(x), QString::number(y)});
  run("xdotool", {"click", "1"});
  serve(300);
}

// The opacity the window manager is asked to give the window, 0 to 1; -1 when none is set.
double windowOpacity(qulonglong window) {
  const QString out = run("xprop", {"-id", QString::number(window), "_NET_WM_WINDOW_OPACITY"});
  const qsizetype eq = out.indexOf('=');
  if (eq < 0)
    return -1;
  return out.mid(eq + 1).trimmed().toDouble() / double(0xffffffffu);
}

// Waits for a window of the program while the test's own bus services (the notification server)
// go on answering the program.
template <typename F> qulonglong windowServed(F find) {
  qulonglong window = 0;
  eventually([&] { return (window = find()) != 0; }, 20000);
  return window;
}

} // namespace

TEST(PreferencesWindow, OpensOnTheTabLastShownTestsTheAlarmAndAppliesTransparency) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  FakeNotificationServer notifications;
  ASSERT_TRUE(notifications.registerOnBus());
  FakeMprisPlayer player(QStringLiteral("prefstest"), 80);
  ASSERT_TRUE(player.ready());

  ProgramUnderTest program;
  prepareReturningUser(program, {"PrefsTabPanelValue = 1", "GrowlNotifications = True", "GrowlForCountdowns = True",
                                 "iTunesVolumeControl = True", "SoundAlarmID = 2"});
  ASSERT_TRUE(program.start());
  const qulonglong main = windowServed([&] { return waitForMainWindow(program, 150); });
  if (!main)
    ProgramUnderTest::screenshot("preferences-no-main-window");
  ASSERT_NE(main, 0u) << program.output().toStdString();
  serve(500);

  // Ctrl+, opens the window; it shows the Alarms tab, the one last shown.
  typeKeys(main, {"ctrl+comma"});
  qulonglong prefs = windowServed([&] { return waitForDialog(program, 150); });
  ASSERT_NE(prefs, 0u) << program.output().toStdString();
  serve(500);
  ProgramUnderTest::screenshot("preferences-opened");
  // The Test button sits at the bottom right of the Alarms tab.
  clickAt(prefs, 575, 574);
  EXPECT_TRUE(eventually([&] { return notifications.received.size() >= 1 && player.volume() == 80; }, 30000))
      << "notices " << notifications.received.size() << ", player at " << player.volume();
  serve(500);
  QCoreApplication::processEvents();
  EXPECT_EQ(notifications.received.size(), 1);
  EXPECT_TRUE(player.sets().contains(35)) << "the music was lowered while the test rang";
  EXPECT_EQ(player.volume(), 80) << "and came back exactly";
  // OK closes and saves; the tab shown was Alarms.
  typeKeys(prefs, {"Return"});
  serve(800);
  EXPECT_EQ(readPrefs(program).value("PrefsTabPanelValue"), "1");

  // Again: to the Appearance tab, transparency 35, OK.
  typeKeys(main, {"ctrl+comma"});
  prefs = windowServed([&] { return waitForDialog(program, 150); });
  ASSERT_NE(prefs, 0u);
  serve(500);
  clickAt(prefs, 60, 27);     // the first tab
  clickAt(prefs, 41, 394);    // the transparency slider's handle, at 0
  QStringList keys = {"Home", "Prior"}; // 0, then one page of 20
  for (int i = 0; i < 15; ++i)
    keys << "Right";
  typeKeys(prefs, keys);
  serve(300);
  ProgramUnderTest::screenshot("preferences-transparency");
  typeKeys(prefs, {"Return"});
  serve(800);
  EXPECT_NEAR(windowOpacity(main), 0.65, 0.005);

  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
  const QMap<QString, QString> saved = readPrefs(program);
  EXPECT_EQ(saved.value("TocsinetTransparency"), "35");
  EXPECT_EQ(saved.value("PrefsTabPanelValue"), "0");
}

// Rows of the hourly-rate list dragged with the mouse move there whole: two rates dropped above the
// first come first, in their order, and the first follows them; no rate is lost or emptied.
class RatesOnScreen : public ProgramOnScreen {};

TEST_F(RatesOnScreen, RatesDraggedAboveTheFirstMoveThereWhole) {
  start({"HourlyRatesDescriptions = Alpha\tBravo\tCharlie", "HourlyRatesPrices = 1\t2\t3"});
  run("xdotool", {"key", "ctrl+comma"});
  const qulonglong prefs = waitForDialog(program, 10000);
  ASSERT_NE(prefs, 0u) << program.output().toStdString();
  QThread::msleep(500);
  // The Stopwatch tab, third.
  for (int i = 0; i < 2; ++i) {
    run("xdotool", {"key", "ctrl+Tab"});
    QThread::msleep(200);
  }
  QThread::msleep(300);
  const QRect geo = program.windowGeometry(prefs);
  auto at = [&geo](int x, int y) { return QStringList{QString::number(geo.left() + x), QString::number(geo.top() + y)}; };
  // The list's rows are 18 pixels high from y 103: Bravo, then Charlie with Ctrl, selected; Charlie
  // pressed and dragged up over the top half of Alpha.
  run("xdotool", QStringList{"mousemove"} + at(90, 130) + QStringList{"click", "1"});
  QThread::msleep(200);
  run("xdotool", QStringList{"mousemove"} + at(90, 148) + QStringList{"keydown", "ctrl", "click", "1", "keyup", "ctrl"});
  QThread::msleep(200);
  run("xdotool", QStringList{"mousemove"} + at(90, 148) + QStringList{"mousedown", "1"});
  for (int y = 146; y >= 106; y -= 4) {
    run("xdotool", QStringList{"mousemove"} + at(90, y));
    QThread::msleep(40);
  }
  QThread::msleep(200);
  run("xdotool", {"mouseup", "1"});
  QThread::msleep(500);
  const QString shot = ProgramUnderTest::screenshot("rates-dragged");
  QImage(shot).copy(geo).save(shot);
  run("xdotool", {"key", "Return"});
  EXPECT_TRUE(eventually([this] { return readPrefs(program).value("HourlyRatesDescriptions") == "Bravo\tCharlie\tAlpha"; }))
      << readPrefs(program).value("HourlyRatesDescriptions").toStdString();
  EXPECT_EQ(readPrefs(program).value("HourlyRatesPrices"), "2.00\t3.00\t1.00");
}
