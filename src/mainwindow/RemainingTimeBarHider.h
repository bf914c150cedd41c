#pragma once

#include "displays/WindowRemainingTimeBar.h"

#include <QPointer>

// Takes the remaining-time bar off the screen while a sheet is up and puts it back afterwards as it
// was: a bar that was showing shows again, one that was faded out (and so hidden) stays hidden, and
// the bar keeps its transparency either way.
class RemainingTimeBarHider {
public:
  void hide() {
    bar_ = WindowRemainingTimeBar::existing();
    wasVisible_ = bar_ && bar_->isVisible();
    if (bar_)
      bar_->hide();
  }
  void restore() {
    if (bar_ && wasVisible_)
      bar_->show();
    bar_ = nullptr;
    wasVisible_ = false;
  }

private:
  QPointer<WindowRemainingTimeBar> bar_;
  bool wasVisible_ = false;
};
