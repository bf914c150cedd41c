#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The list-name dialog: the small modal dialog through which the stopwatch window and the sequences
// sheet ask for a list name ("New list…", "New sequence…", "Save as…", "Rename…") or delete a list
// ("Delete…"). Globals.cWindow says which kind of list it acts on: "Stopwatches" for stopwatch
// lists, anything else for sequences.
//
// The protocol, in calling order:
// 1. instance() makes the dialog; making it empties Globals.Button.
// 2. The caller sets it up: SetUpNameCommand for the four name commands, SetUpDelete for Delete…
//    (or sets the title, Label1, EditField1 and PopupMenu1 itself; the title selects what OK does).
// 3. ShowModal() returns when the dialog has closed (it is then gone).
// 4. Globals.Button is "Ok" when OK closed it: for a name command Globals.TxtReturn holds the name,
//    which passed the name validator and names no other list of the folder (letter case ignored;
//    for Rename… the list's own name in other letter case is allowed); for Delete… the chosen
//    list's file is in the desktop's Trash. Any other value (empty) means nothing was chosen and
//    nothing happened: Cancel, Esc, the close box, or a Trash that refused the file (reported).
//
// A refused name gets the system beep and a message, and the dialog stays up with the name
// selected, so nothing is ever created, renamed or deleted under such a name. Tabs, CRs and LFs of
// a typed or pasted name become blanks.
class WindowNSRD : public QDialog {
  Q_OBJECT
public:
  static constexpr int kWidth = 312;
  static constexpr int kHeight = 124;

  // The one instance, made when none exists (Globals.Button is then emptied).
  static WindowNSRD &instance();
  static WindowNSRD *existing();
  // Destroys an instance that was made but never shown (between tests).
  static void destroyInstance();

  // A name command: the title (Localizations::Txt_NewList, Txt_NewSequence, Txt_SaveAs or
  // Txt_Rename), the prompt, and the name field holding `name`, all of it selected; no pop-up.
  void SetUpNameCommand(const QString &title, const QString &prompt, const QString &name);
  // Delete…: the title Txt_Delete, the prompt, and the pop-up of the lists' names with row `current`
  // selected; no name field.
  void SetUpDelete(const QString &prompt, const QStringList &names, int current);

  // Shows the dialog modally over the window in front, and returns when it has closed.
  void ShowModal();

  // Controls.
  QLabel *Label1 = nullptr;
  QPushButton *PushButtonOk = nullptr;
  QPushButton *PushButtonCancel = nullptr;
  QLineEdit *EditField1 = nullptr;
  QComboBox *PopupMenu1 = nullptr;

  // Event handlers.
  void PushButtonOk_Action();
  void PushButtonCancel_Action();
  void EditField1_Open();
  // Esc (character 27) closes the dialog as Cancel does. Answers false: the key is not taken.
  bool Event_KeyDown(const QString &key);
  void Event_Open();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  WindowNSRD();
  ~WindowNSRD() override;
  void Layout();
  bool placed_ = false;
};
