// The list windows of the real program from the keyboard alone, as a person without a mouse uses
// them: the presets sheet opened from the menu bar, a preset added with its description and saved;
// the stopwatch window opened with its shortcut, a row's duration and rate changed and OK pressed.
// Keys go to whatever window has the focus, never to a chosen one. The stopwatch list holds a date
// written in another session's form, which every language reads without locking the window.
#include "support/ProgramOnScreen.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QThread>

using testing_support::ProgramUnderTest;
using testing_support::run;

namespace {

struct Language {
  const char *locale;
  QStringList openPresets; // the menu bar's keys to Edit > Preset Time > Edit…
};

const Language kLanguages[] = {
    {"en_US.UTF-8", {"alt+e", "r", "e"}},
    {"fr_FR.UTF-8", {"alt+d", "d", "m"}},
    {"de_DE.UTF-8", {"alt+b", "v", "b"}},
};

class ListWindowsFromTheKeyboard : public testing_support::ProgramOnScreen,
                                   public ::testing::WithParamInterface<Language> {
protected:
  QString tag() const { return QString::fromLatin1(GetParam().locale).left(2); }
  QString configFile(const QString &name) const { return program.configHome() + "/Tocsinet/" + name; }
  void writeFile(const QString &name, const QByteArray &content) {
    QDir().mkpath(QFileInfo(configFile(name)).path());
    QFile file(configFile(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
  }
  QString fileText(const QString &name) const {
    QFile file(configFile(name));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Keys to whatever has the focus, one after the other, as typed.
  static void keys(const QStringList &names) {
    for (const QString &k : names) {
      run("xdotool", {"key", k});
      QThread::msleep(150);
    }
  }
  // The window's picture cut out of the screen.
  void screenshot(qulonglong dialog, const QString &name) {
    QThread::msleep(400);
    const QString path = ProgramUnderTest::screenshot(name);
    QImage(path).copy(program.windowGeometry(dialog)).save(path);
  }
  // Waits until the file holds the text, or the time is up.
  bool waitForFileText(const QString &name, const QString &text, int timeoutMs = 5000) const {
    QElapsedTimer clock;
    clock.start();
    while (!fileText(name).contains(text) && clock.elapsed() < timeoutMs)
      QThread::msleep(100);
    return fileText(name).contains(text);
  }
};

} // namespace

TEST_P(ListWindowsFromTheKeyboard, APresetIsAddedWithItsDescriptionAndSaved) {
  writeFile("User Presets", "00:05:00\tBreak\n");
  start({}, QString::fromLatin1(GetParam().locale));
  keys(GetParam().openPresets);
  const qulonglong sheet = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(sheet, 0u) << "the menu bar's keys opened no presets sheet";
  QThread::msleep(300);
  // The list has the focus; Tab reaches +, Space presses it: a new row, its length open.
  keys({"Tab"});
  screenshot(sheet, "presets-keyboard-" + tag() + "-add-focused");
  keys({"space", "1", "3", "0", "Tab", "T", "e", "a"});
  screenshot(sheet, "presets-keyboard-" + tag() + "-typing");
  keys({"Return"});
  screenshot(sheet, "presets-keyboard-" + tag() + "-row-done");
  EXPECT_EQ(fileText("User Presets"), "00:05:00\tBreak\n") << "Return in the cell saved nothing yet";
  keys({"Return"});
  EXPECT_TRUE(waitForFileText("User Presets", "00:01:30\tTea\n")) << fileText("User Presets").toStdString();
  EXPECT_TRUE(fileText("User Presets").contains("00:05:00\tBreak\n"));
}

TEST_P(ListWindowsFromTheKeyboard, AStopwatchRowsDurationAndRateAreChangedAndOkPressed) {
  // A line written in a session of the C locale, and one of the program's own form.
  writeFile("Stopwatches/Default list", "1\n18 Dec 2026\t09:05:07\t00:10:00\tReview\t600\t1\n");
  start({"StopwatchesListName = Default list", "HourlyRatesDescriptions = Standard\tExpert",
         "HourlyRatesPrices = 60\t120"},
        QString::fromLatin1(GetParam().locale));
  keys({"ctrl+shift+s"});
  const qulonglong dialog = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  QThread::msleep(300);
  screenshot(dialog, "stopwatch-keyboard-" + tag() + "-opened");
  // The row is selected and its cells are the current cell's neighbours: three to the left of the
  // description is the duration.
  keys({"Left", "Left", "Left", "F2", "1", "colon", "3", "0"});
  screenshot(dialog, "stopwatch-keyboard-" + tag() + "-duration");
  keys({"Return", "Right", "Right", "space"});
  screenshot(dialog, "stopwatch-keyboard-" + tag() + "-rate-menu");
  keys({"Down", "Return"});
  screenshot(dialog, "stopwatch-keyboard-" + tag() + "-edited");
  keys({"Return"});
  EXPECT_TRUE(waitForFileText("Stopwatches/Default list", "\t01:30:00\tReview\t5400\t2"))
      << fileText("Stopwatches/Default list").toStdString();
  EXPECT_TRUE(fileText("Stopwatches/Default list").contains("18 Dec 2026\t09:05:07"))
      << "the stored date stands as it was written";
}

// The stopwatch list's own keys: typing on the selected row opens its description and Esc gives its
// text back; Shift+Tab walks back over the rate, which takes no typing, to the cost; Ctrl+A selects
// every row and Delete removes them all at once.
TEST_P(ListWindowsFromTheKeyboard, StopwatchRowsAreTypedOverRestoredWalkedAndDeletedFromTheKeyboard) {
  writeFile("Stopwatches/Default list", "1\n18 Dec 2026\t09:05:07\t00:10:00\tReview\t600\t1\n"
                                        "18 Dec 2026\t10:00:00\t00:20:00\tCall\t1200\t1\n");
  start({"StopwatchesListName = Default list", "HourlyRatesDescriptions = Standard", "HourlyRatesPrices = 60"},
        QString::fromLatin1(GetParam().locale));
  keys({"ctrl+shift+s"});
  qulonglong dialog = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  QThread::msleep(300);
  keys({"x", "y"});
  screenshot(dialog, "stopwatch-keys-" + tag() + "-typed");
  keys({"Escape", "F2", "shift+Tab"});
  screenshot(dialog, "stopwatch-keys-" + tag() + "-cost");
  keys({"Escape", "Return"});
  EXPECT_TRUE(waitForFileText("Stopwatches/Default list", "\t00:20:00\tCall\t1200\t1\n"))
      << fileText("Stopwatches/Default list").toStdString();
  EXPECT_FALSE(fileText("Stopwatches/Default list").contains("xy"));

  QThread::msleep(500);
  keys({"ctrl+shift+s"});
  dialog = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  QThread::msleep(300);
  keys({"ctrl+a"});
  screenshot(dialog, "stopwatch-keys-" + tag() + "-all");
  keys({"Delete"});
  screenshot(dialog, "stopwatch-keys-" + tag() + "-deleted");
  keys({"Return"});
  QElapsedTimer clock;
  clock.start();
  while (fileText("Stopwatches/Default list").contains("Review") && clock.elapsed() < 5000)
    QThread::msleep(100);
  EXPECT_FALSE(fileText("Stopwatches/Default list").contains("Review"));
  EXPECT_FALSE(fileText("Stopwatches/Default list").contains("Call"));
}

INSTANTIATE_TEST_SUITE_P(Languages, ListWindowsFromTheKeyboard, ::testing::ValuesIn(kLanguages),
                         [](const auto &info) { return std::string(info.param.locale).substr(0, 2); });

// The sequences sheet from the keyboard once it is up: a step's record mark turned with Space, its
// alarm sound's menu opened with F4, the check boxes reached with Tab, OK with Return.
TEST_P(ListWindowsFromTheKeyboard, TheSequencesSheetsStepAndBoxesAnswerTheKeyboard) {
  writeFile("Sequences/Tea", "False\tFalse\tFalse\tFalse\tFalse\n00:03:00\tSteep\tNone\t180\tFalse\n");
  start({"SequenceListName = Tea", "ShowSequencesIcon = True"}, QString::fromLatin1(GetParam().locale));
  clickAt(QPoint(121 + 9, 42 + 9)); // the sequences icon of the face
  const qulonglong sheet = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(sheet, 0u) << program.output().toStdString();
  QThread::msleep(300);
  // The current cell starts on the message; two to the right, past the sound, is the mark.
  keys({"Right", "Right", "space"});
  screenshot(sheet, "sequences-keyboard-" + tag() + "-mark");
  keys({"Left", "F4"});
  screenshot(sheet, "sequences-keyboard-" + tag() + "-sound-menu");
  keys({"Escape", "Tab", "Tab", "Tab", "space"}); // +, -, Pause with each step
  screenshot(sheet, "sequences-keyboard-" + tag() + "-box");
  keys({"Return"});
  EXPECT_TRUE(waitForFileText("Sequences/Tea", "False\tTrue\tFalse\tFalse\tFalse\n00:03:00\tSteep\tNone\t180\tTrue\n"))
      << fileText("Sequences/Tea").toStdString();
}
