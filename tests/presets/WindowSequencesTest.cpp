// The sequences sheet driven offscreen as a user drives it: the flag boxes' interlocks, steps typed,
// marked, moved and saved byte for byte, Start handing the steps to the engine, the closings and
// what they report, and the library pop-up's switch.
#include "presets/WindowSequences.h"

#include "app/ListWindowMenus.h"
#include "app/Menu.h"
#include "foundations/ListWindow.h"
#include "foundations/Localizations.h"
#include "ListSheetFixture.h"
#include "presets/SequenceStart.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Drives the sequences sheet through scripts and checks the sequence file, the values in Globals
// and the state of the widgets. A file has one line of five flags, then a line per step with
// duration, message, sound, seconds and record mark, separated by tabs. Tests write such a file,
// or begin without one, and runSheet opens the sheet for the sequence named in
// Globals.SequenceListName. The script edits and closes it, and Globals.Button then says how it
// was closed, while Globals.SequenceLine holds the steps after a Start. These globals outlast a
// run, so several tests set or clear them first to be sure that the run under test wrote them.
class SequencesSheetTest : public testing_support::ListSheetFixture {
protected:
  void SetUp() override {
    ListSheetFixture::SetUp();
    // This is also the default name in file(), so file() with no argument is the path of the
    // sequence the sheet opens. The two have to be changed together.
    Globals.SequenceListName = QStringLiteral("Kitchen");
    Globals.SoundAlarmID = 2;
  }
  void TearDown() override {
    WindowSequences::destroyInstance();
    ListSheetFixture::TearDown();
  }
  void runSheet(const std::function<void(WindowSequences &)> &script) { run<WindowSequences>(script); }
  // The name is appended directly, which relies on Folder() ending in a separator.
  static QString file(const QString &name = QStringLiteral("Kitchen")) { return Sequences::Folder() + name; }
  static QString ringing() { return Localizations::Txt_MechanicalRinging(); }

  // Adds a step and types its duration and message, Tab between them and Return at the end.
  static void addStep(WindowSequences &w, const QString &duration, const QString &message) {
    w.BevelButtonAdd_Action();
    QLineEdit *open = editor(*w.ListBoxSequences);
    // A fatal assertion returns from this helper only; the script that called addStep carries on
    // with its next line.
    ASSERT_NE(open, nullptr) << "Add opens the new step's duration";
    QTest::keyClicks(open, duration);
    QTest::keyClick(open, Qt::Key_Tab);
    // The message has its own editor, opened by Tab, so the pointer to the duration's editor must
    // not be used any further.
    open = editor(*w.ListBoxSequences);
    ASSERT_NE(open, nullptr) << "Tab walks to the message";
    QTest::keyClicks(open, message);
    pressReturn(open);
  }
  // Gives one value per row in row order, so comparing the result with a list also checks the
  // number of steps.
  static QList<bool> marks(WindowSequences &w) {
    QList<bool> result;
    for (int row = 0; row < w.ListBoxSequences->rowCount(); ++row)
      result << w.isRecorded(row);
    return result;
  }
};

TEST_F(SequencesSheetTest, TheFlagBoxesKeepTheirInterlocks) {
  struct Case {
    const char *what;
    bool pause, visual, end; // before
    int box;                 // 0 pause, 1 visual alarms, 2 visual alarm only at the end
    bool checked;
    bool pauseAfter, visualAfter, endAfter;
  };
  // The rules the rows cover: visual alarms require the pause and cannot be combined with the
  // alarm at the end. Turning one on adjusts the others, as in the first row, where checking
  // visual alarms sets the pause and clears the end. Turning visual alarms off leaves the pause as
  // it was, and setting the pause again does not bring them back.
  const Case cases[] = {
      {"visual alarms need the pause and exclude the end", false, false, true, 1, true, true, true, false},
      {"the pause cleared clears visual alarms", true, true, false, 0, false, false, false, false},
      {"the pause checked again leaves visual alarms clear", false, false, false, 0, true, true, false, false},
      {"the end alarm clears visual alarms", true, true, false, 2, true, true, false, true},
      {"visual alarms cleared change nothing else", true, true, false, 1, false, true, false, false},
  };
  runSheet([&cases](WindowSequences &w) {
    QCheckBox *boxes[] = {w.CheckBoxSequenceStepWithPause, w.CheckBoxVisualAlarmsEnabled,
                          w.CheckBoxVisualAlarmEndSequenceEnabled};
    for (const Case &c : cases) {
      SCOPED_TRACE(c.what);
      // With signals on, setting up the starting state would itself set off the interlocks and
      // could change boxes already set. They are blocked only for the set-up, so the click below
      // is the one change the sheet reacts to.
      for (QCheckBox *box : boxes)
        box->blockSignals(true);
      boxes[0]->setChecked(c.pause);
      boxes[1]->setChecked(c.visual);
      boxes[2]->setChecked(c.end);
      for (QCheckBox *box : boxes)
        box->blockSignals(false);
      // click() toggles the box, so the checked column of a case must be the opposite of that
      // box's state before.
      boxes[c.box]->click();
      ASSERT_EQ(boxes[c.box]->isChecked(), c.checked);
      EXPECT_EQ(boxes[0]->isChecked(), c.pauseAfter);
      EXPECT_EQ(boxes[1]->isChecked(), c.visualAfter);
      EXPECT_EQ(boxes[2]->isChecked(), c.endAfter);
    }
    w.PushButtonCancel_Action();
  });
}

TEST_F(SequencesSheetTest, AStoredCombinationThatBreaksTheRulesIsCorrectedAtLoad) {
  // These flags go against the interlocks checked in the test above. At load the end alarm wins
  // over the visual alarms, and the pause ends up on.
  writeFile(file(), "False\tFalse\tTrue\tTrue\tTrue\n");
  runSheet([](WindowSequences &w) {
    EXPECT_TRUE(w.CheckBoxSequenceStepWithPause->isChecked());
    EXPECT_FALSE(w.CheckBoxVisualAlarmsEnabled->isChecked());
    EXPECT_TRUE(w.CheckBoxVisualAlarmEndSequenceEnabled->isChecked());
    EXPECT_TRUE(w.CheckBoxSequenceLoop->isChecked());
    w.PushButtonCancel_Action();
  });
  // The sheet was cancelled, so the corrected flags in Globals come from reading the file and not
  // from OK.
  EXPECT_TRUE(Globals.SequenceStepWithPause);
  EXPECT_FALSE(Globals.VisualAlarmsEnabled);
  EXPECT_TRUE(Globals.VisualAlarmEndSequenceEnabled);
}

TEST_F(SequencesSheetTest, ATwoStepSequenceIsSavedAndReadBackByteForByte) {
  runSheet([](WindowSequences &w) {
    EXPECT_FALSE(w.PushButtonStart->isEnabled()) << "no step, nothing to start";
    // The digits 130 are 00:01:30, or 90 seconds, and 100 is 00:01:00, or 60 seconds, which gives
    // the total of 00:02:30 expected below.
    addStep(w, QStringLiteral("130"), QStringLiteral("Boil the eggs"));
    addStep(w, QStringLiteral("100"), QStringLiteral("Peel them"));
    // After addStep the second step is the current one. This click moves to the first step before
    // its mark is clicked.
    click(*w.ListBoxSequences, 0, WindowSequences::Duration);
    click(*w.ListBoxSequences, 0, WindowSequences::Record);
    EXPECT_EQ(marks(w), (QList<bool>{true, false}));
    EXPECT_EQ(w.LabelTotalTime->text(), "00:02:30");
    EXPECT_TRUE(w.PushButtonStart->isEnabled());
    w.CheckBoxSequenceSpeakMessage->setChecked(true);
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(Globals.Button, "Ok");
  EXPECT_TRUE(Globals.SequenceSpeakMessage);
  // The first flag is the spoken message, the only box the script checked. Each step line repeats
  // its duration as plain seconds, so 00:01:30 is followed by 90, and ends with the mark as True
  // or False.
  const QByteArray expected = "True\tFalse\tFalse\tFalse\tFalse\n"
                              "00:01:30\tBoil the eggs\t" +
                              ringing().toUtf8() +
                              "\t90\tTrue\n"
                              "00:01:00\tPeel them\t" +
                              ringing().toUtf8() + "\t60\tFalse\n";
  EXPECT_EQ(fileBytes(file()), expected);
  // Cleared so that the checked box in the second run can only have come from the file.
  Globals.SequenceSpeakMessage = false;
  runSheet([](WindowSequences &w) {
    ASSERT_EQ(w.ListBoxSequences->rowCount(), 2);
    EXPECT_EQ(w.cellText(0, WindowSequences::Message), "Boil the eggs");
    EXPECT_EQ(w.cellText(1, WindowSequences::TotalSeconds), "60");
    EXPECT_EQ(marks(w), (QList<bool>{true, false}));
    EXPECT_TRUE(w.CheckBoxSequenceSpeakMessage->isChecked());
    EXPECT_EQ(w.LabelTotalTime->text(), "00:02:30");
    // OK without any edit has to write the same bytes again, which shows that reading loses or
    // reformats nothing.
    w.PushButtonOk_Action();
  });
  EXPECT_EQ(fileBytes(file()), expected);
}

// A screen reader reads a step's record mark by its name and its checked state, and the + and −
// buttons by what they do.
TEST_F(SequencesSheetTest, AScreenReaderReadsTheRecordMarkAndTheLineButtons) {
  writeFile(file(), "False\tFalse\tFalse\tFalse\tFalse\n00:00:10\tBoil\tNone\t10\tTrue\n"
                    "00:00:20\tPeel\tNone\t20\tFalse\n");
  runSheet([](WindowSequences &w) {
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(w.ListBoxSequences);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    // Both marks carry the same name, so only the checked state tells the recorded step 0 from
    // step 1.
    for (int row : {0, 1}) {
      QAccessibleInterface *mark = table->tableInterface()->cellAt(row, WindowSequences::Record);
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->text(QAccessible::Name), Localizations::Txt_RecordStep());
      EXPECT_EQ(bool(mark->state().checked), row == 0);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.BevelButtonAdd)->text(QAccessible::Name),
              Localizations::Txt_AddLine());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w.BevelButtonDel)->text(QAccessible::Name),
              Localizations::Txt_DeleteLine());
    w.PushButtonCancel->click();
  });
}

TEST_F(SequencesSheetTest, UpAndDownMoveTheStepsWithTheirMarks) {
  writeFile(file(), "False\tFalse\tFalse\tFalse\tFalse\n"
                    "00:01:00\tA\tNone\t60\tTrue\n00:02:00\tB\tNone\t120\tFalse\n00:03:00\tC\tNone\t180\tFalse\n");
  runSheet([this](WindowSequences &w) {
    click(*w.ListBoxSequences, 0, WindowSequences::Message);
    EXPECT_FALSE(w.BevelButtonUp->isEnabled());
    EXPECT_TRUE(w.BevelButtonDown->isEnabled());
    // Two moves take A from row 0 through row 1 to row 2. The second one works without another
    // click only because the selection follows the step.
    w.BevelButtonDown_Action();
    w.BevelButtonDown_Action();
    EXPECT_EQ(w.cellText(2, WindowSequences::Message), "A");
    EXPECT_EQ(marks(w), (QList<bool>{false, false, true}));
    EXPECT_EQ(w.ListBoxSequences->selectedRow(), 2) << "the moved step stays selected";
    EXPECT_FALSE(w.BevelButtonDown->isEnabled());
    const int before = beeps.count;
    // The action is called directly because the button is already disabled here and a click on it
    // would do nothing.
    w.BevelButtonDown_Action();
    EXPECT_EQ(beeps.count, before + 1) << "the last step goes no further down";
    w.BevelButtonUp_Action();
    EXPECT_EQ(w.cellText(1, WindowSequences::Message), "A");
    EXPECT_EQ(marks(w), (QList<bool>{false, true, false}));
    w.PushButtonStart_Action();
  });
  // The line of flags is not among the steps, so three steps make exactly three entries.
  ASSERT_EQ(Globals.SequenceLine.size(), 3);
  EXPECT_EQ(Globals.SequenceLine[1], (QStringList{"00:01:00", "A", "None", "60", "True"}));
  EXPECT_EQ(Globals.SequenceLine[2].value(4), "False");
  // A was selected in row 1 when Start was pressed, yet the sequence begins at step 0: the
  // selection does not choose where it starts.
  EXPECT_EQ(Globals.IndexSequence, 0);
  EXPECT_EQ(Globals.Button, Localizations::Txt_Start());
}

TEST_F(SequencesSheetTest, AStepLongerThanTwelveHoursIsRefusedAsTyped) {
  runSheet([this](WindowSequences &w) {
    const int before = beeps.count;
    w.BevelButtonAdd_Action();
    QTest::keyClicks(editor(*w.ListBoxSequences), QStringLiteral("13:00:00"));
    pressReturn(editor(*w.ListBoxSequences));
    EXPECT_GT(beeps.count, before);
    EXPECT_FALSE(w.PushButtonStart->isEnabled());
    EXPECT_FALSE(w.PushButtonOk->isEnabled());
    ASSERT_NE(editor(*w.ListBoxSequences), nullptr) << "the duration is open again";
    QLineEdit *open = editor(*w.ListBoxSequences);
    // The refused text is still in the reopened cell, so it is selected to make the new duration
    // replace it.
    open->selectAll();
    QTest::keyClicks(open, QStringLiteral("12:00:00"));
    pressReturn(open);
    // The limit itself is accepted: 12 hours of 3600 seconds are 43200.
    EXPECT_EQ(w.cellText(0, WindowSequences::TotalSeconds), "43200");
    EXPECT_TRUE(w.PushButtonStart->isEnabled());
    w.PushButtonStart_Action();
  });
  // value() returns an empty entry when the index is out of range, so a Start that handed over no
  // steps fails the comparison instead of crashing the test.
  EXPECT_EQ(Globals.SequenceLine.value(0).value(3), "43200");
}

// A step read from its file that today's check would refuse (longer than 12 hours) locks nothing:
// selecting it neither beeps nor opens its duration, and OK writes it back as it stands.
TEST_F(SequencesSheetTest, AStoredStepTheCheckWouldRefuseLocksNothing) {
  writeFile(file(), "False\tFalse\tFalse\tFalse\tFalse\n"
                    "00:00:10\tBoil\tNone\t10\tFalse\n"
                    "20:00:00\tNight\tNone\t72000\tFalse\n");
  runSheet([this](WindowSequences &w) {
    // The first step is selected before the long one, so the second click is a real change of
    // selection, the moment at which a check might run.
    click(*w.ListBoxSequences, 0, 1);
    click(*w.ListBoxSequences, 1, 1);
    EXPECT_EQ(beeps.count, 0);
    EXPECT_EQ(editor(*w.ListBoxSequences), nullptr);
    EXPECT_TRUE(w.PushButtonOk->isEnabled());
    EXPECT_TRUE(w.PushButtonStart->isEnabled());
    // Edited, the duration is checked; Esc gives back the stored one and the sheet is free again.
    keys({Qt::Key_Left, Qt::Key_F2});
    ASSERT_NE(editor(*w.ListBoxSequences), nullptr);
    typeText(QStringLiteral("13:00:00"));
    keys({Qt::Key_Return});
    // Exactly one beep in the whole run so far: selecting the steps and opening the cell added
    // none, and only the typed 13:00:00 was refused.
    EXPECT_EQ(beeps.count, 1);
    ASSERT_NE(editor(*w.ListBoxSequences), nullptr);
    keys({Qt::Key_Escape});
    EXPECT_EQ(editor(*w.ListBoxSequences), nullptr);
    EXPECT_TRUE(w.PushButtonOk->isEnabled());
    // No cell is open any more, so this Return goes to the sheet and means OK.
    keys({Qt::Key_Return});
  });
  EXPECT_EQ(Globals.Button, "Ok");
  EXPECT_TRUE(fileBytes(file()).contains("\t10\tFalse\n")) << fileBytes(file()).toStdString();
}

// The step's alarm sound and recording mark from the keyboard, and every control in screen order.
TEST_F(SequencesSheetTest, TheSoundMenuAndTheRecordMarkAnswerTheKeyboard) {
  writeFile(file(), "False\tFalse\tFalse\tFalse\tFalse\n00:00:10\tBoil\tNone\t10\tFalse\n");
  runSheet([](WindowSequences &w) {
    ASSERT_EQ(QApplication::focusWidget(), w.ListBoxSequences);
    EXPECT_EQ(w.ListBoxSequences->currentColumn(), WindowSequences::Message);
    // The column of seconds is not a stop: from the message, one Right reaches the sound and the
    // next the mark.
    keys({Qt::Key_Right, Qt::Key_Right}); // past the sound to the mark
    ASSERT_EQ(w.ListBoxSequences->currentColumn(), WindowSequences::Record);
    keys({Qt::Key_Space});
    EXPECT_TRUE(w.isRecorded(0));
    keys({Qt::Key_Space});
    EXPECT_FALSE(w.isRecorded(0));
    keys({Qt::Key_Left});
    ASSERT_EQ(w.ListBoxSequences->currentColumn(), WindowSequences::Sound);
    keys({QKeySequence(Qt::AltModifier | Qt::Key_Down)});
    ASSERT_EQ(QApplication::activePopupWidget(), w.CMSoundAlarm);
    // This Esc must close only the sound menu. If it reached the sheet, it would count as Cancel
    // and end the run here.
    keys({Qt::Key_Escape});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(w.isVisible());

    // The list has the focus at the start and so stands last, where the final Tab wraps round to
    // it. A control added to the sheet needs its place in this list.
    const QList<QWidget *> order{w.BevelButtonAdd,
                                 w.BevelButtonDel,
                                 w.CheckBoxSequenceStepWithPause,
                                 w.CheckBoxSequenceSpeakMessage,
                                 w.BevelButtonUp,
                                 w.BevelButtonDown,
                                 w.CheckBoxVisualAlarmsEnabled,
                                 w.CheckBoxVisualAlarmEndSequenceEnabled,
                                 w.PushButtonStart,
                                 w.CheckBoxSequenceLoop,
                                 w.PushButtonCancel,
                                 w.PushButtonOk,
                                 w.PopupMenuSequencesList,
                                 w.ListBoxSequences};
    for (QWidget *next : order) {
      if (!next->isEnabled())
        continue; // Up and Down are off with one step
      keys({Qt::Key_Tab});
      ASSERT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    // Down on the library pop-up opens its list; the command after the sequence does not run.
    keys({QKeySequence(Qt::ShiftModifier | Qt::Key_Backtab)});
    ASSERT_EQ(QApplication::focusWidget(), w.PopupMenuSequencesList);
    EXPECT_TRUE(testing_support::downOpensPopUp(w.PopupMenuSequencesList));
    // The loop ends only because the walk above has already shown that this box can be reached
    // with Tab; without such a stop it would run for ever.
    while (QApplication::focusWidget() != w.CheckBoxSequenceSpeakMessage)
      keys({Qt::Key_Tab});
    keys({Qt::Key_Space}); // checked with Space
    EXPECT_TRUE(w.CheckBoxSequenceSpeakMessage->isChecked());
    keys({Qt::Key_Escape});
  });
  EXPECT_EQ(Globals.Button, "Cancel");
}

TEST_F(SequencesSheetTest, AStepOverTwelveHoursInItsFileShowsAndStartsAsItRuns) {
  // The first step is 20 hours, 72000 seconds, and is cut to the limit of 43200 when read. With
  // the 12 seconds of the second step the total is 43212 seconds, shown as 12:00:12.
  writeFile(file(), "False\tFalse\tFalse\tFalse\tFalse\n"
                    "20:00:00\tLong\tNone\t72000\tTrue\n00:00:12\tShort\tNone\t12\tFalse\n");
  runSheet([this](WindowSequences &w) {
    ASSERT_EQ(w.ListBoxSequences->rowCount(), 2);
    EXPECT_EQ(w.cellText(0, WindowSequences::Duration), "12:00:00");
    EXPECT_EQ(w.cellText(0, WindowSequences::TotalSeconds), "43200");
    EXPECT_EQ(w.LabelTotalTime->text(), "12:00:12");
    // Selected, the step is valid as shown: nothing beeps or locks.
    const int before = beeps.count;
    click(*w.ListBoxSequences, 0, WindowSequences::Message);
    EXPECT_EQ(beeps.count, before);
    EXPECT_TRUE(w.PushButtonStart->isEnabled());
    w.PushButtonStart_Action();
  });
  ASSERT_EQ(Globals.SequenceLine.size(), 2);
  EXPECT_EQ(Globals.SequenceLine[0], (QStringList{"12:00:00", "Long", "None", "43200", "True"}));
  // A start by name (a script, the full-screen label) runs the same steps.
  Globals.SequenceLine.clear();
  Tocsinet &main = Tocsinet::instance();
  ASSERT_TRUE(Sequences::StartNamed(QStringLiteral("Kitchen")));
  EXPECT_EQ(Globals.SequenceLine.value(0), (QStringList{"12:00:00", "Long", "None", "43200", "True"}));
  // The engine's delay is the capped number of seconds of the first step, not the 72000 of the
  // file written above.
  EXPECT_EQ(main.mDelai, 43200);
  // StartNamed has really started a step of 12 hours. It is stopped here so that it does not run
  // on into the next test.
  main.mStop(QString());
}

TEST_F(SequencesSheetTest, CancelEscAndTheCloseBoxReadTheFileBackAndAnswerCancel) {
  const QByteArray stored = "True\tFalse\tFalse\tFalse\tFalse\n00:05:00\tTea\tNone\t300\tFalse\n";
  const std::function<void(WindowSequences &)> closings[] = {
      [](WindowSequences &w) { w.PushButtonCancel_Action(); },
      [](WindowSequences &w) { QTest::keyClick(&w, Qt::Key_Escape); },
      [](WindowSequences &w) { w.close(); },
  };
  for (const auto &closing : closings) {
    writeFile(file(), stored);
    // Set to the answer of a Start, so Cancel below must have been written by this run.
    Globals.Button = Localizations::Txt_Start(); // left from an earlier run
    runSheet([&closing](WindowSequences &w) {
      typeInCell(*w.ListBoxSequences, 0, WindowSequences::Message, QStringLiteral("Coffee"));
      // Both boxes are turned to the opposite of the stored flags. Since the values in Globals are
      // expected to match the file afterwards, a closing that let the edits through would be
      // noticed.
      w.CheckBoxSequenceSpeakMessage->setChecked(false);
      w.CheckBoxSequenceLoop->setChecked(true);
      closing(w);
    });
    EXPECT_EQ(Globals.Button, "Cancel");
    EXPECT_EQ(fileBytes(file()), stored);
    EXPECT_TRUE(Globals.SequenceSpeakMessage);
    EXPECT_FALSE(Globals.SequenceLoop);
  }
}

TEST_F(SequencesSheetTest, AFailedSaveKeepsTheSheetAndItsSteps) {
  ASSERT_TRUE(QDir().mkpath(file())); // a folder where the file should be
  bool stayed = false;
  runSheet([&stayed](WindowSequences &w) {
    addStep(w, QStringLiteral("5:00"), QStringLiteral("Knead"));
    // OK and Start both save before they close. With the save failing neither may end the run, so
    // the sheet has to survive the two calls in a row and still have its step.
    w.PushButtonOk_Action();
    w.PushButtonStart_Action();
    stayed = WindowSequences::existing() == &w && w.isVisible() && w.ListBoxSequences->rowCount() == 1;
    // Nothing has closed the sheet up to here, so the script has to do it itself.
    w.reject();
  });
  EXPECT_TRUE(stayed);
}

TEST_F(SequencesSheetTest, TheLibraryListsTheFilesAndSwitchesAfterSaving) {
  writeFile(file(QStringLiteral("Bread")), "False\tFalse\tFalse\tFalse\tFalse\n00:40:00\tRise\tNone\t2400\tFalse\n");
  writeFile(file(), "False\tFalse\tFalse\tFalse\tFalse\n00:05:00\tTea\tNone\t300\tFalse\n");
  writeFile(file(QStringLiteral("Pasta")), "False\tFalse\tTrue\tFalse\tFalse\n");
  Globals.SequenceListName = QStringLiteral("kitchen"); // names match without regard to case
  runSheet([](WindowSequences &w) {
    QComboBox *popup = w.PopupMenuSequencesList;
    // The pop-up lists the files by name, so Bread is 0, Kitchen 1 and Pasta 2. The calls to
    // PopupMenuSequencesList_Change below use these positions.
    EXPECT_EQ(w.sequenceCount(), 3);
    EXPECT_EQ(popup->currentText(), "Kitchen");
    // The name is also rewritten with the spelling of the file, so the lower-case k set above is
    // gone.
    EXPECT_EQ(Globals.SequenceListName, "Kitchen");
    EXPECT_EQ(popup->count(), 3 + 1 + 5) << "separator, New, Save, Save as, Rename, Delete";
    // An edit not yet saved, to find out whether leaving the sequence keeps it.
    typeInCell(*w.ListBoxSequences, 0, WindowSequences::Message, QStringLiteral("Green tea"));
    w.PopupMenuSequencesList_Change(0);
    EXPECT_EQ(Globals.SequenceListName, "Bread");
    EXPECT_EQ(w.cellText(0, WindowSequences::Message), "Rise");
    // A sequence whose file went meanwhile: no switch, and no file made under its name.
    QFile::remove(file(QStringLiteral("Pasta")));
    w.PopupMenuSequencesList_Change(2);
    EXPECT_EQ(Globals.SequenceListName, "Bread");
    EXPECT_EQ(w.cellText(0, WindowSequences::Message), "Rise");
    // The missing sequence is dropped from the library, leaving Bread and Kitchen, and Bread stays
    // open.
    EXPECT_EQ(w.sequenceCount(), 2);
    w.PushButtonOk_Action();
  });
  EXPECT_TRUE(fileBytes(file()).contains("\tGreen tea\t")) << "the sequence left was saved first";
  EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Pasta"))));
}

// The built-in ringing is stored under one key whatever the language it was chosen in: a file made
// in French opens in English with the English caption, and the English sheet writes the same bytes
// a French one does.
TEST_F(SequencesSheetTest, TheBuiltInRingingIsStoredTheSameInEveryLanguage) {
  // The English caption serves as the stored key, so these are the bytes expected in all three
  // languages.
  const QByteArray neutral = "False\tFalse\tFalse\tFalse\tFalse\n"
                             "00:05:00\tTea\tMechanical ringing\t300\tFalse\n"
                             "00:01:00\tBread\tMechanical ringing\t60\tFalse\n";
  struct Case {
    const char *language;
    QByteArray stored; // an older file, made in the language of the second step's caption
    const char *shown;
  };
  // Each of the first two cases mixes captions of two languages, neither of them always the one in
  // use. The capitals in the French case show that a caption is recognised whatever its case. The
  // German case starts from the neutral key and must leave the file unchanged.
  const Case cases[] = {
      {"En", "False\tFalse\tFalse\tFalse\tFalse\n00:05:00\tTea\tMechanical ringing\t300\tFalse\n"
             "00:01:00\tBread\tSonnerie mécanique\t60\tFalse\n",
       "Mechanical ringing"},
      {"Fr", "False\tFalse\tFalse\tFalse\tFalse\n00:05:00\tTea\tMechanisches Klingeln\t300\tFalse\n"
             "00:01:00\tBread\tmechanical RINGING\t60\tFalse\n",
       "Sonnerie mécanique"},
      {"De", neutral, "Mechanisches Klingeln"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.language);
    // The language has to be loaded before the sheet is built, because the captions are compared
    // as the sheet shows them.
    ASSERT_TRUE(Localizations::loadLanguage(QLatin1String(c.language)));
    writeFile(file(), c.stored);
    runSheet([&c](WindowSequences &w) {
      ASSERT_EQ(w.ListBoxSequences->rowCount(), 2);
      EXPECT_EQ(w.cellText(0, WindowSequences::Sound), QString::fromUtf8(c.shown));
      EXPECT_EQ(w.cellText(1, WindowSequences::Sound), QString::fromUtf8(c.shown));
      w.PushButtonStart_Action();
    });
    // The script ended with Start, so this also shows that Start writes the file, as OK does.
    EXPECT_EQ(fileBytes(file()), neutral);
    ASSERT_EQ(Globals.SequenceLine.size(), 2);
    // The engine receives the stored key too, not the caption shown in the current language.
    EXPECT_EQ(Globals.SequenceLine[1].value(WindowSequences::Sound), "Mechanical ringing");
    // Destroyed in every pass so that the next case gets a sheet built in its own language.
    WindowSequences::destroyInstance();
  }
  // The loaded language is shared by the whole program, so it is set back to English for the tests
  // that follow.
  Localizations::loadLanguage(QStringLiteral("En"));
}

} // namespace

namespace {

// Cut, Copy and Paste of the Edit menu act in the open cell editor; the program's other commands
// are off while the sheet is in front.
TEST_F(SequencesSheetTest, TheEditMenuActsInTheOpenCell) {
  writeFile(file(), "False\tFalse\tFalse\tFalse\tFalse\n00:05:00\tTea\tNone\t300\tFalse\n");
  runSheet([](WindowSequences &w) {
    Menu &menu = Menu::instance();
    auto enabled = [&menu](const char *name) { return menu.item(QLatin1String(name))->isEnabled(); };
    // Whether Paste is on depends on the clipboard, which may still hold text from elsewhere, so
    // it is emptied first.
    QGuiApplication::clipboard()->clear();
    ListWindow::enableEditMenu(*w.ListBoxSequences);
    EXPECT_FALSE(enabled("Edit_Cut")) << "no cell open";
    EXPECT_FALSE(enabled("Edit_Paste")) << "nothing to paste";
    for (const char *off : {"App_Quit", "App_Prefs", "Edit_Sequences", "Edit_Presets", "Window_FullScreen"})
      EXPECT_FALSE(enabled(off)) << off;

    // With false as the last argument the cell stays open for the editing below.
    typeInCell(*w.ListBoxSequences, 0, WindowSequences::Duration, QString(), false);
    QLineEdit *open = editor(*w.ListBoxSequences);
    ASSERT_NE(open, nullptr);
    // Two characters from position 3 are the minutes, the 05 of 00:05:00.
    open->setSelection(3, 2);
    // The menu items are set by this call, so it is repeated after the cell has been opened and
    // text selected.
    ListWindow::enableEditMenu(*w.ListBoxSequences);
    EXPECT_TRUE(enabled("Edit_Cut"));
    EXPECT_TRUE(enabled("Edit_Copy"));
    EXPECT_TRUE(ListWindow::editCut(*w.ListBoxSequences));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "05");
    EXPECT_EQ(open->text(), "00::00");
    QGuiApplication::clipboard()->setText(QStringLiteral("12:30"));
    EXPECT_TRUE(ListWindow::editPaste(*w.ListBoxSequences));
    // The paste goes in where the cut left the cursor, at position 3: 00: then 12:30 then :00. The
    // cursor ends behind the five pasted characters, at 3 + 5 = 8.
    EXPECT_EQ(open->text(), "00:12:30:00");
    EXPECT_EQ(open->cursorPosition(), 8);
    // Esc drops the text, which is no valid duration, so the cell is never checked and keeps
    // 00:05:00.
    QTest::keyClick(open, Qt::Key_Escape);

    // A pasted Tab or line end never splits the step's line.
    QGuiApplication::clipboard()->setText(QStringLiteral("Green\ttea\nnow"));
    typeInCell(*w.ListBoxSequences, 0, WindowSequences::Message, QString(), false);
    EXPECT_TRUE(ListWindow::editPaste(*w.ListBoxSequences));
    pressReturn(editor(*w.ListBoxSequences));
    w.PushButtonOk_Action();
  });
  // The leading line end in the expected text makes this a comparison of the whole last line, so a
  // step split in two would not match.
  EXPECT_TRUE(fileBytes(file()).endsWith("\n00:05:00\tGreen tea now\tNone\t300\tFalse\n"))
      << fileBytes(file()).toStdString();
}

} // namespace
