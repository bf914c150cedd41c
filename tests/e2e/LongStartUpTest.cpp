// A very long presets file (300,000 lines, under the size the program reads): the window shows and
// answers while the tray offers the presets, and a session that ends during the start-up ends the
// program within a second, the presets file left exactly as it was.
#include "support/Eventually.h"
#include "support/FakeTrayHost.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <iostream>

using testing_support::ProgramUnderTest;

namespace {

QByteArray manyPresets() {
  QByteArray presets;
  for (int i = 0; i < 300000; ++i)
    presets += QStringLiteral("%1:%2:00\tPreset %3\n")
                   .arg(i / 60 % 12, 2, 10, QLatin1Char('0'))
                   .arg(i % 60, 2, 10, QLatin1Char('0'))
                   .arg(i)
                   .toUtf8();
  return presets;
}

} // namespace

TEST(LongStartUp, TheWindowShowsAndAnswersWhileTheTrayOffersEveryPreset) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  testing_support::FakeStatusNotifierWatcher panel;
  ASSERT_TRUE(panel.registerOnBus());
  ProgramUnderTest program;
  testing_support::prepareReturningUser(program);
  QFile out(program.configHome() + "/Tocsinet/User Presets");
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(manyPresets());
  out.close();

  ASSERT_TRUE(program.start());
  ASSERT_TRUE(panel.waitForItem()) << program.output().toStdString();
  ASSERT_NE(testing_support::waitForMainWindow(program), 0u) << program.output().toStdString();
  // The program answers the scripting interface, and keeps answering while the panel reads its menu.
  ASSERT_TRUE(testing_support::eventually([] { return testing_support::counterSeconds() == 0; }, 15000))
      << program.output().toStdString();
  const platform::DBusMenuLayout menu = panel.menuLayout();
  const platform::DBusMenuLayout *presets = testing_support::findByLabel(menu, "Preset Time");
  ASSERT_NE(presets, nullptr);
  ASSERT_EQ(presets->children.size(), 300004);
  EXPECT_EQ(presets->children[2].properties.value("label").toString().toStdString(), "00:00:00  Preset 0");
  EXPECT_EQ(presets->children[300001].properties.value("label").toString().toStdString(), "07:59:00  Preset 299999");
  EXPECT_EQ(presets->children[300003].properties.value("label").toString().toStdString(), "Edit…");
  EXPECT_EQ(testing_support::counterSeconds(), 0);
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}

TEST(LongStartUp, ASessionEndDuringAVeryLongPresetsFileEndsTheProgramWithinASecond) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest program;
  testing_support::prepareReturningUser(program);
  const QByteArray presets = manyPresets();
  const QString file = program.configHome() + "/Tocsinet/User Presets";
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(presets);
  out.close();

  ASSERT_TRUE(program.start());
  QThread::msleep(1500);
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(program.terminate(1000), 0) << "ended within a second; " << program.output().toStdString();
  std::cout << "ended " << t.elapsed() << " ms after the signal\n";
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_TRUE(in.readAll() == presets) << "the presets file is as it was";
}
