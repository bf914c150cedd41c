#pragma once

#include "app/MainWindowLinks.h"

#include <QApplication>

namespace bench {

// The in-process window needs the application object, and its links to the windows that mirror
// its count (which the program's own application object makes); the benchmarks of the real program
// need neither.
inline void ensureApplication() {
  MainWindowLinks::install();
  if (QCoreApplication::instance())
    return;
  static int argc = 1;
  static char name[] = "tocsinet_bench";
  static char *argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

} // namespace bench
