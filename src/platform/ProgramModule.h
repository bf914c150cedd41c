#pragma once

#include <QString>

namespace platform {

// The program's modules are shared objects that it loads with dlopen when it first needs them, once
// its window shows, so that the libraries they link cost its start-up nothing (MediaModule.h,
// NetworkModule.h). They are installed in the program's own library folder and found from where the
// program is: <prefix>/bin/tocsinet looks in <prefix>/lib/tocsinet/ (the build tree has the same
// layout, for the program and the tests).

// Where the program looks for the module file `fileName`.
QString programModulePath(const QString &fileName);

// Opens the module `file` and returns its entry point `entryName`; nullptr, with the reason in `why`,
// when that fails. `what` names the module in that reason ("the program's <what>"). The module stays
// loaded until the process ends: its objects live as long as the program.
void *openProgramModule(const QString &file, const char *entryName, const QString &what, QString *why);

// The module that an entry point answered, when it is of this build of the program (its `version`
// field is `version`); nullptr, with the reason in `why`, when it is not.
template <typename Module>
const Module *moduleOfThisBuild(const Module *module, int version, const QString &file, QString *why) {
  if (module && module->version == version)
    return module;
  *why = QStringLiteral("%1 belongs to another version of the program").arg(file);
  return nullptr;
}

} // namespace platform
