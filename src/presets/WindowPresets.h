#pragma once

#include "foundations/EditableList.h"
#include "mainwindow/RemainingTimeBarHider.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

// The presets sheet: the editor of Globals.Preset, a list of durations (at most 12:00:00) and
// descriptions edited in place, sorted by a heading, with Add and Del. OK stores the sort, writes the
// rows in sorted order into Globals.Preset and the presets file and rebuilds the preset menus; a
// save that fails keeps the sheet open with the rows as they are. Cancel, Esc and the window
// manager's close read the presets file again, dropping the edits. The sheet reports nothing.
//
// One instance at a time: instance() makes it, filled from Globals.Preset, and it is destroyed when
// it closes.
class WindowPresets : public QDialog {
  Q_OBJECT
public:
  static constexpr int kWidth = 430;
  static constexpr int kHeight = 334;
  enum Column { Delay = 0, Description = 1 };

  static WindowPresets &instance();
  static WindowPresets *existing();
  static void destroyInstance();

  // Shows the sheet modally within `parent` (the main window) and returns when it has closed.
  void ShowModalWithin(QWidget *parent);

  EditableList *ListBoxPresets = nullptr;
  QPushButton *PushButtonOk = nullptr;
  QPushButton *PushButtonCancel = nullptr;
  QToolButton *BevelButtonAdd = nullptr;
  QToolButton *BevelButtonDel = nullptr;
  QLabel *stt1 = nullptr;

  void PushButtonOk_Action();
  void PushButtonCancel_Action();
  void BevelButtonAdd_Action();
  void BevelButtonDel_Action();
  // Esc (character 27) does what Cancel does. Never reports a key as handled.
  bool Event_KeyDown(const QString &key);
  void ListBoxPresets_HeaderPressed(int column);

  QString cellText(int row, int column) const;
  int sortColumn() const;
  Qt::SortOrder sortOrder() const;

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void done(int result) override;
  void closeEvent(QCloseEvent *event) override;

private:
  WindowPresets();
  ~WindowPresets() override;
  void Layout();
  void placeControls();
  void ListBoxPresets_Open();
  void ListBoxPresets_Change();
  void Event_Open();
  void Event_Close();
  void updateButtons();
  void appendRow(const QString &delay, const QString &description);
  // Makes the cells of an existing empty row.
  void fillRow(int row, const QString &delay, const QString &description);

  bool closed_ = false;
  bool confirmed_ = false;
  RemainingTimeBarHider bar_;
};
