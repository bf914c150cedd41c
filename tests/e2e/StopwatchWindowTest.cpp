// The stopwatch window in the real program: a stopwatch started and stopped with the face's buttons
// (pressed by name over the accessibility bus) brings up the window with the run's description open
// for typing; OK records the line in the list file. Ctrl+Shift+S opens the window on the current list; its Copy button puts the heading,
// the rows and the totals on the clipboard. The window is looked at in the three languages.
#include "support/Accessibility.h"
#include "support/ProgramOnScreen.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>

using testing_support::AccessibilityBus;
using testing_support::ProgramUnderTest;

namespace {

class StopwatchWindowOnScreen : public testing_support::ProgramOnScreen {
protected:
  // A list file as it stands before the program starts.
  void writeList(const QString &name, const QByteArray &content) {
    QDir().mkpath(program.configHome() + "/Tocsinet/Stopwatches");
    QFile list(listFile(name));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(content);
  }
  QStringList listLines() const {
    QFile file(listFile());
    if (!file.open(QIODevice::ReadOnly))
      return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
  }
  // Ctrl+Shift+S to whatever has the focus, the main window that the window manager focused; the
  // stopwatch window that comes (0 when none).
  qulonglong openWithTheShortcut() {
    if (!testing_support::typeKeys(window, {"ctrl+shift+s"}))
      return 0;
    return testing_support::waitForDialog(program, 10000);
  }
  // The stopwatch window's screenshot, cut out of the screen.
  void screenshot(qulonglong dialog, const QString &name) {
    QThread::msleep(400);
    const QString path = ProgramUnderTest::screenshot(name);
    QImage(path).copy(program.windowGeometry(dialog)).save(path);
  }

};

} // namespace

TEST_F(StopwatchWindowOnScreen, AStoppedStopwatchIsRecordedWithTheDescriptionTyped) {
  start();
  const AccessibilityBus bus;
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();
  const auto startStopwatch = bus.find("Tocsinet", "Start stopwatch", "push button");
  const auto stop = bus.find("Tocsinet", "Stop", "push button");
  ASSERT_TRUE(startStopwatch.isValid() && stop.isValid());
  ASSERT_TRUE(bus.doAction(startStopwatch));
  QThread::msleep(2300);
  ASSERT_TRUE(bus.doAction(stop));
  const qulonglong dialog = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  // The run's description is open for typing.
  testing_support::typeKeys(dialog, {"C", "a", "l", "l", "space", "A", "C", "M", "E", "Return"});
  screenshot(dialog, "stopwatch-window-recorded-en");

  const auto ok = bus.find("Tocsinet", "OK", "push button");
  ASSERT_TRUE(ok.isValid());
  ASSERT_TRUE(bus.doAction(ok));
  QThread::msleep(600);

  const QStringList lines = listLines();
  ASSERT_EQ(lines.size(), 2) << lines.join(" | ").toStdString();
  EXPECT_EQ(lines[0], "1") << "the list's default rate";
  const QStringList fields = lines[1].split('\t');
  ASSERT_EQ(fields.size(), 6) << lines[1].toStdString();
  EXPECT_EQ(fields[3], "Call ACME");
  const int seconds = fields[4].toInt();
  EXPECT_GE(seconds, 1);
  EXPECT_LE(seconds, 4);
  EXPECT_EQ(fields[2], QStringLiteral("00:00:0%1").arg(seconds));
  EXPECT_EQ(fields[5], "1");
}

TEST_F(StopwatchWindowOnScreen, EditOpensTheCurrentListAndCopyPutsItOnTheClipboard) {
  writeList("Default list", "1\n12/16/26\t09:05:07\t01:30:00\tDesign review\t5400\t1\n"
                            "12/17/26\t14:00:00\t00:30:00\tCall\t1800\t1\n");
  start();
  const qulonglong dialog = openWithTheShortcut();
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  screenshot(dialog, "stopwatch-window-list-en");

  const AccessibilityBus bus;
  const auto copy = bus.find("Tocsinet", "Copy", "push button");
  ASSERT_TRUE(copy.isValid());
  ASSERT_TRUE(bus.doAction(copy));
  QThread::msleep(300);
  const QString text = testing_support::clipboardText();
  const QStringList lines = text.split('\n');
  ASSERT_EQ(lines.size(), 4) << text.toStdString();
  EXPECT_EQ(lines[0], "Date\tTime\tDuration\tCost\tRate\tDescription");
  EXPECT_TRUE(lines[1].startsWith("12/16/26\t09:05:07\t01:30:00\t127.50\t")) << lines[1].toStdString();
  EXPECT_TRUE(lines[1].endsWith("\tDesign review"));
  EXPECT_EQ(lines[3], "\t\t02:00:00\t170.00");

  const auto cancel = bus.find("Tocsinet", "Cancel", "push button");
  ASSERT_TRUE(cancel.isValid());
  ASSERT_TRUE(bus.doAction(cancel));
}

// A screen reader meets the columns the window shows, with their headings, and no others: the values
// a row keeps besides (its seconds, its rate number, its sort key) are no columns.
TEST_F(StopwatchWindowOnScreen, AScreenReaderMeetsExactlyTheColumnsShown) {
  writeList("Default list", "1\n12/16/26\t09:05:07\t01:30:00\tDesign review\t5400\t2\n"
                            "12/17/26\t14:00:00\t00:30:00\tCall\t1800\t1\n");
  start();
  const qulonglong dialog = openWithTheShortcut();
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  const AccessibilityBus bus;
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();
  const auto table = bus.find("Tocsinet", "Stopwatches", "table");
  ASSERT_TRUE(table.isValid());
  const QStringList shown{"Date", "Time", "Duration", "Cost", "Rate", "Description"};
  EXPECT_EQ(bus.columnDescriptions(table).join(" | ").toStdString(), shown.join(" | ").toStdString());
  EXPECT_EQ(bus.columnHeaderNames(table).join(" | ").toStdString(), shown.join(" | ").toStdString());
  testing_support::pressKey("Escape");
}

// The window in each language, with a few rows: nothing clipped, columns readable.
class StopwatchWindowLanguages : public StopwatchWindowOnScreen,
                                 public ::testing::WithParamInterface<const char *> {};

TEST_P(StopwatchWindowLanguages, LooksFinished) {
  const QString locale = GetParam();
  writeList("Work", "1\n12/16/26\t09:05:07\t01:30:00\tDesign review with the whole team\t5400\t1\n"
                    "12/17/26\t14:00:00\t00:30:00\tCall\t1800\t1\n"
                    "12/17/26\t16:20:00\t102:00:00\tLong run\t367200\t1\n");
  start({"StopwatchesListName = Work"}, locale);
  testing_support::typeKeys(window, {"ctrl+shift+s"});
  const qulonglong dialog = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  const QRect geo = program.windowGeometry(dialog);
  EXPECT_GE(geo.width(), 340);
  EXPECT_GE(geo.height(), 260);
  screenshot(dialog, QStringLiteral("stopwatch-window-") + locale.left(2));
  testing_support::typeKeys(dialog, {"Escape"});
}

INSTANTIATE_TEST_SUITE_P(Languages, StopwatchWindowLanguages,
                         ::testing::Values("en_US.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"));
