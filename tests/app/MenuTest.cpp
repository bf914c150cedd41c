/*
 * Pins down the menu singleton: what the bar holds, its shortcuts, the submenus that grow at run
 * time, the way a chosen item reaches its handler, and the captions in each language. The fixture
 * drops the main window and the menu around each test, so a test starts from a bar without the
 * Help menu and calls appendHelpMenu when it needs it. Behaviour is tested by binding handlers or
 * an enabling event, then triggering actions, pressing keys or changing the active window, and
 * looking at the recorded calls. The layout is compared as text, produced by two helpers that walk
 * the menus.
 */
#include "app/Menu.h"
#include "app/App.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "mainwindow/Tocsinet.h"
#include "support/Fakes.h"
#include "support/FakeTime.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One line per entry of the bar: the item's name (and index), its caption, its shortcuts, "check"
// when it can carry a check mark and "manual" when it is not enabled automatically. Submenus are
// indented under their holder.
void dump(QMenu *menu, int depth, QStringList &out) {
  // Two spaces for each level: items of a menu in the bar are dumped at depth 1, those of a
  // submenu at depth 2.
  const QString pad(depth * 2, QLatin1Char(' '));
  const QList<QAction *> actions = menu->actions();
  for (QAction *a : actions) {
    const MenuItemInfo info = Menu::info(a);
    QString line = pad + (a->objectName().isEmpty() ? QStringLiteral("(unnamed)") : a->objectName());
    // An index of -1 marks an item that stands alone; members of an array share one name and are
    // told apart here, as in Separateur[0].
    if (info.index >= 0)
      line += QStringLiteral("[%1]").arg(info.index);
    // A separator has no caption, shortcut or check mark worth comparing, so its line ends here,
    // for example "Separateur[3] -".
    if (a->isSeparator()) {
      out << line + QStringLiteral(" -");
      continue;
    }
    line += QStringLiteral(" \"%1\"").arg(a->text());
    // An item may have several shortcuts and they are written in their stored order:
    // Window_FullScreen gives "Ctrl+F F11". PortableText keeps the key names independent of the
    // system's language.
    for (const QKeySequence &k : a->shortcuts())
      line += QLatin1Char(' ') + k.toString(QKeySequence::PortableText);
    if (a->isCheckable())
      line += QStringLiteral(" check");
    if (!info.autoEnable)
      line += QStringLiteral(" manual");
    // The holder's line goes out before the recursion, so a submenu's lines follow directly under
    // it.
    out << line;
    if (a->menu())
      dump(a->menu(), depth + 1, out);
  }
}

// Flattens the bar to one list, each title at the margin followed by its entries. Only menus
// already in the bar appear, so the Help menu is missing until appendHelpMenu has run.
QStringList dumpBar() {
  QStringList out;
  for (QMenu *m : Menu::instance().menus()) {
    QString title = m->menuAction()->objectName() + QStringLiteral(" \"%1\"").arg(m->title());
    if (!Menu::info(m->menuAction()).autoEnable)
      title += QStringLiteral(" manual");
    out << title;
    dump(m, 1, out);
  }
  return out;
}

// Gives each test a menu of its own. Neither singleton is created in SetUp: the first call of
// instance() in a test builds it, which lets a test choose the language beforehand.
class MenuBar : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    Tocsinet::destroyInstance();
    Menu::destroyInstance();
  }
  void TearDown() override {
    // The window shows the menu's actions in its own bar, so it goes before the menu.
    Tocsinet::destroyInstance();
    Menu::destroyInstance();
    resetGlobals();
  }
  testing_support::FakeTime time;
};

} // namespace

// Compares the complete bar with the text below, so adding, moving or renaming an entry, or
// changing its shortcut or its automatic enabling, means changing the matching line here.
TEST_F(MenuBar, HoldsEveryMenuItemAndSeparatorInOrder) {
  Menu::instance().appendHelpMenu();
  const QStringList expected = {
      R"(File "&File")",
      R"(  File_CloseWindow "&Close Window" Ctrl+W manual)",
      R"(  (unnamed) -)",
      R"(  App_Quit "&Quit" Ctrl+Q)",
      R"(Edit "&Edit")",
      R"(  Edit_Cut "Cu&t" Ctrl+X)",
      R"(  Edit_Copy "&Copy" Ctrl+C)",
      R"(  Edit_Paste "&Paste" Ctrl+V)",
      R"(  Separateur[0] -)",
      R"(  Edit_SetTime "&Set Delay/Alarm Time…" Ctrl+Shift+P)",
      R"(  Edit_Presets "P&reset Time")",
      R"(    Edit_PresetsItem[0] "Untitled")",
      R"(  Edit_Sequences "Se&quences…")",
      R"(  Separateur[1] -)",
      R"(  Edit_Stopwatches "Stop&watches List")",
      R"(    Edit_StopwatchesItem[0] "Untitled" check)",
      R"(  Separateur[2] -)",
      R"(  Edit_Pause "P&ause" Ctrl+P check)",
      R"(  (unnamed) -)",
      R"(  App_Prefs "Pr&eferences…" Ctrl+,)",
      R"(Options "&Options" manual)",
      R"(  Options_TickTock "&Tick-Tock" Ctrl+T check)",
      R"(  Options_Beeps "&Countdown Beep" Ctrl+B check)",
      R"(  Options_GrowlNotifications "Desktop &notifications" Ctrl+G check)",
      R"(  Separateur[3] -)",
      R"(  Options_SoundAlarm "Alarm &Sound")",
      R"(    Options_SoundAlarmItem[0] "&None" check)",
      R"(    Options_SoundAlarmItem[1] -)",
      R"(  Options_VisualAlarm "&Visual Alarm")",
      R"(    Options_VisualAlarmItem[0] "&None" check)",
      R"(    Options_VisualAlarmItem[1] -)",
      R"(    Options_VisualAlarmItem[2] "&Flash ruler" check)",
      R"(    Options_VisualAlarmItem[3] "&White screen" check)",
      R"(    Options_VisualAlarmItem[4] "&Dark screen" check)",
      R"(  Separateur[4] -)",
      R"(  Options_Loop "&Loop Alarm Sound" Ctrl+L check)",
      R"(  Options_Repeat "&Repeat Alarm Sound" Ctrl+R check)",
      R"(  Separateur[5] -)",
      R"(  Options_AfterAlarm "&After Alarm …")",
      R"(    Options_AfterAlarmItem[0] "Do &nothing" check)",
      R"(    Options_AfterAlarmItem[1] -)",
      R"(    Options_AfterAlarmItem[2] "Show &preset time" check)",
      R"(    Options_AfterAlarmItem[3] "Show time since countdown &start" check)",
      R"(    Options_AfterAlarmItem[4] "Show time since &alarm" check)",
      R"(    Options_AfterAlarmItem[5] "&Restart preset countdown" check)",
      R"(    Options_AfterAlarmItem[6] "&Continue in stopwatch mode" check)",
      R"(  UntitledSeparator0 -)",
      R"(  Options_ShowRemainingTimeBar "Show the Remaining Time &Bar" Ctrl+Alt+B check)",
      R"(  UntitledSeparator -)",
      R"(  Options_DynamicDockIcon "&Dynamic Taskbar Icon" Ctrl+I check)",
      R"(Window "&Window")",
      R"(  Window_Tocsinet "&Tocsinet" Ctrl+0 check)",
      R"(  Separateur[9] -)",
      R"(  Window_FullScreen "&Full Screen" Ctrl+F F11 check)",
      R"(  Window_Float "&Keep Tocsinet on Top" Ctrl+Shift+F check)",
      R"(Help "&Help")",
      R"(  Help_TocsinetHelp "Tocsinet &Help…" F1)",
      R"(  Separateur[7] -)",
      R"(  App_CheckUpdate "&Check Update")",
      R"(  App_Feedback "Tocsinet &Feedback")",
      R"(  Separateur[8] -)",
      R"(  App_About "&About Tocsinet")",
  };
  const QStringList got = dumpBar();
  // The lines are joined into one string because googletest prints a line by line difference for
  // long strings, which points at the entry that changed.
  EXPECT_EQ(got.join('\n').toStdString(), expected.join('\n').toStdString());
  // The two fixed submenus keep their positions in the Options menu.
  const QList<QAction *> options = Menu::instance().menus().at(2)->actions();
  // Positions count the separators too: three commands, a separator and the sound submenu come
  // before position 5.
  EXPECT_EQ(options.at(5)->objectName(), "Options_VisualAlarm");
  EXPECT_EQ(options.at(10)->objectName(), "Options_AfterAlarm");
  // No check mark is set at construction.
  for (QAction *a : Menu::instance().allItems())
    EXPECT_FALSE(a->isChecked()) << a->objectName().toStdString();
}

TEST_F(MenuBar, IsBuiltOnceAndHoldsEachNameOnce) {
  Menu &menu = Menu::instance();
  EXPECT_EQ(&menu, &Menu::instance());
  // Counts each name together with its index, so Separateur/0 and Separateur/1 are different
  // entries while a second Edit_Copy/-1 would be caught. Unnamed separators are left out, since
  // they share the empty name.
  QMap<QString, int> seen;
  for (QAction *a : menu.allItems())
    if (!a->objectName().isEmpty())
      ++seen[a->objectName() + QLatin1Char('/') + QString::number(Menu::info(a).index)];
  for (auto it = seen.cbegin(); it != seen.cend(); ++it)
    EXPECT_EQ(it.value(), 1) << it.key().toStdString();
  // The Help menu is built but not in the bar until the application object appends it.
  EXPECT_FALSE(menu.hasHelpMenu());
  EXPECT_EQ(menu.menus().size(), 4);
  // An accessor reaches an item of the Help menu even while that menu is outside the bar.
  EXPECT_NE(Menu::App_About(), nullptr);
  menu.appendHelpMenu();
  // The second call has to change nothing: the bar holds five menus afterwards, not six.
  menu.appendHelpMenu();
  EXPECT_EQ(menu.menus().size(), 5);
  EXPECT_EQ(menu.menus().last()->objectName(), "Help");
}

TEST_F(MenuBar, EveryWindowBarShowsTheSameMenusIncludingALaterHelpMenu) {
  Tocsinet &w = Tocsinet::instance();
  // Created before the Help menu is appended, so the append has to reach bars that already exist.
  // It has no parent, which is why the test deletes it at the end.
  QMenuBar *other = Menu::instance().newMenuBar(nullptr);
  Menu::instance().appendHelpMenu();
  for (QMenuBar *bar : {w.menuBar(), other}) {
    QStringList titles;
    for (QAction *a : bar->actions())
      titles << a->objectName();
    EXPECT_EQ(titles.join(' ').toStdString(), "File Edit Options Window Help");
  }
  // A check mark set through one window's accessor shows in every bar.
  w.Options_Loop()->setChecked(true);
  // The bars share the same actions, so one check mark serves them all and there is nothing to
  // copy between windows.
  EXPECT_TRUE(Menu::Options_Loop()->isChecked());
  delete other;
}

// Stored texts use either plus signs or hyphens between the keys, and Mac names for them. Cmd and
// Command become Ctrl, Option becomes Alt and Control alone becomes Meta, but Shift-Ctrl with a
// digit becomes Ctrl+Alt with that digit. A small letter is accepted, and an empty text gives an
// empty key sequence.
TEST(MenuShortcuts, StoredTextsTranslateToLinuxKeys) {
  const std::pair<const char *, const char *> table[] = {
      {"Cmd+W", "Ctrl+W"},
      {"Cmd+Shift+P", "Ctrl+Shift+P"},
      {"Cmd+Option+B", "Ctrl+Alt+B"},
      {"Cmd+,", "Ctrl+,"},
      {"Cmd+0", "Ctrl+0"},
      {"Shift-Command-S", "Ctrl+Shift+S"},
      {"Shift-Command-P", "Ctrl+Shift+P"},
      {"Shift-Ctrl-1", "Ctrl+Alt+1"},
      {"Shift-Ctrl-9", "Ctrl+Alt+9"},
      {"Control-K", "Meta+K"},
      {"Cmd+t", "Ctrl+T"},
      {"", ""},
  };
  for (const auto &[stored, expected] : table)
    EXPECT_EQ(Menu::translateShortcut(QString::fromUtf8(stored)).toString(QKeySequence::PortableText).toStdString(),
              expected)
        << stored;
}

TEST_F(MenuBar, NoTwoItemsShareAShortcutEvenWithFilledSubmenus) {
  Menu &menu = Menu::instance();
  menu.appendHelpMenu();
  // The stopwatch lists as their filling operation leaves them: nine lists with Shift-Control
  // digits, a separator and Edit… with Shift-Command-S; the presets' Edit… asks for the same keys as
  // Set Time and is refused.
  menu.clearFrom("Edit_StopwatchesItem", 1);
  // Index 0 survived the clear, so eight appends make nine lists with the indexes 0 to 8.
  for (int i = 1; i < 9; ++i)
    menu.append("Edit_StopwatchesItem", QStringLiteral("List %1").arg(i));
  // The digit is one more than the index: item 8 asks for Shift-Ctrl-9 and gets Ctrl+Alt+9.
  for (int i = 0; i < 9; ++i)
    EXPECT_TRUE(menu.setShortcut(Menu::Edit_StopwatchesItem(i),
                                 Menu::translateShortcut(QStringLiteral("Shift-Ctrl-%1").arg(i + 1))));
  menu.append("Edit_StopwatchesItem", "-");
  QAction *editLists = menu.append("Edit_StopwatchesItem", "Edit…", MenuItemInfo::EditItem);
  EXPECT_TRUE(menu.setShortcut(editLists, Menu::translateShortcut("Shift-Command-S")));
  menu.clearFrom("Edit_PresetsItem", 1);
  menu.append("Edit_PresetsItem", "-");
  QAction *editPresets = menu.append("Edit_PresetsItem", "Edit…", MenuItemInfo::EditItem);
  // Edit_SetTime already holds Ctrl+Shift+P. Qt treats a shortcut held by two enabled actions as
  // ambiguous and triggers neither, so the later request is refused, the new item stays without
  // keys and the first owner keeps its own.
  EXPECT_FALSE(menu.setShortcut(editPresets, Menu::translateShortcut("Shift-Command-P")));
  EXPECT_TRUE(editPresets->shortcut().isEmpty());
  EXPECT_EQ(Menu::Edit_SetTime()->shortcut().toString(), "Ctrl+Shift+P");

  // Maps each key text to the item that holds it. The walk covers the items appended above as well
  // as the fixed ones, so a clash between a list and a command is found too.
  QMap<QString, QString> owner;
  for (QAction *a : menu.allItems())
    for (const QKeySequence &k : a->shortcuts()) {
      const QString key = k.toString(QKeySequence::PortableText);
      EXPECT_FALSE(owner.contains(key)) << key.toStdString() << " on " << owner.value(key).toStdString() << " and "
                                        << a->objectName().toStdString();
      owner[key] = a->objectName();
    }
  // The nine lists have the same object name, so the owner is reported without its index.
  EXPECT_EQ(owner.value("Ctrl+Alt+9"), "Edit_StopwatchesItem");
  EXPECT_EQ(owner.value("F1"), "Help_TocsinetHelp");
}

TEST_F(MenuBar, GrowingSubmenusClearFromAnIndexAndAppendAtTheirEnd) {
  Menu &menu = Menu::instance();
  std::vector<int> chosen;
  // Bound under the array's name before the items are appended; one handler serves the whole array
  // and receives the index.
  menu.bind("Options_SoundAlarmItem", [&chosen](int index) {
    chosen.push_back(index);
    return false;
  });
  // Before any filling: None and a separator; one Untitled item in the two others.
  EXPECT_EQ(menu.count("Options_SoundAlarmItem"), 2);
  EXPECT_EQ(menu.count("Edit_PresetsItem"), 1);
  EXPECT_EQ(Menu::Edit_PresetsItem(0)->text(), "Untitled");
  EXPECT_EQ(Menu::Edit_StopwatchesItem(0)->text(), "Untitled");

  // Filled with n sound files, twice (the second fill replaces the first).
  for (int n : {3, 2}) {
    // Keeps None and the separator at 0 and 1 and removes the rest. Without it the second round
    // would append behind the first one's items.
    menu.clearFrom("Options_SoundAlarmItem", 2);
    menu.append("Options_SoundAlarmItem", "Mechanical ringing");
    for (int i = 0; i < n; ++i)
      menu.append("Options_SoundAlarmItem", QStringLiteral("Sound %1").arg(i));
    menu.append("Options_SoundAlarmItem", "-");
    menu.append("Options_SoundAlarmItem", "Open in Finder", MenuItemInfo::FolderItem);
    // The five others are None, the first separator, Mechanical ringing, the second separator and
    // the folder item: 8 entries for n = 3, then 7 for n = 2.
    ASSERT_EQ(menu.count("Options_SoundAlarmItem"), n + 5);
  }
  QMenu *sounds = Menu::Options_SoundAlarm()->menu();
  const QList<QAction *> items = sounds->actions();
  for (int i = 0; i < items.size(); ++i) {
    // The stored index has to equal the position in the submenu, and looking up that index has to
    // give the same action back; handlers rely on the number they receive.
    EXPECT_EQ(Menu::info(items[i]).index, i);
    EXPECT_EQ(menu.item("Options_SoundAlarmItem", i), items[i]);
  }
  EXPECT_EQ(items[0]->text(), "&None");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "Mechanical ringing");
  EXPECT_EQ(items[4]->text(), "Sound 1");
  EXPECT_TRUE(items[5]->isSeparator());
  EXPECT_EQ(Menu::info(items[6]).role, MenuItemInfo::FolderItem);
  // Index 7 held the folder item after the first fill, so a null here shows that the second fill
  // left nothing behind.
  EXPECT_EQ(menu.item("Options_SoundAlarmItem", 7), nullptr);
  EXPECT_EQ(Menu::Edit_PresetsItem(1), nullptr);
  // A sound can carry the check mark; the folder item cannot.
  EXPECT_TRUE(items[3]->isCheckable());
  EXPECT_FALSE(items[6]->isCheckable());

  // This item was appended after the handler was bound and still reaches it, with index 6.
  items[6]->trigger();
  EXPECT_EQ(chosen, std::vector<int>{6});
  // Arrays of another submenu are untouched by a clear.
  EXPECT_EQ(menu.count("Options_VisualAlarmItem"), 5);
}

// QAction::trigger flips the mark of a checkable action by itself. The handlers bound here do not
// touch the mark, so an unchecked item afterwards shows that the menu has undone the flip and a
// handler must set the mark itself.
TEST_F(MenuBar, ChoosingAnItemLeavesItsCheckMarkToTheHandler) {
  Menu &menu = Menu::instance();
  std::vector<int> chosen;
  menu.bind("Options_VisualAlarmItem", [&chosen](int index) {
    chosen.push_back(index);
    return false;
  });
  menu.bind("Edit_Pause", [](int) { return false; });
  Menu::instance().item("Options_VisualAlarmItem", 3)->trigger();
  Menu::Edit_Pause()->trigger();
  EXPECT_EQ(chosen, std::vector<int>{3});
  EXPECT_FALSE(Menu::instance().item("Options_VisualAlarmItem", 3)->isChecked());
  EXPECT_FALSE(Menu::Edit_Pause()->isChecked());
}

// Binds the same item twice, once for the application and once for the main window. The active
// window at the moment of the choice decides which handler runs.
TEST_F(MenuBar, TheFrontWindowsOwnHandlerComesBeforeTheApplications) {
  Menu &menu = Menu::instance();
  QStringList calls;
  menu.bind("Edit_Copy", [&calls](int) {
    calls << "app";
    return false;
  });
  Tocsinet &w = Tocsinet::instance();
  menu.bind(&w, "Edit_Copy", [&calls](int) {
    calls << "window";
    return false;
  });
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  Menu::instance().choose(Menu::instance().item("Edit_Copy"));
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  Menu::instance().choose(Menu::instance().item("Edit_Copy"));
  // The first choice stopped at the window's handler, although that returned false; had it gone on
  // to the application's, the text would read "window app app".
  EXPECT_EQ(calls.join(' ').toStdString(), "window app");
}

TEST_F(MenuBar, MainWindowReachesItemsByName) {
  Tocsinet &w = Tocsinet::instance();
  // One accessor of the main window with the name and index its item must carry; -1 stands for an
  // item outside an array.
  struct Case {
    QAction *item;
    const char *name;
    int index;
  };
  const Case table[] = {
      {w.Window(), "Window", -1},
      {w.Window_Float(), "Window_Float", -1},
      {w.Window_FullScreen(), "Window_FullScreen", -1},
      {w.Separateur(9), "Separateur", 9},
      {w.Separateur(0), "Separateur", 0},
      {w.Window_Tocsinet(), "Window_Tocsinet", -1},
      {w.App_Quit(), "App_Quit", -1},
      {w.App_Prefs(), "App_Prefs", -1},
      {w.App_Feedback(), "App_Feedback", -1},
      {w.App_CheckUpdate(), "App_CheckUpdate", -1},
      {w.App_About(), "App_About", -1},
      {w.Options(), "Options", -1},
      {w.Options_DynamicDockIcon(), "Options_DynamicDockIcon", -1},
      {w.UntitledSeparator(), "UntitledSeparator", -1},
      {w.Options_ShowRemainingTimeBar(), "Options_ShowRemainingTimeBar", -1},
      {w.UntitledSeparator0(), "UntitledSeparator0", -1},
      {w.Options_AfterAlarm(), "Options_AfterAlarm", -1},
      {w.Options_AfterAlarmItem(6), "Options_AfterAlarmItem", 6},
      {w.Options_Repeat(), "Options_Repeat", -1},
      {w.Options_Loop(), "Options_Loop", -1},
      {w.Options_VisualAlarm(), "Options_VisualAlarm", -1},
      {w.Options_VisualAlarmItem(4), "Options_VisualAlarmItem", 4},
      {w.Options_SoundAlarm(), "Options_SoundAlarm", -1},
      {w.Options_SoundAlarmItem(0), "Options_SoundAlarmItem", 0},
      {w.Options_GrowlNotifications(), "Options_GrowlNotifications", -1},
      {w.Options_Beeps(), "Options_Beeps", -1},
      {w.Options_TickTock(), "Options_TickTock", -1},
      {w.Edit(), "Edit", -1},
      {w.Edit_Pause(), "Edit_Pause", -1},
      {w.Edit_Stopwatches(), "Edit_Stopwatches", -1},
      {w.Edit_StopwatchesItem(0), "Edit_StopwatchesItem", 0},
      {w.Edit_Sequences(), "Edit_Sequences", -1},
      {w.Edit_Presets(), "Edit_Presets", -1},
      {w.Edit_PresetsItem(0), "Edit_PresetsItem", 0},
      {w.Edit_SetTime(), "Edit_SetTime", -1},
      {w.Edit_Paste(), "Edit_Paste", -1},
      {w.Edit_Copy(), "Edit_Copy", -1},
      {w.Edit_Cut(), "Edit_Cut", -1},
      {w.File(), "File", -1},
      {w.File_CloseWindow(), "File_CloseWindow", -1},
  };
  for (const Case &c : table) {
    SCOPED_TRACE(c.name);
    // Ends the test on a missing item, since the next lines dereference it.
    ASSERT_NE(c.item, nullptr);
    EXPECT_EQ(c.item->objectName(), c.name);
    EXPECT_EQ(Menu::info(c.item).index, c.index);
  }
  EXPECT_EQ(w.UntitledMenu4(), nullptr);
  // The numbers have a gap: the bar has separators 0 to 5 and 7 to 9. An absent number or index
  // gives null, not a neighbouring item.
  EXPECT_EQ(w.Separateur(6), nullptr);
  EXPECT_EQ(w.Options_VisualAlarmItem(5), nullptr);
  // The submenu holders give the submenus that the window pops up over its counter and strip.
  ASSERT_NE(w.Edit_Presets()->menu(), nullptr);
  ASSERT_NE(w.Edit_Stopwatches()->menu(), nullptr);
  // An item appended at run time is reached with its index.
  QAction *added = Menu::instance().append("Edit_StopwatchesItem", "Clients");
  // The array held one Untitled item at 0, so the appended one gets index 1.
  EXPECT_EQ(w.Edit_StopwatchesItem(1), added);
}

TEST_F(MenuBar, TheFrontWindowDecidesBeforeAShortcutFires) {
  Menu &menu = Menu::instance();
  int setTime = 0;
  menu.bind("Edit_SetTime", [&setTime](int) {
    ++setTime;
    return false;
  });
  QMainWindow window;
  // The window needs a bar of its own, because Qt matches an action's shortcut only when the
  // action belongs to a widget of the active window.
  window.setMenuBar(menu.newMenuBar(&window));
  window.setCentralWidget(new QWidget);
  // Captured by reference, so the test can change the event's answer between two key presses.
  bool allowed = false;
  menu.setEnablingEvent(&window, [&allowed] { Menu::Edit_SetTime()->setEnabled(allowed); });
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  // The state the item had before counts for nothing: the event runs before the keys are matched.
  Menu::Edit_SetTime()->setEnabled(true);
  QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(setTime, 0);
  EXPECT_FALSE(Menu::Edit_SetTime()->isEnabled());
  allowed = true;
  // The item is still disabled from the first key press; the event enables it in time for this
  // one.
  QTest::keyClick(&window, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(setTime, 1);

  // Opening a menu runs the pass too; items built with automatic enabling come back first.
  allowed = false;
  menu.item("Edit_Cut")->setEnabled(false);
  // Emits the signal that Qt sends when the Edit menu opens. Edit_Cut was just disabled by hand
  // and comes back, while Edit_SetTime ends disabled: automatic enabling runs first and the
  // window's event has the last word. The other order would turn Edit_SetTime on again.
  emit Menu::instance().menus().at(1)->aboutToShow();
  EXPECT_TRUE(menu.item("Edit_Cut")->isEnabled());
  EXPECT_FALSE(Menu::Edit_SetTime()->isEnabled());
  // File > Close Window is not enabled automatically.
  Menu::File_CloseWindow()->setEnabled(false);
  menu.updateEnabling();
  // Automatic enabling passes over this item, so it keeps the state it was given until an enabling
  // event changes it.
  EXPECT_FALSE(Menu::File_CloseWindow()->isEnabled());
}

TEST_F(MenuBar, CaptionsComeInTheLanguageInForceWhenBuilt) {
  for (const char *code : {"Fr", "De"}) {
    ASSERT_TRUE(Localizations::loadLanguage(QLatin1String(code)));
    // The captions are taken when the menu is built, so the language has to be loaded first and
    // the old menu dropped after it.
    Menu::destroyInstance();
    Menu &menu = Menu::instance();
    menu.appendHelpMenu();
    SCOPED_TRACE(code);
    EXPECT_EQ(menu.menus().at(0)->title(), Localizations::withMnemonic(Localizations::MenuFile));
    // The line above would also hold if no translation were loaded, so the caption must differ
    // from the English one.
    EXPECT_NE(Menu::plainText(menu.menus().at(0)->menuAction()), "File");
    EXPECT_EQ(Menu::plainText(Menu::Options_Loop()), Localizations::MenuOptions_Loop());
    EXPECT_EQ(Menu::plainText(menu.menus().last()->menuAction()), Localizations::MenuHelp());
    EXPECT_EQ(Menu::plainText(menu.item("Options_AfterAlarmItem", 6)), Localizations::Txt_Stop_6());
    // The program's own name is not translated.
    EXPECT_EQ(Menu::Window_Tocsinet()->text(), "&Tocsinet");
  }
  // The language outlives the test and is put back for the ones that follow.
  Localizations::loadLanguage("En");
}

// Every title of the bar and every item of every menu carries a mnemonic that no other entry of the
// same menu uses, in each language: Alt+letter or F10 and a letter then reach every command. Only
// the entries that show the user's own names (the current length, the lists) go without.
TEST_F(MenuBar, EveryEntryHasAMnemonicOfItsOwnInEveryLanguage) {
  QTemporaryDir folders;
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  // Points the configuration folder at a temporary one, so the submenus do not depend on the
  // presets and settings of whoever runs the test.
  qputenv("XDG_CONFIG_HOME", folders.filePath("config").toUtf8());
  QDir().mkpath(folders.filePath("sounds"));
  QDir().mkpath(folders.filePath("lists"));
  for (const char *code : {"En", "Fr", "De"}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(Localizations::loadLanguage(QLatin1String(code)));
    // The window goes first, then the menu, so that both are rebuilt with the captions of this
    // round's language.
    Tocsinet::destroyInstance();
    Menu::destroyInstance();
    Menu &menu = Menu::instance();
    menu.appendHelpMenu();
    // The submenus as the main window fills them: presets, sounds and lists with their last items.
    Tocsinet &w = Tocsinet::instance();
    w.BuildPresetsMenu(true);
    w.LoadAlarmSounds(folders.filePath("sounds"));
    Globals.StopwatchesDataLocation = folders.filePath("lists");
    // The ampersand matters: Qt reads a single one as the mark of a mnemonic, so a list's name has
    // to reach the menu with it escaped.
    Globals.StopwatchesListName = "Work & play";
    w.LoadStopwatchesNames();
    // Makes sure that the submenu was really filled. An unfilled one would have few entries and
    // pass the checks below too easily.
    ASSERT_EQ(Menu::info(Menu::Edit_StopwatchesItem(menu.count("Edit_StopwatchesItem") - 1)).role,
              MenuItemInfo::EditItem);

    // Checks one menu by itself, because a mnemonic only has to be unique among the entries shown
    // together; the same letter may return in another menu.
    auto check = [](const QString &menuName, const QList<QAction *> &entries) {
      QMap<QKeySequence, QString> taken;
      for (QAction *a : entries) {
        if (a->isSeparator() || !a->isVisible())
          continue;
        const MenuItemInfo info = Menu::info(a);
        // Only the first entry of these two submenus counts as the user's own name. Their last
        // item has another role and needs a mnemonic like the others.
        const bool usersName = info.index == 0 && info.role == MenuItemInfo::Command &&
                               (a->objectName() == "Edit_PresetsItem" || a->objectName() == "Edit_StopwatchesItem");
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (usersName) {
          EXPECT_TRUE(key.isEmpty()) << a->text().toStdString() << ": a name of the user's has no mnemonic";
          continue;
        }
        EXPECT_FALSE(key.isEmpty()) << menuName.toStdString() << ": " << a->text().toStdString();
        // Leaves a missing mnemonic out of the map; otherwise a second entry without one would be
        // reported as a clash as well.
        if (key.isEmpty())
          continue;
        EXPECT_FALSE(taken.contains(key))
            << menuName.toStdString() << ": " << a->text().toStdString() << " and " << taken.value(key).toStdString();
        taken.insert(key, a->text());
      }
    };
    QList<QAction *> titles;
    for (QMenu *m : menu.menus())
      titles << m->menuAction();
    check("the bar", titles);
    for (QAction *a : menu.allItems())
      if (QMenu *m = a->menu())
        check(m->objectName(), m->actions());
  }
  Localizations::loadLanguage("En");
  Tocsinet::destroyInstance();
  // A variable that was not set gives a null array and one set to nothing gives an empty one.
  // Testing for null removes the first and restores the second.
  if (savedConfig.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", savedConfig);
}
