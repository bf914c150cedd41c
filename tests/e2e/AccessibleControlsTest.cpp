// The real program's face driven as a screen reader drives it: its buttons found by their names on the
// accessibility bus and pressed through their actions. What they did is read back through the
// scripting interface's counter and the counter's own accessible name.
#include "support/Accessibility.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QThread>

using testing_support::AccessibilityBus;
using testing_support::ProgramUnderTest;

using testing_support::counterSeconds;

TEST(AccessibleControls, TheFaceButtonsArePressedByTheirNames) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest program;
  testing_support::setLanguage(program, "en_US.UTF-8");
  program.environment().insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  testing_support::prepareReturningUser(program, {"mDelai = 600"});
  ASSERT_TRUE(program.start());
  ASSERT_NE(testing_support::waitForMainWindow(program), 0u) << program.output().toStdString();
  const AccessibilityBus bus;
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();

  auto press = [&](const QString &name) {
    const auto button = bus.find("Tocsinet", name, "push button");
    ASSERT_TRUE(button.isValid()) << name.toStdString();
    ASSERT_TRUE(bus.doAction(button)) << name.toStdString();
  };

  press("Start countdown");
  QThread::msleep(1500);
  const int running = counterSeconds();
  EXPECT_GE(running, 597);
  EXPECT_LE(running, 599);
  // The counter says what it counts and the time it shows.
  QString counter;
  for (const auto &a : bus.objects("Tocsinet"))
    if (bus.name(a).startsWith("Remaining time: ") && bus.roleName(a) == "push button")
      counter = bus.name(a);
  EXPECT_TRUE(counter.startsWith("Remaining time: 09:5")) << "the counter's name: " << counter.toStdString();

  press("Pause");
  QThread::msleep(300);
  const int paused = counterSeconds();
  QThread::msleep(1500);
  EXPECT_EQ(counterSeconds(), paused) << "the count stands while paused";
  press("Pause");
  QThread::msleep(2200);
  EXPECT_LT(counterSeconds(), paused) << "and resumes";

  press("Stop");
  QThread::msleep(300);
  const int stopped = counterSeconds();
  QThread::msleep(1500);
  EXPECT_EQ(counterSeconds(), stopped) << "nothing counts once stopped";

  // The tick-tock switch (on by default) is a check box, toggled by name; the choice is kept.
  const auto tickTock = bus.find("Tocsinet", "Tick-tock on/off", "check box");
  ASSERT_TRUE(tickTock.isValid());
  EXPECT_TRUE(bus.doAction(tickTock));
  QThread::msleep(300);

  ASSERT_EQ(program.terminate(), 0) << program.output().toStdString();
  EXPECT_EQ(testing_support::readPrefs(program).value("OptionsTickTock"), "False");
}
