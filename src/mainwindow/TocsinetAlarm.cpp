// The alarm at the end of a countdown, the after-alarm timers and choice, the music-player volume
// and the stepping of sequences.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/ListNames.h"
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
#include "platform/Folders.h"
#include "platform/FrontProgram.h"
#include "platform/Sound.h"
#include "platform/Speech.h"
#include "platform/System.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

namespace {

const QString kZero = QStringLiteral("00:00:00");

// How long the alarm waits at most for a sound to end before a restart or the end of a sequence.
constexpr double kSoundWaitLimitSeconds = 15 * 60;

bool isChecked(const QAction *item) { return item && item->isChecked(); }

// The extensions tried after a step's bare sound name, when the set-up has not given them.
const QStringList kSoundExtensions = {QStringLiteral(".aif"), QStringLiteral(".aiff"), QStringLiteral(".sfil"),
                                      QStringLiteral(".wav"), QStringLiteral(".mp3")};

} // namespace

// ---- Helpers

bool Tocsinet::MusicPlayerControl() const { return Globals.iTunesVolumeControl && MusicPlayerVolume::current().runs(); }

QString Tocsinet::AfterAlarmText(QString *helpTag) const {
  QString tag;
  QString text;
  switch (DisplayMode) {
  case DisplayModeCounter:
    text = kZero;
    tag = Localizations::Txt_Presets();
    break;
  case DisplayModeChosenLength:
    text = vxMethodes::FormatTotalSeconds(mDelai);
    tag = Localizations::Txt_Presets();
    break;
  case DisplayModeTotalElapsed:
    text = vxMethodes::FormatTotalSeconds(RealTime);
    tag = Localizations::Txt_TotalElapsedTime();
    break;
  case DisplayModeOvertime:
    text = vxMethodes::FormatTotalSeconds(Depassement);
    tag = Localizations::Txt_Passed();
    break;
  default:
    break;
  }
  if (helpTag)
    *helpTag = tag;
  return text;
}

void Tocsinet::BringToFront(bool makeVisible) {
  CarbonDeclares::SetWindowCollapsed(this, false);
  if (makeVisible && !isVisible())
    show();
  raise();
  activateWindow();
  // A screen cover stays over everything the alarm brings forward, and keeps the keyboard.
  emit CountViews::events().broughtToFront();
}

std::shared_ptr<platform::Sound> Tocsinet::SequenceStepSound(const QString &name) {
  const QString folder = platform::Folders::userSounds();
  // A name that could reach outside the sounds folder names no file there.
  const bool usable = isValidListName(name);
  QString tried = name;
  bool found = usable && vxMethodes::vxExists(folder + tried, true);
  for (const QString &extension : SonExt.isEmpty() ? kSoundExtensions : SonExt) {
    if (found)
      break;
    tried = name + extension;
    found = usable && vxMethodes::vxExists(folder + tried, true);
  }
  std::shared_ptr<platform::Sound> sound;
  if (found) {
    platform::SystemLog(QStringLiteral("Current alarm sound: ") + tried);
    sound = platform::openSound(folder + tried);
    if (sound)
      sound->setVolume(Globals.VolumeAlarme);
  } else if (Localizations::MechanicalRingingCaptions().contains(name, Qt::CaseInsensitive)) {
    sound = Catalogue::Sonnerie();
    if (sound)
      sound->setVolume(Globals.VolumeAlarme);
  }
  platform::SystemLog(QStringLiteral("Play sound: ") + tried);
  return sound;
}

bool Tocsinet::AlarmSuperseded(quint64 generation) {
  if (RunGeneration == generation)
    return false;
  // A stop has ended the sequence already; a stopwatch started in its place ends it too.
  if (Globals.ModeSequence && (Etat != CountdownRunning || Chrono))
    Globals.ModeSequence = false;
  return true;
}

bool Tocsinet::WaitForAlarmSound(const std::shared_ptr<platform::Sound> &sound, quint64 generation) {
  const double limit = platform::Clock::Now() + kSoundWaitLimitSeconds;
  while (sound && sound->IsPlaying() && platform::Clock::Now() < limit) {
    vxMethodes::Pause(1, true);
    if (AlarmSuperseded(generation))
      return false;
  }
  return true;
}

// ---- The alarm

void Tocsinet::mAlarme() {
  const quint64 generation = RunGeneration;
  const double alarm = platform::Clock::Now();
  const bool sequence = Globals.ModeSequence;
  // The tick stops first: it must not fire again during the waits below.
  TimerBarre().setMode(0);

  DrawCounter(kZero);
  if (Globals.ShowRemainingTimeBar) {
    Reste = 0;
    DrawJauge();
  }
  repaint();
  if (Globals.BringTocsinetToTheForeground && !sequence)
    BringToFront(true);
  if (Globals.ShowStatusItem)
    ShowStatusImage(Etat + 1);
  if (!platform::FrontProgram::ownInFront() && !Globals.TocsinetFloat && Globals.BounceIcon)
    CarbonDeclares::NotifyStart(QString());
  if (!sequence)
    Etat = Idle;
  if (auto ticTac = Catalogue::TicTac())
    ticTac->Stop();
  DepassementStart = alarm;
  TimerDepassement().setMode(0);
  TimerDepassement().setPeriod(3000);

  const bool visual = Globals.VisualAlarmID >= 2 || FullScreen;
  const bool lastStep = Globals.IndexSequence == Globals.SequenceLine.size() - 1;
  if (sequence ? (visual && Globals.VisualAlarmsEnabled) || (Globals.VisualAlarmEndSequenceEnabled && lastStep)
               : visual)
    TimerAlarme().setMode(2);

  DrawIcone();
  DisplayMode = DisplayModeChosenLength;
  DrawCounter(kZero);
  DrawRuler(0, false);

  vxMethodes::Pause(50, true);
  if (AlarmSuperseded(generation))
    return;

  if (AlarmSound(sequence)) {
    // A step whose sound is missing keeps a second and a half of silence in its place, with events
    // handled meanwhile.
    platform::after(90, this, [this, generation, alarm, sequence] {
      if (AlarmSuperseded(generation))
        return;
      AlarmSoundPlayed();
      AlarmAfterSound(generation, alarm, sequence);
    });
    return;
  }
  AlarmAfterSound(generation, alarm, sequence);
}

void Tocsinet::AlarmAfterSound(quint64 generation, double alarm, bool sequence) {
  RealTime = alarm - RealTimeStart;
  Depassement = qint32(alarm - DepassementStart);
  TimerBarre().setMode(0);
  ox = 0;
  Reste = 0;
  StartTime = alarm;
  if (!sequence) {
    TimerDepassement().setMode(Globals.EndDisplayMode == 1 ? 1 : 2);
    DepassementFirstFiring = true;
    if (!AlarmAfterAlarmRestart(generation))
      return;
  } else if (AlarmSequenceStep(generation)) {
    return;
  }
  AlarmClosingSteps();
}

bool Tocsinet::AlarmSound(bool sequence) {
  if (Globals.SoundAlarmID <= 0 && !sequence)
    return false;
  if (Globals.SoundAlarmID > 0 && MusicPlayerControl())
    LowerItunesVolume();

  std::shared_ptr<platform::Sound> once;
  if (sequence) {
    SoundAlarmSequence = SequenceStepSound(Globals.SequenceLine.value(Globals.IndexSequence).value(2));
    once = SoundAlarmSequence;
    if (!once)
      return true;
  } else if (isChecked(Options_Loop()) && !AfterAlarmRestarts()) {
    if (Globals.SoundAlarm)
      Globals.SoundAlarm->PlayLooping();
    return false;
  } else if (isChecked(Options_Repeat()) && !isChecked(Options_Loop())) {
    if (Globals.SoundAlarm)
      Globals.SoundAlarm->Play();
    TimerRepetition().setPeriod(qMax(1, Globals.RepeatDelay) * 1000 * (Globals.RepeatUnit == 1 ? 60 : 1));
    TimerRepetition().setMode(2);
    return false;
  } else {
    // Also a looping sound when a count follows the alarm: that count begins once the sound is
    // over, which a loop never is, so it plays through once.
    once = Globals.SoundAlarm;
  }
  if (once)
    once->Play();
  AlarmSoundPlayed();
  return false;
}

void Tocsinet::AlarmSoundPlayed() {
  // A sound played once gives the music back as soon as it has started.
  if (Globals.SoundAlarmID > 0 && iTunesVolumeReduced && MusicPlayerControl())
    RestoreItunesVolume();
}

bool Tocsinet::AfterAlarmRestarts() { return Globals.EndDisplayMode == 6 || Globals.EndDisplayMode == 7; }

bool Tocsinet::AlarmAfterAlarmRestart(quint64 generation) {
  const bool continueAsStopwatch = Globals.EndDisplayMode == 7;
  if (!AfterAlarmRestarts())
    return true;
  if (continueAsStopwatch)
    CountDownTime = double(mDelai);
  DrawRuler(0, true);
  DrawCounter(kZero);
  repaint();
  // The new count begins once the alarm sound is over (with Loop on it has played through once).
  if (Globals.SoundAlarmID > 0 && Globals.SoundAlarm) {
    if (!WaitForAlarmSound(Globals.SoundAlarm, generation))
      return false;
  }
  Etat = CountdownRunning;
  mStart(continueAsStopwatch);
  if (continueAsStopwatch)
    CountDownTimeCarried = true;
  return true;
}

bool Tocsinet::AlarmSequenceStep(quint64 generation) {
  const QStringList ended = Globals.SequenceLine.value(Globals.IndexSequence);

  // The step as a line of the current stopwatch list, saved at once. Its seconds are the step's
  // clock time, pauses included, in whole seconds like every line of a list.
  if (ended.value(4).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
    RecordStopwatchLine(-1, StopwatchLines::line({vxMethodes::FormatDate(StartDate), vxMethodes::FormatTime(StartDate),
                                                  vxMethodes::FormatTotalSeconds(TextNumbers::val(ended.value(3))),
                                                  ended.value(1), StopwatchLines::wholeSeconds(RealTime),
                                                  QStringLiteral("1")}));

  ++Globals.IndexSequence;
  bool ends = false;
  if (Globals.IndexSequence > Globals.SequenceLine.size() - 1) {
    Globals.IndexSequence = 0;
    ends = !Globals.SequenceLoop;
  }

  if (!ends) {
    const QStringList next = Globals.SequenceLine.value(Globals.IndexSequence);
    mDelai = TextNumbers::clampedInt(next.value(3), 0, kMaxSeconds);
    Etat = CountdownRunning;
    if (Globals.SequenceStepWithPause && Globals.ModeSequence) {
      if (!Globals.Paused)
        mPause(true);
      // Any pause command resumes; a stop or a start ends the wait too.
      SequenceStepAwaited = true;
      while (Globals.Paused && RunGeneration == generation)
        vxMethodes::Pause(6, true);
      SequenceStepAwaited = false;
      if (AlarmSuperseded(generation))
        return true;
    }
    if (Etat == CountdownRunning) {
      mStart(false);
      const quint64 started = RunGeneration;
      const QString message = next.value(1);
      if (Globals.SequenceSpeakMessage && Globals.IndexSequence > 0) {
        vxMethodes::Pause(60, true);
        if (AlarmSuperseded(started))
          return true;
        platform::Speech::current().say(message);
      }
      DrawListName(message, ListNameColor[size_t(SkinIndex())]);
      return true;
    }
  }

  // The end of the sequence.
  if (!Globals.ModeSequence)
    return false;
  platform::SystemLog(QStringLiteral("Sequence completed"));
  if (!WaitForAlarmSound(SoundAlarmSequence, generation))
    return true;
  repaint();
  vxMethodes::Pause(60, true);
  if (AlarmSuperseded(generation))
    return true;
  mStop(QString());
  Globals.ModeSequence = false;
  return false;
}

void Tocsinet::AlarmClosingSteps() {
  if (Globals.ShowStatusItem)
    if (CountViews::Tray *tray = CountViews::tray())
      for (int item : {5, 6, 7})
        tray->SetItemEnabled(item, true);

  DrawListName(ListStripText(Etat == StopwatchRunning ? Reste - Globals.StopwatchStart : 0),
               ListNameColor[size_t(SkinIndex())]);

  if (Globals.BringTocsinetToTheForeground && !Globals.ModeSequence)
    BringToFront(false);
  if (Globals.ShowRemainingTimeBar && !Globals.ModeSequence) {
    if (CountViews::RemainingTimeBar *bar = CountViews::makeRemainingTimeBar()) {
      bar->TimerClose().setPeriod(5000);
      bar->TimerClose().setMode(1);
    }
  }
  if (FullScreen && Globals.AutoQuitFullScreen)
    if (CountViews::FullScreen *fs = CountViews::fullScreen())
      fs->TimerQuit().setMode(1);
}

// ---- After-alarm timers and choice

void Tocsinet::TimerDepassement_Action(platform::Timer &t) {
  const double now = platform::Clock::Now();
  RealTime = now - RealTimeStart;
  Depassement = qint32(now - DepassementStart);

  // Every sixth firing: a player no longer at 35 was moved by the user, who keeps it.
  if (CoDepassement == 0 && iTunesVolumeReduced && MusicPlayerControl() &&
      MusicPlayerVolume::current().GetSoundVolume() != MusicPlayerVolume::kFloor)
    iTunesVolumeReduced = false;

  // The first firing after the alarm shows what the after-alarm choice asks for, unless the user
  // chose a display mode before it (a click forces the timer with a period of 1 ms).
  if (DepassementFirstFiring && t.Period() > 1) {
    switch (Globals.EndDisplayMode) {
    case 1:
      DisplayMode = DisplayModeCounter;
      break;
    case 3:
      DisplayMode = DisplayModeChosenLength;
      break;
    case 4:
      DisplayMode = DisplayModeTotalElapsed;
      break;
    case 5:
      DisplayMode = DisplayModeOvertime;
      break;
    default:
      break;
    }
  }
  DepassementFirstFiring = false;

  QString tag;
  const QString text = AfterAlarmText(&tag);
  if (!text.isEmpty()) {
    DrawCounter(text);
    CanvasDelai()->setHelpTag(tag);
  }
  if (DisplayMode == DisplayModeCounter)
    t.setMode(0);
  CoDepassement = (CoDepassement + 1) % 6;
  t.setPeriod(1000);
}

void Tocsinet::TimerAlarme_Action(platform::Timer &) {
  if (Globals.VisualAlarmID == 2) {
    // Two short flashes, then the plain ruler: 12 phases of 125 ms.
    if (CoAlarme == 0 || CoAlarme == 2) {
      if (platform::Canvas *r = Regle()) {
        {
          QPainter g(&r->Graphics());
          g.setCompositionMode(QPainter::CompositionMode_Source);
          g.drawImage(0, 0, Catalogue::RegleAlarme1());
        }
        r->Refresh();
      }
    } else {
      DrawRuler(0, false);
    }
    CoAlarme = (CoAlarme + 1) % 12;
  } else if (Globals.VisualAlarmID == 3 || Globals.VisualAlarmID == 4) {
    emit CountViews::events().coverScreen();
  }
}

void Tocsinet::TimerRepetition_Action(platform::Timer &) {
  if (Globals.SoundAlarm)
    Globals.SoundAlarm->Play();
}

void Tocsinet::mAfterAlarm(int index) {
  QAction *chosen = Options_AfterAlarmItem(index);
  if (!chosen)
    return;
  const QAction *submenu = Options_AfterAlarm();
  const int count = submenu && submenu->menu() ? int(submenu->menu()->actions().size()) : 0;
  for (int i = 0; i < count; ++i)
    if (QAction *item = Options_AfterAlarmItem(i))
      item->setChecked(false);
  chosen->setChecked(true);
  Globals.EndDisplayMode = index + 1;
}

// ---- Music-player volume

// The player goes down in steps of 2 to 35, and only from above 35: a quieter player is left as it
// is. The volume found is kept for the raise.
void Tocsinet::LowerItunesVolume() {
  MusicPlayerVolume &player = MusicPlayerVolume::current();
  const int found = player.GetSoundVolume();
  if (found <= MusicPlayerVolume::kFloor)
    return;
  iTunesVolume = found;
  if (MusicPlayerVolume::lowerFrom(found) != MusicPlayerVolume::kFloor)
    player.SetSoundVolume(MusicPlayerVolume::kFloor);
  iTunesVolumeReduced = true;
}

// Only a player still at 35 is ours to raise: it goes back up in steps of 2 to exactly the volume
// found by the lowering, and is no longer held lowered. A player the user has moved meanwhile stays
// where the user put it, and the flag keeps its value (the overtime check clears it).
void Tocsinet::RestoreItunesVolume() {
  if (!iTunesVolumeReduced || !MusicPlayerControl())
    return;
  if (MusicPlayerVolume::current().GetSoundVolume() != MusicPlayerVolume::kFloor)
    return;
  MusicPlayerVolume::raiseTo(iTunesVolume);
  iTunesVolumeReduced = false;
}
