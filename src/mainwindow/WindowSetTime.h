#pragma once

#include "mainwindow/RemainingTimeBarHider.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The set-time dialog: the user types the length of a countdown (hhmmss) or, holding Shift when
// confirming, the clock time (hhmm) at which it is to end. It starts nothing itself: confirming
// hands the digits to the main window's typed-entry path (Globals.DelaiClavier, with
// Globals.OptionKeyPressed for Shift and Globals.SetTime for "typed here") and arms the main
// window's TimerClavier, whose action starts the countdown 750 ms later. Cancelling changes none of
// them.
//
// One instance at a time, made by instance() and destroyed when it closes. The caller sets
// Globals.SheetWindowOpen around the modal call and reads no result.
class WindowSetTime : public QDialog {
  Q_OBJECT
public:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 140;

  // The one instance, made (with an empty field) when none exists.
  static WindowSetTime &instance();
  static WindowSetTime *existing();
  // Destroys an instance that was made but never shown (between tests).
  static void destroyInstance();

  // Shows the dialog modally on its own, or as a sheet of `parent` (modal to that window only), and
  // returns when it has closed (the instance is then gone).
  void ShowModal();
  void ShowModalWithin(QWidget *parent);

  // Controls, in tab order.
  QLineEdit *EditFieldTime = nullptr;
  QLabel *LabelSetTimeExplanation = nullptr;
  QLabel *LabelSetTime = nullptr;
  QPushButton *PushButtonCancel = nullptr;
  QPushButton *PushButtonOk = nullptr;

  // Event handlers.
  void PushButtonOk_Action();
  void PushButtonCancel_Action();
  // Return (character 13) and Enter (character 3) confirm, with Shift as given; Esc (27) cancels.
  // Answers false for every key, as other keys belong to the text field.
  bool Event_KeyDown(const QString &key, Qt::KeyboardModifiers modifiers);
  void Event_Open();
  void Event_Close();
  // While the dialog is in front, the program's menu commands are disabled.
  void Event_EnableMenuItems();

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

private:
  WindowSetTime();
  ~WindowSetTime() override;
  void Layout();
  void Confirm(Qt::KeyboardModifiers modifiers);

  bool opened_ = false;
  bool closed_ = false;
  RemainingTimeBarHider bar_;
};
