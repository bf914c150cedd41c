// The list-name dialog offscreen: names it refuses, names it hands back, Cancel and Esc, and Delete
// moving a list's file into the desktop's Trash.
#include "stopwatches/WindowNSRD.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "support/DataFolders.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using testing_support::DataFolders;

namespace {

// Some localized texts hold a message and its explanation joined by "/%": part 0 is the message,
// part 1 the explanation.
QString part(const QString &composite, int n) { return composite.section(QStringLiteral("/%"), n, n); }

// The dialog talks to its caller through Globals: cWindow selects stopwatch lists or sequences,
// Button tells how it was closed and TxtReturn carries the name.
class ListNameDialog : public ::testing::Test {
protected:
  void SetUp() override {
    Globals.cWindow = "Stopwatches";
    Globals.StopwatchesListName = "Work";
    Globals.SequenceListName = "Morning";
    // A marker: if it is still there afterwards, the dialog handed back no name.
    Globals.TxtReturn = "before";
    for (const char *name : {"Work", "Client B"})
      DataFolders::write(folders.lists() + name, "1\n");
    DataFolders::write(folders.sequences() + "Morning", "False\tFalse\tFalse\tFalse\tFalse\n");
  }
  // No event loop runs between tests, so a deletion still waiting is carried out here, before the
  // next test asks for the single instance.
  void TearDown() override {
    WindowNSRD::destroyInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Sets up a name command with the typed name and presses OK.
  static WindowNSRD &confirm(const QString &title, const QString &typed) {
    // Creates the dialog if there is none. The click runs the OK handler before it returns, so
    // callers can check the outcome at once.
    WindowNSRD &d = WindowNSRD::instance();
    // The title is more than a label: OK decides from it which command it is carrying out.
    d.SetUpNameCommand(title, title, "Untitled");
    d.EditField1->setText(typed);
    d.PushButtonOk->click();
    return d;
  }
  // A closed dialog may still be waiting for its deferred deletion, so that is forced first. Then
  // existing() is asked, because instance() would make a new dialog and hide the answer.
  static bool closed() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return WindowNSRD::existing() == nullptr;
  }
  // Includes hidden files, so a stray ".x" would be noticed.
  QStringList files(const QString &folder) const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }

  testing_support::FreshGlobals fresh;
  DataFolders folders;
  testing_support::ScriptedDialogs dialogs;
  testing_support::BeepCounter beeps;
};

} // namespace

TEST_F(ListNameDialog, RefusesNamesThatCannotNameAListAndStaysUp) {
  // Path separators, the two directory names, a leading dot, a control character, 256 characters
  // where common file systems stop at 255, and an empty name.
  const QString names[] = {"../x", "a/b", ".", "..", ".x", QStringLiteral("a\u0001b"), QString(256, 'a'), ""};
  int refusals = 0;
  for (const QString &name : names) {
    SCOPED_TRACE(name.toStdString());
    WindowNSRD &d = confirm(Localizations::Txt_NewList(), name);
    ++refusals;
    EXPECT_EQ(beeps.count, refusals);
    // Asserted, not just expected, because last() on an empty list is an error.
    ASSERT_EQ(dialogs.shown.size(), refusals);
    EXPECT_EQ(dialogs.shown.last().message, part(Localizations::Txt_InvalidName(), 0));
    EXPECT_EQ(Globals.Button, "");
    EXPECT_EQ(Globals.TxtReturn, "before");
    EXPECT_FALSE(closed()) << "the dialog stays up for another name";
    // The refused name is selected as a whole, so typing the next one replaces it.
    EXPECT_EQ(d.EditField1->selectedText(), d.EditField1->text());
    // The refused dialog is still up; removing it gives the next name a new one.
    WindowNSRD::destroyInstance();
  }
  EXPECT_EQ(files(folders.lists()), QStringList({"Client B", "Work"}));
  // The folder above the lists, where "../x" would have put its file. Subfolders are not counted.
  EXPECT_EQ(files(folders.program()), QStringList());
}

// The comparison ignores letter case and looks in the folder that cWindow selects, so "morning"
// clashes with a sequence. Saving under the current name is refused even when typed as "WORK",
// since a copy needs a name of its own.
TEST_F(ListNameDialog, RefusesTheNameOfAnotherListWhateverItsLetterCase) {
  struct Case {
    const char *what;
    QString window, title, typed;
  };
  const Case cases[] = {
      {"new list", "Stopwatches", Localizations::Txt_NewList(), "client b"},
      {"save as the current name", "Stopwatches", Localizations::Txt_SaveAs(), "WORK"},
      {"rename onto another list", "Stopwatches", Localizations::Txt_Rename(), "CLIENT B"},
      {"new sequence", "Sequences", Localizations::Txt_NewSequence(), "morning"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Globals.cWindow = c.window;
    confirm(c.title, c.typed);
    EXPECT_EQ(Globals.Button, "");
    ASSERT_FALSE(dialogs.shown.isEmpty());
    EXPECT_EQ(dialogs.shown.last().message, part(Localizations::Txt_FileExists(), 0));
    EXPECT_EQ(dialogs.shown.last().explanation, part(Localizations::Txt_FileExists(), 1));
    WindowNSRD::destroyInstance();
  }
  EXPECT_EQ(beeps.count, 4);
}

// The names come back as typed except that a tab turns into a blank. Renaming Work to WORK is
// allowed, unlike saving under that name, because the list found is the one being renamed.
TEST_F(ListNameDialog, HandsBackAGoodNameWithItsBreaksAsBlanks) {
  struct Case {
    QString title, typed, returned;
  };
  const Case cases[] = {{Localizations::Txt_NewList(), "Client\tC", "Client C"},
                        {Localizations::Txt_SaveAs(), QStringLiteral("Projet été"), QStringLiteral("Projet été")},
                        {Localizations::Txt_Rename(), "WORK", "WORK"}}; // the list itself, in other letter case
  for (const Case &c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // An answer left by an earlier dialog must not be mistaken for this one's, so creating the
    // dialog has to clear it.
    Globals.Button = "stale";
    WindowNSRD &d = WindowNSRD::instance();
    EXPECT_EQ(Globals.Button, "") << "emptied when the dialog is made";
    d.SetUpNameCommand(c.title, c.title, "Untitled");
    // Shows that the set-up leaves the proposed name selected: without the selection, "x" would be
    // added to it.
    QTest::keyClicks(d.EditField1, "x"); // typing replaces the selected name
    EXPECT_EQ(d.EditField1->text(), "x");
    d.EditField1->setText(c.typed);
    d.PushButtonOk->click();
    EXPECT_EQ(Globals.Button, "Ok");
    EXPECT_EQ(Globals.TxtReturn, c.returned);
    // Also carries out the deferred deletion, so the next case starts with a new dialog.
    EXPECT_TRUE(closed());
  }
  EXPECT_EQ(beeps.count, 0);
  EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Three ways out with the same result: Button stays empty and TxtReturn keeps its old value. Each
// closed() check also deletes the dialog, so the next instance() makes another.
TEST_F(ListNameDialog, CancelEscAndTheCloseBoxChooseNothing) {
  WindowNSRD &d = WindowNSRD::instance();
  d.SetUpNameCommand(Localizations::Txt_NewList(), Localizations::Txt_Untitled(), "Untitled");
  d.EditField1->setText("Typed");
  d.PushButtonCancel->click();
  EXPECT_TRUE(closed());
  EXPECT_EQ(Globals.Button, "");
  EXPECT_EQ(Globals.TxtReturn, "before");

  // Shown modally: Esc closes it, and the modal call returns.
  WindowNSRD &shown = WindowNSRD::instance();
  shown.SetUpNameCommand(Localizations::Txt_Rename(), Localizations::Txt_Rename(), "Work");
  // Queued before ShowModal blocks, so it fires inside the modal loop. If Esc did not close the
  // dialog, the modal call would never return.
  QTimer::singleShot(0, [] { QTest::keyClick(WindowNSRD::existing()->EditField1, Qt::Key_Escape); });
  shown.ShowModal();
  EXPECT_TRUE(closed());
  EXPECT_EQ(Globals.Button, "");

  WindowNSRD &boxed = WindowNSRD::instance();
  boxed.SetUpNameCommand(Localizations::Txt_Rename(), Localizations::Txt_Rename(), "Work");
  // The same arrangement, with close() standing for the window's close box.
  QTimer::singleShot(0, [] { WindowNSRD::existing()->close(); });
  boxed.ShowModal();
  EXPECT_TRUE(closed());
  EXPECT_EQ(Globals.Button, "");
}

// The keys go through the focus field inside the modal loop. "Plan" replaces the selected
// proposal, and Return then acts as a click on OK.
TEST_F(ListNameDialog, ReturnConfirmsWhatWasTyped) {
  WindowNSRD &d = WindowNSRD::instance();
  d.SetUpNameCommand(Localizations::Txt_NewList(), Localizations::Txt_Untitled(), "Untitled");
  QTimer::singleShot(0, [] {
    QLineEdit *field = WindowNSRD::existing()->EditField1;
    QTest::keyClicks(field, "Plan");
    QTest::keyClick(field, Qt::Key_Return);
  });
  d.ShowModal();
  EXPECT_TRUE(closed());
  EXPECT_EQ(Globals.Button, "Ok");
  EXPECT_EQ(Globals.TxtReturn, "Plan");
}

// The Trash keeps the file itself under "files" and a ".trashinfo" record of where it came from
// under "info"; both must appear. The run is repeated with a sequence to show that cWindow selects
// the folder.
TEST_F(ListNameDialog, DeleteMovesTheListIntoTheDesktopsTrash) {
  struct Case {
    const char *window;
    QString folder, name;
  };
  DataFolders::write(folders.sequences() + "Evening", "False\tFalse\tFalse\tFalse\tFalse\n");
  const Case cases[] = {{"Stopwatches", folders.lists(), "Client B"}, {"Sequences", folders.sequences(), "Evening"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.window);
    Globals.cWindow = c.window;
    // Read beforehand, since the click moves the file away.
    const QByteArray bytes = DataFolders::read(c.folder + c.name);
    WindowNSRD &d = WindowNSRD::instance();
    d.SetUpDelete(Localizations::Txt_Delete(), QDir(c.folder).entryList(QDir::Files), 0);
    // Chosen by name, so the test does not depend on the order in which the folder was listed.
    d.PopupMenu1->setCurrentText(c.name);
    // The dialog is never shown here, so isVisible() would be false in any case; isVisibleTo tells
    // whether the field itself was hidden.
    EXPECT_FALSE(d.EditField1->isVisibleTo(&d));
    d.PushButtonOk->click();
    EXPECT_EQ(Globals.Button, "Ok");
    EXPECT_FALSE(QFile::exists(c.folder + c.name));
    EXPECT_EQ(DataFolders::read(folders.trash() + "files/" + c.name), bytes);
    const QByteArray info = DataFolders::read(folders.trash() + "info/" + c.name + ".trashinfo");
    EXPECT_TRUE(info.startsWith("[Trash Info]\nPath=")) << info.toStdString();
    EXPECT_TRUE(closed());
  }
  EXPECT_EQ(files(folders.lists()), QStringList{"Work"});
  EXPECT_EQ(files(folders.sequences()), QStringList{"Morning"});
}

// The last argument of the set-up selects index 1, Client B, which then vanishes before OK is
// pressed. Button stays empty so the caller does not treat the list as deleted, and the dialog
// closes without offering another try.
TEST_F(ListNameDialog, ADeleteThatFailsIsToldAndAnswersAsACancel) {
  WindowNSRD &d = WindowNSRD::instance();
  d.SetUpDelete(Localizations::Txt_Delete(), {"Work", "Client B"}, 1);
  QFile::remove(folders.lists() + "Client B"); // gone since the pop-up was filled
  d.PushButtonOk->click();
  EXPECT_EQ(Globals.Button, "");
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown[0].explanation.contains("Client B")) << dialogs.shown[0].explanation.toStdString();
  EXPECT_TRUE(closed());
  EXPECT_EQ(files(folders.lists()), QStringList{"Work"});
}

// Without a known command in the title, OK checks no name: even "../x" passes without a dialog,
// and TxtReturn is left alone.
TEST_F(ListNameDialog, AnyOtherTitleOnlyAnswersOk) {
  WindowNSRD &d = WindowNSRD::instance();
  d.setWindowTitle("Something else");
  d.EditField1->setText("../x");
  d.PushButtonOk->click();
  EXPECT_EQ(Globals.Button, "Ok");
  EXPECT_EQ(Globals.TxtReturn, "before");
  EXPECT_TRUE(closed());
}

// Texts differ in length from one language to another, so the geometry is checked in three of
// them. A new dialog is made after each load so that it is built with the new texts.
TEST_F(ListNameDialog, EveryControlFitsInsideTheDialog) {
  for (const char *language : {"En", "Fr", "De"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(Localizations::loadLanguage(language));
    WindowNSRD &d = WindowNSRD::instance();
    d.SetUpNameCommand(Localizations::Txt_NewList(), Localizations::Txt_Untitled(), "Untitled");
    d.show();
    EXPECT_EQ(d.width(), WindowNSRD::kWidth);
    // The dialog's area less a margin of 10 pixels on each side; a control that reaches into the
    // margin fails.
    const QRect inside = d.rect().adjusted(10, 10, -10, -10);
    for (QWidget *c : {static_cast<QWidget *>(d.Label1), static_cast<QWidget *>(d.EditField1),
                       static_cast<QWidget *>(d.PushButtonCancel), static_cast<QWidget *>(d.PushButtonOk)})
      EXPECT_TRUE(inside.contains(c->geometry())) << c->objectName().toStdString();
    // The label may reach up to 2 pixels into the field's top edge.
    EXPECT_FALSE(d.Label1->geometry().bottom() > d.EditField1->geometry().top() + 2);
    EXPECT_FALSE(d.EditField1->geometry().intersects(d.PushButtonOk->geometry()));
    // A button must hold its text with 8 pixels to spare, or the caption would be cut.
    for (QPushButton *b : {d.PushButtonCancel, d.PushButtonOk})
      EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width()) << b->text().toStdString();
    // The macro has to be a string literal, as it is joined to the file name at compile time. The
    // picture is for looking at; whether it was saved is not checked.
    d.grab().save(QStringLiteral(TOCSINET_SCREENSHOT_DIR "/list-name-dialog-%1.png").arg(language));
    WindowNSRD::destroyInstance();
  }
  // The language is shared by the whole process, so later tests need it put back.
  Localizations::loadLanguage("En");
}

// The desktop's Trash cannot take the list (a plain file stands where its folder should be): the
// delete is a failure told to the user, the list stays where it was, and nothing is put anywhere
// else (no "files" folder made in the working folder).
TEST_F(ListNameDialog, ADeleteTheTrashCannotTakeIsToldAndTheListStays) {
  QDir(folders.trash()).removeRecursively();
  // The path is cleaned first because a trailing slash would name a folder and no plain file could
  // be created there.
  DataFolders::write(QDir::cleanPath(folders.trash()), "not a folder");
  const QByteArray list = DataFolders::read(folders.lists() + "Client B");
  // A listing of the working folder beforehand, hidden entries included. A Trash path that came
  // out empty or relative would leave something here, and the comparison at the end would show it.
  const QStringList here = QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  WindowNSRD &d = WindowNSRD::instance();
  d.SetUpDelete(Localizations::Txt_Delete(), {"Work", "Client B"}, 1);
  d.PushButtonOk->click();
  EXPECT_EQ(Globals.Button, "");
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown[0].message, Localizations::Txt_NotMovedToTrash());
  EXPECT_TRUE(dialogs.shown[0].explanation.contains("Trash")) << dialogs.shown[0].explanation.toStdString();
  EXPECT_EQ(DataFolders::read(folders.lists() + "Client B"), list);
  EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), here);
  EXPECT_TRUE(closed());
}
