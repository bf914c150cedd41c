// The first third of a second of a start, on the fake clock: the count is shown at once, and the
// presets, the tick-tock, the tick and the auto-hide follow in that order while events go on being
// handled; a stop, a pause or a quit in that time is obeyed at once. The presets file is read again
// only when it changed.
#include "app/App.h"
#include "app/Menu.h"
#include "foundations/PresetLines.h"
#include "support/AlarmFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

using testing_support::AlarmFixture;

namespace {

class StartSettling : public AlarmFixture {
protected:
  void SetUp() override {
    AlarmFixture::SetUp();
    setItem("Options_TickTock", true);
    Globals.AutoHide = true;
    w->show();
  }
  // Starts a countdown the way the start button does, without running the clock.
  void startOnly(int seconds) {
    origin = platform::Clock::Now();
    w->mDelai = seconds;
    w->Etat = Tocsinet::CountdownRunning;
    w->mStart(false);
  }
  // Closes the main window as a quit does, then takes back the quit it leaves pending for the event
  // loop, so that later loops still run.
  void quit() {
    w->Event_Close();
    if (App::quitting())
      App::run();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  // Writes a file as another program would save it: a new file put in the old one's place.
  static bool save(const QString &file, const QByteArray &bytes) {
    QSaveFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
  }
  int tickTockLoops() const { return services.sounds.count("loop", QStringLiteral("TicTac.wav")); }
};

} // namespace

TEST_F(StartSettling, TheRestOfTheStartFollowsAThirdOfASecondLaterWhileEventsAreHandled) {
  Globals.Preset.clear();
  double commandRanAt = -1;
  startOnly(60);
  at(0.1, [&] { commandRanAt = elapsed(); });
  // The count is there at once.
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Reste, 60);
  EXPECT_EQ(tickTockLoops(), 0);
  EXPECT_FALSE(w->TimerBarre().running());

  run(0.2);
  EXPECT_NEAR(commandRanAt, 0.1, 0.002) << "the program answers during the start";
  EXPECT_EQ(tickTockLoops(), 0);

  run(kStartSettle - 0.2 + 0.001);
  EXPECT_FALSE(Globals.Preset.isEmpty()) << "the presets were read again";
  ASSERT_EQ(tickTockLoops(), 1);
  EXPECT_NEAR(soundTimes("loop", QStringLiteral("TicTac.wav")).first(), kStartSettle, 0.002);
  ASSERT_TRUE(w->TimerBarre().running());
  // The tick keeps to the whole seconds of the count, from the moment of the click.
  EXPECT_EQ(w->TimerBarre().dueMsecs(), qint64(std::llround((origin + 1.0 + kTickLate) * 1000)));
  EXPECT_TRUE(w->isVisible());

  // The window hides a second after that, the count going on meanwhile.
  run(0.99);
  EXPECT_TRUE(w->isVisible());
  run(0.02);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(w->Reste, 59);
}

TEST_F(StartSettling, AStopAPauseOrAQuitDuringTheFirstThirdOfASecondIsObeyed) {
  for (const char *what : {"stop", "pause", "quit"}) {
    SCOPED_TRACE(what);
    const QString command = QLatin1String(what);
    services.sounds.clear();
    w->TimerBarre().setMode(0); // an earlier stop leaves it ticking idle
    w->show();
    startOnly(60);
    at(0.1, [&] {
      if (command == "stop")
        w->mStop(QString());
      else if (command == "pause")
        w->mPause(true);
      else
        quit();
    });
    run(2);
    EXPECT_EQ(tickTockLoops(), 0);
    EXPECT_FALSE(w->TimerBarre().running());
    if (command == "stop") {
      EXPECT_EQ(w->Etat, Tocsinet::Idle);
      EXPECT_TRUE(w->isVisible()) << "what the start had left to do was dropped";
    } else if (command == "pause") {
      EXPECT_TRUE(Globals.Paused);
      EXPECT_EQ(w->Reste, 60);
      // The resume starts the tick and the tick-tock; the count goes on from a tenth of a second.
      w->mPause(false);
      EXPECT_EQ(tickTockLoops(), 1);
      run(0.9 + kTickLate + 0.001);
      EXPECT_EQ(w->Reste, 59);
      w->mStop(QString());
    }
    commands.clear();
  }
}

TEST_F(StartSettling, APresetsFileIsReadAgainOnlyWhenItChanged) {
  Globals.AutoHide = false;
  const QString file = PresetLines::file();
  QDir().mkpath(QFileInfo(file).path());
  ASSERT_TRUE(save(file, "00:05:00\tTea\n"));
  w->LoadUserPresets(file);
  ASSERT_EQ(Globals.Preset, QStringList{"00:05:00\tTea"});
  // A mark in memory shows whether a start read the file again.
  Globals.Preset.append(QStringLiteral("mark"));

  startCountdown(90);
  EXPECT_EQ(Globals.Preset.size(), 2) << "an unchanged file is not read again";
  EXPECT_EQ(Menu::plainText(w->Edit_PresetsItem(0)), QStringLiteral("00:01:30")) << "the length shown follows";
  w->mStop(QString());

  // Saved anew with the same size: another file all the same.
  ASSERT_TRUE(save(file, "00:06:00\tTea\n"));
  startCountdown(60);
  EXPECT_EQ(Globals.Preset, QStringList{"00:06:00\tTea"});
  EXPECT_EQ(Menu::plainText(w->Edit_PresetsItem(0)), QStringLiteral("00:01:00"));
  w->mStop(QString());

  // Gone: the defaults, as at every read of a missing file.
  QFile::remove(file);
  startCountdown(60);
  EXPECT_EQ(Globals.Preset, PresetLines::defaults());
}
