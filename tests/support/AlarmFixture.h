#pragma once

// The engine fixture with what the alarm tests add: commands given at a chosen moment of the fake
// clock (as a user or a script gives them while the alarm waits), a countdown run to its alarm, and
// the after-alarm display as the counter shows it.

#include "foundations/vxMethodes.h"
#include "platform/Timer.h"
#include "support/EngineFixture.h"
#include "support/Fakes.h"

#include <cmath>
#include <functional>
#include <list>

namespace testing_support {

class AlarmFixture : public EngineFixture {
protected:
  // The alarm rings 50 ticks after the count has reached zero.
  static constexpr double kAlarmWait = 50.0 / 60.0;
  // The tick comes a few milliseconds after its whole second.
  static constexpr double kTickLate = 0.010;

  void TearDown() override {
    commands.clear();
    EngineFixture::TearDown();
  }

  // Runs `command` once from the event loop, `seconds` after the start of the count on the fake clock.
  void at(double seconds, std::function<void()> command) {
    commands.emplace_back(QStringLiteral("command"), 0, int(std::lround((seconds - elapsed()) * 1000)),
                          [command](platform::Timer &) { command(); });
    commands.back().setMode(1);
  }
  // Runs `command` every `seconds` until the test ends.
  void every(double seconds, std::function<void()> command) {
    commands.emplace_back(QStringLiteral("command"), 0, int(seconds * 1000),
                          [command](platform::Timer &) { command(); });
    commands.back().setMode(2);
  }

  // Starts a countdown and runs the clock through its alarm (the tick that reaches zero and the
  // alarm it calls, waits included); answers the clock seconds, since the start, of the alarm.
  double runToAlarm(int seconds) {
    startCountdown(seconds);
    run(seconds + 0.05);
    return seconds + kTickLate;
  }

  // What the counter shows: the running count, or the after-alarm display.
  QString counter() const {
    if (w->Etat != Tocsinet::Idle)
      return vxMethodes::FormatTotalSeconds(w->Reste);
    return w->AfterAlarmText();
  }

  LogCapture log;
  std::list<platform::Timer> commands;
};

} // namespace testing_support
