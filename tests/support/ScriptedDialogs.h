#pragma once

#include "foundations/DialogRunner.h"

#include <functional>
#include <QHash>
#include <QList>
#include <QMessageBox>
#include <QStringList>

namespace testing_support {

// What a test saw of one alert dialog when it came up.
struct ShownDialog {
  QString message;
  QString explanation;
  Qt::TextFormat messageFormat = Qt::AutoText;
  Qt::TextFormat explanationFormat = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QHash<QString, QString> captions; // by button name: "ActionButton", "CancelButton", "AlternateButton"
  QStringList visible;              // names of the buttons the user can see
  QString defaultButton;            // name of the button that Return presses
  bool dialogBoxOpen = false;       // Globals.DialogBoxOpen while the dialog was up
  bool mainWindowFloating = false;  // the main window's group while the dialog was up
  bool arrowCursor = false;         // the pointer was the arrow while the dialog was up
};

// Answers the program's alert dialogs in the user's place, for the life of the object: each dialog
// takes the next answer ("ActionButton", "CancelButton", "AlternateButton", or "" for a dialog closed
// by other means); with no answer left it presses the action button.
class ScriptedDialogs : public vxMethodes::DialogRunner {
public:
  ScriptedDialogs() { vxMethodes::DialogRunner::setCurrent(this); }
  explicit ScriptedDialogs(QStringList answers) : ScriptedDialogs() { this->answers = std::move(answers); }
  ~ScriptedDialogs() override { vxMethodes::DialogRunner::setCurrent(nullptr); }

  QAbstractButton *run(QMessageBox &box) override;

  QStringList answers;
  QList<ShownDialog> shown;
  // Runs while the dialog is up (after it was recorded), for tests that act during the dialog.
  std::function<void(QMessageBox &)> whileShown;
};

} // namespace testing_support
