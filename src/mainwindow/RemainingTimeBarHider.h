#pragma once

#include "mainwindow/CountViews.h"

#include <QPointer>
#include <QWidget>

// Takes the remaining-time bar off the screen while a sheet is up and puts it back afterwards as it
// was: a bar that was showing shows again, unless it faded out meanwhile; one that was faded out
// (and so hidden) stays hidden. The bar keeps its transparency either way.
class RemainingTimeBarHider {
public:
  void hide() {
    bar_ = CountViews::remainingTimeBar();
    window_ = bar_ ? bar_->widget() : nullptr;
    if (bar_)
      bar_->HideForSheet();
  }
  void restore() {
    if (window_)
      bar_->ShowAfterSheet();
    bar_ = nullptr;
    window_ = nullptr;
  }

private:
  CountViews::RemainingTimeBar *bar_ = nullptr;
  // Tells whether the bar is still there when the sheet has gone.
  QPointer<QWidget> window_;
};
