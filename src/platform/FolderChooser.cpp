/*
 * Asks for a folder with Qt's directory dialog and tidies the answer; current() hands out this
 * chooser unless setCurrent() has put another in its place.
 */
#include "platform/FolderChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

class DesktopFolderChooser : public FolderChooser {
public:
  QString choose(QWidget *parent, const QString &title, const QString &start) override {
    const QString from = QFileInfo(start).isDir() ? start : QDir::homePath();
    const QString chosen = QFileDialog::getExistingDirectory(parent, title, from);
    if (chosen.isEmpty())
      return {};
    // The slash is added only where it is missing: "/home/a" becomes "/home/a/", while the root
    // "/" stays as it is.
    QString path = QDir(chosen).absolutePath();
    if (!path.endsWith(u'/'))
      path += u'/';
    return path;
  }
};

FolderChooser *installed = nullptr;

} // namespace

FolderChooser &FolderChooser::current() {
  static DesktopFolderChooser real;
  return installed ? *installed : real;
}

void FolderChooser::setCurrent(FolderChooser *chooser) { installed = chooser; }

} // namespace platform
