// The program's own files in a real run: a first start writes the five default presets and the
// Edit menu's Preset Time submenu lists them; a stopwatch recorded into a list of an older version
// (no rate line, CR line ends) keeps every row the file held.
#include "support/Accessibility.h"
#include "support/ProgramOnScreen.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QThread>

using testing_support::AccessibilityBus;
using testing_support::ProgramUnderTest;
using testing_support::run;

namespace {

QByteArray bytesOf(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ListFilesOnDisk : public testing_support::ProgramOnScreen {
protected:
  QString programFolder() const { return program.configHome() + "/Tocsinet/"; }

};

} // namespace

TEST_F(ListFilesOnDisk, AFirstStartWritesTheDefaultPresetsAndTheEditMenuListsThem) {
  start();
  EXPECT_EQ(bytesOf(programFolder() + "User Presets"), "00:03:00\n00:05:00\n00:10:00\n00:15:00\n00:30:00\n");
  const AccessibilityBus bus;
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();
  // The Edit menu opened from the menu bar (File, then one to the right), and its Preset Time
  // submenu opened by its accessible action.
  const QRect geo = program.windowGeometry(window);
  run("xdotool",
      {"mousemove", QString::number(geo.x() + 12), QString::number(geo.y() + (geo.height() - 84) / 2), "click", "1"});
  QThread::msleep(400);
  run("xdotool", {"key", "Right"});
  QThread::msleep(400);
  const auto presets = bus.find("Tocsinet", "Preset Time");
  ASSERT_TRUE(presets.isValid());
  bus.doAction(presets);
  QThread::msleep(600);
  ProgramUnderTest::screenshot("preset-time-submenu");
  QStringList items;
  for (const auto &a : bus.objects("Tocsinet"))
    items.append(bus.name(a));
  for (const char *preset : {"00:03:00", "00:05:00", "00:10:00", "00:15:00", "00:30:00"})
    EXPECT_TRUE(items.contains(QLatin1String(preset))) << preset << " in " << items.join(" | ").toStdString();
  run("xdotool", {"key", "Escape", "Escape", "Escape"});
}

TEST_F(ListFilesOnDisk, ARunRecordedIntoAnOlderListKeepsEveryRow) {
  const QByteArray older = "12/16/08\t09:00:00\t00:10:00\tDesign\t600\t1\r"
                           "12/16/08\t10:00:00\t00:01:30\tCall\t90\t1\r"
                           "12/17/08\t11:00:00\t01:00:00\tReview\t3600\t1\r";
  QDir().mkpath(program.configHome() + "/Tocsinet/Stopwatches");
  {
    QFile list(program.configHome() + "/Tocsinet/Stopwatches/Default list");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(older);
  }
  start();
  clickAt({143 + 10, 40 + 10}); // start a stopwatch
  QThread::msleep(2300);
  clickAt({187 + 10, 40 + 10}); // stop it: the stopwatch window comes up
  const qulonglong dialog = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  testing_support::typeKeys(dialog, {"N", "e", "w", "Return"});
  const AccessibilityBus bus;
  const auto ok = bus.find("Tocsinet", "OK", "push button");
  ASSERT_TRUE(ok.isValid());
  ASSERT_TRUE(bus.doAction(ok));
  QThread::msleep(600);

  const QStringList lines =
      QString::fromUtf8(bytesOf(program.configHome() + "/Tocsinet/Stopwatches/Default list")).split('\n');
  ASSERT_EQ(lines.size(), 6) << lines.join(" | ").toStdString(); // the rate, four rows, the final line end
  EXPECT_EQ(lines[0], "1");
  EXPECT_EQ(lines[1], "12/16/08\t09:00:00\t00:10:00\tDesign\t600\t1");
  EXPECT_EQ(lines[2], "12/16/08\t10:00:00\t00:01:30\tCall\t90\t1");
  EXPECT_EQ(lines[3], "12/17/08\t11:00:00\t01:00:00\tReview\t3600\t1");
  EXPECT_EQ(lines[4].section('\t', 3, 3), "New");
  EXPECT_EQ(lines[5], "");
}
