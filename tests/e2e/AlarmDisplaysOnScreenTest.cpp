// The screen cover and the flash banner in the real program on the X display: the cover comes at the
// end of a countdown over the whole screen, its 1-minute snooze starts a new minute, and Esc
// silences the ringing; the red banner of the last minutes comes while keys still reach the main
// window.
#include "displays/WindowBlackScreen.h"
#include "displays/WindowFlashScreen.h"
#include "support/Accessibility.h"
#include "support/ProgramSession.h"
#include "support/RulerReading.h"
#include "support/SinkRecorder.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

using testing_support::ProgramUnderTest;
using testing_support::run;

namespace {

class AlarmDisplaysOnScreen : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  }
  void TearDown() override { EXPECT_EQ(program.terminate(), 0) << program.output().toStdString(); }

  void start(const QStringList &prefs) {
    testing_support::prepareReturningUser(
        program, QStringList{"OptionsTickTock = False", "OptionsBeeps.Checked = False"} + prefs);
    ASSERT_TRUE(program.start());
    window = program.waitForWindow();
    ASSERT_NE(window, 0u) << program.output().toStdString();
    QThread::msleep(500);
    const QRect geo = program.windowGeometry(window);
    face = QPoint(geo.left(), geo.bottom() - 84 + 1);
  }
  // Types a length and Return, as a keyboard does: to the window that has the focus, which is the
  // main window once the program has started.
  void countdown(const QStringList &digits) { typeKeys(digits + QStringList{"Return"}); }
  static void typeKeys(const QStringList &keys) { run("xdotool", QStringList{"key", "--delay", "80"} + keys); }

  // A visible window of the program with the given height, or 0 after the timeout.
  qulonglong waitForWindowOfHeight(int height, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
      const QString ids = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.pid())}, 3000);
      for (const QString &id : ids.split('\n', Qt::SkipEmptyParts))
        if (program.windowGeometry(id.toULongLong()).height() == height)
          return id.toULongLong();
      QThread::msleep(50);
    }
    return 0;
  }
  bool anyWindowOfHeight(int height) { return waitForWindowOfHeight(height, 1) != 0; }
  // Whether no window of the program has that height any more within the timeout.
  bool goneWithin(int height, int timeoutMs) {
    QElapsedTimer t;
    t.start();
    while (anyWindowOfHeight(height))
      if (t.elapsed() > timeoutMs)
        return false;
    return true;
  }

  int ruler(const QString &name) {
    QThread::msleep(300);
    return testing_support::rulerSeconds(QImage(ProgramUnderTest::screenshot(name)), face);
  }

  // Waits until the window has stopped moving (its slide has ended).
  void waitForRest(qulonglong id) {
    QRect before = program.windowGeometry(id);
    for (int i = 0; i < 50; ++i) {
      QThread::msleep(200);
      const QRect now = program.windowGeometry(id);
      if (now == before)
        return;
      before = now;
    }
  }

  ProgramUnderTest program;
  qulonglong window = 0;
  QPoint face;
};

// Whether the sink stays silent for a whole second within the timeout. Other tests may play into
// the rig's sink meanwhile; a looping alarm never leaves a second of silence.
bool silentForASecond(testing_support::SinkRecorder &sink, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  do {
    sink.start();
    if (sink.peakOver(1000) < 0.02)
      return true;
  } while (t.elapsed() < timeoutMs);
  return false;
}

QRect screenOf(const QImage &shot) { return QRect(QPoint(0, 0), shot.size()); }

} // namespace

TEST_F(AlarmDisplaysOnScreen, TheCoverSnoozesForAMinuteAndEscSilencesTheRinging) {
  testing_support::SinkRecorder sink;
  ASSERT_TRUE(sink.ready());
  start({"VisualAlarmID = 4", "OptionsLoop.Checked = True", "EndDisplayMode = 1"});
  const QRect screen = screenOf(QImage(ProgramUnderTest::screenshot("cover-before")));

  // A 2-second countdown ends with the dark cover over the whole screen.
  countdown({"2"});
  qulonglong cover = waitForWindowOfHeight(screen.height() + 36, 10000);
  ASSERT_NE(cover, 0u) << "no cover came";
  waitForRest(cover);
  EXPECT_EQ(program.windowGeometry(cover), QRect(0, -36, screen.width(), screen.height() + 36));
  const QImage shot(ProgramUnderTest::screenshot("cover-dark"));
  EXPECT_LT(qGray(shot.pixel(20, screen.height() - 20)), 30) << "the cover is dark";
  const QRect ok = WindowBlackScreen::buttonGeometry(screen, 0).translated(0, -36);
  EXPECT_GT(qGray(shot.pixel(ok.center())), 60) << "the OK button is there";
  EXPECT_TRUE(sink.heard(0.02, 3000)) << "the alarm rings";
  EXPECT_FALSE(silentForASecond(sink, 2500)) << "the looping alarm leaves a silent second";

  // The 1-minute snooze: the cover goes, the ringing stops and a minute counts down.
  const QPoint snooze = WindowBlackScreen::buttonGeometry(screen, 1).translated(0, -36).center();
  run("xdotool", {"mousemove", QString::number(snooze.x()), QString::number(snooze.y()), "click", "1"});
  EXPECT_TRUE(goneWithin(screen.height() + 36, 5000)) << "the cover is still up";
  EXPECT_TRUE(silentForASecond(sink, 5000)) << "the ringing went on after the snooze";
  const int first = ruler("cover-snoozed");
  EXPECT_GE(first, 54);
  EXPECT_LE(first, 60);
  QThread::msleep(1500);
  EXPECT_LT(ruler("cover-snoozed-later"), first) << "the snooze counts down";

  // Another countdown: Esc on its cover stops the alarm and the sink falls silent.
  countdown({"2"});
  cover = waitForWindowOfHeight(screen.height() + 36, 10000);
  ASSERT_NE(cover, 0u) << "no second cover came";
  waitForRest(cover);
  sink.start();
  EXPECT_TRUE(sink.heard(0.02, 3000)) << "the second alarm rings";
  typeKeys({"Escape"});
  EXPECT_TRUE(silentForASecond(sink, 5000)) << "the ringing went on after Esc";
  EXPECT_TRUE(goneWithin(screen.height() + 36, 5000)) << "the cover is still up";
}

TEST_F(AlarmDisplaysOnScreen, TheRedBannerComesAndSpaceStillPausesTheCount) {
  start({"FlashScreen = True"});
  // A countdown of 1:02: one minute is left two seconds later.
  countdown({"1", "0", "2"});
  const qulonglong banner = waitForWindowOfHeight(WindowFlashScreen::kHeight, 8000);
  ASSERT_NE(banner, 0u) << "no banner came";
  waitForRest(banner);
  const QImage shot(ProgramUnderTest::screenshot("flash-banner"));
  const QRect at = program.windowGeometry(banner);
  const QRgb middle = shot.pixel(at.left() + 20, at.center().y());
  EXPECT_GT(qRed(middle), 180);
  EXPECT_LT(qGreen(middle), 80);
  EXPECT_LT(qBlue(middle), 80);

  // Space goes to the main window, banner or not: the count pauses.
  run("xdotool", {"key", "space"});
  const int paused = ruler("flash-banner-paused");
  EXPECT_TRUE(anyWindowOfHeight(WindowFlashScreen::kHeight)) << "the banner went before Space was typed";
  QThread::msleep(1500);
  EXPECT_EQ(ruler("flash-banner-still-paused"), paused) << "Space did not pause the count";
}

// The alarm brings the main window forward about half a second after the cover came, so the keys a
// person types go to the main window; the cover holds the keyboard all the same. A digit snoozes
// (and never changes the chosen length), OK is pressed by a screen reader, and one Esc closes the
// cover and silences the ringing. In German, whose tooltips name the keys.
TEST_F(AlarmDisplaysOnScreen, TheCoverHoldsTheKeyboardWhileTheMainWindowIsBroughtForward) {
  testing_support::SinkRecorder sink;
  ASSERT_TRUE(sink.ready());
  testing_support::setLanguage(program, "de_DE.UTF-8");
  program.environment().insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  start({"VisualAlarmID = 4", "OptionsLoop.Checked = True", "EndDisplayMode = 1"});
  const QRect screen = screenOf(QImage(ProgramUnderTest::screenshot("cover-keys-before")));
  const int coverHeight = screen.height() + 36;

  // Waits for the cover to come at rest, with the main window brought forward and the alarm ringing.
  auto alarmWithCover = [&](const char *what) {
    const qulonglong cover = waitForWindowOfHeight(coverHeight, 10000);
    EXPECT_NE(cover, 0u) << "no cover came: " << what;
    if (!cover)
      return;
    waitForRest(cover);
    QThread::msleep(1000);
    EXPECT_EQ(run("xdotool", {"getactivewindow"}, 3000).trimmed().toULongLong(), window)
        << "the alarm did not bring the main window forward: " << what;
    sink.start();
    EXPECT_TRUE(sink.heard(0.02, 3000)) << "the alarm rings: " << what;
  };

  // The chosen length is 2 seconds; "3" on the cover snoozes for three minutes.
  countdown({"2"});
  alarmWithCover("first");
  ProgramUnderTest::screenshot("cover-keys-up");
  typeKeys({"3"});
  EXPECT_TRUE(goneWithin(coverHeight, 5000)) << "the cover is still up after 3";
  EXPECT_TRUE(silentForASecond(sink, 5000)) << "the ringing went on after the snooze";
  const int snoozed = ruler("cover-keys-snoozed");
  EXPECT_GE(snoozed, 174);
  EXPECT_LE(snoozed, 180);

  // Another countdown: OK, pressed over the accessibility bus, closes its cover.
  countdown({"2"});
  alarmWithCover("second");
  const testing_support::AccessibilityBus bus;
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();
  const auto ok = bus.find("Tocsinet", "OK", "push button");
  ASSERT_TRUE(ok.isValid());
  EXPECT_TRUE(bus.description(ok).startsWith("Tastatur: ")) << bus.description(ok).toStdString();
  const auto snooze = bus.find("Tocsinet", "+10", "push button");
  EXPECT_EQ(bus.description(snooze), "Tastatur: 0");
  EXPECT_TRUE(bus.doAction(ok));
  EXPECT_TRUE(goneWithin(coverHeight, 5000)) << "the cover is still up after OK";
  EXPECT_TRUE(silentForASecond(sink, 5000)) << "the ringing went on after OK";

  // The third: one Esc.
  countdown({"2"});
  alarmWithCover("third");
  typeKeys({"Escape"});
  EXPECT_TRUE(goneWithin(coverHeight, 5000)) << "the cover is still up after Esc";
  EXPECT_TRUE(silentForASecond(sink, 5000)) << "the ringing went on after Esc";
}
