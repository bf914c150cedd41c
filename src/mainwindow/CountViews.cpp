/*
 * Holds one set of links and one event object for the program. The getters call a linked function
 * with false to look a view up and with true to have it built, and answer null when nothing is
 * linked.
 */
#include "mainwindow/CountViews.h"

namespace CountViews {

namespace {
Links &links() {
  static Links theLinks;
  return theLinks;
}
} // namespace

void setLinks(Links newLinks) { links() = std::move(newLinks); }

FullScreen *fullScreen() { return links().fullScreen ? links().fullScreen(false) : nullptr; }

FullScreen *openFullScreen() { return links().fullScreen ? links().fullScreen(true) : nullptr; }

RemainingTimeBar *remainingTimeBar() { return links().remainingTimeBar ? links().remainingTimeBar(false) : nullptr; }

RemainingTimeBar *makeRemainingTimeBar() { return links().remainingTimeBar ? links().remainingTimeBar(true) : nullptr; }

Tray *tray() { return links().tray; }

Events &events() {
  static Events theEvents;
  return theEvents;
}

} // namespace CountViews
