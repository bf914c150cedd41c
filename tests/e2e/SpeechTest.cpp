// A spoken time reaches the sound server through the desktop's speech service.
#include "foundations/Globals.h"
#include "mainwindow/Tocsinet.h"
#include "support/SinkRecorder.h"

#include <gtest/gtest.h>
#include <QTextToSpeech>

TEST(SpeechToTheSoundServer, ASpokenTimeIsHeardInTheSink) {
  ASSERT_TRUE(QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")));
  testing_support::SinkRecorder sink;
  ASSERT_TRUE(sink.ready()) << "no sound server (run the tests through scripts/rig.sh)";
  // Nothing is heard before the program speaks.
  sink.start();
  EXPECT_FALSE(sink.heard(0.02, 300));

  resetGlobals();
  Tocsinet::instance().SpeakTime(QString(), 3725, QStringLiteral("."));
  // The speech service is started on first use, which takes a moment.
  EXPECT_TRUE(sink.heard(0.02, 20000));
  Tocsinet::destroyInstance();
  resetGlobals();
}
