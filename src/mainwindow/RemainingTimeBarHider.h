#pragma once

#include "displays/WindowRemainingTimeBar.h"

#include <QPointer>

// Takes the remaining-time bar off the screen while a sheet is up and puts it back afterwards as it
// was: a bar that was showing shows again, unless it faded out meanwhile; one that was faded out
// (and so hidden) stays hidden. The bar keeps its transparency either way.
class RemainingTimeBarHider {
public:
  void hide() {
    bar_ = WindowRemainingTimeBar::existing();
    if (bar_)
      bar_->HideForSheet();
  }
  void restore() {
    if (bar_)
      bar_->ShowAfterSheet();
    bar_ = nullptr;
  }

private:
  QPointer<WindowRemainingTimeBar> bar_;
};
