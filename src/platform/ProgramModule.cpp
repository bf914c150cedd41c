/*
 * Finds the program's shared modules next to the program and opens them, returning the address of
 * their entry point.
 */
#include "platform/ProgramModule.h"

#include <dlfcn.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

QString programModulePath(const QString &fileName) {
  // applicationDirPath() needs an application object; before there is one, the kernel's link to
  // the running executable gives the folder.
  const QString programFolder = QCoreApplication::instance()
                                    ? QCoreApplication::applicationDirPath()
                                    : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
  return QDir::cleanPath(programFolder + QStringLiteral("/" TOCSINET_MODULE_DIR "/") + fileName);
}

void *openProgramModule(const QString &file, const char *entryName, const QString &what, QString *why) {
  // RTLD_NOW makes an unresolved function fail here, with a reason, instead of at its first call.
  // `why` must not be null: the failure paths write to it unchecked.
  void *handle = ::dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    *why = QString::fromLocal8Bit(::dlerror());
    return nullptr;
  }
  void *entry = ::dlsym(handle, entryName);
  if (!entry) {
    *why = QStringLiteral("%1 is not the program's %2").arg(file, what);
    ::dlclose(handle);
    return nullptr;
  }
  // The handle is dropped, so nothing can close the module under this address.
  return entry;
}

} // namespace platform
