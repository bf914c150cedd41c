// The window's canvases as assistive technologies see them: named by their help tags, with a role,
// and pressed through their accessible action exactly as a click at their centre presses them.
#include "displays/WindowFullScreen.h"
#include "mainwindow/InputFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDialog>

using testing_support::InputFixture;

namespace {

QAccessibleInterface *accessible(platform::Canvas *c) { return QAccessible::queryAccessibleInterface(c); }

QString nameOf(platform::Canvas *c) { return accessible(c)->text(QAccessible::Name); }

QStringList actionsOf(platform::Canvas *c) {
  QAccessibleActionInterface *actions = accessible(c)->actionInterface();
  return actions ? actions->actionNames() : QStringList();
}

} // namespace

class AccessibleControls : public InputFixture {
protected:
  // Runs the control's first action as a screen reader does; the press lands once events are handled.
  void pressAccessibly(platform::Canvas *c) {
    QAccessibleActionInterface *actions = accessible(c)->actionInterface();
    ASSERT_NE(actions, nullptr) << c->objectName().toStdString();
    ASSERT_FALSE(actions->actionNames().isEmpty()) << c->objectName().toStdString();
    actions->doAction(actions->actionNames().first());
    QCoreApplication::sendPostedEvents(c, QEvent::MetaCall);
  }
};

TEST_F(AccessibleControls, ControlsCarryTheirHelpTagsAsNamesAndARole) {
  struct Case {
    platform::Canvas *canvas;
    const char *name;
    QAccessible::Role role;
    QString action;
  };
  const Case table[] = {
      {w->Start1(), "Start stopwatch", QAccessible::Button, QAccessibleActionInterface::pressAction()},
      {w->Start2(), "Start countdown", QAccessible::Button, QAccessibleActionInterface::pressAction()},
      {w->Stop(), "Stop", QAccessible::Button, QAccessibleActionInterface::pressAction()},
      {w->Pause(), "Pause", QAccessible::Button, QAccessibleActionInterface::pressAction()},
      {w->CanvasHP(), "Tick-tock on/off", QAccessible::CheckBox, QAccessibleActionInterface::toggleAction()},
      {w->Regle(), "The ruler", QAccessible::Slider, QString()},
      {w->CanvasLeds(), "Display mode", QAccessible::Button, QAccessibleActionInterface::pressAction()},
  };
  for (const Case &c : table) {
    const std::string what = c.canvas->objectName().toStdString();
    EXPECT_EQ(nameOf(c.canvas), QString::fromUtf8(c.name)) << what;
    EXPECT_EQ(accessible(c.canvas)->role(), c.role) << what;
    EXPECT_EQ(actionsOf(c.canvas), c.action.isEmpty() ? QStringList() : QStringList{c.action}) << what;
  }
  // The counter is a button (its click changes what it shows), named by what it counts and what it
  // shows.
  EXPECT_EQ(accessible(w->CanvasDelai())->role(), QAccessible::Button);
  EXPECT_TRUE(nameOf(w->CanvasDelai()).startsWith(w->CanvasDelai()->HelpTag())) << nameOf(w->CanvasDelai()).toStdString();
  // An explicit accessible name wins over the help tag: the strip reads as the list it shows.
  Globals.StopwatchesListName = QStringLiteral("Client A");
  w->DrawListName(QStringLiteral("Client A"), Qt::black);
  EXPECT_EQ(nameOf(w->CanvasStopwatches()), QStringLiteral("Client A"));
}

TEST_F(AccessibleControls, NamesFollowTheHelpTags) {
  Globals.ShowStopwatchesListName = false;
  Globals.ShowSequencesIcon = false;
  Globals.StopwatchesListName = QStringLiteral("Client A");
  w->UpdateHelpTags();
  EXPECT_EQ(nameOf(w->Start1()), QStringLiteral("Start stopwatch (Client A)"));
  // The counter's name follows the run state as its help tag does, and says the time.
  startCountdown(60);
  run(1);
  EXPECT_EQ(nameOf(w->CanvasDelai()), QStringLiteral("Remaining time: 00:00:59"));
  run(1);
  EXPECT_EQ(nameOf(w->CanvasDelai()), QStringLiteral("Remaining time: 00:00:58"));
}

TEST_F(AccessibleControls, PressingTheButtonsRunsAStopwatchAsClicksDo) {
  pressAccessibly(w->Start1());
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  run(5.5);
  EXPECT_EQ(w->Reste, 5);
  pressAccessibly(w->Pause());
  EXPECT_TRUE(Globals.Paused);
  run(30);
  pressAccessibly(w->Pause());
  EXPECT_FALSE(Globals.Paused);
  run(2);
  EXPECT_EQ(w->Reste, 7);
  // The rules of the click hold: a start while a count runs is refused with a beep.
  pressAccessibly(w->Start2());
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  EXPECT_EQ(beeps.count, 1);
  pressAccessibly(w->Stop());
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  EXPECT_EQ(clicks(), 4);
}

TEST_F(AccessibleControls, PressingStartCountdownAndTheCounter) {
  w->mDelai = 90;
  pressAccessibly(w->Start2());
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Delai, 90);
  const int mode = w->DisplayMode;
  pressAccessibly(w->CanvasDelai());
  EXPECT_NE(w->DisplayMode, mode);
}

TEST_F(AccessibleControls, TheTickTockSwitchTogglesAndShowsItsState) {
  setItem("Options_TickTock", false);
  QAccessibleInterface *hp = accessible(w->CanvasHP());
  EXPECT_TRUE(hp->state().checkable);
  EXPECT_FALSE(hp->state().checked);
  pressAccessibly(w->CanvasHP());
  EXPECT_TRUE(Menu::instance().item(QStringLiteral("Options_TickTock"))->isChecked());
  EXPECT_TRUE(hp->state().checked);
}

TEST_F(AccessibleControls, NoPressWhereAClickCouldNotLand) {
  // A modal window over the main window keeps the press from it, as it keeps clicks.
  QDialog sheet(w);
  sheet.setWindowModality(Qt::WindowModal);
  sheet.show();
  pressAccessibly(w->Start1());
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  sheet.hide();
  // A hidden window's controls are not pressed either.
  w->hide();
  pressAccessibly(w->Start1());
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  w->show();
  pressAccessibly(w->Start1());
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
}

TEST_F(AccessibleControls, TheFullScreenWindowsButtonsArePressedAndItsCounterIsOnlyRead) {
  w->ToggleFullScreen();
  WindowFullScreen *fs = WindowFullScreen::existing();
  ASSERT_NE(fs, nullptr);
  EXPECT_EQ(nameOf(fs->Start1()), QStringLiteral("Start stopwatch"));
  EXPECT_EQ(accessible(fs->CanvasTextTimer())->role(), QAccessible::Slider);
  EXPECT_TRUE(actionsOf(fs->CanvasTextTimer()).isEmpty()) << "a press would set a length from the middle";
  pressAccessibly(fs->Start1());
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
  w->ToggleFullScreen();
}
