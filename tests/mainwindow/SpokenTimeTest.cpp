// Spoken times: the words for a number of seconds in English or in the interface language, and the
// music player held down while they are spoken.
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "mainwindow/Tocsinet.h"
#include "platform/Timer.h"
#include "support/FakeMusicPlayer.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"

#include <gtest/gtest.h>

using testing_support::FakeMusicPlayer;

namespace {

// The fakes are members, so they exist before SetUp and outlive TearDown. The main window is
// destroyed in TearDown, which means its code always runs with the fake clock and the fake
// services in place. Language and globals are put back at both ends, because a test may load
// another catalogue or switch settings.
class SpokenTime : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    Localizations::loadLanguage(QStringLiteral("En"));
  }
  void TearDown() override {
    Tocsinet::destroyInstance();
    Localizations::loadLanguage(QStringLiteral("En"));
    resetGlobals();
  }
  // Speaks through the main window and answers what the speech service was given.
  QString speak(const QString &prefix, double seconds, const QString &suffix = QStringLiteral(".")) {
    // The count taken before the call makes sure that exactly one text was handed over. None or
    // several give a marker that no expected text equals, so a comparison fails instead of reading
    // an older text or an empty list.
    const qsizetype before = services.speech.spoken.size();
    Tocsinet::instance().SpeakTime(prefix, seconds, suffix);
    if (services.speech.spoken.size() != before + 1)
      return QStringLiteral("<not spoken once>");
    return services.speech.spoken.last().text;
  }
  testing_support::FakeTime time;
  testing_support::FakeServices services;
};

struct WordsCase {
  const char *language; // "En", "Fr", "De"
  // Goes into Globals.Translate. When it is false the words stay English even with the French
  // catalogue loaded.
  bool translate;
  double seconds;
  // The whole spoken text for an empty prefix and the suffix ".", so it starts with the separator
  // that follows the prefix.
  const char *text;
};

class SpokenWords : public SpokenTime, public ::testing::WithParamInterface<WordsCase> {};

} // namespace

TEST_P(SpokenWords, AreSpokenAsTheLanguageAndSettingSay) {
  const WordsCase c = GetParam();
  ASSERT_TRUE(Localizations::loadLanguage(QString::fromLatin1(c.language)));
  Globals.Translate = c.translate;
  // The table is read as UTF-8 because of words such as "fünf"; the language codes are plain
  // ASCII.
  EXPECT_EQ(speak(QString(), c.seconds), QString::fromUtf8(c.text));
}

// 3725 is 3600 + 2 * 60 + 5, so all three units are spoken. Without hours an empty place stays in
// front, as in ", , 1 minute.", while zero minutes or seconds leave nothing: 3601 gives ", 1 hour,
// 1 second." Zero and negative lengths give only the separator and the suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpokenWords,
    ::testing::Values(
        // English digits and unit words, whatever the interface language, unless translated.
        WordsCase{"En", false, 3725, ", 1 hour, 2 minutes, 5 seconds."}, WordsCase{"En", false, 60, ", , 1 minute."},
        WordsCase{"En", false, 1, ", , 1 second."}, WordsCase{"En", false, 0, ", ."},
        WordsCase{"En", false, 7200, ", 2 hours."}, WordsCase{"En", false, 121, ", , 2 minutes, 1 second."},
        WordsCase{"En", false, 3601, ", 1 hour, 1 second."}, WordsCase{"En", false, 43200, ", 12 hours."},
        WordsCase{"En", false, -90, ", ."}, WordsCase{"Fr", false, 3725, ", 1 hour, 2 minutes, 5 seconds."},
        WordsCase{"En", true, 3725, ", 1 hour, 2 minutes, 5 seconds."},
        // The catalogue's number and unit words in the same places.
        WordsCase{"Fr", true, 3725, ", une heure, deux minutes, cinq secondes."},
        WordsCase{"Fr", true, 60, ", , une minute."}, WordsCase{"Fr", true, 1, ", , une seconde."},
        WordsCase{"Fr", true, 0, ", ."},
        WordsCase{"Fr", true, 2 * 3600 + 59 * 60 + 21, ", deux heures, cinquante-neuf minutes, vingt et une secondes."},
        WordsCase{"De", true, 3725, ", eine Stunde, zwei Minuten, fünf Sekunden."},
        WordsCase{"De", true, 60, ", , eine Minute."}, WordsCase{"De", true, 1, ", , eine Sekunde."},
        WordsCase{"De", true, 0, ", ."},
        // A number beyond the sixty number words has no word; its unit is still spoken.
        WordsCase{"De", true, 61 * 3600, ",  Stunden."}));

TEST_F(SpokenTime, PrefixAndSuffixAreKeptAsGiven) {
  // 125 seconds have no hours, so the empty hour place adds ", , " after the three commas of the
  // prefix. Nothing is trimmed or merged.
  EXPECT_EQ(speak(QStringLiteral("Remaining time:,,,"), 125, QStringLiteral("!")),
            QStringLiteral("Remaining time:,,,, , 2 minutes, 5 seconds!"));
  ASSERT_TRUE(Localizations::loadLanguage(QStringLiteral("De")));
  Globals.Translate = true;
  EXPECT_EQ(speak(Localizations::Txt_ElapsedTime() + QStringLiteral(":,,,"), 3600),
            Localizations::Txt_ElapsedTime() + QStringLiteral(":,,,, eine Stunde."));
}

TEST_F(SpokenTime, WithoutAMusicPlayerOrThePreferenceSpeechReturnsAtOnce) {
  FakeMusicPlayer player(60);
  struct Case {
    bool running;
    bool control;
  };
  // Each case switches off one of the two conditions and leaves the other on, so either one alone
  // must be enough to skip the lowering.
  for (Case c : {Case{false, true}, Case{true, false}}) {
    player.running = c.running;
    Globals.iTunesVolumeControl = c.control;
    const double start = time.clock.now();
    speak(QString(), 3725);
    // The fake clock has not moved, so the call did not wait for the speech to end. The volume was
    // not even read.
    EXPECT_EQ(time.clock.now(), start);
    EXPECT_TRUE(player.sets.isEmpty());
    EXPECT_EQ(player.reads, 0);
  }
}

TEST_F(SpokenTime, MusicIsLoweredWhileSpeakingAndBroughtBackToItsVolume) {
  FakeMusicPlayer player(60);
  Globals.iTunesVolumeControl = true;
  const double start = time.clock.now();
  const QString text = speak(QString(), 3725);
  // 7 ticks per character of the text.
  const double end = start + 7.0 * text.size() / 60.0;
  EXPECT_NEAR(time.clock.now(), end, 1.0 / 60);

  QList<int> down, up;
  // The settings are sorted by their time. The lowering must take no time on the fake clock, so it
  // is compared exactly; the raising may begin up to one tick before the computed end.
  for (const FakeMusicPlayer::Set &s : player.sets) {
    if (s.at == start)
      down.append(s.volume);
    else if (s.at >= end - 1.0 / 60)
      up.append(s.volume);
    else
      ADD_FAILURE() << "volume set in the middle of the speech";
  }
  // Steps of 2 from the volume found, that volume included. The last is 36, since 34 would fall
  // below 35.
  EXPECT_EQ(down, (QList<int>{60, 58, 56, 54, 52, 50, 48, 46, 44, 42, 40, 38, 36}));
  // The way up starts at 35 and not at the 36 reached, so it runs over odd numbers; the last step
  // is 60 itself, because 59 + 2 would overshoot.
  EXPECT_EQ(up, (QList<int>{35, 37, 39, 41, 43, 45, 47, 49, 51, 53, 55, 57, 59, 60}));
  EXPECT_EQ(player.volume, 60);
  Tocsinet &w = Tocsinet::instance();
  // The volume found stays recorded, but the reduced flag stays off: it marks an alarm's lowering,
  // not that of a speech.
  EXPECT_EQ(w.iTunesVolume, 60);
  EXPECT_FALSE(w.iTunesVolumeReduced);
  EXPECT_EQ(services.speech.spoken.last().at, start);
}

TEST_F(SpokenTime, QuietOrUnreadablePlayersAreLeftAlone) {
  struct Case {
    int volume;
    bool readable;
  };
  // 35 is the floor of the lowering, so a player at 35 or below has nowhere to go. The third
  // player is loud enough but does not give its volume.
  for (Case c : {Case{20, true}, Case{35, true}, Case{80, false}}) {
    SCOPED_TRACE(c.volume);
    FakeMusicPlayer player(c.volume);
    player.readable = c.readable;
    Globals.iTunesVolumeControl = true;
    speak(QString(), 60);
    EXPECT_TRUE(player.sets.isEmpty());
    EXPECT_EQ(player.volume, c.volume);
    // The same window serves all three cases, so the 0 for the unreadable player must replace the
    // 35 recorded by the case before.
    EXPECT_EQ(Tocsinet::instance().iTunesVolume, c.readable ? c.volume : 0);
  }
}

TEST_F(SpokenTime, TheAlarmsLoweredVolumeIsNotTouched) {
  FakeMusicPlayer player(35);
  Globals.iTunesVolumeControl = true;
  Tocsinet &w = Tocsinet::instance();
  // The state an alarm leaves after lowering a player from 80 to 35. If the speech recorded the
  // volume it finds, 80 would be lost and the alarm would later bring back only 35.
  w.iTunesVolumeReduced = true;
  w.iTunesVolume = 80;
  speak(QString(), 3725);
  EXPECT_TRUE(player.sets.isEmpty());
  EXPECT_EQ(w.iTunesVolume, 80);
  EXPECT_TRUE(w.iTunesVolumeReduced);
}

TEST_F(SpokenTime, AnAlarmDuringTheSpeechRestoresTheVolumeFoundBeforeIt) {
  FakeMusicPlayer player(60);
  Globals.iTunesVolumeControl = true;
  Tocsinet &w = Tocsinet::instance();
  // The alarm's lowering, as it runs in the middle of the speech: it reads what the speech left.
  platform::Timer alarm(QStringLiteral("alarm"), 1, 500, [&](platform::Timer &) {
    // Half a second into a speech of about 3.6 seconds the player stands at 36, and that is what
    // gets recorded here. The end of the speech has to replace it with the 60 found at the
    // beginning, and must not raise the player while the flag is set.
    w.iTunesVolume = player.GetSoundVolume();
    player.SetSoundVolume(35);
    w.iTunesVolumeReduced = true;
  });
  speak(QString(), 3725);
  EXPECT_EQ(player.volume, 35);
  EXPECT_TRUE(w.iTunesVolumeReduced);
  EXPECT_EQ(w.iTunesVolume, 60);
}

TEST_F(SpokenTime, AVolumeTheUserChangedDuringTheSpeechStays) {
  FakeMusicPlayer player(60);
  Globals.iTunesVolumeControl = true;
  // The volume is changed directly in the fake, as by hand in the player, so it does not appear
  // among the recorded settings.
  platform::Timer user(QStringLiteral("user"), 1, 500, [&](platform::Timer &) { player.volume = 50; });
  speak(QString(), 3725);
  EXPECT_EQ(player.volume, 50);
  // 36 is the last step of the lowering, so no raise followed. A volume other than the one the
  // speech left is taken as the user's choice.
  EXPECT_EQ(player.sets.last().volume, 36);
}

TEST_F(SpokenTime, ASecondTimeSpokenDuringTheFirstKeepsThePlayerDownUntilItEnds) {
  FakeMusicPlayer player(60);
  Globals.iTunesVolumeControl = true;
  Tocsinet &w = Tocsinet::instance();
  double secondEnd = 0;
  platform::Timer tick(QStringLiteral("tick"), 1, 1000, [&](platform::Timer &) {
    // Runs inside the wait of the first call and has to return at once: the end computed on the
    // next line counts from the moment of return. Its 53 characters last about 6.2 seconds, well
    // past the end of the first text, so the outer call must wait longer.
    w.SpeakTime(QStringLiteral("Remaining time:,,,"), 43199, QStringLiteral("."));
    secondEnd = time.clock.now() + 7.0 * services.speech.spoken.last().text.size() / 60.0;
  });
  const double start = time.clock.now();
  // Two texts are spoken during this call, so the helper answers its marker, which is ignored
  // here.
  speak(QString(), 3725);
  ASSERT_EQ(services.speech.spoken.size(), 2);
  EXPECT_NEAR(time.clock.now(), secondEnd, 1.0 / 60);
  EXPECT_GT(time.clock.now(), start + 1);
  // One lowering before, one raise after both.
  EXPECT_EQ(player.sets.first().volume, 60);
  // The 13 steps down and 14 steps up of a single speech; a second lowering or an early raise
  // would add to them.
  EXPECT_EQ(player.sets.size(), 13 + 14);
  EXPECT_EQ(player.volume, 60);
  EXPECT_GE(player.sets.last().at, secondEnd - 1.0 / 60);
}

TEST_F(SpokenTime, ControlWordsAreNeverSpoken) {
  FakeMusicPlayer player(60);
  Globals.iTunesVolumeControl = true;
  // With the setting on, the silence cannot come from a preference that is off.
  Globals.SpeakControls = true;
  Tocsinet::instance().SpeakControl(QStringLiteral("Start! ,,,"), Localizations::Speak_Start());
  EXPECT_TRUE(services.speech.spoken.isEmpty());
  EXPECT_TRUE(player.sets.isEmpty());
}
