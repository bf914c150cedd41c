// A session that ends while the start-up is busy with a very long presets file (300,000 lines,
// under the size the program reads): the program ends within a second, and the presets file is
// left exactly as it was.
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <iostream>

using testing_support::ProgramUnderTest;

TEST(LongStartUp, ASessionEndDuringAVeryLongPresetsFileEndsTheProgramWithinASecond) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest program;
  testing_support::prepareReturningUser(program);
  QByteArray presets;
  for (int i = 0; i < 300000; ++i)
    presets += QStringLiteral("%1:%2:00\tPreset %3\n")
                   .arg(i / 60 % 12, 2, 10, QLatin1Char('0'))
                   .arg(i % 60, 2, 10, QLatin1Char('0'))
                   .arg(i)
                   .toUtf8();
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
