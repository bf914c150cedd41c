#include "mainwindow/MainWindowCommands.h"

#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/CountViews.h"
#include "mainwindow/Tocsinet.h"

namespace MainWindowCommands {

int RunState() {
  const Tocsinet *main = Tocsinet::existing();
  return main ? main->Etat : Tocsinet::Idle;
}

qint32 Remaining() {
  const Tocsinet *main = Tocsinet::existing();
  return main ? main->Reste : 0;
}

qint32 ChosenLength() {
  const Tocsinet *main = Tocsinet::existing();
  return main ? main->mDelai : 0;
}

bool Counting() {
  Tocsinet *main = Tocsinet::existing();
  return main && main->TimerBarre().running();
}

bool Ringing() {
  Tocsinet *main = Tocsinet::existing();
  return main && (main->TimerDepassement().running() || main->TimerAlarme().running());
}

double RulerPosition(double seconds) { return Tocsinet::RulerPosition(seconds); }

void Start(bool stopwatch) {
  if (Tocsinet *main = Tocsinet::existing())
    main->mStart(stopwatch);
}

void Pause(bool value) {
  if (Tocsinet *main = Tocsinet::existing())
    main->mPause(value);
}

void Stop(const QString &comment) {
  if (Tocsinet *main = Tocsinet::existing())
    main->mStop(comment);
}

void TickAtOnce() {
  // A timer that is off keeps off: a period of 0 makes a running one fire at the next turn.
  if (Tocsinet *main = Tocsinet::existing(); main && main->TimerBarre().running())
    main->TimerBarre().setPeriod(0);
}

void StopAlarmRepeat() {
  if (Tocsinet *main = Tocsinet::existing())
    main->TimerAlarme().setMode(0);
}

bool StartCountdown(int seconds, const QString &comment) {
  Tocsinet *main = Tocsinet::existing();
  if (!main || main->Etat == Tocsinet::StopwatchRunning)
    return false;
  main->mDelai = qBound(0, seconds, int(Tocsinet::kMaxSeconds));
  main->CountDownComment = comment;
  main->DrawListName(comment, main->ListNameColor[size_t(main->SkinIndex())]);
  main->Etat = Tocsinet::CountdownRunning;
  main->mStart(false);
  return true;
}

void SetChosenLength(int seconds) {
  Tocsinet *main = Tocsinet::existing();
  if (!main)
    return;
  main->mDelai = seconds;
  const QString text = vxMethodes::FormatTotalSeconds(main->mDelai);
  main->DisplayMode = Tocsinet::DisplayModeChosenLength;
  main->DrawCounter(text);
  if (main->FullScreen)
    if (CountViews::FullScreen *fs = CountViews::fullScreen())
      fs->ShowDelai(text);
}

void ToggleFullScreen() {
  if (Tocsinet *main = Tocsinet::existing())
    main->ToggleFullScreen();
}

void ToggleTickTock() {
  if (Tocsinet *main = Tocsinet::existing())
    main->mSfx();
}

void DrawRemainingTimeBar() {
  if (Tocsinet *main = Tocsinet::existing())
    main->DrawJauge();
}

void SpeakPresetDescription(const QString &description) {
  if (Tocsinet *main = Tocsinet::existing())
    main->SpeakPresetDescription(description);
}

void StartTypedCountdown(const QString &digits) {
  Tocsinet *main = Tocsinet::existing();
  if (!main)
    return;
  main->TimerClavier().setMode(0);
  main->AdjustDelai = false;
  Globals.OptionKeyPressed = false;
  Globals.SetTime = false;
  Globals.DelaiClavier = digits;
  const qint32 chosen = main->mDelai;
  main->mStartCountdown();
  // Only the running countdown has these digits' length.
  main->mDelai = chosen;
}

} // namespace MainWindowCommands
