// However a countdown starts (typed digits, Return, "+", the set-time dialog, the ruler, the button),
// every second of it lasts one second, on the fake clock; Return ends a typed entry at once; a count
// started during the alarm's wait is never left without its tick.
#include "mainwindow/InputFixture.h"

#include <functional>

using testing_support::InputFixture;

namespace {

struct StartCase {
  const char *name;
  std::function<void(InputFixture &)> start;
  int length; // the seconds of the countdown started
};

void PrintTo(const StartCase &c, std::ostream *os) { *os << c.name; }

class CountStart : public InputFixture, public ::testing::WithParamInterface<StartCase> {
public:
  // The fixture's helpers, for the cases' starts.
  using InputFixture::click;
  using InputFixture::dragRuler;
  using InputFixture::key;
  using InputFixture::type;
  Tocsinet *window() const { return w; }
};

void setTimeDialogHandsOver(const QString &digits) {
  // What the dialog's OK does: the digits and the typed-entry timer.
  Globals.SetTime = true;
  Globals.DelaiClavier = digits;
  Tocsinet::instance().TimerClavier().setMode(1);
}

} // namespace

TEST_P(CountStart, EverySecondLastsOneSecond) {
  const StartCase c = GetParam();
  w->mDelai = 5;
  origin = 0; // ticks are recorded at their clock times
  c.start(*this);
  run(0.8); // the typed entry's time-out, where there is one
  ASSERT_EQ(w->Etat, Tocsinet::CountdownRunning) << c.name;
  ASSERT_EQ(w->Delai, c.length) << c.name;
  const double start = w->StartTime;
  run(3.2);
  ASSERT_GE(ticks.size(), 3) << c.name;
  for (int k = 1; k <= 3; ++k) {
    const testing_support::Tick &t = ticks[k - 1];
    EXPECT_GE(t.at - start, k) << c.name << ", second " << k;
    EXPECT_LT(t.at - start, k + 0.05) << c.name << ", second " << k;
    EXPECT_EQ(t.reste, c.length - k) << c.name << ", second " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CountStart,
    ::testing::Values(StartCase{"TypedDigits", [](InputFixture &f) { static_cast<CountStart &>(f).type("5"); }, 5},
                      StartCase{"TypedDigitsThenReturn",
                                [](InputFixture &f) {
                                  auto &t = static_cast<CountStart &>(f);
                                  t.type("5");
                                  t.key(Qt::Key_Return);
                                },
                                5},
                      StartCase{"PlusFromIdle", [](InputFixture &f) { static_cast<CountStart &>(f).type("+"); }, 15},
                      StartCase{"SetTimeDialog", [](InputFixture &) { setTimeDialogHandsOver("5"); }, 5},
                      StartCase{"ReturnWithTheChosenLength",
                                [](InputFixture &f) { static_cast<CountStart &>(f).key(Qt::Key_Return); }, 5},
                      StartCase{"CountdownButton",
                                [](InputFixture &f) {
                                  auto &t = static_cast<CountStart &>(f);
                                  t.click(t.window()->Start2(), {10, 10});
                                },
                                5},
                      StartCase{"RulerRelease",
                                [](InputFixture &f) { static_cast<CountStart &>(f).dragRuler(-5); }, 5}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InputFixture, ReturnEndsATypedEntryAtOnceAndStartsOnlyTheTypedLength) {
  for (const Qt::Key k : {Qt::Key_Return, Qt::Key_Enter}) {
    for (const bool running : {false, true}) {
      SCOPED_TRACE(std::string(k == Qt::Key_Return ? "Return" : "Enter") + (running ? ", counting" : ", idle"));
      w->mStop(QString());
      w->mDelai = 77;
      if (running) {
        startCountdown(600);
        run(10.5);
      }
      type("45");
      const quint64 before = w->RunGeneration;
      key(k);
      EXPECT_EQ(w->RunGeneration, before + 1) << "one start, and no other";
      EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
      EXPECT_EQ(w->Delai, 45);
      EXPECT_EQ(w->mDelai, 45);
      EXPECT_TRUE(Globals.DelaiClavier.isEmpty());
      EXPECT_FALSE(w->TimerClavier().running());
      // The time-out the entry would have had changes nothing.
      run(1.2);
      EXPECT_EQ(w->RunGeneration, before + 1);
      EXPECT_EQ(w->Reste, 44);
    }
  }
}

TEST_F(InputFixture, ARulerReleaseDuringTheAlarmsWaitStartsACountThatKeepsCounting) {
  startCountdown(3);
  // The countdown reaches zero at 3 s; the alarm then waits 50 ticks before its sound. The user
  // drags out a new length in the middle of that wait.
  platform::Timer user(QStringLiteral("user"), 0, 0, [this](platform::Timer &) { dragRuler(-100); });
  user.setPeriod(int((w->StartTime + 3.4 - platform::Clock::Now()) * 1000));
  user.setMode(1);
  run(4);
  EXPECT_EQ(services.sounds.count("play", "Sonnerie.wav"), 0) << "the new count ends the alarm";
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_TRUE(w->TimerBarre().running());
  const int reste = w->Reste;
  run(3);
  EXPECT_EQ(w->Reste, reste - 3);
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
}
