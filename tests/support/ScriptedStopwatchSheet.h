#pragma once

#include "mainwindow/StopwatchSheet.h"

#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

class Tocsinet;

namespace testing_support {

// Stands in for the stopwatch-list window when a stopwatch stops: it closes at once with the
// answer the test chose, leaving the results the window leaves ("Ok", "Cancel", or "Continue" on
// `continueRow`). It records the rows it was opened on and the list as it was then.
class ScriptedStopwatchSheet : public StopwatchSheet {
public:
  ScriptedStopwatchSheet() { StopwatchSheet::setCurrent(this); }
  ~ScriptedStopwatchSheet() override { StopwatchSheet::setCurrent(nullptr); }
  void showModalWithin(QWidget &window, int row, bool editDescription) override;

  QString answer = QStringLiteral("Ok");
  // Runs while the sheet is up, as commands from elsewhere (hot keys, scripts) can.
  std::function<void(Tocsinet &)> whileShown;
  int continueRow = 0;
  QList<int> openedOn;
  QList<QStringList> listsShown;
};

} // namespace testing_support
