/*
 * Passes requests from other windows and services to the single main window. Functions that need
 * the window look it up with existing(), which never makes one, and fall back to zero, false,
 * empty or no action when it is null. Those that start a count set its length and run state first,
 * then call mStart or mStartCountdown. The rest read the window's fields, forward to one method,
 * or redraw the parts that a changed setting in Globals affects.
 */
#include "mainwindow/MainWindowCommands.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/CountViews.h"
#include "mainwindow/MusicPlayerVolume.h"
#include "mainwindow/Tocsinet.h"
#include "platform/Canvas.h"
#include "platform/Folders.h"

#include <QAction>
#include <QFont>

namespace MainWindowCommands {

namespace {

// The strip under the counter shows the running sequence step's message, or the running
// stopwatch's text, in the skin's colour; otherwise it stays as it is.
void redrawStrip(Tocsinet &main) {
  const QColor colour = main.ListNameColor[size_t(main.SkinIndex())];
  // A sequence goes first, even when a stopwatch is the running state. value() answers an empty
  // default for an index out of range, so a stale index draws an empty text.
  if (Globals.ModeSequence) {
    main.DrawListName(Globals.SequenceLine.value(Globals.IndexSequence).value(1), colour);
  } else if (main.Etat == Tocsinet::StopwatchRunning) {
    main.DrawListName(main.StripText(), colour);
  }
}

} // namespace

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

qint32 CountLength() {
  const Tocsinet *main = Tocsinet::existing();
  return main ? main->Delai : 0;
}

// Asks the tick timer and not Etat: the start functions set Etat before mStart, so the state can
// read running before the tick does.
bool Counting() {
  Tocsinet *main = Tocsinet::existing();
  return main && main->TimerBarre().running();
}

// Either timer is enough, so this can stay true after StopAlarmRepeat has switched TimerAlarme
// off, as long as the overtime timer runs.
bool Ringing() {
  Tocsinet *main = Tocsinet::existing();
  return main && (main->TimerDepassement().running() || main->TimerAlarme().running());
}

double RulerPosition(double seconds) { return Tocsinet::RulerPosition(seconds); }

bool CountsUp() {
  const Tocsinet *main = Tocsinet::existing();
  return main && main->Chrono;
}

bool FullScreenOpen() {
  const Tocsinet *main = Tocsinet::existing();
  return main && main->FullScreen;
}

quint64 RunGeneration() {
  const Tocsinet *main = Tocsinet::existing();
  return main ? main->RunGeneration : 0;
}

// Narrower than MusicVolumeHeldLowered: the flag stays set when the player quits, while this then
// answers false.
bool MusicVolumeReduced() { return MusicPlayerRuns() && MusicVolumeHeldLowered(); }

bool MusicPlayerRuns() {
  const Tocsinet *main = Tocsinet::existing();
  return main && main->MusicPlayerRuns();
}

QStringList StopwatchesMenuNames() {
  const Tocsinet *main = Tocsinet::existing();
  return main ? main->StopwatchesMenuNames : QStringList();
}

int AlarmSoundCount() {
  const Tocsinet *main = Tocsinet::existing();
  return main ? main->NbSonneries : 0;
}

bool MusicVolumeHeldLowered() {
  const Tocsinet *main = Tocsinet::existing();
  return main && main->iTunesVolumeReduced;
}

// Uses instance() where the others use existing(), so this call can create the window.
QWidget *MakeMainWindow() { return &Tocsinet::instance(); }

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
  // Only a stopwatch refuses the call; a countdown already under way is replaced.
  if (!main || main->Etat == Tocsinet::StopwatchRunning)
    return false;
  // Clamped here, so callers may pass any value: -5 becomes 0 and 50000 becomes 43200.
  main->mDelai = qBound(0, seconds, int(Tocsinet::kMaxSeconds));
  main->CountDownComment = comment;
  ShowInStrip(comment);
  // The length, comment and state are all in place before mStart runs, which may read them.
  main->Etat = Tocsinet::CountdownRunning;
  main->mStart(false);
  return true;
}

void SetChosenLength(int seconds) {
  Tocsinet *main = Tocsinet::existing();
  if (!main)
    return;
  // Stored as given, without the clamp of StartCountdown: the caller keeps it within 0 to
  // kMaxSeconds.
  main->mDelai = seconds;
  const QString text = vxMethodes::FormatTotalSeconds(main->mDelai);
  main->DisplayMode = Tocsinet::DisplayModeChosenLength;
  main->DrawCounter(text);
  // fullScreen() only looks the view up and never opens it; it can be null without links, hence
  // the second test.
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
  // Kept because mStartCountdown works from the typed digits and may overwrite mDelai. With 600
  // seconds chosen, a snooze of another length runs its own time and 600 is still the chosen
  // length afterwards.
  const qint32 chosen = main->mDelai;
  main->mStartCountdown();
  // Only the running countdown has these digits' length.
  main->mDelai = chosen;
}

// Unlike StartCountdown, this does not refuse while a stopwatch runs; a caller that minds must
// check RunState() first.
void BeginCount(bool stopwatch) {
  if (Tocsinet *main = Tocsinet::existing()) {
    main->Etat = stopwatch ? Tocsinet::StopwatchRunning : Tocsinet::CountdownRunning;
    main->mStart(stopwatch);
  }
}

// Neither clamps the length nor touches CountDownComment, so a comment from an earlier countdown
// has to be dropped with ClearCountdownComment beforehand.
void BeginCountdownOf(int seconds) {
  if (Tocsinet *main = Tocsinet::existing()) {
    main->mDelai = seconds;
    BeginCount(false);
  }
}

void StartTypedDigits() {
  if (Tocsinet *main = Tocsinet::existing())
    main->mStartCountdown();
}

void ClearCountdownComment() {
  if (Tocsinet *main = Tocsinet::existing())
    main->CountDownComment.clear();
}

void ShowInStrip(const QString &text) {
  if (Tocsinet *main = Tocsinet::existing())
    main->DrawListName(text, main->ListNameColor[size_t(main->SkinIndex())]);
}

void BringToFront(bool makeVisible) {
  if (Tocsinet *main = Tocsinet::existing())
    main->BringToFront(makeVisible);
}

void DrawTaskbarIcon() {
  if (Tocsinet *main = Tocsinet::existing())
    main->DrawIcone();
}

void Repaint() {
  if (Tocsinet *main = Tocsinet::existing())
    main->Repaint();
}

// With 300 seconds chosen and 90 remaining, a running countdown draws 90 and an idle window draws
// 300.
void RedrawCounter() {
  if (Tocsinet *main = Tocsinet::existing())
    main->DrawCounter(vxMethodes::FormatTotalSeconds(main->Etat != Tocsinet::Idle ? main->Reste : main->mDelai));
}

void KeyDown(const QString &key) {
  if (Tocsinet *main = Tocsinet::existing())
    main->mKeyDown(key);
}

void FullScreenClosed() {
  if (Tocsinet *main = Tocsinet::existing()) {
    // Cleared so that SetChosenLength and other users of the flag stop drawing into the closed
    // view. setChecked emits toggled but not triggered, so a handler of triggered does not run
    // here.
    main->FullScreen = false;
    if (QAction *item = main->Window_FullScreen())
      item->setChecked(false);
  }
}

void RestoreMusicVolume() {
  if (Tocsinet *main = Tocsinet::existing())
    main->RestoreItunesVolume();
}

void SpeakTime(const QString &prefix, double seconds, const QString &suffix) {
  if (Tocsinet *main = Tocsinet::existing())
    main->SpeakTime(prefix, seconds, suffix);
}

// Also false with no main window, so a caller cannot tell that from a failed save.
bool SwitchStopwatchesList(const QString &name) {
  Tocsinet *main = Tocsinet::existing();
  return main && main->SwitchStopwatchesList(name);
}

void StopwatchListsEdited() {
  if (Tocsinet *main = Tocsinet::existing()) {
    main->UpdateHelpTags();
    main->LoadStopwatchesNames();
  }
}

void ContinueStopwatch() {
  if (Tocsinet *main = Tocsinet::existing())
    main->ContinueStopwatch();
}

void CheckForUpdate(bool showResult) {
  if (Tocsinet *main = Tocsinet::existing())
    main->VerifierMaj(showResult);
}

void ResetTaskbarIcon() {
  if (Tocsinet *main = Tocsinet::existing())
    main->ResetDockTile();
}

void WarnWhenNoNotification() { Tocsinet::WarnWhenNoNotification(); }

void OpenSequences() {
  if (Tocsinet *main = Tocsinet::existing())
    main->OpenWindowSequences();
}

void LowerMusicVolume() {
  if (Tocsinet *main = Tocsinet::existing())
    main->LowerItunesVolume();
}

// If the alarm found the volume at 70 and the player is still at the floor, it goes back to 70. If
// someone has moved it since, their setting stays. The volume is asked for only when the player
// runs.
void ReleaseMusicVolume() {
  Tocsinet *main = Tocsinet::existing();
  if (!main)
    return;
  MusicPlayerVolume &player = MusicPlayerVolume::current();
  // Only a player still at the floor is raised, back to exactly the volume found.
  if (player.runs() && player.GetSoundVolume() == MusicPlayerVolume::kFloor)
    MusicPlayerVolume::raiseTo(main->iTunesVolume);
  // Cleared in both cases, even when nothing was raised; otherwise MusicVolumeHeldLowered would go
  // on reporting a hold that has ended.
  main->iTunesVolumeReduced = false;
}

bool SaveStopwatchesLines(const QString &file) {
  Tocsinet *main = Tocsinet::existing();
  return main && main->SaveStopwatchesLines(file);
}

void FollowStopwatchesFolder() {
  if (Tocsinet *main = Tocsinet::existing())
    main->FollowStopwatchesFolder();
}

void LoadStopwatchesLines(const QString &file) {
  if (Tocsinet *main = Tocsinet::existing())
    main->LoadStopwatchesLines(file);
}

void VerifyDefaultFolders() {
  if (Tocsinet *main = Tocsinet::existing())
    main->VerifyDefaultFolders();
}

void LocateStopwatchesList() {
  if (Tocsinet *main = Tocsinet::existing())
    main->LocateStopwatchesList();
}

void SetStopwatchLine(int row) {
  if (Tocsinet *main = Tocsinet::existing())
    main->LastStopwatchesListIndex = row;
}

// Only sets the state and starts no timer. RunState() therefore already reads as a running
// stopwatch before ContinueStopwatch is called to start it.
void PrepareStopwatchContinue(int row, const QString &comment) {
  if (Tocsinet *main = Tocsinet::existing()) {
    main->Chrono = true;
    main->StopwatchComment = comment;
    main->LastStopwatchesListIndex = row;
    main->Etat = Tocsinet::StopwatchRunning;
  }
}

// The load returns the new number of sounds, which must be stored because AlarmSoundCount answers
// from it.
void ReloadAlarmSounds() {
  if (Tocsinet *main = Tocsinet::existing())
    main->NbSonneries = main->LoadAlarmSounds(platform::Folders::userSounds());
}

void SavePrefs() {
  if (Tocsinet *main = Tocsinet::existing())
    main->SavePrefs();
}

bool SaveUserPresets(const QString &file) {
  Tocsinet *main = Tocsinet::existing();
  return main && main->SaveUserPresets(file);
}

void LoadUserPresets(const QString &file) {
  if (Tocsinet *main = Tocsinet::existing())
    main->LoadUserPresets(file);
}

void ChooseAlarmSound(int index) {
  if (Tocsinet *main = Tocsinet::existing())
    main->mAlarmeSonore(index);
}

void ChooseVisualAlarm(int index) {
  if (Tocsinet *main = Tocsinet::existing())
    main->mAlarmeVisuelle(index);
}

void ChooseAfterAlarm(int index) {
  if (Tocsinet *main = Tocsinet::existing())
    main->mAfterAlarm(index);
}

bool RulerPress(platform::Canvas &c, int x, int y) {
  Tocsinet *main = Tocsinet::existing();
  return main && main->RegleMouseDown(c, x, y);
}

void RulerDrag(int x) {
  if (Tocsinet *main = Tocsinet::existing())
    main->RegleMouseDrag(x);
}

void RulerRelease(platform::Canvas &c, int x, int y) {
  if (Tocsinet *main = Tocsinet::existing())
    main->RegleMouseUp(c, x, y);
}

void SettingChanged(Setting which) {
  Tocsinet *main = Tocsinet::existing();
  if (!main)
    return;
  switch (which) {
  case Setting::Skin:
    // mSkin holds the skin last drawn, so choosing the same one again costs nothing. It is updated
    // last, once the new pictures have been made and shown.
    if (Globals.Skin == Globals.mSkin)
      return;
    main->MakeSkinPictures();
    main->ShowSkinPictures();
    main->Repaint();
    main->update();
    Globals.mSkin = Globals.Skin;
    return;
  case Setting::LoudspeakerIcon:
    if (Globals.ShowLoudspeakerIcon) {
      // Picture 0 stands for a checked tick-tock item and 1 for an unchecked one; a missing item
      // counts as unchecked.
      const QAction *tickTock = main->Options_TickTock();
      Tocsinet::ShowPicture(main->CanvasHP(), main->BtnHP[tickTock && tickTock->isChecked() ? 0 : 1]);
    } else {
      // Hiding paints the face's background over the canvas, then refreshes it to bring that on
      // screen.
      Tocsinet::PatchBackground(main->CanvasHP());
      main->CanvasHP()->Refresh();
    }
    // A hidden loudspeaker takes no clicks.
    main->CanvasHP()->setEnabled(Globals.ShowLoudspeakerIcon);
    return;
  case Setting::SequencesIcon:
    if (Globals.ShowSequencesIcon) {
      main->DrawSequencesIcon(0);
    } else {
      Tocsinet::PatchBackground(main->CanvasSequences());
      main->CanvasSequences()->Refresh();
    }
    main->UpdateHelpTags();
    return;
  case Setting::StopwatchesListCost:
    // Draws nothing unless a sequence or a stopwatch is running, as no other text depends on this
    // setting here.
    redrawStrip(*main);
    main->UpdateHelpTags();
    return;
  case Setting::DateTime:
    if (Globals.ShowDateTime) {
      main->TimerDateTime().setMode(2);
      main->TimerDateTime().setPeriod(1);
    } else {
      main->TimerDateTime().setMode(0);
      // The stopped timer no longer updates the title, so the plain one has to be put back here.
      main->setWindowTitle(Localizations::Txt_TocsinetTitle());
    }
    return;
  }
}

void ShowStrip(bool on) {
  Tocsinet *main = Tocsinet::existing();
  if (!main)
    return;
  // The face is resized first, so that the strip is drawn and its stopwatch canvas shown or hidden
  // at the new height.
  main->setFaceHeight(on ? Tocsinet::kHeight : Tocsinet::kHeightWithoutStrip);
  redrawStrip(*main);
  main->CanvasStopwatches()->setVisible(on);
  main->UpdateHelpTags();
}

void ShowTrayItem() {
  if (Tocsinet *main = Tocsinet::existing()) {
    // The item is made before the counter is drawn, so that the drawing can reach it.
    main->InitStatusItem();
    main->DrawCounter(vxMethodes::FormatTotalSeconds(main->Reste));
  }
}

void PreferencesClosed() {
  Tocsinet *main = Tocsinet::existing();
  if (!main)
    return;
  // Reads the enabled state that SettingChanged set for the loudspeaker; a switch that takes no
  // clicks gets an empty tag.
  main->CanvasHP()->setHelpTag(main->CanvasHP()->isEnabled() ? Localizations::Txt_TickTockOnOff() : QString());
  TickAtOnce();
}

// These six forward to static members, so they need no main window and have no null test.
QFont DrawingFont(int pixelSize) { return Tocsinet::DrawingFont(pixelSize); }
void DrawBigButton(platform::Canvas *c, int column, int row) { Tocsinet::DrawBigButton(c, column, row); }
QString KeyText(const QKeyEvent &event) { return Tocsinet::KeyText(event); }
void ClickSound() { Tocsinet::ClickSound(); }
void RefusalBeep() { Tocsinet::RefusalBeep(); }
void SetHandCursor(platform::Canvas &c, bool closed) { Tocsinet::SetHandCursor(c, closed); }

} // namespace MainWindowCommands
