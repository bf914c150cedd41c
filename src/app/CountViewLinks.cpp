/*
 * Connects the main window's count to the windows and services that mirror it. install() hands
 * CountViews two window look-ups and a tray adapter, then listens to three of its events. TrayLink
 * keeps no state of its own: its calls go straight on to vxStatusItem.
 */
#include "app/CountViewLinks.h"

#include "desktop/vxStatusItem.h"
#include "displays/WindowBlackScreen.h"
#include "displays/WindowFlashScreen.h"
#include "displays/WindowFullScreen.h"
#include "displays/WindowRemainingTimeBar.h"
#include "mainwindow/CountViews.h"

namespace CountViewLinks {

namespace {

class TrayLink final : public CountViews::Tray {
public:
  void Init() override {
    // Without a tray on the desktop the item waits for one; the program runs on either way.
    if (!vxStatusItem::InitStatusItem())
      return;
    // Reached when InitStatusItem() answered true; after a false answer no menu is made here.
    vxStatusItem::CreateMenu();
    vxStatusItem::AddMenu();
    vxStatusItem::AddSubMenuPresets();
    vxStatusItem::AddSubMenuDisplay();
  }
  bool Exists() const override { return vxStatusItem::Exists(); }
  bool Available() const override { return vxStatusItem::Available(); }
  void DisplayIcon(int state) override { vxStatusItem::DisplayIcon(state); }
  void DisplayCounter(const QString &text, int state, bool onlyIfRunning) override {
    vxStatusItem::DisplayCounter(text, state, onlyIfRunning);
  }
  void DisplayBar(int state, bool onlyIfRunning) override { vxStatusItem::DisplayBar(state, onlyIfRunning); }
  void DisplayRegle(int state, bool onlyIfRunning) override { vxStatusItem::DisplayRegle(state, onlyIfRunning); }
  void SetItemEnabled(int index, bool enabled) override { vxStatusItem::SetItemEnabled(index, enabled); }
  void SetItemState(int index, int state) override { vxStatusItem::SetItemState(index, state); }
  void ShowPresetsLength() override { vxStatusItem::ShowPresetsLength(); }
  void AddSubMenuPresets() override { vxStatusItem::AddSubMenuPresets(); }
};

} // namespace

void install() {
  // A second run would connect the three lambdas below once more, and each event would then be
  // handled twice.
  static bool installed = false;
  if (installed)
    return;
  installed = true;

  // Static, because the links hold a bare pointer to it after install() has returned.
  static TrayLink tray;
  CountViews::Links links;
  // With open false the caller must be ready for null, as no full-screen window may exist yet.
  links.fullScreen = [](bool open) -> CountViews::FullScreen * {
    return open ? &WindowFullScreen::instance() : WindowFullScreen::existing();
  };
  links.remainingTimeBar = [](bool make) -> CountViews::RemainingTimeBar * {
    return make ? &WindowRemainingTimeBar::instance() : WindowRemainingTimeBar::existing();
  };
  links.tray = &tray;
  CountViews::setLinks(std::move(links));

  CountViews::Events &events = CountViews::events();
  QObject::connect(&events, &CountViews::Events::flashScreen, [] { WindowFlashScreen::Show(); });
  QObject::connect(&events, &CountViews::Events::coverScreen, [] { WindowBlackScreen::Show(); });
  // The cover goes back above a main window that has just come forward.
  QObject::connect(&events, &CountViews::Events::broughtToFront, [] {
    if (WindowBlackScreen *cover = WindowBlackScreen::existing())
      cover->raise();
  });
}

} // namespace CountViewLinks
