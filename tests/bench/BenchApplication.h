#pragma once

#include "app/MainWindowLinks.h"

#include <algorithm>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>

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

// One opening of a menu from a shown window, to its first picture, then closed: milliseconds.
inline double openOnce(QMenu *menu, QWidget &window) {
  QElapsedTimer t;
  t.start();
  menu->popup(window.mapToGlobal(QPoint(0, 0)));
  (void)QTest::qWaitForWindowExposed(menu);
  QCoreApplication::processEvents();
  const double ms = double(t.nsecsElapsed()) / 1e6;
  menu->hide();
  QCoreApplication::processEvents();
  return ms;
}

// The event loop's turns for `ms` of wall time: the longest turn, in milliseconds.
inline double longestTurnDuring(int ms) {
  QElapsedTimer all, one;
  all.start();
  double longest = 0;
  while (all.elapsed() < ms) {
    one.restart();
    QCoreApplication::processEvents();
    longest = std::max(longest, double(one.nsecsElapsed()) / 1e6);
  }
  return longest;
}

} // namespace bench
