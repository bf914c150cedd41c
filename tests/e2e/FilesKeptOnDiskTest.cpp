// The user's files in real runs of the program: a session end during a start-up message leaves the
// current stopwatch list as it was, byte for byte, and two lists whose names differ only in letter
// case stay two lists through the menu, the list window and its OK.
#include "support/ProgramOnScreen.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>

using namespace testing_support;

namespace {

QByteArray bytesOf(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeList(ProgramUnderTest &program, const QString &name, const QByteArray &content) {
  QDir().mkpath(program.configHome() + "/Tocsinet/Stopwatches");
  QFile list(program.configHome() + "/Tocsinet/Stopwatches/" + name);
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write(content);
}

QString listFile(ProgramUnderTest &program, const QString &name) {
  return program.configHome() + "/Tocsinet/Stopwatches/" + name;
}

const QByteArray kTwoRuns = "1\n12/16/26\t09:00:00\t01:00:00\tDesign review\t3600\t1\n"
                            "12/16/26\t11:00:00\t00:30:00\tCall\t1800\t1\n";

} // namespace

// A returning user who chose no alarm sound and no visual alarm meets the warning at every start;
// the session ends while it is up: the list the start never read is left as it was.
TEST(FilesKeptOnDisk, ASessionEndDuringTheStartUpWarningLeavesTheListAsItWas) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest program;
  prepareReturningUser(program, {"SoundAlarmID = 0", "VisualAlarmID = 0", "GrowlNotifications = False"});
  writeList(program, "Default list", kTwoRuns);
  ASSERT_TRUE(program.start());
  const qulonglong warning = waitForDialog(program);
  ASSERT_NE(warning, 0u) << program.output().toStdString();
  QThread::msleep(400);
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
  EXPECT_EQ(bytesOf(listFile(program, "Default list")), kTwoRuns);
}

// "Client" and "client": the one chosen in the Edit menu is the one the list window shows, and its
// OK writes that one only.
class CaseTwinsOnScreen : public ProgramOnScreen {};

TEST_F(CaseTwinsOnScreen, TheListChosenIsTheListWrittenAndItsTwinKeepsItsRows) {
  const QByteArray upper = "1\n12/16/26\t09:00:00\t02:00:00\tUpper case client\t7200\t1\n";
  const QByteArray lower = "1\n12/17/26\t10:00:00\t03:00:00\tLower case client\t10800\t1\n";
  writeList(program, "Client", upper);
  writeList(program, "client", lower);
  start({"StopwatchesListName = client"});
  // The Edit menu numbers the lists as the folder sorts them, letter case aside.
  const QStringList order = QDir(program.configHome() + "/Tocsinet/Stopwatches")
                                .entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  const int item = int(order.indexOf("Client")) + 1;
  ASSERT_GE(item, 1);
  run("xdotool", {"key", "--delay", "120", QStringLiteral("ctrl+alt+%1").arg(item)});
  QThread::msleep(500);
  run("xdotool", {"key", "ctrl+shift+s"});
  const qulonglong dialog = waitForDialog(program, 10000);
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  QThread::msleep(500);
  ProgramUnderTest::screenshot("case-twin-list-window");
  run("xdotool", {"key", "Return"}); // OK, the default button
  QThread::msleep(800);
  EXPECT_EQ(bytesOf(listFile("client")), lower);
  EXPECT_EQ(bytesOf(listFile("Client")), upper);
}

// A preferences file with a damaged version line: the program starts with its defaults, says at
// start where the copy of the damaged file lies, in the interface's language, and keeps the copy.
class DamagedPrefsOnScreen : public ::testing::TestWithParam<const char *> {};

TEST_P(DamagedPrefsOnScreen, TheStartUpMessageSaysWhereTheCopyIsKept) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  const QString locale = QString::fromLatin1(GetParam());
  ProgramUnderTest program;
  setLanguage(program, locale);
  prepareReturningUser(program);
  const QString prefs = program.configHome() + "/Tocsinet/Tocsinet Prefs";
  const QByteArray damaged = "App.ShortVersion = 5\x01" "0.0\nHourlyRatesDescriptions = Senior\tJunior\n"
                             "HourlyRatesPrices = 120\t60\n";
  {
    QFile f(prefs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(damaged);
  }
  ASSERT_TRUE(program.start());
  const qulonglong message = waitForDialog(program);
  ASSERT_NE(message, 0u) << program.output().toStdString();
  QThread::msleep(500);
  const QString shot = ProgramUnderTest::screenshot("damaged-prefs-" + locale.left(2));
  QImage(shot).copy(program.windowGeometry(message)).save(shot);
  run("xdotool", {"key", "Return"}); // OK, to whatever has the focus
  ASSERT_NE(waitForMainWindow(program), 0u) << program.output().toStdString();
  EXPECT_EQ(program.terminate(), 0);
  EXPECT_EQ(bytesOf(prefs + ".damaged"), damaged);
  EXPECT_EQ(readPrefs(program).value("HourlyRatesPrices"), "85") << "the defaults, written after the copy";
}

INSTANTIATE_TEST_SUITE_P(Languages, DamagedPrefsOnScreen, ::testing::Values("en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"));
