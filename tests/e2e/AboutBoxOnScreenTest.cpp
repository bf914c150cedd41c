// Help ▸ About in the real program: the box opens at its size in the interface's language, and the
// program's commands (Quit among them) wait while it is up.
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QThread>

using testing_support::ProgramUnderTest;
using testing_support::run;
using testing_support::waitForEnd;

class AboutBoxOnScreen : public ::testing::TestWithParam<const char *> {};

TEST_P(AboutBoxOnScreen, HelpAboutOpensTheBoxAndCtrlQWaits) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  const QString locale = QString::fromLatin1(GetParam());
  ProgramUnderTest program;
  setLanguage(program, locale);
  testing_support::prepareReturningUser(program);
  ASSERT_TRUE(program.start());
  const qulonglong window = program.waitForWindow();
  ASSERT_NE(window, 0u) << program.output().toStdString();
  QThread::msleep(500);
  const QRect geo = program.windowGeometry(window);
  const int barHeight = geo.height() - 84;

  // The menu bar's first title, then left to the last menu (Help) and up to its last item (About).
  run("xdotool", {"mousemove", QString::number(geo.x() + 12), QString::number(geo.y() + barHeight / 2), "click", "1"});
  QThread::msleep(400);
  run("xdotool", {"key", "--delay", "150", "Left", "Up", "Return"});
  const qulonglong box = testing_support::waitForDialog(program, 5000);
  ASSERT_NE(box, 0u) << "Help ▸ About opened no window";
  QThread::msleep(500);
  const QRect area = program.windowGeometry(box);
  EXPECT_EQ(area.size(), QSize(300, 420));
  const QImage shot(ProgramUnderTest::screenshot("about-" + locale.left(2)));
  shot.copy(area).save(QStringLiteral(TOCSINET_SCREENSHOT_DIR "/about-%1-box.png").arg(locale.left(2)));

  // Ctrl+Q, given to the box or to the main window, does not end the program while the box is up.
  run("xdotool", {"windowfocus", "--sync", QString::number(box)});
  run("xdotool", {"key", "ctrl+q"});
  run("xdotool", {"windowfocus", "--sync", QString::number(window)});
  run("xdotool", {"key", "ctrl+q"});
  EXPECT_FALSE(waitForEnd(program.pid(), 1500)) << "Ctrl+Q quit with the about box up";
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutBoxOnScreen, ::testing::Values("en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"),
                         [](const auto &info) { return std::string(info.param).substr(0, 2); });
