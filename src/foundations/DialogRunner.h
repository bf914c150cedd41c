#pragma once

class QAbstractButton;
class QMessageBox;

namespace vxMethodes {

// Shows the program's alert dialogs. The real runner shows them modally to the user; tests install
// one that looks at the dialog and answers in the user's place.
class DialogRunner {
public:
  virtual ~DialogRunner() = default;
  // Shows the dialog modally and answers the button that closed it, or nullptr.
  virtual QAbstractButton *run(QMessageBox &box) = 0;

  static DialogRunner &current();
  // Installs a runner (nullptr restores the real one). The caller keeps ownership.
  static void setCurrent(DialogRunner *runner);
};

} // namespace vxMethodes
