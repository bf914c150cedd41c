// The sequences sheet's library pop-up and its commands through the list-name dialog: New
// sequence…, Save as…, Rename… and Delete…, each saving the sequence being edited first.
#include "presets/WindowSequences.h"

#include "ListSheetFixture.h"
#include "platform/Timer.h"
#include "presets/SequenceStart.h"
#include "stopwatches/WindowNSRD.h"
#include "foundations/Localizations.h"
#include "foundations/TextFile.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

namespace {

const QByteArray kTea = "True\tTrue\tTrue\tFalse\tTrue\n00:05:00\tTea\tNone\t300\tFalse\n";

class SequenceLibrary : public testing_support::ListSheetFixture {
protected:
  void SetUp() override {
    ListSheetFixture::SetUp();
    writeFile(file("Bread"), "False\tFalse\tFalse\tFalse\tFalse\n00:40:00\tRise\tNone\t2400\tFalse\n");
    writeFile(file("Kitchen"), kTea);
    writeFile(file("Pasta"), "False\tFalse\tFalse\tFalse\tFalse\n");
    Globals.SequenceListName = QStringLiteral("Kitchen");
  }
  void TearDown() override {
    WindowNSRD::destroyInstance();
    WindowSequences::destroyInstance();
    ListSheetFixture::TearDown();
  }
  static QString file(const QString &name) { return Sequences::Folder() + name; }
  static QStringList files() { return QDir(Sequences::Folder()).entryList(QDir::Files); }

  // Answers the next list-name dialog: the name typed (or the sequence chosen, for Delete…) and
  // OK, or Cancel when `name` is empty.
  static void answerDialog(const QString &name) {
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name] {
      WindowNSRD *dialog = WindowNSRD::existing();
      if (!dialog || !dialog->isVisible())
        return;
      timer->stop();
      timer->deleteLater();
      if (name.isEmpty()) {
        dialog->PushButtonCancel_Action();
        return;
      }
      if (dialog->EditField1->isVisible())
        dialog->EditField1->setText(name);
      else
        dialog->PopupMenu1->setCurrentIndex(dialog->PopupMenu1->findText(name));
      dialog->PushButtonOk_Action();
    });
    timer->start();
  }
  // Chooses a command row of the pop-up (counted after the sequences and the separator), and lets
  // a new sequence's file be written (a sixth of a second later).
  static void choose(WindowSequences &w, int command, const QString &answer) {
    chooseOnly(w, command, answer);
    if (command == NewSequence)
      platform::wait(12, true);
  }
  static void chooseOnly(WindowSequences &w, int command, const QString &answer) {
    answerDialog(answer);
    w.PopupMenuSequencesList_Change(w.sequenceCount() + command);
  }
  enum { NewSequence = 1, Save = 2, SaveAs = 3, Rename = 4, Delete = 5 };
};

TEST_F(SequenceLibrary, NewSequenceStartsEmptyWithTheRunOptionsOff) {
  run<WindowSequences>([](WindowSequences &w) {
    typeInCell(*w.ListBoxSequences, 0, WindowSequences::Message, QStringLiteral("Green tea"));
    chooseOnly(w, NewSequence, QStringLiteral("Soup"));
    EXPECT_EQ(Globals.SequenceListName, "Soup");
    EXPECT_EQ(w.ListBoxSequences->rowCount(), 0);
    // Its file is written and listed a sixth of a second later, events handled meanwhile.
    platform::wait(12, true);
    EXPECT_EQ(w.PopupMenuSequencesList->currentText(), "Soup");
    EXPECT_FALSE(w.CheckBoxSequenceSpeakMessage->isChecked());
    EXPECT_FALSE(w.CheckBoxSequenceStepWithPause->isChecked());
    EXPECT_FALSE(w.CheckBoxSequenceLoop->isChecked());
    EXPECT_TRUE(w.CheckBoxVisualAlarmEndSequenceEnabled->isChecked()) << "only the three run options are cleared";
    EXPECT_FALSE(w.PushButtonStart->isEnabled());
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(fileBytes(file("Soup")), "False\tFalse\tFalse\tFalse\tTrue\n");
  EXPECT_TRUE(fileBytes(file("Kitchen")).contains("\tGreen tea\t")) << "the sequence left was saved first";
}

TEST_F(SequenceLibrary, ANewSequenceClosedAtOnceHasItsFileAllTheSame) {
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    const QString name = ok ? QStringLiteral("Soup") : QStringLiteral("Broth");
    run<WindowSequences>([&](WindowSequences &w) {
      chooseOnly(w, NewSequence, name);
      if (ok)
        w.PushButtonOk_Action();
      else
        w.PushButtonCancel_Action();
    });
    EXPECT_EQ(fileBytes(file(name)), "False\tFalse\tFalse\tFalse\tTrue\n");
    EXPECT_EQ(Globals.SequenceListName, name);
  }
}

TEST_F(SequenceLibrary, ACancelledNewSequenceChangesNothing) {
  run<WindowSequences>([](WindowSequences &w) {
    choose(w, NewSequence, QString());
    EXPECT_EQ(Globals.SequenceListName, "Kitchen");
    EXPECT_EQ(w.PopupMenuSequencesList->currentText(), "Kitchen");
    EXPECT_TRUE(w.CheckBoxSequenceSpeakMessage->isChecked());
    EXPECT_TRUE(w.CheckBoxSequenceLoop->isChecked());
    EXPECT_EQ(w.ListBoxSequences->rowCount(), 1);
    w.PushButtonCancel_Action();
  });
  EXPECT_EQ(files(), (QStringList{"Bread", "Kitchen", "Pasta"}));
  EXPECT_EQ(fileBytes(file("Kitchen")), kTea);
}

TEST_F(SequenceLibrary, SaveAsCopiesAndRenameMovesTheCurrentSequence) {
  run<WindowSequences>([](WindowSequences &w) {
    choose(w, SaveAs, QStringLiteral("Tea time"));
    EXPECT_EQ(Globals.SequenceListName, "Tea time");
    EXPECT_EQ(w.PopupMenuSequencesList->currentText(), "Tea time");
    choose(w, Rename, QStringLiteral("Afternoon tea"));
    EXPECT_EQ(Globals.SequenceListName, "Afternoon tea");
    EXPECT_EQ(w.sequenceCount(), 4);
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(files(), (QStringList{"Afternoon tea", "Bread", "Kitchen", "Pasta"}));
  EXPECT_EQ(fileBytes(file("Afternoon tea")), kTea);
  EXPECT_EQ(fileBytes(file("Kitchen")), kTea);
}

TEST_F(SequenceLibrary, DeletingTheCurrentSequenceMakesThePreviousOneCurrent) {
  run<WindowSequences>([](WindowSequences &w) {
    ASSERT_EQ(w.currentSequenceRow(), 1);
    choose(w, Delete, QStringLiteral("Kitchen"));
    EXPECT_EQ(Globals.SequenceListName, "Bread");
    EXPECT_EQ(w.cellText(0, WindowSequences::Message), "Rise");
    EXPECT_EQ(w.sequenceCount(), 2);
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(files(), (QStringList{"Bread", "Pasta"}));
}

// A name a user types that looks like a temporary file of a save ("Long step.abc123" beside "Long
// step") is a sequence like any other: it becomes current, and the first sequence keeps its steps.
TEST_F(SequenceLibrary, ANameThatLooksLikeASaveLeftoverIsASequenceLikeAnyOther) {
  writeFile(file("Long step"), kTea);
  const QByteArray bread = fileBytes(file("Bread"));
  run<WindowSequences>([](WindowSequences &w) {
    choose(w, NewSequence, QStringLiteral("Long step.abc123"));
    EXPECT_EQ(Globals.SequenceListName, "Long step.abc123");
    EXPECT_EQ(w.PopupMenuSequencesList->currentText(), "Long step.abc123");
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(fileBytes(file("Bread")), bread);
  EXPECT_EQ(fileBytes(file("Long step")), kTea);
}

// A current sequence that could not be read (larger than the program reads): another one can be
// chosen and OK closes, this time and the next; steps typed there are kept with Save as…, never
// lost.
TEST_F(SequenceLibrary, AnUnreadableSequenceCanBeLeftAndStepsTypedThereAreKept) {
  testing_support::ScriptedDialogs dialogs;
  QByteArray big = "False\tFalse\tFalse\tFalse\tFalse\n";
  big.append(QByteArray(int(TextFile::kMaxBytes), 'x'));
  writeFile(file("Huge"), big);
  Globals.SequenceListName = QStringLiteral("Huge");
  run<WindowSequences>([](WindowSequences &w) {
    EXPECT_EQ(w.ListBoxSequences->rowCount(), 0);
    w.PopupMenuSequencesList_Change(w.PopupMenuSequencesList->findText("Bread"));
    EXPECT_EQ(Globals.SequenceListName, "Bread");
    EXPECT_EQ(w.cellText(0, WindowSequences::Message), "Rise");
    w.PushButtonOk_Action();
  });
  Globals.SequenceListName = QStringLiteral("Huge");
  run<WindowSequences>([](WindowSequences &w) { w.PushButtonOk_Action(); });
  dialogs.shown.clear();
  run<WindowSequences>([&](WindowSequences &w) {
    w.BevelButtonAdd_Action();
    QCoreApplication::processEvents();
    w.ListBoxSequences->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.ListBoxSequences->rowCount(), 1);
    w.PushButtonOk_Action();
    ASSERT_EQ(dialogs.shown.size(), 1) << "the step cannot go into the file: the user is told";
    EXPECT_EQ(dialogs.shown[0].message, Localizations::Txt_ListNotReadKeepLines().section("/%", 0, 0));
    choose(w, SaveAs, QStringLiteral("Rescued"));
    EXPECT_EQ(Globals.SequenceListName, "Rescued");
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(fileBytes(file("Huge")), big);
  EXPECT_EQ(fileBytes(file("Rescued")).count('\n'), 2) << "the flag line and the step";
}

} // namespace
