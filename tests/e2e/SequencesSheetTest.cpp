// The sequences sheet in the real program: the sequences icon opens it on the current sequence, and
// Start runs its two steps one after the other, the strip showing each step's message, the step
// marked for recording written to the current stopwatch list as soon as it ends.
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
using testing_support::run;

namespace {

const QPoint kSequencesIcon(121 + 9, 42 + 9);

class SequencesOnScreen : public testing_support::ProgramOnScreen {
protected:
  void writeFile(const QString &path, const QByteArray &content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  QString fileText(const QString &path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Waits until the main window's list-name strip shows the text (its accessible name follows
  // what it shows), or the time is up.
  bool stripShows(const AccessibilityBus &bus, const QString &text, int timeoutMs) const {
    return bus.find("Tocsinet", text, "push button", timeoutMs).isValid();
  }

};

} // namespace

TEST_F(SequencesOnScreen, StartRunsBothStepsAndRecordsTheMarkedOne) {
  const QString config = program.configHome() + "/Tocsinet/";
  writeFile(config + "Sequences/Tea", "False\tFalse\tFalse\tFalse\tFalse\n"
                                      "00:00:02\tSteep the leaves\tNone\t2\tTrue\n"
                                      "00:00:03\tPour the cup\tNone\t3\tFalse\n");
  writeFile(config + "Stopwatches/Default list", "1\n");
  start({"SequenceListName = Tea", "ShowSequencesIcon = True", "ShowStopwatchesListName = True"});

  clickAt(kSequencesIcon);
  const qulonglong sheet = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(sheet, 0u) << program.output().toStdString();
  QThread::msleep(400);
  const QString shot = ProgramUnderTest::screenshot("sequences-sheet-on-screen-en");
  QImage(shot).copy(program.windowGeometry(sheet)).save(shot);

  const AccessibilityBus bus;
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();
  const auto startButton = bus.find("Tocsinet", "Start", "push button");
  ASSERT_TRUE(startButton.isValid());
  ASSERT_TRUE(bus.doAction(startButton));

  EXPECT_TRUE(stripShows(bus, "Steep the leaves", 3000)) << "the first step's message in the strip";
  EXPECT_TRUE(stripShows(bus, "Pour the cup", 6000)) << "the second step follows the first";
  // The first step was marked: its line is in the list file as soon as it ended.
  const QString list = fileText(config + "Stopwatches/Default list");
  EXPECT_TRUE(list.contains("\tSteep the leaves\t")) << list.toStdString();
  EXPECT_FALSE(list.contains("Pour the cup")) << "the second step is not marked";
  const QString sequence = fileText(config + "Sequences/Tea");
  EXPECT_TRUE(sequence.startsWith("False\tFalse\tFalse\tFalse\tFalse\n00:00:02\tSteep the leaves\tNone\t2\tTrue\n"))
      << "Start saved the sequence as shown";
}

// A screen reader meets the four columns the sheet shows, with their headings; a step's seconds are
// no column.
TEST_F(SequencesOnScreen, AScreenReaderMeetsExactlyTheColumnsShown) {
  const QString config = program.configHome() + "/Tocsinet/";
  writeFile(config + "Sequences/Tea", "False\tFalse\tFalse\tFalse\tFalse\n"
                                      "00:00:02\tSteep the leaves\tNone\t2\tTrue\n");
  start({"SequenceListName = Tea", "ShowSequencesIcon = True"});
  clickAt(kSequencesIcon);
  const qulonglong sheet = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(sheet, 0u) << program.output().toStdString();
  const AccessibilityBus bus;
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();
  const auto table = bus.find("Tocsinet", "Sequences", "table");
  ASSERT_TRUE(table.isValid());
  const QStringList shown{"Duration", "Message", "Alarm Sound", QString(QChar(0x2713))};
  EXPECT_EQ(bus.columnDescriptions(table).join(" | ").toStdString(), shown.join(" | ").toStdString());
  EXPECT_EQ(bus.columnHeaderNames(table).join(" | ").toStdString(), shown.join(" | ").toStdString());
  testing_support::pressKey("Escape");
}
