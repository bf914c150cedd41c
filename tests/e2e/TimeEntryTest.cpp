// The real program on the X display, driven with the mouse and the keyboard as a person drives it:
// a countdown set on the ruler, started, paused, resumed and stopped with the buttons. What the
// window shows is read back from screenshots: where the ruler stands (it shows the remaining time),
// which circular buttons are lit, and whether the counter moves.
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "support/ProgramSession.h"
#include "support/RulerReading.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QProcess>
#include <QImage>
#include <QPainter>
#include <QThread>

using testing_support::ProgramUnderTest;
using testing_support::run;

namespace {

// The bundle's pictures, as the program loads them.
QImage bundlePicture(const char *name) {
  return QImage(qEnvironmentVariable("TOCSINET_DATA_DIR") + QStringLiteral("/Resources/") + QLatin1String(name))
      .convertToFormat(QImage::Format_ARGB32);
}

int distance(QRgb a, QRgb b) {
  return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

class TimeEntryOnScreen : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
    buttons_ = bundlePicture("Boutons.png");
    ASSERT_FALSE(buttons_.isNull());
    // A returning user: no first-start message comes before the window.
    testing_support::prepareReturningUser(program);
    ASSERT_TRUE(program.start());
    window = program.waitForWindow();
    ASSERT_NE(window, 0u) << program.output().toStdString();
    QThread::msleep(700);
    const QRect geo = program.windowGeometry(window);
    face = QRect(geo.left(), geo.bottom() - 84 + 1, 215, 84);
  }
  void TearDown() override { EXPECT_EQ(program.terminate(), 0) << program.output().toStdString(); }

  // A screenshot after the window has painted what the last event changed; the window is also saved
  // alone, three times enlarged, for a person to look at.
  QImage shot(const QString &name) {
    QThread::msleep(300);
    const QString path = ProgramUnderTest::screenshot(QStringLiteral("time-entry-") + name);
    const QImage img = QImage(path).convertToFormat(QImage::Format_ARGB32);
    const QRect area = program.windowGeometry(window);
    img.copy(area)
        .scaled(area.size() * 3)
        .save(QString(path).replace(QStringLiteral(".png"), QStringLiteral("-window.png")));
    return img;
  }

  void xdotool(const QStringList &args) { run(QStringLiteral("xdotool"), args); }
  QStringList at(QPoint p) const {
    return {QStringLiteral("mousemove"), QString::number(face.left() + p.x()), QString::number(face.top() + p.y())};
  }
  // Clicks a point of the face, then takes the pointer away from the window, as a person does.
  void clickAt(QPoint p) {
    xdotool(at(p) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
    xdotool(at({107, 200}));
  }
  // Grabs the ruler, pulls it by distance pixels in small steps and lets it go.
  void dragRuler(int distance) {
    const QPoint from(200, 16);
    xdotool(at(from) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int i = 1; i <= 10; ++i) {
      xdotool(at(from + QPoint(distance * i / 10, 0)));
      QThread::msleep(20);
    }
    xdotool(at(from + QPoint(distance, 0)) + QStringList{QStringLiteral("mouseup"), QStringLiteral("1")});
    xdotool(at({107, 200}));
  }
  void key(const QString &name) { testing_support::typeKeys(window, {name}); }
  // The length the ruler shows.
  int rulerSeconds(const QImage &img) const { return testing_support::rulerSeconds(img, face.topLeft()); }

  // Whether a circular button shows its lit picture: points of its face compared with the picture
  // sheet's normal and lit cells.
  enum Button { Stop = 1, Start1 = 2, Start2 = 3, Pause = 4 };
  bool lit(const QImage &img, Button b) const {
    static const int left[] = {0, 187, 143, 165, 97};
    int toNormal = 0, toLit = 0;
    for (QPoint p : {QPoint(4, 10), QPoint(16, 10), QPoint(10, 4), QPoint(10, 16), QPoint(6, 6), QPoint(14, 14)}) {
      const QRgb screen = img.pixel(face.left() + left[b] + p.x(), face.top() + 40 + p.y());
      toNormal += distance(screen, buttons_.pixel(21 * b + p.x(), p.y()));
      toLit += distance(screen, buttons_.pixel(21 * b + p.x(), 21 + p.y()));
    }
    return toLit < toNormal;
  }
  QImage counter(const QImage &img) const { return img.copy(face.left() + 21, face.top() + 38, 57, 26); }

  ProgramUnderTest program;
  qulonglong window = 0;
  QRect face;

private:
  QImage buttons_;
};

// The face's points that the mouse uses.
const QPoint kStop(187 + 10, 40 + 10);
const QPoint kStart2(165 + 10, 40 + 10);
const QPoint kPause(97 + 10, 40 + 10);

} // namespace

TEST_F(TimeEntryOnScreen, RulerAndButtonsDriveACountdown) {
  QImage idle = shot(QStringLiteral("1-idle"));
  EXPECT_EQ(rulerSeconds(idle), 0);
  EXPECT_TRUE(lit(idle, Stop));
  EXPECT_FALSE(lit(idle, Start2));

  // Pulled 300 pixels to the left, the ruler sets five minutes; its release starts them.
  dragRuler(-300);
  QImage counting = shot(QStringLiteral("2-ruler-released"));
  const int shown = rulerSeconds(counting);
  EXPECT_GE(shown, 296);
  EXPECT_LE(shown, 300);
  EXPECT_TRUE(lit(counting, Start2));
  EXPECT_FALSE(lit(counting, Stop));
  QThread::msleep(2000);
  EXPECT_LT(rulerSeconds(shot(QStringLiteral("3-counting"))), shown) << "the count goes on";

  clickAt(kPause);
  QThread::msleep(400);
  QImage paused = shot(QStringLiteral("4-paused"));
  const int pausedAt = rulerSeconds(paused);
  QThread::msleep(2000);
  QImage stillPaused = shot(QStringLiteral("5-still-paused"));
  EXPECT_EQ(rulerSeconds(stillPaused), pausedAt) << "nothing counts during the pause";
  EXPECT_EQ(counter(stillPaused), counter(paused));
  // The Pause button blinks while paused: lit in at least one of a few pictures.
  bool blinked = lit(paused, Pause) || lit(stillPaused, Pause);
  for (int i = 0; i < 6 && !blinked; ++i)
    blinked = lit(shot(QStringLiteral("5-still-paused")), Pause);
  EXPECT_TRUE(blinked);

  clickAt(kPause);
  QThread::msleep(2200);
  QImage resumed = shot(QStringLiteral("6-resumed"));
  EXPECT_LT(rulerSeconds(resumed), pausedAt) << "the count goes on after the pause";
  EXPECT_NE(counter(resumed), counter(stillPaused));
  EXPECT_FALSE(lit(resumed, Pause));

  clickAt(kStop);
  QImage stopped = shot(QStringLiteral("7-stopped"));
  EXPECT_EQ(rulerSeconds(stopped), 0);
  EXPECT_TRUE(lit(stopped, Stop));
  EXPECT_FALSE(lit(stopped, Start2));
}

TEST_F(TimeEntryOnScreen, TypedDigitsReturnAndTheCountdownButton) {
  // "130" typed: 750 ms after the last digit a countdown of 1 min 30 s starts, and 90 s becomes the
  // chosen length.
  testing_support::typeKeys(window, {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("0")});
  QThread::msleep(1500);
  QImage typed = shot(QStringLiteral("10-typed-130"));
  const int shown = rulerSeconds(typed);
  EXPECT_GE(shown, 86);
  EXPECT_LE(shown, 90);
  EXPECT_TRUE(lit(typed, Start2));

  // Return stops a countdown under way; the countdown button starts the chosen length again.
  key(QStringLiteral("Return"));
  QImage stopped = shot(QStringLiteral("11-return-stops"));
  EXPECT_EQ(rulerSeconds(stopped), 0);
  EXPECT_TRUE(lit(stopped, Stop));
  clickAt(kStart2);
  QImage started = shot(QStringLiteral("12-countdown-button"));
  EXPECT_GE(rulerSeconds(started), 88);
  EXPECT_TRUE(lit(started, Start2));
  EXPECT_FALSE(lit(started, Stop));

  // Space pauses, the Pause button resumes, Esc stops; Return while idle starts the length again
  // and the Stop button stops it.
  key(QStringLiteral("space"));
  QImage paused = shot(QStringLiteral("13-space-pauses"));
  QThread::msleep(1500);
  EXPECT_EQ(counter(shot(QStringLiteral("14-still-paused"))), counter(paused));
  clickAt(kPause);
  QThread::msleep(1500);
  EXPECT_NE(counter(shot(QStringLiteral("15-resumed"))), counter(paused));
  key(QStringLiteral("Escape"));
  QImage escaped = shot(QStringLiteral("16-esc-stops"));
  EXPECT_EQ(rulerSeconds(escaped), 0);
  EXPECT_TRUE(lit(escaped, Stop));
  key(QStringLiteral("Return"));
  QImage again = shot(QStringLiteral("17-return-starts"));
  EXPECT_GE(rulerSeconds(again), 88);
  EXPECT_TRUE(lit(again, Start2));
  clickAt(kStop);
  QImage end = shot(QStringLiteral("18-stopped"));
  EXPECT_EQ(rulerSeconds(end), 0);
  EXPECT_TRUE(lit(end, Stop));
}

TEST_F(TimeEntryOnScreen, DigitsThenReturnCountThreeTwoOneOneSecondApart) {
  const QRect counterArea(face.left() + 21, face.top() + 38, 57, 26);
  testing_support::typeKeys(window, {QStringLiteral("3")});
  QThread::msleep(200);
  QImage last = testing_support::grabScreenArea(counterArea);
  ASSERT_FALSE(last.isNull());

  // Return, pressed between these two moments of the test's clock.
  QElapsedTimer clock;
  clock.start();
  QProcess xdotool;
  xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
  const double launched = clock.nsecsElapsed() / 1e9;
  ASSERT_TRUE(xdotool.waitForFinished(5000));
  const double pressed = clock.nsecsElapsed() / 1e9;

  // The moments at which the counter shows something new (a redraw within 100 ms of a change belongs
  // to it), until a little after the third second.
  QList<double> changes;
  QList<QImage> shown;
  while (clock.nsecsElapsed() / 1e9 < pressed + 3.3) {
    const QImage now = testing_support::grabScreenArea(counterArea);
    const double at = clock.nsecsElapsed() / 1e9;
    if (!now.isNull() && now != last) {
      if (changes.isEmpty() || at - changes.last() > 0.1) {
        changes.append(at);
        shown.append(now);
      } else {
        shown.last() = now;
      }
      last = now;
    }
    QThread::usleep(1000);
  }
  // The typed digits' preview (hh:mm:ss) gives way to the count's own 3 at once; then 2 one second
  // after Return, 1 and 0 one second after each other, each within 50 ms.
  ASSERT_GE(changes.size(), 4) << "the counter showed 3, 2, 1 and 0";
  EXPECT_LT(changes[0] - pressed, 0.3);
  EXPECT_GE(changes[1] - pressed, 0.95) << changes[1] - launched;
  EXPECT_LE(changes[1] - launched, 1.05) << changes[1] - launched;
  EXPECT_NEAR(changes[2] - changes[1], 1.0, 0.05);
  EXPECT_NEAR(changes[3] - changes[2], 1.0, 0.05);
  for (int i = 0; i < 3; ++i)
    EXPECT_NE(shown[i], shown[i + 1]);
  // The counters, three times enlarged, for a person to look at.
  for (int i = 0; i < 4; ++i)
    shown[i].scaled(shown[i].size() * 3)
        .save(QStringLiteral(TOCSINET_SCREENSHOT_DIR "/time-entry-return-%1.png").arg(3 - i));
}
