// Sequences on the fake clock: each step's sound found in the user's sounds folder, recorded steps,
// the pause before each step, spoken messages, looping and the end of the sequence.
#include "foundations/TextNumbers.h"
#include "support/AlarmFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using testing_support::AlarmFixture;

namespace {

struct Step {
  int seconds;
  QString message;
  QString sound;
  bool recorded;
};

} // namespace

class Sequence : public AlarmFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QDir().mkpath(home.path() + "/sounds");
    AlarmFixture::SetUp();
  }
  void TearDown() override {
    AlarmFixture::TearDown();
    qputenv("XDG_DATA_HOME", savedData);
  }

  void addSound(const QString &name) {
    QFile f(home.path() + "/sounds/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("sound");
  }
  // Starts a sequence at its first step, as the sequences sheet and the scripting interface do.
  void startSequence(const QList<Step> &steps) {
    Globals.SequenceLine.clear();
    for (const Step &s : steps)
      Globals.SequenceLine.append({vxMethodes::FormatTotalSeconds(s.seconds), s.message, s.sound,
                                   QString::number(s.seconds), s.recorded ? "True" : "False"});
    Globals.IndexSequence = 0;
    Globals.ModeSequence = true;
    startCountdown(steps.first().seconds);
  }
  // A user who answers every pause before a step with a pause command after `seconds`. What the
  // counter was while it waited is kept, and `onResume` runs just before each answer.
  void resumeEachPauseAfter(double seconds) {
    every(0.5, [this, seconds] {
      if (!Globals.Paused) {
        pausedSince = -1;
        return;
      }
      if (pausedSince < 0)
        pausedSince = elapsed();
      if (elapsed() - pausedSince >= seconds - 1e-6) {
        waits.append({w->Etat, w->TimerBarre().running(), w->mDelai, Globals.IndexSequence});
        pausedSince = -1;
        if (onResume)
          onResume();
        w->mPause(false);
      }
    });
  }
  QStringList spoken() const {
    QStringList out;
    for (const auto &s : services.speech.spoken)
      out.append(s.text);
    return out;
  }
  QStringList fieldsOf(int line) const { return Globals.StopwatchesLine.value(line).split(QLatin1Char('\t')); }

  struct Wait {
    int etat;
    bool ticking;
    int length;
    int step;
  };
  QTemporaryDir home;
  QByteArray savedData;
  double pausedSince = -1;
  QList<Wait> waits;
  std::function<void()> onResume;
};

TEST_F(Sequence, ThreeStepsWithRecordingMissingSoundPausesAndLoopEndWithTheLogLine) {
  addSound("Bell.aiff");
  Globals.SequenceStepWithPause = true;
  Globals.SequenceSpeakMessage = true;
  Globals.SequenceLoop = true;
  resumeEachPauseAfter(2.0);
  // The loop is turned off during the second pass, which then ends the sequence.
  onResume = [this] {
    if (waits.size() == 3)
      Globals.SequenceLoop = false;
  };
  startSequence(
      {{10, "Warm up", "Bell", true}, {5, "Run", "None", false}, {5, "Cool down", "Mechanical ringing", false}});
  run(200);

  // Before each step after the first the counter waited, paused, with the step's length set and the
  // tick off.
  ASSERT_EQ(waits.size(), 5);
  const int lengths[] = {5, 5, 10, 5, 5};
  const int steps[] = {1, 2, 0, 1, 2};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(waits[i].etat, Tocsinet::CountdownRunning) << i;
    EXPECT_FALSE(waits[i].ticking) << i;
    EXPECT_EQ(waits[i].length, lengths[i]) << i;
    EXPECT_EQ(waits[i].step, steps[i]) << i;
  }

  EXPECT_FALSE(Globals.ModeSequence);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(Globals.IndexSequence, 0);
  const QStringList onePass = {"Current alarm sound: Bell.aiff", "Play sound: Bell.aiff", "Play sound: None.mp3",
                               "Play sound: Mechanical ringing.mp3"};
  EXPECT_EQ(log.system, onePass + onePass + QStringList{"Sequence completed"});
  EXPECT_EQ(services.sounds.count("play", "Bell.aiff"), 2);
  EXPECT_EQ(services.sounds.count("play", "Sonnerie.wav"), 2);
  // Messages are spoken before every step but the first, on the second pass too.
  EXPECT_EQ(spoken(), (QStringList{"Run", "Cool down", "Run", "Cool down"}));

  // Each pass recorded its first step: the length, the message, the clock seconds from its start to
  // its alarm and the first hourly rate.
  ASSERT_EQ(Globals.StopwatchesLine.size(), 2);
  for (int line : {0, 1}) {
    const QStringList f = fieldsOf(line);
    ASSERT_EQ(f.size(), 6);
    EXPECT_EQ(f[2], QStringLiteral("00:00:10"));
    EXPECT_EQ(f[3], QStringLiteral("Warm up"));
    EXPECT_NEAR(TextNumbers::val(f[4]), 10.0, 0.05);
    EXPECT_EQ(f[4], QStringLiteral("10")) << "whole seconds, like every line of a list";
    EXPECT_EQ(f[5], QStringLiteral("1"));
  }
}

TEST_F(Sequence, AMissingSoundKeepsASecondAndAHalfOfSilenceWithEventsHandledThenTheNextStepFollows) {
  startSequence({{5, "One", "Nothing here", false}, {5, "Two", "Nothing here", false}});
  const double silence = 5 + kTickLate + kAlarmWait; // where the step's sound would have played
  double commandRanAt = -1;
  at(silence + 0.5, [&] { commandRanAt = elapsed(); });
  run(silence + 0.1);
  EXPECT_EQ(services.sounds.count("play"), 0);
  EXPECT_EQ(log.system, QStringList{"Play sound: Nothing here.mp3"});
  EXPECT_EQ(Globals.IndexSequence, 0) << "the next step waits for the end of the silence";
  run(1.5);
  EXPECT_NEAR(commandRanAt, silence + 0.5, 0.002) << "a command during the silence runs at its time";
  EXPECT_EQ(Globals.IndexSequence, 1);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_NEAR(w->StartTime - origin, silence + 1.5, 0.02);
}

TEST_F(Sequence, AStopOrAStartDuringTheSilenceOfAMissingSoundDropsTheNextStep) {
  for (const char *what : {"stop", "stopwatch", "countdown"}) {
    SCOPED_TRACE(what);
    const QString command = QLatin1String(what);
    startSequence({{5, "One", "Nothing here", false}, {5, "Two", "Nothing here", false}});
    at(5 + kTickLate + kAlarmWait + 0.5, [&] {
      if (command == "stop") {
        w->mStop(QString());
      } else if (command == "stopwatch") {
        w->Etat = Tocsinet::StopwatchRunning;
        w->mStart(true);
      } else {
        w->mDelai = 30;
        w->Etat = Tocsinet::CountdownRunning;
        w->mStart(false);
      }
    });
    run(9);
    EXPECT_EQ(Globals.IndexSequence, 0) << "no next step";
    EXPECT_FALSE(log.system.contains("Sequence completed"));
    if (command == "stop") {
      EXPECT_EQ(w->Etat, Tocsinet::Idle);
      EXPECT_FALSE(Globals.ModeSequence);
      EXPECT_FALSE(w->TimerBarre().running());
    } else if (command == "stopwatch") {
      EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
      EXPECT_FALSE(Globals.ModeSequence);
      EXPECT_TRUE(w->TimerBarre().running());
    } else {
      // The countdown started in its place runs, with its own length.
      EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
      EXPECT_EQ(w->Delai, 30);
      EXPECT_TRUE(w->TimerBarre().running());
    }
    Globals.ModeSequence = false;
    w->mStop(QString());
    run(1);
    log.system.clear();
    commands.clear();
  }
}

TEST_F(Sequence, AStopDuringThePauseEndsTheSequenceSilently) {
  Globals.SequenceStepWithPause = true;
  startSequence({{5, "One", "Mechanical ringing", false}, {5, "Two", "Mechanical ringing", false}});
  at(8, [this] { w->mStop(QString()); });
  run(20);
  EXPECT_FALSE(Globals.ModeSequence);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_FALSE(Globals.Paused);
  EXPECT_FALSE(log.system.contains("Sequence completed"));
  EXPECT_EQ(services.sounds.count("play", "Sonnerie.wav"), 1);
}

TEST_F(Sequence, AStopwatchStartedDuringThePauseEndsTheSequenceAndKeepsRunning) {
  Globals.SequenceStepWithPause = true;
  startSequence({{5, "One", "Mechanical ringing", false}, {5, "Two", "Mechanical ringing", false}});
  at(8, [this] {
    w->Etat = Tocsinet::StopwatchRunning;
    w->mStart(true);
  });
  run(20);
  EXPECT_FALSE(Globals.ModeSequence);
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_TRUE(w->TimerBarre().running());
  EXPECT_EQ(w->Reste, 12);
}

TEST_F(Sequence, VisualAlarmAtTheEndOfTheLastStepOnly) {
  Globals.VisualAlarmEndSequenceEnabled = true;
  Globals.VisualAlarmID = 0;
  QList<bool> visual;
  startSequence({{5, "One", "Mechanical ringing", false}, {5, "Two", "Mechanical ringing", false}});
  // Inside the alarms of the first and of the last step.
  at(5.5, [&] { visual.append(w->TimerAlarme().running()); });
  at(12, [&] { visual.append(w->TimerAlarme().running()); });
  run(20);
  EXPECT_EQ(visual, (QList<bool>{false, true}));
  EXPECT_EQ(log.system.count("Sequence completed"), 1);
  EXPECT_FALSE(w->TimerAlarme().running());
}

struct LookupCase {
  const char *name;
  QStringList files;
  const char *played; // file name of the sound that plays ("" none)
  QStringList lines;  // the system-log lines
};

class SequenceSound : public Sequence, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(SequenceSound, IsFoundByNameThenByEachExtension) {
  const LookupCase c = GetParam();
  for (const QString &f : c.files)
    addSound(f);
  const std::shared_ptr<platform::Sound> s = w->SequenceStepSound(QString::fromUtf8(c.name));
  EXPECT_EQ(s ? QFileInfo(s->path()).fileName() : QString(), QLatin1String(c.played));
  EXPECT_EQ(log.system, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Sequence, SequenceSound,
    ::testing::Values(LookupCase{"Bell",
                                 {"Bell.aiff", "Bell.wav"},
                                 "Bell.aiff",
                                 {"Current alarm sound: Bell.aiff", "Play sound: Bell.aiff"}},
                      LookupCase{
                          "Ring", {"Ring", "Ring.aif"}, "Ring", {"Current alarm sound: Ring", "Play sound: Ring"}},
                      LookupCase{"Mechanical ringing", {}, "Sonnerie.wav", {"Play sound: Mechanical ringing.mp3"}},
                      // A step made in French or German rings the built-in ringing in any language.
                      LookupCase{"Sonnerie mécanique", {}, "Sonnerie.wav", {"Play sound: Sonnerie mécanique.mp3"}},
                      LookupCase{"mechanisches klingeln", {}, "Sonnerie.wav", {"Play sound: mechanisches klingeln.mp3"}},
                      LookupCase{"None", {}, "", {"Play sound: None.mp3"}},
                      // A name that reaches out of the sounds folder opens nothing there.
                      LookupCase{"../sounds/Bell", {"Bell.aiff"}, "", {"Play sound: ../sounds/Bell.mp3"}}),
    [](const auto &info) { return "Case" + std::to_string(info.index); });

// Steps of two seconds whose sound is missing: the alarm waits a second and a half, then the pause
// before the next step. Its resume must leave the count to the step's start: the step counts its
// two seconds from there, rings once and is recorded with its own length.
TEST_F(Sequence, AResumeBeforeAShortStepStartsItsCountFromTheResume) {
  Globals.SequenceStepWithPause = true;
  resumeEachPauseAfter(0.5);
  startSequence({{2, "One", "Nothing", false}, {2, "Two", "Nothing", true}});
  QList<int> secondStep;
  every(0.25, [&] {
    if (Globals.ModeSequence && Globals.IndexSequence == 1 && w->Etat == Tocsinet::CountdownRunning &&
        !Globals.Paused && w->TimerBarre().running())
      secondStep.append(w->Reste);
  });
  run(20);
  ASSERT_EQ(waits.size(), 1);
  EXPECT_EQ(log.system, (QStringList{"Play sound: Nothing.mp3", "Play sound: Nothing.mp3", "Sequence completed"}));
  EXPECT_TRUE(secondStep.contains(1)) << "the second step never counted";
  EXPECT_FALSE(Globals.ModeSequence);
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  ASSERT_EQ(Globals.StopwatchesLine.size(), 1);
  const QStringList f = fieldsOf(0);
  EXPECT_EQ(f.value(3), QStringLiteral("Two"));
  EXPECT_NEAR(TextNumbers::val(f.value(4)), 2.0, 0.05);
}
