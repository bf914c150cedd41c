#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "platform/WindowGroup.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

using testing_support::ScriptedDialogs;
using vxMethodes::vxDialogBox;

namespace {

// A plain window in the main window's place, with the run state the box reads.
struct MainWindowStandIn : UpperLayers::MainWindow {
  QWidget *window() const override { return widget.get(); }
  int runState() const override { return Etat; }
  bool sessionEnding() const override { return false; }
  void destroy() { widget.reset(); }
  std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
  int Etat = UpperLayers::Idle;
};

class DialogBox : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    UpperLayers::setMainWindow(&main);
    window = main.widget.get();
    Globals.WindowTocsinetFloat = std::make_shared<platform::WindowGroup>(platform::WindowGroup::Floating);
    Globals.WindowTocsinetNormal = std::make_shared<platform::WindowGroup>(platform::WindowGroup::Normal);
  }
  void TearDown() override {
    // main is a member of the fixture and dies with it, so the registered pointer has to be
    // cleared first or it would dangle into the next test.
    UpperLayers::setMainWindow(nullptr);
    resetGlobals();
  }
  MainWindowStandIn main;
  QWidget *window = nullptr;
};

} // namespace

TEST_F(DialogBox, ShowsPlainTextsButtonsAndIcon) {
  ScriptedDialogs dialogs;
  vxDialogBox("<b>Quit</b> Tocsinet?", "A countdown is running.\rIt will be lost.", "Quit", "Cancel", "Hide",
              vxMethodes::IconCaution);
  ASSERT_EQ(dialogs.shown.size(), 1);
  const auto &d = dialogs.shown[0];
  EXPECT_EQ(d.message, "<b>Quit</b> Tocsinet?");
  EXPECT_EQ(d.messageFormat, Qt::PlainText);
  EXPECT_EQ(d.explanation, "A countdown is running.\nIt will be lost.");
  EXPECT_EQ(d.explanationFormat, Qt::PlainText);
  EXPECT_EQ(d.icon, QMessageBox::Warning);
  // The order counts in this comparison: the alternate button comes before the cancel button,
  // although the captions are passed as action, cancel, alternate.
  EXPECT_EQ(d.visible, (QStringList{"ActionButton", "AlternateButton", "CancelButton"}));
  EXPECT_EQ(d.captions["ActionButton"], "Quit");
  EXPECT_EQ(d.captions["CancelButton"], "Cancel");
  EXPECT_EQ(d.captions["AlternateButton"], "Hide");
  EXPECT_EQ(d.defaultButton, "ActionButton");
  EXPECT_TRUE(d.dialogBoxOpen);
  EXPECT_TRUE(d.arrowCursor);
  // The flag was true in the record above, so this shows that the box clears it again on return.
  EXPECT_FALSE(Globals.DialogBoxOpen);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DialogBox, EmptyCaptionsLeaveButtonsOut) {
  ScriptedDialogs dialogs;
  vxDialogBox("Message", "", "OK", "", "", vxMethodes::IconCaution);
  vxDialogBox("Message", "", "", "Cancel", "", vxMethodes::IconCaution);
  ASSERT_EQ(dialogs.shown.size(), 2);
  EXPECT_EQ(dialogs.shown[0].visible, QStringList{"ActionButton"});
  // A hidden action button still carries the localized OK.
  EXPECT_EQ(dialogs.shown[1].visible, QStringList{"CancelButton"});
  EXPECT_EQ(dialogs.shown[1].captions["ActionButton"], Localizations::Txt_Ok());
}

TEST_F(DialogBox, AnswersTheResultWordOfTheClosingButton) {
  // One answer is used up per box, in order. The fifth names a cancel button, but that box has an
  // empty cancel caption, so the call returns an empty word.
  ScriptedDialogs dialogs({"ActionButton", "CancelButton", "AlternateButton", "", "CancelButton"});
  EXPECT_EQ(vxDialogBox("m", "e", "A", "C", "L", 1), "ActionButton");
  EXPECT_EQ(vxDialogBox("m", "e", "A", "C", "L", 1), "CancelButton");
  EXPECT_EQ(vxDialogBox("m", "e", "A", "C", "L", 1), "AlternateButton");
  EXPECT_EQ(vxDialogBox("m", "e", "A", "C", "L", 1), ""); // closed by other means
  EXPECT_EQ(vxDialogBox("m", "e", "A", "", "L", 1), "");  // no cancel button to press
}

TEST_F(DialogBox, MovesTheMainWindowOutOfTheFloatingGroupAndBack) {
  // The window floats afterwards only if TocsinetFloat is set, the preferences are closed, and
  // either FloatOnlyIfRunning is off or etat is not 0. With {true, false, true} an etat of 0
  // leaves it normal, while 1 and 2 bring it back to floating.
  const struct {
    bool tocsinetFloat, prefsOpen, floatOnlyIfRunning;
    int etat;
    bool floatingDuring, floatingAfter;
  } cases[] = {
      {false, false, false, 0, false, false}, {true, false, false, 0, false, true},
      {true, true, false, 0, false, false},   {true, false, true, 0, false, false},
      {true, false, true, 1, false, true},    {true, false, true, 2, false, true},
  };
  for (const auto &c : cases) {
    Globals.TocsinetFloat = c.tocsinetFloat;
    Globals.PrefsOpen = c.prefsOpen;
    Globals.FloatOnlyIfRunning = c.floatOnlyIfRunning;
    main.Etat = c.etat;
    (c.tocsinetFloat ? Globals.WindowTocsinetFloat : Globals.WindowTocsinetNormal)->add(window);
    ScriptedDialogs dialogs;
    vxDialogBox("m", "", "OK", "", "", 1);
    // value(0) yields a default record if no box was shown, so the loop goes on instead of reading
    // past the end; &c - cases prints the index of the failing case.
    EXPECT_EQ(dialogs.shown.value(0).mainWindowFloating, c.floatingDuring) << &c - cases;
    EXPECT_EQ(platform::WindowGroup::isFloating(window), c.floatingAfter) << &c - cases;
  }
}

TEST_F(DialogBox, WorksBeforeTheWindowGroupsExistAndWithoutMainWindow) {
  Globals.WindowTocsinetFloat.reset();
  Globals.WindowTocsinetNormal.reset();
  Globals.TocsinetFloat = true;
  ScriptedDialogs dialogs;
  vxDialogBox("m", "", "OK", "", "", 1);
  EXPECT_FALSE(dialogs.shown[0].mainWindowFloating);
  // Nothing in this test put the window into a group, so its floating state comes from the box
  // call alone.
  EXPECT_TRUE(platform::WindowGroup::isFloating(window));

  // The fixture's window pointer dangles after this and must not be used below.
  main.destroy();
  EXPECT_EQ(vxDialogBox("m", "", "OK", "", "", 1), "ActionButton");
}

// A box of a few words is still wide enough for the window manager to write the program's name in
// its title bar beside the buttons; a long text makes it wider.
TEST_F(DialogBox, IsWideEnoughForItsTitle) {
  ScriptedDialogs dialogs;
  QList<int> widths;
  // The width is read only after the box is shown and its events are processed, so that the layout
  // has settled.
  dialogs.whileShown = [&widths](QMessageBox &box) {
    box.show();
    QCoreApplication::processEvents();
    widths.append(box.width());
    box.hide();
  };
  vxDialogBox(QString(), Localizations::Txt_DefaultLocationRestored(), Localizations::Txt_Ok(), "", "",
              vxMethodes::IconNote);
  vxDialogBox(QString(), QString(200, u'x'), Localizations::Txt_Ok(), "", "", vxMethodes::IconNote);
  ASSERT_EQ(widths.size(), 2);
  EXPECT_GE(widths[0], 320);
  EXPECT_GT(widths[1], widths[0]);
}
