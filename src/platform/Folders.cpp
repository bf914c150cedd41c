/*
 * Works out folder paths from the environment anew at each call and ends them with a slash, so
 * that a name can be appended directly. No folder is created, and only bundle() looks whether one
 * exists.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform::Folders {

namespace {

QString withSlash(QString path) {
  if (!path.endsWith(QLatin1Char('/')))
    path += QLatin1Char('/');
  return path;
}

QString xdg(const char *variable, const QString &fallbackUnderHome) {
  QString value = qEnvironmentVariable(variable);
  // The XDG rules ignore relative paths.
  if (value.isEmpty() || !QDir::isAbsolutePath(value))
    value = QDir::homePath() + QLatin1Char('/') + fallbackUnderHome;
  return withSlash(value);
}

} // namespace

QString preferences() { return xdg("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("Tocsinet/"); }

QString userSounds() { return xdg("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("sounds/"); }

QString bundle() {
  QString env = qEnvironmentVariable("TOCSINET_DATA_DIR");
  if (!env.isEmpty())
    return withSlash(env);
  QStringList candidates;
  // applicationDirPath() needs an application object; before there is one, only the build tree's
  // folder is tried.
  if (QCoreApplication::instance()) {
    QString exeDir = QCoreApplication::applicationDirPath();
    candidates << exeDir + QStringLiteral("/../share/tocsinet");
  }
  candidates << QStringLiteral(TOCSINET_BUILD_DATA_DIR);
  for (const QString &c : candidates) {
    QFileInfo fi(c);
    // The canonical path drops ".." and symbolic links: "/usr/bin/../share/tocsinet" becomes
    // "/usr/share/tocsinet".
    if (fi.isDir())
      return withSlash(fi.canonicalFilePath());
  }
  // With no folder found, the first candidate is answered unresolved; the list always holds the
  // build folder, so first() is valid.
  return withSlash(candidates.first());
}

QString bundleResources() { return bundle() + QStringLiteral("Resources/"); }
QString bundleSounds() { return bundle() + QStringLiteral("Sounds/"); }
QString bundleHelp() { return bundle() + QStringLiteral("Help/"); }

} // namespace platform::Folders
