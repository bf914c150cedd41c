#pragma once

#include <QApplication>

namespace bench {

// The in-process window needs the application object; the benchmarks of the real program do not.
inline void ensureApplication() {
  if (QCoreApplication::instance())
    return;
  static int argc = 1;
  static char name[] = "tocsinet_bench";
  static char *argv[] = {name, nullptr};
  new QApplication(argc, argv);
}

} // namespace bench
