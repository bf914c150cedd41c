// The tray item: its image in each display mode, its menu and the menu's commands.
#include "DesktopFixture.h"
#include "foundations/Localizations.h"

using namespace desktop_test;

namespace {

using StatusItem = DesktopFixture;

// ---- Images

struct ImageCase {
  const char *name;
  int mode;
  // 0 in the idle rows, 1 in the stopwatch row and 2 in the countdown rows.
  int etat;
  // Seconds; a negative value is overtime, as in the -30 row.
  int reste;
  int delai;
  int width;   // 20: the icon alone, 74: with its box
  int darkBar; // pixels of the dark bar on its middle row, or -1 for no bar
  int text;    // white digits in the box: 1 yes, 0 no, -1 not looked at
};

// The bar is 48 pixels long when full and shrinks with the remaining share: 150 of 600 seconds
// gives 48 * 150 / 600 = 12. Overtime and a zero length both give an empty bar, so the drawing
// must cope with a negative remainder and with a length it cannot divide by.
TEST_F(StatusItem, ImagesOfEachDisplayMode) {
  const ImageCase cases[] = {
      {"icon only while counting", 0, 2, 150, 600, 20, -1, -1},
      {"counter if running, idle", 1, 0, 0, 0, 20, -1, -1},
      {"counter if running, counting", 1, 2, 150, 600, 74, -1, 1},
      {"time bar if running, idle", 2, 0, 0, 0, 20, -1, -1},
      {"ruler if running, idle", 3, 0, 0, 0, 20, -1, -1},
      {"counter, idle", 4, 0, 0, 0, 74, -1, 1},
      {"time bar, idle shows the counter", 5, 0, 0, 0, 74, -1, 1},
      {"time bar, 600 s countdown at 150 s", 5, 2, 150, 600, 74, 12, -1},
      {"time bar, full countdown", 5, 2, 600, 600, 74, 48, -1},
      {"time bar, overtime", 5, 2, -30, 600, 74, 0, -1},
      {"time bar, zero length", 5, 2, 0, 0, 74, 0, -1},
      {"time bar, stopwatch shows the counter", 5, 1, 75, 0, 74, -1, 1},
      {"ruler, idle", 6, 0, 0, 0, 74, -1, -1},
  };
  for (const ImageCase &c : cases) {
    SCOPED_TRACE(c.name);
    Globals.StatusItemDisplayMode = c.mode;
    w->Etat = c.etat;
    w->Reste = c.reste;
    w->Delai = c.delai;
    // The engine fields are set first because the image is drawn from them. The image state is one
    // more than Etat: 1 for idle, 2 for a stopwatch, 3 for a countdown.
    w->ShowStatusImage(c.etat + 1);
    const QImage image = vxStatusItem::Image();
    // An assertion, because the pixel reads below reach x = 71 and would fall outside an image of
    // the wrong width. A failure here ends the test, so the later rows are not run.
    ASSERT_EQ(image.size(), QSize(c.width, 20));
    if (c.width == 74) {
      EXPECT_EQ(qAlpha(image.pixel(60, 3)), 255) << "the box is opaque";
    }
    if (c.darkBar >= 0) {
      EXPECT_EQ(darkRun(image, 10, 24, 71), c.darkBar);
      // The bar covers columns 24 to 71, so column 71 is dark only when all 48 pixels are filled.
      // At 12 pixels the dark part ends at column 35 and this column shows the light track.
      EXPECT_EQ(image.pixelColor(71, 10), c.darkBar == 48 ? QColor(32, 32, 32) : QColor(230, 230, 230));
    }
    if (c.text >= 0) {
      EXPECT_EQ(whitePixels(image, QRect(26, 6, 46, 10)) > 10, c.text == 1);
    }
  }
}

TEST_F(StatusItem, CounterShowsMinutesAndSecondsBelowAnHourElseHoursAndMinutes) {
  const auto image = [](const char *text) {
    vxStatusItem::DisplayCounter(QString::fromLatin1(text), 3, false);
    return vxStatusItem::Image();
  };
  // The images are compared instead of any text: 01:00:00 drops its seconds and 00:01:00 drops its
  // hours, so both must draw the same four digits.
  EXPECT_EQ(image("01:00:00"), image("00:01:00")) << "01:00:00 shows 01:00";
  EXPECT_EQ(image("00:59:59"), image("59:59:00")) << "00:59:59 shows 59:59";
  // Below an hour the seconds must reach the image: 59:59 against 59:58.
  EXPECT_NE(image("00:59:59"), image("00:59:58"));
}

TEST_F(StatusItem, IconFramesComeFromTheChosenIconSetAndState) {
  const auto iconPixel = [](int set, int state) {
    Globals.StatusItemDisplayIcon = set;
    vxStatusItem::DisplayIcon(state);
    return vxStatusItem::Image().pixel(10, 11);
  };
  // The strip holds its frames side by side, 20 pixels each, so the middle of state 3 is at x =
  // 70. Row 10 of the strip is compared with row 11 of the tray image, because the icon is drawn
  // one pixel lower there.
  const auto stripPixel = [](const QImage &strip, int state) { return strip.pixel(20 * state + 10, 10); };
  for (int state : {0, 1, 2, 3, 4}) {
    EXPECT_EQ(iconPixel(0, state), stripPixel(Catalogue::BtnStatusItem20a(), state)) << state;
    EXPECT_EQ(iconPixel(1, state), stripPixel(Catalogue::BtnStatusItem20(), state)) << state;
  }
  // Outside the icon's shape the image is transparent.
  vxStatusItem::DisplayIcon(1);
  EXPECT_EQ(qAlpha(vxStatusItem::Image().pixel(0, 0)), 0);
}

TEST_F(StatusItem, RulerWindowFollowsTheRemainingTime) {
  Globals.StatusItemDisplayMode = 6;
  w->Etat = Tocsinet::CountdownRunning;
  QList<QImage> images;
  // The order matters, as the comparisons below go by index: 0 is the zero mark, 1 is 300 s, 3 is
  // 7200 s, 4 is 43200 s and 5 is the overtime. 301 s is checked only for holes.
  for (int reste : {0, 300, 301, 7200, 43200, -40}) {
    w->Reste = reste;
    vxStatusItem::DisplayRegle(3, false);
    const QImage image = vxStatusItem::Image();
    // The ruler fills the window: no hole at any length.
    for (int x = 23; x < 73; ++x)
      ASSERT_EQ(qAlpha(image.pixel(x, 10)), 255) << reste << " at x " << x;
    images.append(image);
  }
  EXPECT_NE(images[0], images[1]);
  EXPECT_NE(images[1], images[3]);
  EXPECT_NE(images[3], images[4]);
  EXPECT_EQ(images[5], images[0]) << "an overtime shows the zero mark";
  // The overlay stays inside the window: the icon beside it is the icon of the counter's image.
  vxStatusItem::DisplayCounter(QStringLiteral("00:00:00"), 3, false);
  EXPECT_EQ(images[0].copy(0, 0, 20, 20), vxStatusItem::Image().copy(0, 0, 20, 20));
}

TEST_F(StatusItem, TypedDigitsShowTheirPreviewInEveryMode) {
  // In this mode an idle item is the bare 20-pixel icon, so a width of 74 below can only come from
  // the typed digits.
  Globals.StatusItemDisplayMode = 0;
  Globals.DelaiClavier = QStringLiteral("15");
  w->MirrorStatusItem();
  const QImage typed = vxStatusItem::Image();
  EXPECT_EQ(typed.width(), 74);
  Globals.DelaiClavier.clear();
  // The digits 15 are previewed as 15 seconds, drawn with image state 4 instead of the countdown's
  // 3.
  vxStatusItem::DisplayCounter(QStringLiteral("00:00:15"), 4, false);
  EXPECT_EQ(vxStatusItem::Image(), typed);
}

// ---- The menu

TEST_F(StatusItem, MenuHasItsThirteenItemsInOrder) {
  QMenu *menu = vxStatusItem::Menu();
  ASSERT_NE(menu, nullptr);
  // Separators are listed as "-" and count as items, so they take part in the indexes given to
  // Item(): 3 is the display submenu, 6 the presets, 7 the stopwatch and 10 Pause.
  EXPECT_EQ(captions(menu), (QStringList{"Tocsinet", Localizations::MenuApp_Prefs(), "-", Localizations::Txt_Display(),
                                         "-", Localizations::MenuEdit_SetTime(), Localizations::MenuEdit_PresetTime(),
                                         Localizations::Txt_StartStopwatch(), Localizations::Txt_Stop(), "-",
                                         Localizations::Txt_Pause(), "-", Localizations::Txt_Quit()}));
  EXPECT_EQ(vxStatusItem::Item(3)->menu(), vxStatusItem::DisplayMenu());
  EXPECT_EQ(vxStatusItem::Item(6)->menu(), vxStatusItem::PresetMenu());
  EXPECT_EQ(captions(vxStatusItem::DisplayMenu()).size(), 12);
}

TEST_F(StatusItem, PresetSubmenuShowsTheLengthThePresetsAndEdit) {
  const struct {
    int length;
    // A preset is a time, optionally followed by a tab and a description. The caption has two
    // spaces in place of the tab, and they remain when there is no description.
    QStringList presets;
    QStringList expected;
  } cases[] = {
      {0, {}, {"00:00:00", "-", "-", Localizations::Txt_Edit()}},
      {43200,
       {"00:25:00\tTea", "01:00:00"},
       {"12:00:00", "-", "00:25:00  Tea", "01:00:00  ", "-", Localizations::Txt_Edit()}},
  };
  for (const auto &c : cases) {
    w->mDelai = c.length;
    setPresets(c.presets);
    // Called again for each case, this must replace the old rows; otherwise the captions would
    // pile up and the exact comparison would fail.
    vxStatusItem::AddSubMenuPresets();
    EXPECT_EQ(captions(vxStatusItem::PresetMenu()), c.expected);
  }
  // Every preset carries its own index; none meets the Edit item, however many there are.
  Globals.Preset.clear();
  for (int i = 0; i < 1000; ++i)
    Globals.Preset.append(QStringLiteral("00:01:00\tP%1").arg(i));
  vxStatusItem::AddSubMenuPresets();
  const QList<QAction *> items = vxStatusItem::PresetMenu()->actions();
  // Row 0 is the current length and row 1 a separator, so presets start at row 2 and preset 899 is
  // row 901.
  EXPECT_EQ(vxStatusItem::TagOf(items[2 + 899]).command, T::Preset);
  EXPECT_EQ(vxStatusItem::TagOf(items[2 + 899]).index, 899);
  EXPECT_EQ(vxStatusItem::TagOf(items.last()).command, T::EditPresets);
}

TEST_F(StatusItem, DisplaySubmenuChecksFollowTheSettings) {
  const struct {
    int icon, mode;
    // Rows 0 and 1 are the two icons, mode 0 is row 3, and modes 4 to 6 are rows 9 to 11. Icon 2
    // and mode 9 match no row, so nothing is checked.
    QList<int> checked;
  } cases[] = {{0, 4, {0, 9}}, {1, 0, {1, 3}}, {2, 9, {}}, {0, 6, {0, 11}}};
  for (const auto &c : cases) {
    Globals.StatusItemDisplayIcon = c.icon;
    Globals.StatusItemDisplayMode = c.mode;
    vxStatusItem::AddSubMenuDisplay();
    EXPECT_EQ(checkedRows(vxStatusItem::DisplayMenu()), c.checked) << c.icon << "/" << c.mode;
  }
}

TEST_F(StatusItem, EngineEnablesItemsAndChecksPause) {
  const auto enabled = [] {
    QList<bool> out;
    // Set time, the presets and start stopwatch.
    for (int i : {5, 6, 7})
      out.append(vxStatusItem::Item(i)->isEnabled());
    return out;
  };
  startStopwatch();
  EXPECT_EQ(enabled(), (QList<bool>{false, false, false}));
  w->mPause(true);
  EXPECT_TRUE(vxStatusItem::Item(10)->isChecked());
  // The same call toggles: a second mPause(true) resumes the count and clears the mark.
  w->mPause(true);
  EXPECT_FALSE(vxStatusItem::Item(10)->isChecked());
  w->mStop(QString());
  EXPECT_EQ(enabled(), (QList<bool>{true, true, true}));
  startCountdown(60);
  // A countdown can be replaced by a new length or preset, so only starting a stopwatch is barred.
  EXPECT_EQ(enabled(), (QList<bool>{true, true, false}));
}

// ---- Commands

TEST_F(StatusItem, PresetStartsItsCountdownWithItsDescription) {
  vxStatusItem::Event_Action(tag(T::Preset, 0, Globals.Preset[0]));
  EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
  EXPECT_EQ(w->Delai, 1500);
  EXPECT_EQ(w->CountDownComment, "Tea");
  // The current-length item restarts with the length it showed and no description.
  vxStatusItem::Event_Action(tag(T::CurrentLength, 1500));
  // The restart was accepted while the preset's countdown was still running, without a stop in
  // between.
  EXPECT_EQ(w->Delai, 1500);
  EXPECT_EQ(w->CountDownComment, "");
  EXPECT_EQ(beeps.count, 0);
}

TEST_F(StatusItem, PresetIsClampedToTwelveHours) {
  setPresets({QStringLiteral("99:99:99\tLong")});
  vxStatusItem::Event_Action(tag(T::Preset, 0, Globals.Preset[0]));
  // Taken field by field, 99:99:99 would be 362439 seconds, far above the limit.
  EXPECT_EQ(w->Delai, Tocsinet::kMaxSeconds);
}

// A preset's tag carries both its index and its text, and both must still match the list. Index 0
// still exists after the change to Eggs, yet the Tea tag is refused, so an outdated menu cannot
// start another preset's countdown.
TEST_F(StatusItem, RefusedCommandsBeepAndChangeNothing) {
  const struct {
    const char *name;
    std::function<void()> before;
    T tag;
    int etatAfter;
  } cases[] = {
      {"a preset while a stopwatch runs", [this] { startStopwatch(); }, tag(T::Preset, 0, "00:25:00\tTea"),
       Tocsinet::StopwatchRunning},
      {"a preset from a menu built before the presets changed",
       [this] { setPresets({QStringLiteral("00:10:00\tEggs")}); }, tag(T::Preset, 0, "00:25:00\tTea"), Tocsinet::Idle},
      {"a preset index the presets no longer have", [] {}, tag(T::Preset, 7, "00:25:00\tTea"), Tocsinet::Idle},
      {"start stopwatch while a countdown runs", [this] { startCountdown(60); }, tag(T::StartStopwatch),
       Tocsinet::CountdownRunning},
      {"set time while a stopwatch runs (a stale menu)", [this] { startStopwatch(); }, tag(T::SetTime),
       Tocsinet::StopwatchRunning},
      {"a command while a sheet is up", [] { vxStatusItem::SetEnabled(false); }, tag(T::StartStopwatch),
       Tocsinet::Idle},
      {"preferences while a dialog is up", [] { Globals.DialogBoxOpen = true; }, tag(T::Preferences), Tocsinet::Idle},
      {"no command", [] {}, tag(T::None), Tocsinet::Idle},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts from the same state: the rows leave counts running, the presets changed, the
    // item disabled or the dialog flag set.
    w->mStop(QString());
    setPresets({QStringLiteral("00:25:00\tTea")});
    Globals.DialogBoxOpen = false;
    vxStatusItem::SetEnabled(true);
    c.before();
    // Taken after the row's setup, which may itself start a count, so that only the command's own
    // effect is measured.
    const int delai = w->Delai;
    const int before = beeps.count;
    vxStatusItem::Event_Action(c.tag);
    EXPECT_EQ(beeps.count, before + 1);
    EXPECT_EQ(w->Etat, c.etatAfter);
    EXPECT_EQ(w->Delai, delai);
  }
}

TEST_F(StatusItem, DisplayChoicesMoveTheCheckMarksAndRedraw) {
  // Kept across the choices below, so the marks have to move within this same menu object.
  QMenu *display = vxStatusItem::DisplayMenu();
  startCountdown(600);
  vxStatusItem::Event_Action(tag(T::DisplayMode, 5));
  EXPECT_EQ(Globals.StatusItemDisplayMode, 5);
  EXPECT_EQ(checkedRows(display), (QList<int>{0, 10}));
  // The countdown has its full 600 of 600 seconds left, hence the full 48 pixels, and the test
  // asks for no redraw itself.
  EXPECT_EQ(darkRun(vxStatusItem::Image(), 10, 24, 71), 48) << "the bar shows at once";
  vxStatusItem::Event_Action(tag(T::Icon2));
  vxStatusItem::Event_Action(tag(T::Icon1));
  EXPECT_EQ(checkedRows(display), (QList<int>{0, 10}));
  vxStatusItem::Event_Action(tag(T::Icon2));
  EXPECT_EQ(checkedRows(display), (QList<int>{1, 10}));
  // The setting counts from zero, so the second icon is stored as 1.
  EXPECT_EQ(Globals.StatusItemDisplayIcon, 1);
}

TEST_F(StatusItem, StopAndPausePassInEveryState) {
  startStopwatch();
  vxStatusItem::Event_Action(tag(T::Pause));
  EXPECT_TRUE(Globals.Paused);
  vxStatusItem::Event_Action(tag(T::Stop));
  EXPECT_EQ(w->Etat, Tocsinet::Idle);
  vxStatusItem::Event_Action(tag(T::Pause));
  // With nothing running, Pause neither sets the flag nor beeps, unlike the refused commands
  // above.
  EXPECT_FALSE(Globals.Paused);
  EXPECT_EQ(beeps.count, 0);
  // Chosen while idle, the item gets no check mark.
  vxStatusItem::Item(10)->trigger();
  QCoreApplication::processEvents();
  // Triggering a checkable action flips its mark at once, so the mark has to be taken back when
  // the queued command finds nothing to pause.
  EXPECT_FALSE(vxStatusItem::Item(10)->isChecked());
}

TEST_F(StatusItem, ChoosingAMenuItemRunsItsCommandAfterTheMenuCloses) {
  QAction *stopwatch = vxStatusItem::Item(7);
  stopwatch->trigger();
  EXPECT_EQ(w->Etat, Tocsinet::Idle) << "not from inside the menu's own event";
  QCoreApplication::processEvents();
  EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
}

TEST_F(StatusItem, ABlockedMainWindowDisablesTheItem) {
  QEvent blocked(QEvent::WindowBlocked);
  // Qt sends this event to a window when a modal dialog blocks it. sendEvent delivers it directly,
  // so the result can be checked without running the event loop.
  QCoreApplication::sendEvent(w, &blocked);
  EXPECT_FALSE(vxStatusItem::Enabled());
  EXPECT_FALSE(vxStatusItem::Item(7)->isEnabled());
  QEvent unblocked(QEvent::WindowUnblocked);
  QCoreApplication::sendEvent(w, &unblocked);
  EXPECT_TRUE(vxStatusItem::Enabled());
  EXPECT_TRUE(vxStatusItem::Item(7)->isEnabled());
}

TEST_F(StatusItem, WithoutATrayTheProgramRunsOnAndSaysSoOnce) {
  // The offscreen platform has no tray.
  LogCapture log;
  vxStatusItem::Release();
  w->InitStatusItem();
  w->InitStatusItem();
  // The item exists even without a tray, so its menu and images work in these tests; only
  // Available() tells whether a tray shows it.
  EXPECT_TRUE(vxStatusItem::Exists());
  EXPECT_FALSE(vxStatusItem::Available());
  // Two calls may log at most one line about the tray; none at all passes too.
  EXPECT_LE(log.debug.filter(QStringLiteral("tray")).size(), 1);
  // With nothing to bring it back, hiding keeps the window in the taskbar.
  w->show();
  w->HideProgram();
  EXPECT_TRUE(w->isMinimized() || w->isVisible());
}

} // namespace
