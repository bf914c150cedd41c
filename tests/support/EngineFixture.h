#pragma once

// A main window whose counting engine runs on the fake clock, with every service it calls faked.

#include "app/Menu.h"
#include "displays/WindowBlackScreen.h"
#include "displays/WindowFlashScreen.h"
#include "displays/WindowFullScreen.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "support/Fakes.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"
#include "support/ScriptedStopwatchSheet.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <cmath>

namespace testing_support {

// One run of TimerBarre: the clock seconds since the count's start, and the counter after it.
struct Tick {
  double at;
  int reste;
  int etat;
};

class EngineFixture : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    Catalogue::unloadAll(); // its sounds are opened anew through the fake
    w = &Tocsinet::instance();
    for (const char *item : {"Options_Beeps", "Options_TickTock", "Options_Loop", "Options_Repeat"})
      setItem(item, false);
    Globals.SoundAlarmID = 2;
    Globals.SoundAlarm = platform::openSound(QStringLiteral("Sonnerie.wav"));
    Globals.HourlyRatesPrices = QStringLiteral("10\t20\t30");
    Globals.HRByDefault = 1;
    Globals.StopwatchesListName = QStringLiteral("Work");
    time.scheduler.onFired = [this](platform::Timer &t) {
      if (&t == &w->TimerBarre())
        ticks.append({platform::Clock::Now() - origin, w->Reste, w->Etat});
    };
  }
  void TearDown() override {
    time.scheduler.onFired = nullptr;
    if (WindowFullScreen *fs = WindowFullScreen::existing()) {
      fs->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WindowBlackScreen::destroyInstance();
    WindowFlashScreen::destroyInstance();
    Tocsinet::destroyInstance();
    WindowRemainingTimeBar::destroyInstance();
    Catalogue::unloadAll();
    resetGlobals();
  }

  // Checks or unchecks a settings item of the menu bar.
  static void setItem(const char *name, bool checked) {
    QAction *a = Menu::instance().item(QLatin1String(name));
    ASSERT_NE(a, nullptr) << name;
    a->setChecked(checked);
  }

  // Starts a countdown or a stopwatch and runs the clock through the start's first third of a
  // second, in which it sets up the tick, the tick-tock and the presets (StartSettled).
  void startCountdown(int seconds) {
    origin = platform::Clock::Now();
    w->mDelai = seconds;
    w->Etat = Tocsinet::CountdownRunning;
    w->mStart(false);
    settleStart();
  }
  void startStopwatch() {
    origin = platform::Clock::Now();
    w->Etat = Tocsinet::StopwatchRunning;
    w->mStart(true);
    settleStart();
  }
  static constexpr double kStartSettle = 20.0 / 60.0;
  void settleStart() { time.scheduler.advance(qint64(std::ceil(kStartSettle * 1000))); }
  // Starts the stopwatch on the line Globals.StopwatchContinue and Globals.StopwatchStart name, as
  // the stopwatch window's Cancel and Continue do.
  void continueStopwatch() {
    origin = platform::Clock::Now();
    w->Etat = Tocsinet::StopwatchRunning;
    w->ContinueStopwatch();
  }
  // Runs the event loop on the fake clock for the given seconds.
  void run(double seconds) { time.scheduler.advanceSeconds(seconds); }
  // Seconds on the fake clock since the count started.
  double elapsed() const { return platform::Clock::Now() - origin; }
  // The counter values the ticks showed while counting.
  QList<int> shown() const {
    QList<int> out;
    for (const Tick &t : ticks)
      out.append(t.reste);
    return out;
  }
  // Clock times (since the start) of the events of a sound.
  QList<double> soundTimes(const QString &what, const QString &name) const {
    QList<double> out;
    for (double t : services.sounds.times(what, name))
      out.append(t - origin);
    return out;
  }

  FakeTime time;
  FakeServices services;
  BeepCounter beeps;
  ScriptedStopwatchSheet sheet;
  Tocsinet *w = nullptr;
  double origin = 0;
  QList<Tick> ticks;
};

} // namespace testing_support
