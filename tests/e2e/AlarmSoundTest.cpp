// The alarm of a countdown on the real clock, timers and sound stack: its ringing reaches the test
// rig's sound server on time, and at the alarm volume.
#include "support/AlarmLatency.h"
#include "support/ProgramSession.h"
#include "support/SinkRecorder.h"
#include "support/Xvfb.h"

#include <cmath>
#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QThread>

TEST(AlarmSound, ACountdownsRingingIsHeardWithinATenthOfASecondOfItsDueTime) {
  QString why;
  const double delay = testing_support::measureAlarmSoundDelay(3, &why);
  ASSERT_FALSE(std::isnan(delay)) << why.toStdString();
  RecordProperty("delay_ms", int(std::lround(delay * 1000)));
  EXPECT_GT(delay, -0.02) << "the ringing came before its time";
  EXPECT_LT(delay, 0.1) << "the ringing came " << delay * 1000 << " ms late";
}

// The set-up chose a sound of the user's folder at an alarm volume of 30; a sequence step that names
// the built-in ringing rings it at that volume too, not at full scale.
TEST(AlarmSound, TheRingingNamedByASequenceStepRingsAtTheAlarmVolume) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  testing_support::SinkRecorder sink;
  ASSERT_TRUE(sink.ready());
  testing_support::ProgramUnderTest program;
  testing_support::setLanguage(program, "en_US.UTF-8");
  testing_support::prepareReturningUser(program, {"SoundAlarmID = 3", "VolumeAlarme = 30", "VisualAlarmID = 0",
                                                  "OptionsTickTock = False", "OptionsBeeps.Checked = False"});
  const QString sequences = program.configHome() + "/Tocsinet/Sequences/";
  QDir().mkpath(sequences);
  QFile file(sequences + "Ring");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("False\tFalse\tFalse\tFalse\tFalse\n00:00:01\tRing\tMechanical ringing\t1\tFalse\n");
  file.close();
  ASSERT_TRUE(program.start());
  const qulonglong window = testing_support::waitForMainWindow(program);
  testing_support::ProgramUnderTest::screenshot("ringing-volume-start");
  ASSERT_NE(window, 0u) << program.output().toStdString();
  QThread::msleep(500);

  sink.start();
  const QDBusMessage reply = QDBusConnection::sessionBus().call(
      QDBusMessage::createMethodCall("org.tocsinet.Tocsinet", "/org/tocsinet/Tocsinet",
                                     "org.tocsinet.Tocsinet.Control1", "StartSequence")
          << QStringLiteral("Ring"),
      QDBus::Block, 5000);
  ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
  const double peak = sink.peakOver(5000);
  EXPECT_GT(peak, 0.05) << "the ringing was not heard";
  EXPECT_LT(peak, 0.4) << "the ringing ignored the alarm volume";
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}
