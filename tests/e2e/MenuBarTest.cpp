#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QThread>

using testing_support::ProgramUnderTest;
using testing_support::run;
using testing_support::waitForEnd;

namespace {

int brightness(const QImage &img, int x, int y) { return qGray(img.pixel(x, y)); }

} // namespace

class MenuBarOnScreen : public ::testing::TestWithParam<const char *> {};

TEST_P(MenuBarOnScreen, StandsAboveTheFaceAndOpens) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  const QString locale = QString::fromLatin1(GetParam());
  const QString tag = locale.left(2);
  ProgramUnderTest program;
  setLanguage(program, locale);
  // A returning user: no first-start message comes before the window.
  testing_support::prepareReturningUser(program);
  ASSERT_TRUE(program.start());
  const qulonglong window = program.waitForWindow();
  ASSERT_NE(window, 0u) << program.output().toStdString();
  QThread::msleep(500);
  const QRect geo = program.windowGeometry(window);
  EXPECT_EQ(geo.width(), 215);
  const int barHeight = geo.height() - 84;
  EXPECT_GE(barHeight, 16) << "the face keeps its 84 pixels below a menu bar";

  QImage shot(ProgramUnderTest::screenshot("menubar-" + tag));
  ASSERT_FALSE(shot.isNull());
  // A light menu bar over the dark face.
  EXPECT_GT(brightness(shot, geo.x() + 2, geo.y() + barHeight / 2), 150);
  EXPECT_LT(brightness(shot, geo.x() + 2, geo.y() + barHeight + 20), 60);
  // Below the window the screen is black until a menu opens.
  const QPoint below(geo.x() + 30, geo.bottom() + 20);
  EXPECT_LT(brightness(shot, below.x(), below.y()), 30);

  // Click the first menu's title: the File menu drops down over the face and below it.
  run("xdotool", {"mousemove", QString::number(geo.x() + 12), QString::number(geo.y() + barHeight / 2), "click", "1"});
  QThread::msleep(600);
  QImage open(ProgramUnderTest::screenshot("menubar-" + tag + "-file"));
  EXPECT_GT(brightness(open, geo.x() + 30, geo.y() + barHeight + 20), 150) << "the File menu is open";
  // The arrow keys walk to the Options menu, which reaches further down.
  run("xdotool", {"key", "Right", "Right"});
  QThread::msleep(600);
  QImage options(ProgramUnderTest::screenshot("menubar-" + tag + "-options"));
  int lightRows = 0;
  for (int y = geo.bottom() + 5; y < qMin(options.height(), geo.bottom() + 300); ++y)
    for (int x = geo.x(); x < qMin(options.width(), geo.x() + 400); x += 7)
      if (brightness(options, x, y) > 150) {
        ++lightRows;
        break;
      }
  EXPECT_GT(lightRows, 100) << "the Options menu, with its fourteen entries, hangs below the window";
  run("xdotool", {"key", "Escape", "Escape"});
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuBarOnScreen, ::testing::Values("en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"),
                         [](const auto &info) { return std::string(info.param).substr(0, 2); });

TEST(MenuBarKeys, CtrlQQuitsCleanly) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest program;
  // A returning user: no first-start message comes before the window.
  testing_support::prepareReturningUser(program);
  ASSERT_TRUE(program.start());
  const qulonglong window = program.waitForWindow();
  ASSERT_NE(window, 0u) << program.output().toStdString();
  QThread::msleep(300);
  // The window manager gives the new window the focus; the keys go wherever the focus is.
  ASSERT_EQ(run("xdotool", {"getwindowfocus"}).trimmed().toULongLong(), window);
  run("xdotool", {"key", "ctrl+q"});
  EXPECT_TRUE(waitForEnd(program.pid(), 10000)) << "Ctrl+Q did not end the program";
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}
