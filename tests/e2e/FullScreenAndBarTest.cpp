// The real program on the X display: F11 shows the counter over the whole screen and Esc takes it
// away, again and again; the remaining-time bar comes with a countdown, follows a drag of its body,
// and its new place is in the preferences after the quit.
#include "displays/WindowFullScreen.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

using testing_support::ProgramUnderTest;
using testing_support::run;

namespace {

const QRect kScreen(0, 0, 1280, 1024); // the rig's display

// The program's visible windows of exactly that size, with their places.
QList<std::pair<qulonglong, QRect>> windowsOfSize(ProgramUnderTest &program, QSize size) {
  QList<std::pair<qulonglong, QRect>> out;
  const QString ids = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.pid())}, 3000);
  for (const QString &id : ids.split('\n', Qt::SkipEmptyParts)) {
    const QRect geo = program.windowGeometry(id.toULongLong());
    if (geo.size() == size)
      out.append({id.toULongLong(), geo});
  }
  return out;
}

// Waits until a window of that size shows (answers it) or, with `gone`, until none does (answers 1).
qulonglong waitForSize(ProgramUnderTest &program, QSize size, bool gone = false, int timeoutMs = 8000) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < timeoutMs) {
    const auto found = windowsOfSize(program, size);
    if (gone && found.isEmpty())
      return 1;
    if (!gone && !found.isEmpty())
      return found.first().first;
    QThread::msleep(100);
  }
  return 0;
}

QImage screenshot(const QString &name) {
  return QImage(ProgramUnderTest::screenshot(name)).convertToFormat(QImage::Format_RGB32);
}

// Pixels that differ between two pictures within an area.
int changedPixels(const QImage &a, const QImage &b, const QRect &area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

void xdotool(const QStringList &args) { run(QStringLiteral("xdotool"), args); }
QStringList moveTo(QPoint p) { return {"mousemove", QString::number(p.x()), QString::number(p.y())}; }

class OnScreen : public ::testing::Test {
protected:
  void start(const QStringList &prefs) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
    testing_support::prepareReturningUser(program, prefs);
    ASSERT_TRUE(program.start());
    main = testing_support::waitForMainWindow(program);
    ASSERT_NE(main, 0u) << program.output().toStdString();
    QThread::msleep(500);
  }
  ProgramUnderTest program;
  qulonglong main = 0;
};

} // namespace

TEST_F(OnScreen, F11ShowsTheCountingCounterOverTheScreenAndEscTakesItAwayThreeTimes) {
  start({});
  testing_support::typeKeys(main, {"1", "0", "0", "Return"}); // a one-minute countdown
  QThread::msleep(800);
  const QRect counter = WindowFullScreen::GeometryFor(kScreen).counter;
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    testing_support::typeKeys(main, {"F11"});
    const qulonglong full = waitForSize(program, kScreen.size());
    ASSERT_NE(full, 0u) << "no window covers the screen";
    EXPECT_EQ(program.windowGeometry(full), kScreen);
    QThread::msleep(400);
    const QImage first = screenshot(QStringLiteral("full-screen-e2e-%1-a").arg(round));
    QThread::msleep(1300);
    const QImage second = screenshot(QStringLiteral("full-screen-e2e-%1-b").arg(round));
    EXPECT_GT(changedPixels(first, second, counter), 200) << "the counter counts";
    testing_support::typeKeys(full, {"Escape"});
    EXPECT_EQ(waitForSize(program, kScreen.size(), true), 1u) << "Esc closes the window";
    ASSERT_NE(testing_support::waitForMainWindow(program, 3000), 0u) << "the program goes on";
  }
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}

TEST_F(OnScreen, TheRemainingTimeBarFollowsADragAndKeepsItsPlace) {
  start({"ShowRemainingTimeBar = True", "WindowRemainingTimeBar.Left = 400", "WindowRemainingTimeBar.Top = 300"});
  const QSize size(300, 88);
  EXPECT_TRUE(windowsOfSize(program, size).isEmpty()) << "no bar before a countdown";
  testing_support::typeKeys(main, {"3", "0", "Return"});
  const qulonglong bar = waitForSize(program, size);
  ASSERT_NE(bar, 0u) << "the bar comes with the countdown";
  const QRect before = program.windowGeometry(bar);
  EXPECT_EQ(before.topLeft(), QPoint(400, 300));
  QThread::msleep(600);
  screenshot(QStringLiteral("remaining-time-bar-e2e"));

  // Grabbed by its body and pulled 120 right and 80 down in small steps.
  const QPoint grab = before.topLeft() + QPoint(150, 40);
  xdotool(moveTo(grab));
  xdotool({"mousedown", "1"});
  for (int i = 1; i <= 8; ++i) {
    xdotool(moveTo(grab + QPoint(120 * i / 8, 80 * i / 8)));
    QThread::msleep(40);
  }
  xdotool({"mouseup", "1"});
  QThread::msleep(400);
  EXPECT_EQ(program.windowGeometry(bar).topLeft(), QPoint(520, 380));

  ASSERT_EQ(program.terminate(), 0) << program.output().toStdString();
  const QMap<QString, QString> prefs = testing_support::readPrefs(program);
  EXPECT_EQ(prefs.value("WindowRemainingTimeBar.Left"), "520");
  EXPECT_EQ(prefs.value("WindowRemainingTimeBar.Top"), "380");
  EXPECT_EQ(prefs.value("ShowRemainingTimeBar"), "True");
}
