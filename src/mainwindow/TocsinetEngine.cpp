// Counting engine: start, tick, pause, stop, alarm and after-alarm.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/Localizations.h"
#include "foundations/StopwatchLines.h"
#include "foundations/TextNumbers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/CarbonDeclares.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/CountViews.h"
#include "mainwindow/MusicPlayerVolume.h"
#include "mainwindow/StopwatchSheet.h"
#include "platform/Clock.h"
#include "platform/FrontProgram.h"
#include "platform/Notifications.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "platform/SystemVolume.h"
#include "platform/WindowGroup.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <QAction>
#include <QApplication>
#include <QPainter>

namespace {

// The tick fires this long after each whole second of the count, so that the clock read in the tick
// has surely reached that second.
constexpr int kTickLateMs = 10;

bool isChecked(const QAction *item) { return item && item->isChecked(); }

void setChecked(QAction *item, bool checked) {
  if (item)
    item->setChecked(checked);
}

} // namespace

// ---- Helpers

int Tocsinet::IntervalSeconds(int index) {
  static const int minutes[] = {1, 5, 10, 15, 30, 60};
  return minutes[qBound(0, index, 5)] * 60;
}

int Tocsinet::CountdownInterval(int reste) const {
  if (reste <= 900 && Globals.ReduceSpeakInterval) {
    if (reste <= 120)
      return 60;
    return Globals.SpeakRemainingTimeInterval == 0 ? 60 : 300;
  }
  return IntervalSeconds(Globals.SpeakRemainingTimeInterval);
}

bool Tocsinet::MusicPlayerRuns() const { return MusicPlayerVolume::current().runs(); }

void Tocsinet::DrawButton(platform::Canvas *c, int column, int row, bool patch) {
  if (!c)
    return;
  if (patch) {
    c->clear();
    QPainter g(&c->Graphics());
    g.drawImage(QPoint(0, 0), Globals.Fond, QRect(c->pos(), c->size()));
  }
  {
    QPainter g(&c->Graphics());
    g.drawImage(0, 0, Btn[size_t(column)][size_t(row)]);
  }
  c->Refresh();
}

void Tocsinet::DrawBigButton(platform::Canvas *c, int column, int row) {
  if (!c)
    return;
  c->clear();
  {
    QPainter g(&c->Graphics());
    g.drawImage(0, 0, Globals.BigBtn[size_t(column)][size_t(row)]);
  }
  c->Refresh();
}

void Tocsinet::DrawRuler(int sourceX, bool now) {
  platform::Canvas *r = Regle();
  if (!r)
    return;
  {
    QPainter g(&r->Graphics());
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(QRect(0, 0, kWidth, 32), Catalogue::RegleTemps(), QRect(sourceX, 0, kWidth, 32));
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.drawImage(0, 0, LigneRepere);
  }
  if (now)
    r->Update();
  else
    r->Refresh();
}

void Tocsinet::ApplyWindowGroup(bool counting) {
  const bool floating = Globals.TocsinetFloat && !Globals.DialogBoxOpen && (!Globals.FloatOnlyIfRunning || counting);
  const auto &group = floating ? Globals.WindowTocsinetFloat : Globals.WindowTocsinetNormal;
  if (group)
    group->add(this);
  else
    platform::WindowGroup(floating ? platform::WindowGroup::Floating : platform::WindowGroup::Normal).add(this);
}

void Tocsinet::ShowStatusImage(int state) {
  CountViews::Tray *tray = CountViews::tray();
  if (!tray)
    return;
  const QString t = vxMethodes::FormatTotalSeconds(Reste);
  switch (Globals.StatusItemDisplayMode) {
  case 0:
    tray->DisplayIcon(state);
    break;
  case 1:
    tray->DisplayCounter(t, state, true);
    break;
  case 2:
    tray->DisplayBar(state, true);
    break;
  case 3:
    tray->DisplayRegle(state, true);
    break;
  case 4:
    tray->DisplayCounter(t, state, false);
    break;
  case 5:
    tray->DisplayBar(state, false);
    break;
  case 6:
    tray->DisplayRegle(state, false);
    break;
  default:
    break;
  }
}

QDateTime Tocsinet::WallDateOf(double clockSeconds) {
  const double ago = platform::Clock::Now() - clockSeconds;
  return QDateTime::currentDateTime().addMSecs(-qint64(std::llround(ago * 1000.0)));
}

void Tocsinet::AlignTimerBarre() {
  platform::Timer &t = TimerBarre();
  if (!t.running())
    return;
  const double base = StartTime + TimePause;
  const double next = base + std::floor(platform::Clock::Now() - base) + 1.0;
  // The phase moves, the period stays one second: whatever sets the period again afterwards (the
  // end of a typed entry, the tick itself) keeps the tick on the whole seconds of the count.
  t.fireAt(qint64(std::ceil(next * 1000.0)) + kTickLateMs);
}

// ---- Start

void Tocsinet::ContinueStopwatch() {
  continueLine_ = true;
  mStart(true);
}

void Tocsinet::mStart(bool chrono) {
  // A stopwatch goes on from a line only when ContinueStopwatch asked for it: a stopwatch started
  // from anywhere else (a button, a key, the tray, the taskbar, a hot key, the remote, a script) is
  // a new run, whatever an earlier Continue left in Globals.StopwatchContinue.
  if (chrono && !continueLine_)
    Globals.StopwatchContinue = false;
  continueLine_ = false;
  try {
    const double now = platform::Clock::Now();
    ++RunGeneration;
    CountDownTimeCarried = false;

    emit CountViews::events().countStarting(chrono);
    CarbonDeclares::NotifyStop();
    Event_EnableMenuItems();

    // What is left of the previous count goes.
    Globals.Paused = false;
    TimerPause().setMode(0);
    TimePause = 0;
    TimerDepassement().setMode(0);
    TimerAlarme().setMode(0);
    TimerRepetition().setMode(0);
    if (Globals.SoundAlarm)
      Globals.SoundAlarm->Stop();

    if (Globals.AutoFullScreen) {
      ShowWindowFullScreen();
      if (Globals.FullScreenDestination != 0 && isVisible()) {
        show();
        raise();
      }
    }

    std::shared_ptr<platform::Sound> ticTac = Catalogue::TicTac();
    if (chrono) {
      Chrono = true;
      if (ticTac)
        ticTac->Stop();
      Etat = StopwatchRunning;
      if (Globals.ShowStatusItem)
        if (CountViews::Tray *tray = CountViews::tray())
          for (int item : {5, 6, 7})
            tray->SetItemEnabled(item, false);
      if (Globals.StopwatchContinue) {
        Delai = Reste = qint32(Globals.StopwatchStart);
        StartTime = now - Delai;
        DrawButton(Start1(), 2, 1);
        DisplayMode = DisplayModeCounter;
        DrawCounter(vxMethodes::FormatTotalSeconds(Delai));
        if (Reste != 0) {
          TimerBarre().setPeriod(0);
        } else {
          TimerBarre().setPeriod(1000);
          DrawRuler(0, false);
        }
        Globals.StopwatchesListIndex = LastStopwatchesListIndex;
      } else {
        Delai = Reste = 0;
        Globals.StopwatchStart = 0;
        // The run will be a line at the list's default rate: its running cost is at that price.
        Globals.HRP = StopwatchLines::price(Globals.HRByDefault);
        StartTime = now;
        DrawButton(Start1(), 2, 1);
        DisplayMode = DisplayModeCounter;
        DrawCounter(QStringLiteral("00:00:00"));
        TimerBarre().setPeriod(1000);
        Globals.StopwatchesListIndex = int(Globals.StopwatchesLine.size());
      }
      DrawButton(Pause(), 4, 0, false);
      Globals.StartTicks = qint32(platform::Clock::Ticks());
    } else {
      Chrono = false;
      Etat = CountdownRunning;
      if (ticTac)
        ticTac->Stop();
      Delai = mDelai;
      RealTimeStart = now;
      DepassementStart = now;
      Reste = Delai;
      StartTime = now;
      StartDate = QDateTime::currentDateTime();
      int p = int(ox);
      if (Globals.ShowStatusItem && Init)
        if (CountViews::Tray *tray = CountViews::tray()) {
          tray->SetItemEnabled(5, true);
          tray->SetItemEnabled(6, true);
          tray->SetItemEnabled(7, false);
        }
      ox = -RulerPosition(Reste);
      DrawButton(Start1(), 2, 0);
      DrawButton(Start2(), 3, 1);
      DrawButton(Stop(), 1, 0);
      if (FullScreen)
        if (CountViews::FullScreen *fs = CountViews::openFullScreen()) {
          DrawBigButton(fs->Start1(), 2, 0);
          DrawBigButton(fs->Start2(), 3, 1);
          DrawBigButton(fs->Stop(), 1, 0);
        }
      // The ruler slides to the new length, 16 pixels a frame.
      while (p >= ox) {
        DrawRuler(-p, true);
        p -= 16;
      }
      DrawRuler(-int(ox), true);
      DisplayMode = DisplayModeCounter;
      DrawCounter(vxMethodes::FormatTotalSeconds(Reste));
      if (Globals.SpeakDelay && !AdjustDelai)
        SpeakTime(QString(), Delai, QStringLiteral("."));
      if (Globals.ShowRemainingTimeBar) {
        DrawJauge();
        if (CountViews::RemainingTimeBar *bar = CountViews::makeRemainingTimeBar()) {
          bar->TimerClose().setMode(0);
          vxMethodes::vxWindowAppear(bar->widget(), true, true);
        }
      }
    }

    RestoreItunesVolume();
    // The rest follows a third of a second later, with events handled meanwhile; a start or stop in
    // that time drops it. The tick counts from StartTime all the same.
    AfterTicks(20, [this] { StartSettled(); });
  } catch (const std::exception &) {
    platform::DebugLog(QStringLiteral("** Exception Err = ?"));
  }
}

void Tocsinet::StartSettled() {
  try {
    ReloadUserPresetsIfChanged();
    // A pause made meanwhile keeps the tick and the tick-tock off until it is resumed.
    if (!Globals.Paused) {
      std::shared_ptr<platform::Sound> ticTac = Catalogue::TicTac();
      if (isChecked(Options_TickTock()) && ticTac)
        ticTac->PlayLooping();
    }
    DrawIcone();
    ApplyWindowGroup(Etat > Idle);

    if (!Globals.Paused) {
      TimerBarre().setMode(2);
      TimerBarre().setPeriod(1000);
      AlignTimerBarre();
    }

    if (Globals.AutoHide && Delai > 0 && !Globals.TocsinetFloat)
      platform::after(60, this, [this] { hide(); });
  } catch (const std::exception &) {
    platform::DebugLog(QStringLiteral("** Exception Err = ?"));
  }
}

void Tocsinet::AfterTicks(int ticks, std::function<void()> step) {
  const quint64 generation = RunGeneration;
  platform::after(ticks, this, [this, generation, step = std::move(step)] {
    if (RunGeneration == generation)
      step();
  });
}

// ---- The one-second tick

void Tocsinet::TimerBarre_Action(platform::Timer &t) {
  if (Etat == Idle) {
    // A forced tick that finds nothing to count must not keep the timer firing at every turn of the
    // event loop.
    if (t.Period() <= 1)
      t.setPeriod(1000);
    return;
  }
  const double now = platform::Clock::Now();
  const int e = int(std::floor(now - StartTime - TimePause));

  if (Chrono) {
    Reste = e;
    if (Reste >= kMaxSeconds) {
      Reste = kMaxSeconds;
      if (auto ticTac = Catalogue::TicTac())
        ticTac->Stop();
      t.setMode(0);
      if (isChecked(Options_Loop())) {
        TimerRepetition().setPeriod(Globals.RepeatDelay * 1000 * (Globals.RepeatUnit == 1 ? 60 : 1));
        TimerRepetition().setMode(2);
      } else if (Globals.SoundAlarm) {
        Globals.SoundAlarm->Play();
      }
      DrawButton(Pause(), 4, 0);
    }
  } else {
    Reste = qMin(Delai - e, qint32(kMaxSeconds));
  }
  ox = -RulerPosition(Reste);

  // The last seconds of a countdown beep, heard even when the sound was turned off.
  if (!Chrono && Reste >= 1 && Reste <= 4 && Globals.SoundAlarmID > 0 && !AdjustDelai) {
    if (Globals.AutoSetSoundVolume) {
      platform::SystemVolume &volume = platform::SystemVolume::current();
      if (volume.isMuted())
        volume.setMuted(false);
      if (volume.volume() < 0.1)
        volume.setVolume(0.75);
    }
    if (isChecked(Options_Beeps()))
      if (auto bop = Catalogue::Bop())
        bop->Play();
  }

  // Notices while another program is in front.
  if (Globals.GrowlNotifications && (Globals.GrowlForCountdowns || (Globals.GrowlForStopwatches && Chrono)) &&
      (!Globals.TocsinetFloat || !isVisible()) && !platform::FrontProgram::ownInFront()) {
    auto muteRulePasses = [] {
      return !platform::SystemVolume::current().isMuted() || Globals.GrowlOnlyShowWhenSoundMuted;
    };
    const QString dots = Localizations::Txt_2Dots();
    if (Chrono) {
      const int n = IntervalSeconds(Globals.SpeakElapsedTimeInterval);
      if (Reste > 1 && Reste % n == 0 && muteRulePasses())
        platform::TellGrowlCountdown(QStringLiteral("Tocsinet - ") + Globals.StopwatchesListName,
                                     Localizations::Txt_ElapsedTime() + dots + vxMethodes::FormatTotalSeconds(Reste),
                                     Globals.StickyForCountdowns);
    } else if (Reste > 0) {
      const int n = CountdownInterval(Reste);
      if (Reste > 59 && Reste % n == 0 && muteRulePasses())
        platform::TellGrowlCountdown(QStringLiteral("Tocsinet - ") + vxMethodes::FormatTotalSeconds(Delai),
                                     Localizations::Txt_RemainingTime() + dots + vxMethodes::FormatTotalSeconds(Reste),
                                     Globals.StickyForCountdowns);
    } else {
      const QString message = Globals.ModeSequence ? Globals.SequenceLine.value(Globals.IndexSequence).value(1)
                                                   : Localizations::Txt_GrowlMessage();
      platform::TellGrowlCountdown(Localizations::Txt_GrowlTitle() + vxMethodes::FormatTotalSeconds(Delai), message,
                                   Globals.StickyForCountdowns);
    }
  }

  // Spoken time at its intervals; speaking lowers the music first, so with a player running the
  // announcement comes one second early.
  int a = 0;
  if ((Globals.SpeakRemainingTime || (Globals.SpeakElapsedTime && Globals.iTunesVolumeControl && !AdjustDelai)) &&
      MusicPlayerRuns())
    a = Chrono ? -1 : 1;
  if (Chrono && Globals.SpeakElapsedTime && !AdjustDelai) {
    const int n = IntervalSeconds(Globals.SpeakElapsedTimeInterval);
    if (Reste > 1 && (Reste - a) % n == 0)
      SpeakTime(Globals.Translate ? Localizations::Txt_ElapsedTime() + QStringLiteral(":,,,")
                                  : QStringLiteral("Elapsed time:,,,"),
                Reste - a, QStringLiteral("."));
  } else if (!Chrono && Globals.SpeakRemainingTime && !AdjustDelai) {
    const int n = CountdownInterval(Reste);
    if (Reste > 1 && (Reste - a) % n == 0)
      SpeakTime(Globals.Translate ? Localizations::Txt_RemainingTime() + QStringLiteral(":,,,")
                                  : QStringLiteral("Remaining time:,,,"),
                Reste - a, QStringLiteral("."));
  }

  if (!Chrono && !AdjustDelai && Globals.FlashScreen && Reste > 0 && Reste <= 300 && Reste % 60 == 0 && Reste < mDelai)
    emit CountViews::events().flashScreen();

  // The end of a countdown. A tick that comes late (a busy or sleeping machine) may find it past
  // zero: it rings all the same. Only a countdown of no length is stopped without ringing.
  if (!Chrono && Reste <= 0 && !AdjustDelai) {
    if (Reste < 0 && Delai <= 0) {
      mStop(QString());
    } else {
      Reste = 0;
      ox = 0;
      mAlarme();
    }
  }

  DrawRuler(int(-ox), false);
  if (Globals.DelaiClavier.isEmpty())
    DrawCounter(vxMethodes::FormatTotalSeconds(Reste));

  // The strip follows the sequence's step or the running stopwatch's list total.
  if (Globals.ModeSequence || Etat == StopwatchRunning)
    DrawListName(StripText(), ListNameColor[size_t(qBound(0, Globals.Skin, 2))]);

  if (Globals.ShowRemainingTimeBar && (Etat == CountdownRunning || Reste == 0))
    DrawJauge();

  t.setPeriod(1000);
  if (Etat != Idle)
    AlignTimerBarre();
}

// ---- Pause and resume

void Tocsinet::mPause(bool) {
  const double now = platform::Clock::Now();
  if (Etat > Idle || (Globals.ModeSequence && Globals.SequenceStepWithPause)) {
    Globals.Paused = !Globals.Paused;
    std::shared_ptr<platform::Sound> ticTac = Catalogue::TicTac();
    if (Globals.Paused) {
      TimerPause().setMode(2);
      TimerBarre().setMode(0);
      if (ticTac)
        ticTac->Stop();
      StartPause = now;
      setChecked(Edit_Pause(), true);
    } else {
      TimerPause().setMode(0);
      // Between two steps of a sequence the count of the next step has not started: its start
      // arms the tick and the tick-tock.
      if (!SequenceStepAwaited) {
        TimerBarre().setMode(2);
        if (isChecked(Options_TickTock()) && ticTac)
          ticTac->PlayLooping();
      }
      TimePause += now - StartPause;
      setChecked(Edit_Pause(), false);
    }
    const int lit = Globals.Paused ? 1 : 0;
    if (!Globals.MouseInBtn) {
      DrawButton(Pause(), 4, lit);
      if (FullScreen)
        if (CountViews::FullScreen *fs = CountViews::openFullScreen())
          DrawBigButton(fs->Pause(), 4, lit);
    }
    if (Globals.ShowStatusItem) {
      if (CountViews::Tray *tray = CountViews::tray())
        tray->SetItemState(10, lit);
      ShowStatusImage(Globals.Paused ? 4 : 0);
    }
    DrawIcone();
  }
  TimerBarre().setPeriod(1);
}

void Tocsinet::TimerPause_Action(platform::Timer &) {
  CoPause = (CoPause + 1) % 3;
  DrawButton(Pause(), 4, CoPause == 0 ? 0 : 1);
  if (FullScreen)
    if (CountViews::FullScreen *fs = CountViews::openFullScreen())
      DrawBigButton(fs->Pause(), 4, CoPause == 0 ? 1 : 0);
  if (Globals.ShowStatusItem) {
    if (CoPause == 0)
      ShowStatusImage(0);
    else if (Globals.StatusItemDisplayMode == 1) {
      if (CountViews::Tray *tray = CountViews::tray())
        tray->DisplayCounter(vxMethodes::FormatTotalSeconds(Reste), Etat + 1, true);
    } else
      ShowStatusImage(4);
  }
  DrawIcone();
}

// ---- Stop and stopwatch recording

void Tocsinet::mStop(const QString &comment) {
  // A stop that comes while the stopwatch sheet of an earlier stop is up waits for that one.
  if (stopSheetOpen_)
    return;
  ++RunGeneration;

  emit CountViews::events().countStopping();
  if (FullScreen && !Globals.ModeSequence && Etat == StopwatchRunning)
    if (CountViews::FullScreen *fs = CountViews::fullScreen())
      fs->widget()->close();
  if (Globals.ShowStatusItem)
    if (CountViews::Tray *tray = CountViews::tray())
      for (int item : {5, 6, 7})
        tray->SetItemEnabled(item, true);

  CarbonDeclares::NotifyStop();
  CarbonDeclares::SetWindowCollapsed(this, false);
  std::shared_ptr<platform::Sound> ticTac = Catalogue::TicTac();
  if (ticTac)
    ticTac->Stop();
  Event_EnableMenuItems();
  TimerRepetition().setMode(0);
  const std::shared_ptr<platform::Sound> &alarm = Globals.ModeSequence ? SoundAlarmSequence : Globals.SoundAlarm;
  if (alarm)
    alarm->Stop();
  RestoreItunesVolume();
  if (TimerDepassement().running())
    TimerDepassement().setMode(0);

  // Without the list window and without a description, a first stop only pauses the stopwatch.
  if (Etat == StopwatchRunning && !Globals.Paused && Globals.DoNotShowStopwatchesListName && comment.isEmpty()) {
    mPause(false);
    return;
  }

  if (Etat == StopwatchRunning) {
    if (!isVisible())
      show();
    if (!Globals.DoNotShowStopwatchesListName) {
      raise();
      activateWindow();
    }
    if (!Globals.Paused)
      mPause(true);

    const QDateTime start = WallDateOf(StartTime - TimePause);
    const bool continued = Globals.StopwatchContinue && LastStopwatchesListIndex >= 0 &&
                           LastStopwatchesListIndex < Globals.StopwatchesLine.size();
    QStringList fields;
    if (continued) {
      // The line keeps its date, time, description and rate; only its duration changes.
      fields = Globals.StopwatchesLine.at(LastStopwatchesListIndex).split(QLatin1Char('\t'));
      while (fields.size() < 6)
        fields.append(QString());
      StopwatchComment = fields[3];
      Globals.HRP = StopwatchLines::price(TextNumbers::clampedInt(fields[5], 0, std::numeric_limits<int>::max()));
    } else {
      Globals.StopwatchesListSortedColumn = 0;
      Globals.StopwatchesListColumnSortDirection = 1;
      Globals.StopwatchStart = 0;
      fields = {vxMethodes::FormatDate(start),       vxMethodes::FormatTime(start), QString(), QString(), QString(),
                QString::number(Globals.HRByDefault)};
      StopwatchComment = comment;
      // The new line takes the list's default rate; so does the running cost.
      Globals.HRP = StopwatchLines::price(Globals.HRByDefault);
    }
    const double counted = Reste + (CountDownTimeCarried ? CountDownTime : 0.0);
    fields[3] = StopwatchComment;
    // A continued line longer than the stopwatch's 12-hour cap (typed, or from an older version)
    // ran capped: it keeps the time it holds, never less.
    if (!continued || counted >= StopwatchLines::seconds(Globals.StopwatchesLine.at(LastStopwatchesListIndex))) {
      fields[2] = vxMethodes::FormatTotalSeconds(counted);
      fields[4] = CountDownTimeCarried ? TextNumbers::formatDouble(counted) : QString::number(Reste);
    }
    // The run is in the list file from here on, whatever happens to the window that shows it.
    LastStopwatchesListIndex =
        RecordStopwatchLine(continued ? LastStopwatchesListIndex : -1, StopwatchLines::line(fields));
    if (!continued)
      Globals.StopwatchesListIndex = LastStopwatchesListIndex;

    if (Globals.DoNotShowStopwatchesListName || Globals.RemoteListening) {
      // Not shown to the user: the stop is final.
      if (ticTac)
        ticTac->Stop();
      Globals.Button = QStringLiteral("Ok");
    } else {
      Globals.Button.clear();
      Globals.SheetWindowOpen = true;
      stopSheetOpen_ = true;
      StopwatchSheet::current().showModalWithin(*this, LastStopwatchesListIndex, true);
      stopSheetOpen_ = false;
      Globals.SheetWindowOpen = false;
      UpdateHelpTags();
    }

    if (Globals.Button == QLatin1String("Cancel") || Globals.Button == QLatin1String("Continue")) {
      // The stop is taken back: the stopwatch goes on from its line.
      if (Globals.Paused)
        mPause(false);
      ContinueStopwatch();
      return;
    }

    if (Globals.GrowlNotifications && Globals.GrowlForStopwatches && Globals.Button == QLatin1String("Ok")) {
      const QString dots = Localizations::Txt_2Dots();
      platform::TellGrowlStopwatch(QStringLiteral("Tocsinet - ") + Globals.StopwatchesListName,
                                   Localizations::Txt_Start() + dots + vxMethodes::FormatTime(start) +
                                       QLatin1Char('\n') + Localizations::Txt_ElapsedTime() + dots +
                                       vxMethodes::FormatTotalSeconds(Reste),
                                   Globals.StickyForStopwatches);
    }
    CountDownTimeCarried = false;
    // The run is over: nothing continues its line any more.
    Globals.StopwatchContinue = false;
  }

  if (Globals.Paused)
    mPause(false);

  if (Globals.ShowRemainingTimeBar && (Etat == CountdownRunning || Globals.ModeSequence) && Reste >= 0) {
    Reste = 0;
    DrawJauge();
    if (CountViews::RemainingTimeBar *bar = CountViews::makeRemainingTimeBar()) {
      bar->TimerClose().setPeriod(500);
      bar->TimerClose().setMode(1);
    }
  }

  Etat = Idle;
  Reste = 0;
  TimerPause().setMode(0);
  TimePause = 0;
  TimerAlarme().setMode(0);
  TimerRepetition().setMode(0);
  Globals.ModeSequence = false;

  DrawButton(Pause(), 4, 0);
  DrawButton(Start1(), 2, 0);
  DrawButton(Start2(), 3, 0);
  DrawButton(Stop(), 1, 1);
  if (FullScreen)
    if (CountViews::FullScreen *fs = CountViews::fullScreen()) {
      DrawBigButton(fs->Pause(), 4, 0);
      DrawBigButton(fs->Start1(), 2, 0);
      DrawBigButton(fs->Start2(), 3, 0);
      DrawBigButton(fs->Stop(), 1, 1);
    }
  Chrono = false;

  // The ruler slides home, 16 pixels a frame.
  for (int offset = int(ox); offset <= 0; offset += 16)
    DrawRuler(-offset, true);

  DrawRuler(0, true);
  if (ticTac)
    ticTac->Stop();
  ox = 0;
  DrawIcone();
  DisplayMode = DisplayModeChosenLength;
  DrawCounter(QStringLiteral("00:00:00"));
  DrawRuler(0, true);

  if (Globals.ShowStatusItem)
    ShowStatusImage(Idle + 1);

  DrawListName(ListStripText(0), ListNameColor[size_t(qBound(0, Globals.Skin, 2))]);

  ApplyWindowGroup(false);
}
