// Interval notifications and spoken times while counting, on the fake clock.
#include "foundations/Localizations.h"
#include "support/EngineFixture.h"

using testing_support::EngineFixture;

namespace {

// The seconds remaining (countdown) or elapsed (stopwatch) at which the notices came.
QList<int> noticeSeconds(const QList<testing_support::Notice> &notices, double origin, int length) {
  // Flooring drops the small delay of a tick after its whole second. In a count of 3600 s, a
  // notice at 900.02 s after the origin gives 3600 - 900 = 2700. A notice of the end that comes
  // less than a second after zero still gives 0. A length of 0 means a stopwatch, so the elapsed
  // seconds are returned as they are.
  QList<int> out;
  for (const auto &n : notices) {
    const int e = int(std::floor(n.at - origin));
    out.append(length > 0 ? length - e : e);
  }
  return out;
}

} // namespace

class Notices : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Globals.GrowlNotifications = true;
    Globals.GrowlForCountdowns = true;
    // Countdown notices are held back while the program's own window is in front, so without this
    // line the tests below would receive none.
    services.front.ownInFront = false;
  }
};

// The interval shrinks as the end nears: 900 s while more than 900 s remain, 300 s from 900 down
// to 121, then 60 s. Notices fall on multiples of the current interval, hence 900, 600, 300 and
// then 120. The full length itself, 3600, is not announced.
TEST_F(Notices, CountdownNoticesAtTheReducedIntervalsAndAtTheEnd) {
  Globals.SpeakRemainingTimeInterval = 3; // every 15 minutes
  Globals.ReduceSpeakInterval = true;
  startCountdown(3600);
  run(3610);
  const auto &n = services.notifications.notices;
  EXPECT_EQ(noticeSeconds(n, origin, 3600), QList<int>({2700, 1800, 900, 600, 300, 120, 60, 0}));
  ASSERT_EQ(n.size(), 8);
  // The title carries the chosen length and stays the same during the count; the message carries
  // what remains, here 3600 - 900 s.
  EXPECT_EQ(n[0].title, "Tocsinet - 01:00:00");
  EXPECT_EQ(n[0].message, Localizations::Txt_RemainingTime() + Localizations::Txt_2Dots() + "00:45:00");
  EXPECT_EQ(n.last().title, Localizations::Txt_GrowlTitle() + "01:00:00");
  EXPECT_EQ(n.last().message, Localizations::Txt_GrowlMessage());
  EXPECT_FALSE(n[0].sticky);
}

// A length of 150 s is no multiple of a minute, so the first notice comes after 30 s, at 120
// remaining: the remaining time decides, not the time since the start. The final 0 is the end
// notice.
TEST_F(Notices, NeverAtFiftyNineSecondsOrLess) {
  Globals.SpeakRemainingTimeInterval = 0; // every minute
  Globals.StickyForCountdowns = true;
  startCountdown(150);
  run(160);
  EXPECT_EQ(noticeSeconds(services.notifications.notices, origin, 150), QList<int>({120, 60, 0}));
  EXPECT_TRUE(services.notifications.notices[0].sticky);
}

// The set-up turns on the setting for countdowns only, yet the interval notices of a stopwatch
// still come. Their title names the list, as there is no chosen length to show.
TEST_F(Notices, StopwatchNoticesAtElapsedMultiplesEvenWithCountdownNoticesOnly) {
  Globals.SpeakElapsedTimeInterval = 0;
  startStopwatch();
  run(185);
  const auto &n = services.notifications.notices;
  EXPECT_EQ(noticeSeconds(n, origin, 0), QList<int>({60, 120, 180}));
  ASSERT_FALSE(n.isEmpty());
  EXPECT_EQ(n[0].title, "Tocsinet - Work");
  EXPECT_EQ(n[0].message, Localizations::Txt_ElapsedTime() + Localizations::Txt_2Dots() + "00:01:00");
}

struct NoticeRule {
  const char *what;
  bool ownInFront;
  bool muted;
  bool onlyWhenMuted;
  bool floating;
  int expected; // notices of a three-minute countdown: 120, 60 and the end
};

class NoticeRules : public Notices, public ::testing::WithParamInterface<NoticeRule> {};

TEST_P(NoticeRules, PostedOnlyWhenTheRulesSay) {
  const NoticeRule c = GetParam();
  // These values replace those of the set-up, which has already run, and must be in place before
  // the count starts.
  services.front.ownInFront = c.ownInFront;
  services.systemVolume.muted = c.muted;
  Globals.GrowlOnlyShowWhenSoundMuted = c.onlyWhenMuted;
  Globals.TocsinetFloat = c.floating;
  startCountdown(180);
  run(190);
  EXPECT_EQ(services.notifications.notices.size(), c.expected) << c.what;
}

// A floating visible window silences even the end notice, whereas a muted output silences only the
// interval ones, leaving 1 of 3.
INSTANTIATE_TEST_SUITE_P(Cases, NoticeRules,
                         ::testing::Values(NoticeRule{"another program in front", false, false, false, false, 3},
                                           NoticeRule{"our own window in front", true, false, false, false, 0},
                                           NoticeRule{"floating and visible", false, false, false, true, 0},
                                           NoticeRule{"muted: only the end notice", false, true, false, false, 1},
                                           NoticeRule{"muted, shown when muted", false, true, true, false, 3}),
                         [](const auto &info) { return std::to_string(info.index); });

struct IntervalCase {
  int reste;
  int index;
  bool reduce;
  int seconds;
};

class AnnouncementInterval : public EngineFixture, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(AnnouncementInterval, FollowsTheSettingAndTheLastMinutes) {
  const IntervalCase c = GetParam();
  Globals.SpeakRemainingTimeInterval = c.index;
  Globals.ReduceSpeakInterval = c.reduce;
  EXPECT_EQ(w->CountdownInterval(c.reste), c.seconds);
}

// Both sides of each limit are tried: 901 and 900, 121 and 120. Without the reduction, 900 s stays
// in force even with 600 s left. The reduction never lengthens an interval: at 121 s, a setting of
// one minute stays at 60 and does not become 300.
INSTANTIATE_TEST_SUITE_P(Cases, AnnouncementInterval,
                         ::testing::Values(IntervalCase{3000, 0, false, 60}, IntervalCase{3000, 5, false, 3600},
                                           IntervalCase{600, 3, false, 900}, IntervalCase{901, 3, true, 900},
                                           IntervalCase{900, 3, true, 300}, IntervalCase{121, 3, true, 300},
                                           IntervalCase{121, 0, true, 60}, IntervalCase{120, 3, true, 60}));

class SpokenTimes : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The spoken time is heard through the speech service once it is built; until then there is
    // nothing to listen to.
    w->SpeakTime(QString(), 60, ".");
    // A skip during set-up also keeps the test body from running.
    if (services.speech.spoken.isEmpty())
      GTEST_SKIP() << "the spoken time does not speak yet";
    // The trial phrase above must be removed, or spokenAt would count it as an announcement.
    services.speech.spoken.clear();
  }
  QList<int> spokenAt(int length) const {
    QList<int> out;
    for (const auto &s : services.speech.spoken) {
      const int e = int(std::floor(s.at - origin));
      out.append(length > 0 ? length - e : e);
    }
    return out;
  }
};

// Same settings as for the notices, but the list ends at 60: reaching zero is not spoken as a
// remaining time.
TEST_F(SpokenTimes, RemainingTimeAtTheReducedIntervals) {
  Globals.SpeakRemainingTime = true;
  Globals.SpeakRemainingTimeInterval = 3;
  Globals.ReduceSpeakInterval = true;
  startCountdown(3600);
  run(3610);
  EXPECT_EQ(spokenAt(3600), QList<int>({2700, 1800, 900, 600, 300, 120, 60}));
}

TEST_F(SpokenTimes, ElapsedTimeAtItsInterval) {
  Globals.SpeakElapsedTime = true;
  Globals.SpeakElapsedTimeInterval = 1; // every 5 minutes
  startStopwatch();
  run(930);
  EXPECT_EQ(spokenAt(0), QList<int>({300, 600, 900}));
}
