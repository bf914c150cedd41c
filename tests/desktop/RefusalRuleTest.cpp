// One rule for every route from outside the windows (tray, taskbar menu, hot keys, remote, scripting
// interface): while the stopwatch window, a sheet, a message or the preferences window is up, the
// commands that start, stop or open a window are refused, and the tray and taskbar menu show them
// disabled. A run started while the stopwatch window is up would never reach the list.
#include "app/App.h"
#include "desktop/DockTileMenu.h"
#include "desktop/HotKeys.h"
#include "desktop/MenuCommands.h"
#include "desktop/vxAppleRemote.h"
#include "DesktopFixture.h"
#include "platform/HotKey.h"
#include "support/FakeHotKeyGrabber.h"

#include <QAction>
#include <QApplication>

using namespace desktop_test;

namespace {

constexpr int kF5 = 96, kCmd = 0x100;

class RefusalRule : public DesktopFixture {
protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    dock = &DockTileMenu::instance();
    Globals.NbHK = 5;
    Globals.HotKeyCode.fill(-1);
    Globals.HotKeyModifiers.fill(0);
    Globals.HotKeyCode[HotKeys::StartStopwatch] = kF5;
    Globals.HotKeyModifiers[HotKeys::StartStopwatch] = kCmd;
    HotKeys::RegisterAll();
    services.front.ownInFront = true;
  }
  void TearDown() override {
    Globals.HK.clear();
    DockTileMenu::destroyInstance();
    DesktopFixture::TearDown();
  }

  // The routes, each asked to start a stopwatch.
  struct Route {
    const char *name;
    std::function<void(RefusalRule &)> startStopwatch;
  };
  static QList<Route> routes() {
    return {
        {"tray", [](RefusalRule &) { vxStatusItem::Event_Action(tag(T::StartStopwatch)); }},
        {"taskbar menu", [](RefusalRule &t) { t.dock->ProcessCommand(DockTileMenu::StartStopwatch); }},
        {"hot key",
         [](RefusalRule &t) {
           platform::pressHotKey(kF5, kCmd);
           t.time.scheduler.runDue();
         }},
        {"remote", [](RefusalRule &) { vxAppleRemote().ButtonPressed(vxAppleRemote::RemoteButtonPlaySleep, true); }},
        {"scripting interface", [](RefusalRule &) { App::Event_HandleAppleEvent(QStringLiteral("mSSW"), QString()); }},
    };
  }

  static QList<int> enabledDockIds(const QList<platform::DBusMenuItem> &items) {
    QList<int> out;
    for (const auto &item : items) {
      if (!item.separator && item.enabled)
        out.append(item.id);
      out.append(enabledDockIds(item.children));
    }
    return out;
  }
  static QList<int> enabledTrayRows() {
    QList<int> out;
    const QList<QAction *> actions = vxStatusItem::Menu()->actions();
    for (int i = 0; i < actions.size(); ++i)
      if (!actions[i]->isSeparator() && actions[i]->isEnabled())
        out.append(i);
    return out;
  }

  DockTileMenu *dock = nullptr;
  FakeGrabber grabber;
};

TEST_F(RefusalRule, NoRouteStartsARunWhileTheStopwatchWindowOfAStopIsUp) {
  for (const Route &route : routes()) {
    SCOPED_TRACE(route.name);
    Globals.StopwatchesLine.clear();
    startStopwatch();
    run(5);
    bool startedMeanwhile = true;
    sheet.whileShown = [&](Tocsinet &main) {
      dock->exporter().layout();
      const auto generation = main.RunGeneration;
      route.startStopwatch(*this);
      startedMeanwhile = main.RunGeneration != generation;
    };
    w->mStop(QString());
    sheet.whileShown = nullptr;
    EXPECT_FALSE(startedMeanwhile);
    EXPECT_EQ(w->Etat, Tocsinet::Idle);
    EXPECT_EQ(Globals.StopwatchesLine.size(), 1) << "the one run is in the list, and no other is under way";
  }
}

TEST_F(RefusalRule, EachModalStateRefusesEveryRoute) {
  const struct {
    const char *name;
    bool *flag;
  } states[] = {
      {"a sheet", &Globals.SheetWindowOpen},
      {"a message", &Globals.DialogBoxOpen},
      {"the preferences window", &Globals.PrefsOpen},
  };
  for (const auto &state : states) {
    *state.flag = true;
    EXPECT_TRUE(MenuCommands::CommandsRefused()) << state.name;
    for (const Route &route : routes()) {
      SCOPED_TRACE(std::string(state.name) + ", " + route.name);
      dock->exporter().layout();
      route.startStopwatch(*this);
      EXPECT_EQ(w->Etat, Tocsinet::Idle);
    }
    *state.flag = false;
  }
  EXPECT_FALSE(MenuCommands::CommandsRefused());
  vxStatusItem::Event_Action(tag(T::StartStopwatch));
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning) << "nothing is refused once the windows are closed";
}

TEST_F(RefusalRule, TheTrayAndTheTaskbarMenuShowWhatTheyRefuse) {
  using D = DockTileMenu;
  startCountdown(600);
  Globals.PrefsOpen = true;
  vxStatusItem::SetEnabled(false);
  // Showing the program, the display choices and Pause stay offered.
  EXPECT_EQ(enabledTrayRows(), (QList<int>{0, 3, 10}));
  for (QAction *preset : vxStatusItem::PresetMenu()->actions())
    EXPECT_FALSE(preset->isEnabled() && !preset->isSeparator()) << preset->text().toStdString();
  EXPECT_EQ(enabledDockIds(dock->ApplicationGetDockTileMenu()), (QList<int>{D::Pause}));

  // Closed: the items come back as the run state has them (no stopwatch during a countdown).
  Globals.PrefsOpen = false;
  vxStatusItem::SetEnabled(true);
  EXPECT_EQ(enabledTrayRows(), (QList<int>{0, 1, 3, 5, 6, 8, 10, 12}));
  EXPECT_EQ(enabledDockIds(dock->ApplicationGetDockTileMenu()),
            (QList<int>{D::SetTime, D::PresetTime, D::CurrentLength, D::kFirstPreset, D::kFirstPreset + 1,
                        D::EditPresets, D::Stop, D::Pause}));
}

TEST_F(RefusalRule, TheTrayCatchesUpWithFlagsClearedAfterTheWindowSaidItClosed) {
  Globals.SheetWindowOpen = true;
  vxStatusItem::SetEnabled(false);
  vxStatusItem::SetEnabled(true); // the sheet's close handler, before its opener clears the flag
  EXPECT_FALSE(vxStatusItem::Item(7)->isEnabled());
  Globals.SheetWindowOpen = false;
  QCoreApplication::processEvents();
  EXPECT_TRUE(vxStatusItem::Item(7)->isEnabled());
}

} // namespace
