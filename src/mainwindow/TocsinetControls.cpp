// The window's controls: the circular buttons, the counter, the light, the small icons and the
// bottom strip; display-mode switching and the tick-tock switch.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/StopwatchSheet.h"
#include "platform/Sound.h"
#include "platform/System.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPainter>

namespace {

// Columns of Btn.
enum : int { kStop = 1, kStart1 = 2, kStart2 = 3, kPause = 4 };

} // namespace

// ---- Helpers

void Tocsinet::ClickSound() {
  if (!Globals.GUISoundEffects)
    return;
  // The sound object is tested before use, so a missing one leaves the click silent and the action
  // still goes on.
  if (auto click = Catalogue::Tick3())
    click->Play();
}

void Tocsinet::RefusalBeep() {
  // This beep obeys the sound-effects setting. The sequences icon and the bottom strip call
  // platform::Beep directly, so their refusals do not depend on it.
  if (Globals.GUISoundEffects)
    platform::Beep();
}

bool Tocsinet::InsideControl(const platform::Canvas &c, int x, int y) { return c.releasedInside(x, y); }

bool Tocsinet::OnButtonFace(int column, int x, int y) const {
  // Row 2 of a column is a hit map: white pixels are the round face, others the corners of the
  // square canvas. Rows 0 and 1 are the pictures that get drawn.
  const QImage &shape = Btn[size_t(column)][2];
  // Drags also deliver positions outside the canvas, and pixelColor needs a valid one.
  if (!shape.valid(x, y))
    return false;
  return vxMethodes::vxColorCompare(shape.pixelColor(x, y), Qt::white);
}

void Tocsinet::DrawRestingButton(int column) {
  // Row 1 marks the button that matches the run state: with a countdown running, Start2 gets row 1
  // while Start1 and Stop get row 0; when idle only Stop has row 1.
  switch (column) {
  case kStart1:
    DrawButton(Start1(), kStart1, Etat == StopwatchRunning ? 1 : 0);
    break;
  case kStart2:
    DrawButton(Start2(), kStart2, Etat == CountdownRunning ? 1 : 0);
    break;
  case kStop:
    DrawButton(Stop(), kStop, Etat == Idle ? 1 : 0);
    break;
  case kPause:
    // When idle the pause button is left as it is; in a run its row tells whether the run is
    // paused.
    if (Etat > Idle)
      DrawButton(Pause(), kPause, Globals.Paused ? 1 : 0);
    break;
  default:
    break;
  }
}

void Tocsinet::PopUpSubmenu(QAction *holder) {
  // popup() returns at once, so callers go on while the menu is still open.
  if (holder && holder->menu())
    holder->menu()->popup(QCursor::pos());
}

// ---- Circular buttons
//
// Enter and Exit frame the pointer's visits (while it is over a button the counter redraw leaves the
// buttons alone); Move shows the hover picture; Drag the pressed one; Up acts when released inside.

void Tocsinet::Start1_MouseEnter(platform::Canvas &) { Globals.MouseInBtn = true; }
void Tocsinet::Start2_MouseEnter(platform::Canvas &) { Globals.MouseInBtn = true; }
void Tocsinet::Stop_MouseEnter(platform::Canvas &) { Globals.MouseInBtn = true; }
void Tocsinet::Pause_MouseEnter(platform::Canvas &) { Globals.MouseInBtn = true; }

void Tocsinet::Start1_MouseExit(platform::Canvas &) {
  // The resting picture comes before the flag is cleared. While MouseInBtn is set, DrawCounter
  // skips both the button redraw and DeriveEtat, so a flag left set would also keep the run state
  // from being derived there.
  DrawRestingButton(kStart1);
  Globals.MouseInBtn = false;
}
void Tocsinet::Start2_MouseExit(platform::Canvas &) {
  DrawRestingButton(kStart2);
  Globals.MouseInBtn = false;
}
void Tocsinet::Stop_MouseExit(platform::Canvas &) {
  DrawRestingButton(kStop);
  Globals.MouseInBtn = false;
}
void Tocsinet::Pause_MouseExit(platform::Canvas &) {
  DrawRestingButton(kPause);
  Globals.MouseInBtn = false;
}

bool Tocsinet::Start1_MouseDown(platform::Canvas &, int, int) { return true; }
bool Tocsinet::Start2_MouseDown(platform::Canvas &, int, int) { return true; }
bool Tocsinet::Stop_MouseDown(platform::Canvas &, int, int) { return true; }
bool Tocsinet::Pause_MouseDown(platform::Canvas &, int, int) { return true; }

void Tocsinet::Start1_MouseMove(platform::Canvas &, int x, int y) {
  // The hover picture is offered only when idle. In a run the resting picture is drawn instead,
  // which is already row 1 for the button of the current run.
  if (OnButtonFace(kStart1, x, y) && Etat == Idle)
    DrawButton(Start1(), kStart1, 1);
  else
    DrawRestingButton(kStart1);
}

void Tocsinet::Start2_MouseMove(platform::Canvas &, int x, int y) {
  if (OnButtonFace(kStart2, x, y) && Etat == Idle)
    DrawButton(Start2(), kStart2, 1);
  else
    DrawRestingButton(kStart2);
}

void Tocsinet::Stop_MouseMove(platform::Canvas &, int x, int y) {
  // No run-state test is needed: when idle the resting picture is row 1 as well, so the hover
  // shows a difference only during a run.
  if (OnButtonFace(kStop, x, y))
    DrawButton(Stop(), kStop, 1);
  else
    DrawRestingButton(kStop);
}

void Tocsinet::Pause_MouseMove(platform::Canvas &, int, int) {
  if (Etat > Idle && !Globals.Paused)
    DrawButton(Pause(), kPause, 1);
}

void Tocsinet::Start1_MouseDrag(platform::Canvas &c, int x, int y) {
  if (InsideControl(c, x, y))
    Start1_MouseMove(c, x, y);
  else if (Etat != StopwatchRunning)
    DrawButton(Start1(), kStart1, 0);
}

void Tocsinet::Start2_MouseDrag(platform::Canvas &c, int x, int y) {
  if (InsideControl(c, x, y))
    Start2_MouseMove(c, x, y);
  else if (Etat != CountdownRunning)
    DrawButton(Start2(), kStart2, 0);
}

void Tocsinet::Stop_MouseDrag(platform::Canvas &c, int x, int y) {
  if (InsideControl(c, x, y))
    Stop_MouseMove(c, x, y);
  else if (Etat > Idle)
    DrawButton(Stop(), kStop, 0);
}

void Tocsinet::Pause_MouseDrag(platform::Canvas &c, int x, int y) {
  if (InsideControl(c, x, y)) {
    if (Etat > Idle && !Globals.Paused)
      DrawButton(Pause(), kPause, OnButtonFace(kPause, x, y) ? 1 : 0);
  } else if (Etat > Idle) {
    DrawButton(Pause(), kPause, 1);
  }
}

void Tocsinet::Start1_MouseUp(platform::Canvas &c, int x, int y) {
  if (!InsideControl(c, x, y))
    return;
  if (OnButtonFace(kStart1, x, y) && Etat == Idle) {
    ClickSound();
    Etat = StopwatchRunning;
    // The run state and this flag are set before mStart, whose argument chooses the stopwatch
    // (true) or the countdown (false).
    Globals.StopwatchContinue = false;
    mStart(true);
  } else {
    RefusalBeep();
  }
}

void Tocsinet::Start2_MouseUp(platform::Canvas &c, int x, int y) {
  if (!InsideControl(c, x, y))
    return;
  if (OnButtonFace(kStart2, x, y) && Etat == Idle) {
    ClickSound();
    Etat = CountdownRunning;
    // A comment left from an earlier countdown would otherwise replace the list name in the strip
    // and show in the full-screen view during this one.
    CountDownComment.clear();
    mStart(false);
  } else {
    RefusalBeep();
  }
}

void Tocsinet::Stop_MouseUp(platform::Canvas &c, int x, int y) {
  // A release on the corners is ignored silently here, whereas the start buttons beep for it.
  if (!InsideControl(c, x, y) || !OnButtonFace(kStop, x, y))
    return;
  // Stopping takes precedence over the volume branch. A count of exactly 0 passes, and so does a
  // running overtime or visual-alarm timer, even though Etat is already Idle after an alarm.
  if (Reste >= 0 || TimerDepassement().running() || TimerAlarme().running()) {
    ClickSound();
    mStop(QString());
  } else if (MusicPlayerRuns() && iTunesVolumeReduced && Globals.iTunesVolumeControl) {
    // Overtime with the alarm over: the button gives the music its volume back.
    ClickSound();
    RestoreItunesVolume();
  } else {
    RefusalBeep();
  }
}

void Tocsinet::Pause_MouseUp(platform::Canvas &c, int x, int y) {
  if (!InsideControl(c, x, y))
    return;
  if (Etat > Idle)
    ClickSound();
  else
    RefusalBeep();
  // This also ends the wait between two sequence steps; Etat is CountdownRunning during that wait,
  // so the user hears the click and not the beep.
  mPause(true);
}

// ---- The counter and the light

bool Tocsinet::CanvasDelai_MouseDown(platform::Canvas &c, int, int) {
  // A plain press opens the presets only when idle with no overtime timer running. A running
  // countdown needs a contextual press and no sequence. Other presses return true and leave the
  // display-mode change to the release.
  const bool presets = (Etat == Idle && !TimerDepassement().running()) ||
                       (Etat == CountdownRunning && c.contextualPress() && !Globals.ModeSequence);
  if (!presets)
    return true;
  ClickSound();
  PopUpSubmenu(Edit_Presets());
  return false;
}

void Tocsinet::CanvasDelai_MouseUp(platform::Canvas &c, int x, int y) {
  if (InsideControl(c, x, y))
    ChangeDisplayMode();
}

namespace {
// Where the counter's pop-up triangle lies.
QPoint counterTrianglePosition(const platform::Canvas &c, int displayMode) {
  // DrawCounter computes the same two positions. They must stay equal, or the exit handler would
  // erase a different spot from the one drawn on. With a height of 20 the triangle lies at (5, 15)
  // for big digits and (2, 14) otherwise.
  if (Globals.ShowBigCounter && displayMode != Tocsinet::DisplayModePrice)
    return {5, c.height() - 5};
  return {2, c.height() - 6};
}
} // namespace

void Tocsinet::CanvasDelai_MouseEnter(platform::Canvas &c) {
  {
    QPainter p(&c.Graphics());
    p.drawImage(counterTrianglePosition(c, DisplayMode), PopupTriangle(CounterColor[size_t(SkinIndex())]));
  }
  c.Refresh();
  // From now on DrawCounter, which wipes the canvas at each redraw, puts the triangle back itself.
  MouseInCanvasDelai = true;
}

void Tocsinet::CanvasDelai_MouseExit(platform::Canvas &c) {
  const QPoint at = counterTrianglePosition(c, DisplayMode);
  const QSize size = Catalogue::PopupPetitTriangleMask().size();
  {
    QPainter p(&c.Graphics());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The backdrop is in window coordinates, so the canvas position is added: a canvas at (40, 30)
    // with its triangle at (2, 14) copies from (42, 44).
    p.drawImage(QRect(at, size), Globals.Fond, QRect(c.pos() + at, size));
  }
  c.Refresh();
  MouseInCanvasDelai = false;
}

bool Tocsinet::CanvasLeds_MouseDown(platform::Canvas &, int, int) { return true; }

void Tocsinet::CanvasLeds_MouseUp(platform::Canvas &c, int x, int y) {
  if (InsideControl(c, x, y))
    ChangeDisplayMode();
}

// ---- The loudspeaker

bool Tocsinet::CanvasHP_MouseDown(platform::Canvas &, int, int) { return true; }

void Tocsinet::CanvasHP_MouseUp(platform::Canvas &c, int x, int y) {
  if (InsideControl(c, x, y))
    mSfx();
}

void Tocsinet::CanvasHP_MouseExit(platform::Canvas &) {}

// ---- The sequences icon

bool Tocsinet::CanvasSequences_MouseDown(platform::Canvas &, int, int) {
  if (Globals.ShowSequencesIcon && Etat == Idle)
    return true;
  platform::Beep();
  return false;
}

void Tocsinet::CanvasSequences_MouseEnter(platform::Canvas &c) {
  if (Globals.ShowSequencesIcon && Etat == Idle)
    ShowPicture(&c, BtnSL[1]);
}

void Tocsinet::CanvasSequences_MouseExit(platform::Canvas &c) {
  // The run state is not tested here: a run may have begun while the pointer was over the icon,
  // and the highlight must still go.
  if (Globals.ShowSequencesIcon)
    ShowPicture(&c, BtnSL[0]);
}

void Tocsinet::CanvasSequences_MouseDrag(platform::Canvas &c, int x, int y) {
  if (!Globals.ShowSequencesIcon || Etat != Idle)
    return;
  const bool over = x >= 0 && x <= c.width() && y >= 0 && y <= c.height();
  // This only changes the picture; InsideControl decides at the release.
  ShowPicture(&c, BtnSL[over ? 1 : 0]);
}

void Tocsinet::CanvasSequences_MouseUp(platform::Canvas &c, int x, int y) {
  if (!InsideControl(c, x, y))
    return;
  // Tested again because a run may have begun since the press.
  if (Etat != Idle) {
    platform::Beep();
    return;
  }
  ClickSound();
  OpenWindowSequences();
}

// ---- The bottom strip

void Tocsinet::CanvasStopwatches_Open(platform::Canvas &c) {
  QFont font = c.font();
  font.setPixelSize(9);
  c.setFont(font);
}

bool Tocsinet::CanvasStopwatches_MouseDown(platform::Canvas &c, int, int) {
  if (!Globals.ShowStopwatchesListName)
    return false;
  if (Etat != Idle) {
    platform::Beep();
    return false;
  }
  if (c.contextualPress()) {
    PopUpSubmenu(Edit_Stopwatches());
    return false;
  }
  return true;
}

void Tocsinet::CanvasStopwatches_MouseUp(platform::Canvas &c, int x, int y) {
  if (!InsideControl(c, x, y))
    return;
  if (Etat == StopwatchRunning) {
    platform::Beep();
    return;
  }
  ClickSound();
  Globals.StopwatchesListIndex = LastStopwatchesListIndex;
  // The flag brackets the modal call; a return added between the two assignments would leave it
  // set.
  Globals.SheetWindowOpen = true;
  StopwatchSheet::current().showModalWithin(*this, Globals.StopwatchesListIndex, false);
  Globals.SheetWindowOpen = false;
  // The sheet may have changed the current list, so the strip and the help tags are redrawn and
  // the names reloaded before the answer is handled.
  UpdateHelpTags();
  LoadStopwatchesNames();
  if (Globals.Button == QLatin1String("Continue")) {
    // Asks for an immediate tick; the next DrawCounter sets the period back to 1000.
    TimerBarre().setPeriod(0);
    ContinueStopwatch();
  }
}

void Tocsinet::CanvasStopwatches_MouseEnter(platform::Canvas &) {
  if (!Globals.ShowStopwatchesListName || Globals.ModeSequence || Etat != Idle)
    return;
  // Set before the redraw, because DrawListName adds the triangle according to this flag. The text
  // is passed back unchanged.
  MouseInCanvasListName = true;
  DrawListName(ListNameTxt, ListNameColor[size_t(SkinIndex())]);
}

void Tocsinet::CanvasStopwatches_MouseExit(platform::Canvas &) {
  if (!Globals.ShowStopwatchesListName || Globals.ModeSequence || Etat != Idle)
    return;
  MouseInCanvasListName = false;
  DrawListName(ListNameTxt, ListNameColor[size_t(SkinIndex())]);
}

// ---- Display modes and the tick-tock switch

void Tocsinet::ChangeDisplayMode() {
  const int m = DisplayMode;
  // Remainders keep the sign of the dividend, as the cycles below expect.
  if (Etat == StopwatchRunning) {
    ClickSound();
    TimerDepassement().setPeriod(1);
    TimerBarre().setPeriod(1);
    // Alternates between 0 and 5: from 0, (1 % 2) * 5 = 5; from 5, (6 % 2) * 5 = 0.
    DisplayMode = ((m + 1) % 2) * 5;
  } else if (Etat == Idle && TimerDepassement().Mode() == 2) {
    ClickSound();
    // A period of 1 redraws at once and also tells TimerDepassement_Action to keep the mode chosen
    // here instead of applying the after-alarm choice. The action then returns to 1000.
    TimerDepassement().setPeriod(1);
    TimerBarre().setPeriod(1);
    // Cycles 2, 3, 4: from 4, (3 % 3) + 2 = 2. From 0 the remainder is -1, which gives 1, and the
    // next click enters the cycle at 2.
    DisplayMode = ((m - 1) % 3) + 2;
  } else if (Etat == CountdownRunning) {
    ClickSound();
    TimerBarre().setPeriod(1);
    // Cycles 0, 1, 2; a mode of 5 left from a stopwatch goes to 0.
    DisplayMode = (m + 1) % 3;
  } else {
    RefusalBeep();
  }
}

void Tocsinet::mSfx() {
  QAction *item = Options_TickTock();
  // The new state is the opposite of the check mark; without a menu item it counts as off.
  const bool on = item && !item->isChecked();
  if (item)
    item->setChecked(on);
  // ClickSound is not used because the click must stay silent while the preferences are open.
  if (Globals.GUISoundEffects && !Globals.PrefsOpen)
    if (auto click = Catalogue::Tick3())
      click->Play();
  // The icon is erased whether or not it is shown.
  if (Globals.ShowLoudspeakerIcon) {
    ShowPicture(CanvasHP(), BtnHP[on ? 0 : 1]);
  } else {
    PatchBackground(CanvasHP());
    CanvasHP()->Refresh();
  }
  if (auto ticTac = Catalogue::TicTac()) {
    ticTac->setVolume(Globals.VolumeTicTac);
    // Switching on while no tick runs changes only the check mark and the icon, unless the
    // preferences are open, where the loop plays at once.
    if (on && (TimerBarre().running() || Globals.PrefsOpen))
      ticTac->PlayLooping();
    else
      ticTac->Stop();
  }
}
