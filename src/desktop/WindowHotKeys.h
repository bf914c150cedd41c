#pragma once

#include "mainwindow/RemainingTimeBarHider.h"

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QLabel;
class QPushButton;

// The hot-key sheet: sets, clears or keeps the key of hot key Globals.HKId. While its shortcut field
// has the keyboard focus every key typed in the program becomes the new shortcut
// (HotKeys::KeyboardRawKeyDown), Return and Esc included; Tab and Shift+Tab go on to the OK, Cancel
// and Clear buttons, which then answer Space and Return (and Esc cancels). OK registers the key,
// Cancel (or closing the window) puts back what was there when the sheet opened, Clear removes the
// key at once. A key that another hot key has is refused with a message. One instance at a time,
// destroyed when it closes.
class WindowHotKeys : public QDialog {
  Q_OBJECT
public:
  static constexpr int kWidth = 380;
  static constexpr int kHeight = 158;

  // Opens the sheet for hot key `hotKey` and returns when it has closed. `caption`, the preferences
  // window's button of that hot key, gives the shortcut text shown at first and takes the sheet's
  // text back on OK and Cancel; without it the text comes from the stored key.
  static void Show(int hotKey, QAbstractButton *caption = nullptr, QWidget *parent = nullptr);
  static WindowHotKeys *existing();

  QLabel *Label2 = nullptr;
  QLabel *LabelRaccourci = nullptr;
  QPushButton *PushButtonClear = nullptr;
  QPushButton *PushButtonCancel = nullptr;
  QPushButton *PushButtonOk = nullptr;

  void setShortcutText(const QString &text);
  // Whether the sheet refuses the key for its hot key because another hot key has it; the user is
  // told which one.
  bool refuses(int macCode, int macModifiers);
  // What hot key `hotKey` does, as the preferences window and the sheet's title name it.
  static QString actionName(int hotKey);

  void PushButtonOk_Action();
  void PushButtonCancel_Action();
  void PushButtonClear_Action();
  // Esc on a button and the window manager's close are Cancel.
  void reject() override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

private:
  WindowHotKeys(QAbstractButton *caption, QWidget *parent);
  ~WindowHotKeys() override;
  void copyToCaption();

  QPointer<QAbstractButton> caption_;
  QString memRaccourci;
  int memHotKeyModifiers = 0;
  int memHotKeyCode = -1;
  RemainingTimeBarHider bar_;
  bool placed_ = false;
  bool clearedRegistration_ = false; // Clear withdrew the registration the sheet opened with
  bool answered_ = false;            // OK or Cancel has done its work
};
