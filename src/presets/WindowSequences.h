#pragma once

#include "foundations/EditableList.h"
#include "mainwindow/RemainingTimeBarHider.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;
class SequencesSheet;
class WindowSequences;

// The step list of the sequences sheet: the program's editable list with the sheet's own mouse rules
// (a release over an Alarm Sound cell pops up the sound menu, one over a check box turns it) and its
// deletion going through the sheet.
class SequencesListBox : public EditableList {
  Q_OBJECT
public:
  explicit SequencesListBox(WindowSequences &window);

protected:
  void deleteSelectedRows() override;
  // Space, F4, Alt+Down or F2 on an Alarm Sound cell pops up the sound menu under it; Space on a
  // check cell turns it.
  bool activateCell(int row, int column) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  WindowSequences &window_;
};

// The sequences sheet: the editor and library of the sequences. It shows the current sequence's
// steps (duration up to 12 hours, message, alarm sound, recorded or not) with their total, the five
// flag boxes with their interlocks and the library pop-up of the sequence files, and closes with
// Start (the steps handed to the engine), OK (saved) or Cancel, Esc and the close box (the file read
// back), which it reports in Globals.Button. A save that fails keeps the sheet up with the steps as
// they are.
//
// One instance at a time: instance() makes it from the current sequence's file, and it is destroyed
// when it closes.
class WindowSequences : public QDialog {
  Q_OBJECT
public:
  static constexpr int kWidth = 580;
  static constexpr int kHeight = 350;
  // The step list's columns; TotalSeconds, the step's seconds, is no column: its Duration cell keeps
  // it (EditableList::ValueRole), and cellText reads it.
  enum Column { Duration = 0, Message = 1, Sound = 2, Record = 3, ColumnCount = 4, TotalSeconds = 4 };

  static WindowSequences &instance();
  static WindowSequences *existing();
  static void destroyInstance();

  // Shows the sheet modally within `parent` (the main window) and returns when it has closed.
  void ShowModalWithin(QWidget *parent);
  // The opener the main window's sequences icon and menu use (linked by the application object).
  static SequencesSheet &opener();

  // Controls, in keyboard order.
  SequencesListBox *ListBoxSequences = nullptr;
  QPushButton *PushButtonOk = nullptr;
  QToolButton *BevelButtonAdd = nullptr;
  QToolButton *BevelButtonDel = nullptr;
  QComboBox *PopupMenuSequencesList = nullptr;
  QPushButton *PushButtonCancel = nullptr;
  QLabel *LabelTotalTime = nullptr;
  QLabel *LabelTotal = nullptr;
  QPushButton *PushButtonStart = nullptr;
  QCheckBox *CheckBoxSequenceLoop = nullptr;
  QCheckBox *CheckBoxSequenceSpeakMessage = nullptr;
  QLabel *stt = nullptr;
  QMenu *CMSoundAlarm = nullptr;
  QToolButton *BevelButtonUp = nullptr;
  QToolButton *BevelButtonDown = nullptr;
  QCheckBox *CheckBoxSequenceStepWithPause = nullptr;
  QCheckBox *CheckBoxVisualAlarmsEnabled = nullptr;
  QCheckBox *CheckBoxVisualAlarmEndSequenceEnabled = nullptr;

  // ---- Closing.
  void PushButtonOk_Action();
  void PushButtonCancel_Action();
  void PushButtonStart_Action();
  // Esc (character 27) does what Cancel does. Never reports a key as handled.
  bool Event_KeyDown(const QString &key);

  // ---- Steps.
  void BevelButtonAdd_Action();
  void BevelButtonDel_Action();
  void BevelButtonUp_Action();
  void BevelButtonDown_Action();
  // A choice in the alarm-sound menu: the selected step takes the sound; "Open in File Manager"
  // shows the sounds folder instead.
  void CMSoundAlarm_Action(const QString &text);
  void UpdateTotal();

  // ---- Library pop-up.
  int InitPopupSequence();
  void PopupMenuSequencesList_Change(int row);

  // ---- Files. Saving writes the flag boxes and the steps into the current sequence's file and
  // answers whether it did; loading replaces the steps and boxes from a file that exists.
  bool SaveSequencesLines();
  void LoadSequenceLines(const QString &file);

  QString cellText(int row, int column) const;
  bool isRecorded(int row) const;
  int sequenceCount() const { return nSequence; }
  int currentSequenceRow() const { return cSequence; }

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent *event) override;

private:
  friend class SequencesListBox;
  WindowSequences();
  ~WindowSequences() override;
  void Layout();
  void placeControls();
  void ListBoxSequences_Open();
  void CMSoundAlarm_Open();
  void Event_Open();
  void Event_Close();
  void updateButtons();
  void flagsToGlobals();
  void appendRow(const QStringList &fields);
  // Makes the cells of an existing empty row from a step line's fields.
  void fillRow(int row, const QStringList &fields);
  void setRecorded(int row, bool recorded);
  void toggleRecorded(int row);
  void selectCurrentSequenceRow();
  // The library's commands through the list-name dialog; askName answers whether a name was
  // confirmed (it is then in Globals.TxtReturn).
  bool askName(const QString &command, const QString &prompt, const QString &name);
  void NewSequence();
  void SaveSequenceAs();
  void RenameSequence();
  void DeleteSequence();
  // The end of New sequence…, which comes a sixth of a second after the rest; a closing or another
  // library command in that time runs it first.
  void settleNewSequence();
  std::function<void()> newSequencePending_;
  QString currentFile() const;
  // Writes the steps before another sequence takes their place (or the sheet closes); answers
  // whether the sequence may be left. A sequence whose file could not be read may be left when it
  // shows no steps; with steps the user is told how to keep them.
  bool leaveSequence();

  // The file the steps shown were read from: they are written into it, or into a new file.
  QString stepsFile_;
  int nSequence = 0;
  int cSequence = 0;
  double TotalSequence = 0;
  bool Initialized = false;
  bool closing_ = false;
  bool closed_ = false;
  RemainingTimeBarHider bar_;
};
