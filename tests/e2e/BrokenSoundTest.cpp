// A damaged WAV of the user's chosen as the alarm sound: the real program starts and ends as usual.
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace testing_support;

TEST(BrokenSound, ADamagedWaveChosenAsTheAlarmSoundNeverKeepsTheProgramFromEnding) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  // Header only, announcing 0x7fffffff bytes of 16-bit samples. First by name, so the sound list's
  // item 3, which the preferences choose.
  const QByteArray header("RIFF\x23\x00\x00\x80WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x44\xac\x00\x00"
                          "\x88\x58\x01\x00\x02\x00\x10\x00"
                          "data\xff\xff\xff\x7f",
                          44);
  ProgramUnderTest program;
  prepareReturningUser(program, {"SoundAlarmID = 3"});
  QFile wave(program.dataHome() + "/sounds/Aaa damaged.wav");
  ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
  wave.write(header);
  wave.close();

  ASSERT_TRUE(program.start());
  ASSERT_NE(waitForMainWindow(program), 0u) << program.output().toStdString();
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
  EXPECT_EQ(readPrefs(program).value("SoundAlarmID"), "3") << "the choice is kept";
}
