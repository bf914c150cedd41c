#pragma once

#include <QString>

class QWidget;

namespace platform {

// The desktop's folder chooser. The real one shows the file dialog; tests install one that answers
// in the user's place.
class FolderChooser {
public:
  virtual ~FolderChooser() = default;
  // Lets the user pick a folder, starting at `start` (when it exists). Answers the chosen folder's
  // absolute path ending with "/", or an empty text when the user cancelled.
  virtual QString choose(QWidget *parent, const QString &title, const QString &start) = 0;

  static FolderChooser &current();
  static void setCurrent(FolderChooser *chooser); // nullptr restores the real one
};

} // namespace platform
