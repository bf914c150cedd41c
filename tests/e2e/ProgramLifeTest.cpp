// The real program over several runs, as a user meets it: the first start, the settings and window
// position kept between runs, a countdown resumed after a quit, the title clock and Edit > Copy.
#include "mainwindow/Tocsinet.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QRegularExpression>
#include <QThread>

using namespace testing_support;

namespace {

void requireDisplay() {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
}

} // namespace

TEST(ProgramLife, FirstStartInstallsAndTellsOnceThenASecondStartRestoresEverything) {
  requireDisplay();
  ProgramUnderTest program;
  ASSERT_TRUE(program.start());
  // The installation of the alarm sounds is told before the window shows.
  const qulonglong dialog = waitForDialog(program);
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  QThread::msleep(400);
  ProgramUnderTest::screenshot("first-start-message");
  typeKeys(dialog, {"Return"});
  const qulonglong window = waitForMainWindow(program);
  ASSERT_NE(window, 0u) << program.output().toStdString();
  QThread::msleep(500);
  ProgramUnderTest::screenshot("first-start-window");

  const QString folder = program.configHome() + "/Tocsinet/";
  EXPECT_TRUE(QFileInfo(folder + "Sequences").isDir());
  EXPECT_TRUE(QFileInfo(folder + "Stopwatches").isDir());
  EXPECT_TRUE(QFileInfo::exists(folder + "User Presets"));
  EXPECT_FALSE(QDir(program.dataHome() + "/sounds").entryList(QDir::Files).isEmpty());

  // The user moves the window, then the session ends.
  run("xdotool", {"windowmove", QString::number(window), "300", "200"});
  QThread::msleep(500);
  const QPoint leftAt = program.windowGeometry(window).topLeft();
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
  const QMap<QString, QString> first = readPrefs(program);
  EXPECT_EQ(first.value("Tocsinet.Left"), "300");
  EXPECT_EQ(first.value("Tocsinet.Top"), "200");

  // The second start says nothing, opens where the window was left, and keeps every setting.
  ASSERT_TRUE(program.start());
  const qulonglong again = waitForMainWindow(program);
  ASSERT_NE(again, 0u) << program.output().toStdString();
  EXPECT_EQ(waitForDialog(program, 1500), 0u) << "no message at a second start";
  EXPECT_EQ(program.windowGeometry(again).topLeft(), leftAt);
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
  QMap<QString, QString> second = readPrefs(program);
  EXPECT_EQ(second, first);
}

TEST(ProgramLife, QuittingDuringACountdownOffersToResumeItAtTheNextStart) {
  requireDisplay();
  ProgramUnderTest program;
  prepareReturningUser(program, {"LastEtat = 2", "Reste = 600"});
  ASSERT_TRUE(program.start());
  qulonglong offer = waitForDialog(program);
  ASSERT_NE(offer, 0u) << program.output().toStdString();
  QThread::msleep(400);
  ProgramUnderTest::screenshot("resume-offer");
  typeKeys(offer, {"Return"}); // Resume

  const qulonglong window = waitForMainWindow(program);
  ASSERT_NE(window, 0u);
  QThread::msleep(2500);
  ProgramUnderTest::screenshot("resumed-countdown");
  // Quit asks first while a countdown runs; Quit is its default button.
  typeKeys(window, {"ctrl+q"});
  const qulonglong confirmation = waitForDialog(program);
  ASSERT_NE(confirmation, 0u) << "the quit is confirmed while counting";
  QThread::msleep(400);
  ProgramUnderTest::screenshot("quit-confirmation");
  typeKeys(confirmation, {"Return"});
  ASSERT_TRUE(waitForEnd(program.pid(), 10000));
  EXPECT_EQ(program.terminate(), 0);

  QMap<QString, QString> prefs = readPrefs(program);
  EXPECT_EQ(prefs.value("LastEtat"), "2");
  const int left = prefs.value("Reste").toInt();
  EXPECT_LE(left, 598) << "the resumed countdown counted on from 600 seconds";
  EXPECT_GE(left, 590);

  // The next start offers it again; Cancel resets the counter.
  ASSERT_TRUE(program.start());
  offer = waitForDialog(program);
  ASSERT_NE(offer, 0u);
  typeKeys(offer, {"Escape"});
  ASSERT_NE(waitForMainWindow(program), 0u);
  EXPECT_EQ(program.terminate(), 0);
  prefs = readPrefs(program);
  EXPECT_EQ(prefs.value("LastEtat"), "0");
  EXPECT_EQ(prefs.value("Reste"), "0");
}

// A session that ends (SIGTERM) while a dialog of the start-up waits for an answer: the program
// ends at once, and the count of the last session is still offered at the next start.
TEST(ProgramLife, ASessionEndDuringAStartUpDialogEndsTheProgramAndTheCountIsOfferedAgain) {
  requireDisplay();
  for (const bool soundsMessage : {true, false}) {
    SCOPED_TRACE(soundsMessage ? "during the message of the installed sounds" : "during the offer to resume");
    ProgramUnderTest program;
    prepareReturningUser(program, {"LastEtat = 2", "Reste = 600"});
    // Without its sounds folder the program installs the sounds again and says so first.
    if (soundsMessage)
      QDir(program.dataHome() + "/sounds").removeRecursively();
    ASSERT_TRUE(program.start());
    ASSERT_NE(waitForDialog(program), 0u) << program.output().toStdString();
    QThread::msleep(300);
    EXPECT_EQ(program.terminate(), 0) << "the process ends by itself";
    QMap<QString, QString> prefs = readPrefs(program);
    EXPECT_EQ(prefs.value("LastEtat"), "2");
    EXPECT_EQ(prefs.value("Reste"), "600");

    // The next start offers the count; resumed, it counts on from where it stood.
    ASSERT_TRUE(program.start());
    const qulonglong offer = waitForDialog(program);
    ASSERT_NE(offer, 0u) << program.output().toStdString();
    typeKeys(offer, {"Return"});
    ASSERT_NE(waitForMainWindow(program), 0u);
    QThread::msleep(1500);
    EXPECT_EQ(program.terminate(), 0);
    prefs = readPrefs(program);
    EXPECT_EQ(prefs.value("LastEtat"), "2");
    EXPECT_LT(prefs.value("Reste").toInt(), 600);
    EXPECT_GE(prefs.value("Reste").toInt(), 590);
  }
}

class TitleClockOnScreen : public ::testing::TestWithParam<const char *> {};

TEST_P(TitleClockOnScreen, ShowsTheDateInTheLanguagesOrderAndCopiesTheStamp) {
  requireDisplay();
  const QString locale = QString::fromLatin1(GetParam());
  const QString language = locale.startsWith("fr") ? "Fr" : "En";
  ProgramUnderTest program;
  setLanguage(program, locale);
  prepareReturningUser(program, {"ShowDateTime = True"});
  ASSERT_TRUE(program.start());
  const qulonglong window = waitForMainWindow(program);
  ASSERT_NE(window, 0u) << program.output().toStdString();
  QThread::msleep(1200);
  const QDateTime now = QDateTime::currentDateTime();
  // The title as the window manager gets it, and as it draws it above the window.
  const QString title = windowName(window);
  ProgramUnderTest::screenshot("title-clock-" + language);
  EXPECT_TRUE(title == Tocsinet::TitleClockText(now, language).trimmed() ||
              title == Tocsinet::TitleClockText(now.addSecs(-60), language).trimmed())
      << title.toStdString();

  typeKeys(window, {"ctrl+c"});
  QThread::msleep(300);
  const QString stamp = clipboardText();
  static const QRegularExpression shape(QStringLiteral("^(\\S+) (\\d{4}-\\d\\d-\\d\\d) (\\d\\d:\\d\\d:\\d\\d)$"));
  const QRegularExpressionMatch m = shape.match(stamp);
  ASSERT_TRUE(m.hasMatch()) << stamp.toStdString();
  EXPECT_EQ(m.captured(2), QDate::currentDate().toString("yyyy-MM-dd"));
  if (language == "En") {
    EXPECT_EQ(m.captured(1), Tocsinet::DateTimeStamp(QDateTime::currentDateTime()).section(' ', 0, 0));
  }
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TitleClockOnScreen, ::testing::Values("en_US.UTF-8", "fr_FR.UTF-8"),
                         [](const auto &info) { return std::string(info.param).substr(0, 2); });
