/*
 * Builds the program's one set of menus, shares it among the menu bars, and routes a chosen item
 * to its handler. Items are found by name and index through tables that remember() fills and the
 * removals keep in step. Submenus that grow are filled in short timer steps, or at once when
 * somebody opens them or asks for an item not made yet. A trigger goes through onTriggered() to
 * choose(), which tries the front window's handler first and the application's next. Before a menu
 * opens or a shortcut is matched, updateEnabling() lets the front window decide which items are
 * off.
 */
#include "app/Menu.h"

#include "foundations/Localizations.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QSet>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QWindow>

namespace {

// Set after the constructor has returned, so code run by the constructor must not call instance():
// it would find null here and build a second menu.
Menu *theMenu = nullptr;

// A caption in menu notation as a menu shows it: the line break that ends some stored texts is
// dropped. The catalogue's captions carry their mnemonic ("&File").
QString menuText(QString text) {
  // A break inside the text becomes a blank and one at the end is trimmed off: "One\nTwo\n"
  // becomes "One Two".
  text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return text.trimmed();
}

// A text of the user's (a preset, a list or sound name) in menu notation: an "&" stays an
// ampersand, never an accidental mnemonic.
QString escaped(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

// A catalogue caption with its mnemonic.
QString C(QString (*getter)()) { return Localizations::withMnemonic(getter); }

// Depth first: a menu's own title comes before its items, and a submenu's title is added by the
// recursive call, so it is listed once. Separators are listed too.
void walk(QMenu *menu, QList<QAction *> &out) {
  out.append(menu->menuAction());
  const QList<QAction *> actions = menu->actions();
  for (QAction *a : actions) {
    if (a->menu())
      walk(a->menu(), out);
    else
      out.append(a);
  }
}

// Item arrays whose items carry a check mark (the choice among them).
bool arrayHoldsChoices(const QString &arrayName) {
  // The items of such an array share one object name and differ in their index, so comparing the
  // name is enough.
  return arrayName == QLatin1String("Options_SoundAlarmItem") ||
         arrayName == QLatin1String("Options_VisualAlarmItem") ||
         arrayName == QLatin1String("Options_AfterAlarmItem") || arrayName == QLatin1String("Edit_StopwatchesItem");
}

// Items whose check mark the program sets (the check marks of the Options and Window menus and Pause).
bool holdsCheckMark(const QString &name) {
  // A new item with a check mark has to be listed here, or addItem() makes it uncheckable and
  // setChecked() on it has no effect.
  static const QStringList names = {QStringLiteral("Options_TickTock"),
                                    QStringLiteral("Options_Beeps"),
                                    QStringLiteral("Options_GrowlNotifications"),
                                    QStringLiteral("Options_Loop"),
                                    QStringLiteral("Options_Repeat"),
                                    QStringLiteral("Options_ShowRemainingTimeBar"),
                                    QStringLiteral("Options_DynamicDockIcon"),
                                    QStringLiteral("Window_Tocsinet"),
                                    QStringLiteral("Window_FullScreen"),
                                    QStringLiteral("Window_Float"),
                                    QStringLiteral("Edit_Pause")};
  return names.contains(name);
}

} // namespace

// Draws the check marks of a submenu of choices (one alarm sound, one visual alarm, one after-alarm
// mode, one stopwatch list) as radio marks, the desktop's sign for "one of these".
class ChoiceMenuStyle : public QProxyStyle {
public:
  void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                   const QWidget *widget) const override {
    // Other elements, and menu items that are not checkable, fall through to the plain drawing
    // below.
    if (element == CE_MenuItem)
      if (const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option))
        if (item->checkType == QStyleOptionMenuItem::NonExclusive) {
          // The option is const and belongs to the caller, so the mark is changed in a copy.
          QStyleOptionMenuItem radio(*item);
          radio.checkType = QStyleOptionMenuItem::Exclusive;
          QProxyStyle::drawControl(element, &radio, painter, widget);
          return;
        }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

// ---- The instance

Menu &Menu::instance() {
  if (!theMenu)
    theMenu = new Menu;
  return *theMenu;
}

Menu *Menu::existing() { return theMenu; }

void Menu::destroyInstance() {
  delete theMenu;
  theMenu = nullptr;
}

Menu::Menu() {
  // MenuItemInfo travels in each action's data as a QVariant; info() reads it back from there.
  qRegisterMetaType<MenuItemInfo>();
  // The steps of the fills and the layouts ahead, one per turn of the event loop.
  fillStep_ = new QTimer(this);
  // Fires once per start(); nextFillStep() starts it again while work is left, so an idle program
  // has no timer running.
  fillStep_->setSingleShot(true);
  fillStep_->setInterval(0);
  connect(fillStep_, &QTimer::timeout, this, &Menu::nextFillStep);
  // The order matters twice: it is the order of the menus in the bar, and Untitled4() takes File
  // and Edit from places 0 and 1 of menus_.
  Untitled0();
  Untitled1();
  Untitled2();
  Untitled4();
  // The enabling pass runs before every shortcut is matched: the shortcut-override event reaches
  // the application's filters before the shortcut map looks for a match.
  qApp->installEventFilter(this);
  // Another window in front may have another enabling event, so the states are worked out again.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { updateEnabling(); });
}

Menu::~Menu() {
  // The bars belong to their windows and may be gone already, which the guarded pointers show.
  // Those left let go of the menus before the menus are deleted.
  for (const QPointer<QMenuBar> &bar : std::as_const(bars_))
    if (bar)
      bar->clear();
  // Until appendHelpMenu() hands it to menus_, the Help menu has no other owner; afterwards
  // deleting it here would delete it twice.
  if (!helpShown_)
    delete help_;
  if (theMenu == this)
    theMenu = nullptr;
}

// The pointers are borrowed: menus_ keeps the ownership.
QList<QMenu *> Menu::menus() const {
  QList<QMenu *> list;
  for (const auto &m : menus_)
    list.append(m.get());
  return list;
}

// Each bar shows the same QMenu objects, so a check mark or a new item appears in all bars at
// once. The window, when given, owns its bar; without one the caller gets a bar with no parent and
// no F10 key.
QMenuBar *Menu::newMenuBar(QWidget *window) {
  auto *bar = new QMenuBar(window);
  bar->setObjectName(QStringLiteral("Menu"));
  for (const auto &m : menus_)
    bar->addMenu(m.get());
  bars_.append(bar);
  if (!window)
    return bar;
  // F10 opens the first menu, as on the rest of the desktop; the arrows then walk the bar.
  auto *open = new QAction(bar);
  open->setObjectName(QStringLiteral("OpenMenuBar"));
  open->setShortcut(QKeySequence(Qt::Key_F10));
  open->setShortcutContext(Qt::WindowShortcut);
  // The action is added to the window itself, so that its key works wherever the focus is in that
  // window.
  window->addAction(open);
  connect(open, &QAction::triggered, bar, [bar] {
    // The titles are read when F10 is pressed, so a Help menu added later counts as well.
    const QList<QAction *> titles = bar->actions();
    for (QAction *title : titles)
      if (title->isVisible() && title->isEnabled() && !title->isSeparator()) {
        bar->setActiveAction(title);
        return;
      }
  });
  return bar;
}

// ---- Building

QMenu *Menu::addMenu(const QString &name, const QString &caption, bool autoEnable) {
  auto menu = std::make_unique<QMenu>();
  menu->setObjectName(name);
  menu->setTitle(menuText(caption));
  menu->menuAction()->setObjectName(name);
  // Index -1 marks what is not part of an array. The autoEnable flag tells updateEnabling()
  // whether it may switch this title on.
  menu->menuAction()->setData(QVariant::fromValue(MenuItemInfo{MenuItemInfo::Title, -1, autoEnable}));
  watch(menu.get());
  // A title is remembered without a containing menu, so its name never becomes an array name.
  remember(menu->menuAction(), nullptr);
  QMenu *raw = menu.get();
  menus_.push_back(std::move(menu));
  return raw;
}

QMenu *Menu::addSubmenu(QMenu *menu, const QString &name, const QString &caption) {
  QMenu *sub = menu->addMenu(menuText(caption));
  sub->setObjectName(name);
  sub->menuAction()->setObjectName(name);
  sub->menuAction()->setData(QVariant::fromValue(MenuItemInfo{MenuItemInfo::Submenu, -1, true}));
  watch(sub);
  remember(sub->menuAction(), nullptr);
  // The item names in arrayHoldsChoices() belong to these four submenus; a new submenu of choices
  // needs an entry in both places.
  if (name == QLatin1String("Options_SoundAlarm") || name == QLatin1String("Options_VisualAlarm") ||
      name == QLatin1String("Options_AfterAlarm") || name == QLatin1String("Edit_Stopwatches")) {
    if (!choiceStyle_)
      choiceStyle_ = std::make_unique<ChoiceMenuStyle>();
    // setStyle() takes no ownership: the one style object is shared by the four submenus and has
    // to outlive them.
    sub->setStyle(choiceStyle_.get());
  }
  return sub;
}

QAction *Menu::addItem(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut,
                       MenuItemInfo::Role role, int index, bool autoEnable) {
  // The caption "-" stands for a separator, here and in setItem().
  if (caption == QLatin1String("-"))
    return addSeparator(menu, name, index);
  auto *a = new QAction(menuText(caption), menu);
  a->setObjectName(name);
  a->setData(QVariant::fromValue(MenuItemInfo{role, index, autoEnable}));
  // An explicit NoRole keeps Qt from guessing a role from the caption's words on platforms that
  // move such items to an application menu.
  a->setMenuRole(role == MenuItemInfo::QuitItem          ? QAction::QuitRole
                 : role == MenuItemInfo::PreferencesItem ? QAction::PreferencesRole
                                                         : QAction::NoRole);
  // In an array of choices the plain commands take a check mark; an item with another role there,
  // such as one that opens an editor, does not.
  a->setCheckable(holdsCheckMark(name) || (index >= 0 && role == MenuItemInfo::Command && arrayHoldsChoices(name)));
  if (!shortcut.isEmpty())
    setShortcut(a, translateShortcut(shortcut));
  // The unique connection needs a member function as its slot, since Qt cannot compare lambdas;
  // setItem() relies on the same slot to avoid a second connection.
  connect(a, &QAction::triggered, this, &Menu::onItemTriggered, Qt::UniqueConnection);
  menu->addAction(a);
  // Comes after the name and the data are set, because remember() reads both to make its keys.
  remember(a, menu);
  return a;
}

QAction *Menu::addSeparator(QMenu *menu, const QString &name, int index) {
  QAction *a = menu->addSeparator();
  a->setObjectName(name);
  a->setData(QVariant::fromValue(MenuItemInfo{MenuItemInfo::Separator, index, true}));
  remember(a, menu);
  return a;
}

// Enters an action in the look-up tables. The first action of a name and index keeps the key: two
// separators added without a name share one, and the second stays reachable through the list in
// byName_.
void Menu::remember(QAction *action, QMenu *in) {
  const QString name = action->objectName();
  byName_[name].append(action);
  const QPair<QString, int> key(name, info(action).index);
  if (!byNameAndIndex_.contains(key))
    byNameAndIndex_.insert(key, action);
  // The array name leads to the menu that holds its first item. A submenu that is to grow
  // therefore needs one item at construction, or append() and advanceFill() find no menu for it;
  // the entry stays when the items are cleared.
  if (in && !arrays_.contains(name))
    arrays_.insert(name, in);
}

void Menu::watch(QMenu *menu) {
  // A menu about to open has its items made, and shows the enabled states of the front window.
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    // nextFillStep() asks this set, since a menu that has been open needs no size given in
    // advance.
    shown_.insert(menu);
    // keys() is a copy, which the loop needs: fillPending() removes entries from pending_.
    for (const QString &name : pending_.keys())
      if (submenuOf(name) == menu)
        fillPending(name);
    // Comes after the fill, so that items just made get their enabled state too.
    updateEnabling();
  });
}

void Menu::Untitled0() {
  QMenu *file = addMenu(QStringLiteral("File"), C(Localizations::MenuFile));
  // Without autoEnable the item keeps the state it was last given; updateEnabling() does not
  // switch it back on.
  addItem(file, QStringLiteral("File_CloseWindow"), C(Localizations::MenuFile_CloseWindow), QStringLiteral("Cmd+W"),
          MenuItemInfo::Command, -1, false);
}

void Menu::Untitled1() {
  QMenu *edit = addMenu(QStringLiteral("Edit"), C(Localizations::MenuEdit));
  addItem(edit, QStringLiteral("Edit_Cut"), C(Localizations::MenuEdit_Cut), QStringLiteral("Cmd+X"));
  addItem(edit, QStringLiteral("Edit_Copy"), C(Localizations::MenuEdit_Copy), QStringLiteral("Cmd+C"));
  addItem(edit, QStringLiteral("Edit_Paste"), C(Localizations::MenuEdit_Paste), QStringLiteral("Cmd+V"));
  // The separators share a name and are told apart by their number, which runs on through the
  // menus.
  addSeparator(edit, QStringLiteral("Separateur"), 0);
  addItem(edit, QStringLiteral("Edit_SetTime"), C(Localizations::MenuEdit_SetTime), QStringLiteral("Cmd+Shift+P"));
  QMenu *presets = addSubmenu(edit, QStringLiteral("Edit_Presets"), C(Localizations::MenuEdit_PresetTime));
  // This first item ties the name "Edit_PresetsItem" to the submenu. A fill that starts at index 0
  // writes its first entry into it.
  addItem(presets, QStringLiteral("Edit_PresetsItem"), Localizations::Txt_Untitled(), {}, MenuItemInfo::Command, 0);
  addItem(edit, QStringLiteral("Edit_Sequences"), C(Localizations::MenuEdit_Sequences));
  addSeparator(edit, QStringLiteral("Separateur"), 1);
  QMenu *lists = addSubmenu(edit, QStringLiteral("Edit_Stopwatches"), C(Localizations::MenuEdit_StopwatchesItem));
  addItem(lists, QStringLiteral("Edit_StopwatchesItem"), Localizations::Txt_Untitled(), {}, MenuItemInfo::Command, 0);
  addSeparator(edit, QStringLiteral("Separateur"), 2);
  addItem(edit, QStringLiteral("Edit_Pause"), C(Localizations::MenuEdit_Pause), QStringLiteral("Cmd+P"));
}

void Menu::Untitled2() {
  // The title is not enabled automatically, so a disabled Options menu stays so until something
  // enables it.
  QMenu *options = addMenu(QStringLiteral("Options"), C(Localizations::MenuOptions), false);
  addItem(options, QStringLiteral("Options_TickTock"), C(Localizations::MenuOptions_TickTock), QStringLiteral("Cmd+T"));
  addItem(options, QStringLiteral("Options_Beeps"), C(Localizations::MenuOptions_Beeps), QStringLiteral("Cmd+B"));
  addItem(options, QStringLiteral("Options_GrowlNotifications"), C(Localizations::Txt_GrowlNotifications),
          QStringLiteral("Cmd+G"));
  addSeparator(options, QStringLiteral("Separateur"), 3);
  QMenu *sounds = addSubmenu(options, QStringLiteral("Options_SoundAlarm"), C(Localizations::MenuOptions_SoundAlarm));
  addItem(sounds, QStringLiteral("Options_SoundAlarmItem"), C(Localizations::Txt_None), {}, MenuItemInfo::Command, 0);
  // The separator carries the array's name and takes index 1, because an index in these arrays is
  // the position in the menu: the first sound appended after it gets 2.
  addSeparator(sounds, QStringLiteral("Options_SoundAlarmItem"), 1);
  QMenu *visual = addSubmenu(options, QStringLiteral("Options_VisualAlarm"), C(Localizations::MenuOptions_VisualAlarm));
  const QString visualItem = QStringLiteral("Options_VisualAlarmItem");
  addItem(visual, visualItem, C(Localizations::Txt_VisualAlarm_None), {}, MenuItemInfo::Command, 0);
  addSeparator(visual, visualItem, 1);
  addItem(visual, visualItem, C(Localizations::Txt_VisualAlarm_FlashRuler), {}, MenuItemInfo::Command, 2);
  addItem(visual, visualItem, C(Localizations::Txt_VisualAlarm_FlashScreen), {}, MenuItemInfo::Command, 3);
  addItem(visual, visualItem, C(Localizations::Txt_VisualAlarm_DarkScreen), {}, MenuItemInfo::Command, 4);
  addSeparator(options, QStringLiteral("Separateur"), 4);
  addItem(options, QStringLiteral("Options_Loop"), C(Localizations::MenuOptions_Loop), QStringLiteral("Cmd+L"));
  addItem(options, QStringLiteral("Options_Repeat"), C(Localizations::MenuOptions_Repeat), QStringLiteral("Cmd+R"));
  addSeparator(options, QStringLiteral("Separateur"), 5);
  QMenu *after = addSubmenu(options, QStringLiteral("Options_AfterAlarm"), C(Localizations::MenuOptions_AfterAlarm));
  const QString afterItem = QStringLiteral("Options_AfterAlarmItem");
  // The handler receives these indexes, separator included: "None" above is 0 and the first visual
  // alarm 2, and here likewise 0 is followed by 2 to 6.
  addItem(after, afterItem, C(Localizations::Txt_Stop_1), {}, MenuItemInfo::Command, 0);
  addSeparator(after, afterItem, 1);
  addItem(after, afterItem, C(Localizations::Txt_Stop_2), {}, MenuItemInfo::Command, 2);
  addItem(after, afterItem, C(Localizations::Txt_Stop_3), {}, MenuItemInfo::Command, 3);
  addItem(after, afterItem, C(Localizations::Txt_Stop_4), {}, MenuItemInfo::Command, 4);
  addItem(after, afterItem, C(Localizations::Txt_Stop_5), {}, MenuItemInfo::Command, 5);
  addItem(after, afterItem, C(Localizations::Txt_Stop_6), {}, MenuItemInfo::Command, 6);
  addSeparator(options, QStringLiteral("UntitledSeparator0"));
  addItem(options, QStringLiteral("Options_ShowRemainingTimeBar"), C(Localizations::MenuOptions_ShowRemainingTimeBar),
          QStringLiteral("Cmd+Option+B"));
  addSeparator(options, QStringLiteral("UntitledSeparator"));
  addItem(options, QStringLiteral("Options_DynamicDockIcon"), C(Localizations::MenuOptions_DynamicDockIcon),
          QStringLiteral("Cmd+I"));
}

void Menu::Untitled4() {
  // The items a Mac shows in its application menu go where a Linux desktop has them: About, Check
  // Update and Feedback to the Help menu (appended at start-up), Preferences to the end of the Edit
  // menu and Quit to the end of the File menu.
  QMenu *window = addMenu(QStringLiteral("Window"), C(Localizations::MenuWindow));
  // Relies on Untitled0() and Untitled1() having run first.
  QMenu *file = menus_[0].get();
  QMenu *edit = menus_[1].get();
  // Kept out of menus_ for now, so bars made before appendHelpMenu() do not show it.
  help_ = new QMenu;
  help_->setObjectName(QStringLiteral("Help"));
  help_->setTitle(menuText(C(Localizations::MenuHelp)));
  help_->menuAction()->setObjectName(QStringLiteral("Help"));
  help_->menuAction()->setData(QVariant::fromValue(MenuItemInfo{MenuItemInfo::Title, -1, true}));
  watch(help_);
  remember(help_->menuAction(), nullptr);

  addSeparator(help_, QStringLiteral("Separateur"), 7);
  addItem(help_, QStringLiteral("App_CheckUpdate"), C(Localizations::MenuApp_CheckUpdate), {},
          MenuItemInfo::ApplicationItem);
  addItem(help_, QStringLiteral("App_Feedback"), C(Localizations::MenuApp_Feedback), {}, MenuItemInfo::ApplicationItem);
  addSeparator(help_, QStringLiteral("Separateur"), 8);
  addItem(help_, QStringLiteral("App_About"), C(Localizations::MenuApp_About), {}, MenuItemInfo::ApplicationItem);
  addSeparator(edit);
  addItem(edit, QStringLiteral("App_Prefs"), C(Localizations::MenuApp_Prefs), QStringLiteral("Cmd+,"),
          MenuItemInfo::PreferencesItem);
  addSeparator(file);
  addItem(file, QStringLiteral("App_Quit"), C(Localizations::Txt_Quit), QStringLiteral("Cmd+Q"),
          MenuItemInfo::QuitItem);

  addItem(window, QStringLiteral("Window_Tocsinet"), QStringLiteral("&Tocsinet"), QStringLiteral("Cmd+0"));
  addSeparator(window, QStringLiteral("Separateur"), 9);
  QAction *fullScreen = addItem(window, QStringLiteral("Window_FullScreen"), C(Localizations::MenuWindow_FullScreen),
                                QStringLiteral("Cmd+F"));
  addItem(window, QStringLiteral("Window_Float"), C(Localizations::MenuWindow_Float), QStringLiteral("Cmd+Shift+F"));
  // Full screen answers the desktop's usual key as well.
  fullScreen->setShortcuts({fullScreen->shortcut(), QKeySequence(Qt::Key_F11)});
}

// Adds the manual's item and puts the Help menu into the bars that exist; bars made later get it
// from menus_. A second call changes nothing.
void Menu::appendHelpMenu() {
  if (helpShown_)
    return;
  QAction *item = addItem(help_, QStringLiteral("Help_TocsinetHelp"), C(Localizations::Txt_TocsinetHelp));
  setShortcut(item, QKeySequence(Qt::Key_F1));
  // addItem() has put the item last; inserting an action that the menu already holds moves it,
  // here in front of the first separator.
  help_->insertAction(help_->actions().value(0), item);
  // From here menus_ owns the menu. The flag on the next line has to go with it: the destructor
  // and allItems() use it to tell whether menus_ contains the Help menu.
  menus_.emplace_back(help_);
  helpShown_ = true;
  for (const QPointer<QMenuBar> &bar : std::as_const(bars_))
    if (bar)
      bar->addMenu(help_);
}

bool Menu::hasHelpMenu() const { return helpShown_; }

// ---- Look-up

QList<QAction *> Menu::allItems() const {
  QList<QAction *> out;
  for (const auto &m : menus_)
    walk(m.get(), out);
  // The Help items count before the menu is shown, so their shortcuts are seen as taken and their
  // states are updated.
  if (help_ && !helpShown_)
    walk(help_, out);
  return out;
}

// A null action, or one without data of this type, gives a default MenuItemInfo, so callers can
// read a role without testing first.
MenuItemInfo Menu::info(const QAction *action) {
  if (!action)
    return {};
  return action->data().value<MenuItemInfo>();
}

// Answers the first item of the name and completes no waiting fill; the overload with an index
// does.
QAction *Menu::item(const QString &name) const {
  const auto found = byName_.constFind(name);
  return found == byName_.cend() || found->isEmpty() ? nullptr : found->first();
}

QAction *Menu::item(const QString &name, int index) const {
  // Items below the start of the fill are there already. With a fill from index 2, asking for 1
  // answers at once, and asking for 2 makes the whole rest first.
  if (const auto pending = pending_.constFind(name); pending != pending_.cend() && index >= pending->from)
    fillPending(name);
  return byNameAndIndex_.value(QPair<QString, int>(name, index), nullptr);
}

// These short forms go through instance(), so they build the menu when it does not exist yet; the
// answer is null when no item has the name.
QAction *Menu::File_CloseWindow() { return instance().item(QStringLiteral("File_CloseWindow")); }
QAction *Menu::Edit_SetTime() { return instance().item(QStringLiteral("Edit_SetTime")); }
QAction *Menu::Edit_Presets() { return instance().item(QStringLiteral("Edit_Presets")); }
QAction *Menu::Edit_Sequences() { return instance().item(QStringLiteral("Edit_Sequences")); }
QAction *Menu::Edit_Stopwatches() { return instance().item(QStringLiteral("Edit_Stopwatches")); }
QAction *Menu::Edit_Pause() { return instance().item(QStringLiteral("Edit_Pause")); }
QAction *Menu::Options_TickTock() { return instance().item(QStringLiteral("Options_TickTock")); }
QAction *Menu::Options_Beeps() { return instance().item(QStringLiteral("Options_Beeps")); }
QAction *Menu::Options_GrowlNotifications() { return instance().item(QStringLiteral("Options_GrowlNotifications")); }
QAction *Menu::Options_SoundAlarm() { return instance().item(QStringLiteral("Options_SoundAlarm")); }
QAction *Menu::Options_VisualAlarm() { return instance().item(QStringLiteral("Options_VisualAlarm")); }
QAction *Menu::Options_Loop() { return instance().item(QStringLiteral("Options_Loop")); }
QAction *Menu::Options_Repeat() { return instance().item(QStringLiteral("Options_Repeat")); }
QAction *Menu::Options_ShowRemainingTimeBar() {
  return instance().item(QStringLiteral("Options_ShowRemainingTimeBar"));
}
QAction *Menu::Options_DynamicDockIcon() { return instance().item(QStringLiteral("Options_DynamicDockIcon")); }
QAction *Menu::Window_Tocsinet() { return instance().item(QStringLiteral("Window_Tocsinet")); }
QAction *Menu::Window_FullScreen() { return instance().item(QStringLiteral("Window_FullScreen")); }
QAction *Menu::Window_Float() { return instance().item(QStringLiteral("Window_Float")); }
QAction *Menu::App_About() { return instance().item(QStringLiteral("App_About")); }
QAction *Menu::App_CheckUpdate() { return instance().item(QStringLiteral("App_CheckUpdate")); }
QAction *Menu::App_Feedback() { return instance().item(QStringLiteral("App_Feedback")); }
QAction *Menu::App_Prefs() { return instance().item(QStringLiteral("App_Prefs")); }
QAction *Menu::App_Quit() { return instance().item(QStringLiteral("App_Quit")); }
QAction *Menu::Edit_PresetsItem(int index) { return instance().item(QStringLiteral("Edit_PresetsItem"), index); }
QAction *Menu::Edit_StopwatchesItem(int index) {
  return instance().item(QStringLiteral("Edit_StopwatchesItem"), index);
}

// ---- Growing submenus

QMenu *Menu::submenuOf(const QString &arrayName) const { return arrays_.value(arrayName, nullptr); }

// Counts positions, separators included, after completing a waiting fill: the visual alarms as
// built give 5, four choices and one separator. An unknown name gives 0.
int Menu::count(const QString &arrayName) const {
  fillPending(arrayName);
  QMenu *menu = submenuOf(arrayName);
  return menu ? int(menu->actions().size()) : 0;
}

// How long a step of a fill may take, and how many items it may make at most, before the event loop
// takes its turn.
constexpr qint64 kFillStepMs = 8;
// Bounds a step by number as well as by time, whichever is reached first.
constexpr int kFillStepItems = 1000;

// For a user's text: "Tea & milk" becomes "Tea && milk" in the menu's notation and shows as typed.
Menu::Entry Menu::entry(const QString &text) { return Entry{MenuCaption{escaped(text)}, MenuItemInfo::Command}; }

Menu::Entry Menu::entry(const MenuCaption &caption, MenuItemInfo::Role role) { return Entry{caption, role}; }

// Notes a fill and returns before any item is made. A newer fill of the same array replaces a
// waiting one and begins at its first entry. entryAt is called later, so what it refers to has to
// live until then. An array with more than kMadeAheadAtMost entries gets no timer steps: it waits
// until its menu opens or count() or item() asks for it.
void Menu::fillLater(const QString &arrayName, int from, int count, std::function<Entry(int)> entryAt) {
  pending_.insert(arrayName, PendingFill{from, count, std::move(entryAt), 0});
  if (count <= kMadeAheadAtMost)
    fillStep_->start();
}

void Menu::layOutLater(QMenu *menu) {
  // Laid out once the fills are done: a submenu that opens takes its layout from there, where Qt
  // would otherwise lay a long one out several times over while it opens.
  layoutAhead_.insert(menu);
  if (!fillStep_->isActive())
    fillStep_->start();
}

// Does one piece of work per turn, in a fixed order: fills first, as they change the items, then
// layouts, then opening sizes, which need the layout.
void Menu::nextFillStep() {
  QString next;
  for (auto p = pending_.cbegin(); p != pending_.cend() && next.isEmpty(); ++p)
    if (p->count <= kMadeAheadAtMost)
      next = p.key();
  if (!next.isEmpty())
    advanceFill(next, kFillStepMs);
  else if (!layoutAhead_.isEmpty()) {
    // A changed submenu is laid out ahead of its next opening, in a step of its own.
    QPointer<QMenu> menu = *layoutAhead_.begin();
    layoutAhead_.erase(layoutAhead_.begin());
    // The menu may have been deleted or opened since it was noted; an open one is left to Qt.
    if (menu && !menu->isVisible()) {
      // The answer is not needed: asking for it makes Qt compute the layout and keep it.
      menu->sizeHint();
      if (!shown_.contains(menu))
        sizeAhead_.insert(menu);
    }
  } else if (!sizeAhead_.isEmpty()) {
    QPointer<QMenu> menu = *sizeAhead_.begin();
    sizeAhead_.erase(sizeAhead_.begin());
    if (menu && !menu->isVisible() && !shown_.contains(menu))
      giveOpeningSize(menu);
  }
  // Starts again even when the fill just finished, since others may wait; a turn that finds
  // nothing to do lets the timer rest. Long arrays left for their opening do not keep it running.
  if (!next.isEmpty() || !layoutAhead_.isEmpty() || !sizeAhead_.isEmpty())
    fillStep_->start();
}

void Menu::giveOpeningSize(QMenu *menu) {
  // Qt lays a menu out again whenever its size changes, first of all at its first opening, where
  // it takes its own size within the screen. A long menu that never opened takes that size here,
  // and its layout with it, so that its first opening finds both. (Where the desktop keeps part of
  // the screen, or the menu would open too low, the opening still sizes it itself.)
  QScreen *screen = menu->screen();
  if (!screen || screen->geometry() != screen->availableGeometry())
    return;
  const QRect area = screen->geometry();
  const QSize hint = menu->sizeHint();
  QSize size = hint;
  if (hint.width() > area.width() || hint.height() > area.height()) {
    const int frame = menu->style()->pixelMetric(QStyle::PM_MenuDesktopFrameWidth, nullptr, menu);
    // With a screen of 1920 by 1080, a frame of 2 and a hint of 300 by 2500, the size becomes 300
    // by 1076.
    size = QSize(qMin(hint.width(), area.width() - 2 * frame), qMin(hint.height(), area.height() - 2 * frame));
  }
  if (menu->size() == size && !menu->testAttribute(Qt::WA_PendingResizeEvent))
    return;
  const QSize old = menu->size();
  menu->resize(size);
  // A hidden widget has its resize event held back until it is shown. Sending it now does the
  // layout, and clearing the attribute below keeps Qt from delivering it a second time at the
  // opening.
  QResizeEvent resized(size, old);
  QCoreApplication::sendEvent(menu, &resized);
  menu->setAttribute(Qt::WA_PendingResizeEvent, false);
}

// Const for the sake of the look-ups: the items count as present from the moment fillLater() was
// called, and this makes them real. The budget of -1 means no limit, so the fill is complete on
// return.
void Menu::fillPending(const QString &arrayName) const {
  if (pending_.contains(arrayName))
    const_cast<Menu *>(this)->advanceFill(arrayName, -1);
}

// Turns an existing item into the given entry. Each property is compared before it is set, because
// even one change makes Qt lay out the whole menu again.
void Menu::setItem(QAction *action, const Entry &entry, int index) {
  const QString name = action->objectName();
  const bool separator = entry.caption.text == QLatin1String("-");
  const MenuItemInfo wanted{separator ? MenuItemInfo::Separator : entry.role, index, true};
  if (action->isSeparator() != separator)
    action->setSeparator(separator);
  const QString text = separator ? QString() : menuText(entry.caption.text);
  if (action->text() != text)
    action->setText(text);
  const MenuItemInfo now = info(action);
  if (now.role != wanted.role || now.index != wanted.index || now.autoEnable != wanted.autoEnable)
    action->setData(QVariant::fromValue(wanted));
  const bool checkable = !separator && wanted.role == MenuItemInfo::Command && arrayHoldsChoices(name);
  if (action->isCheckable() != checkable)
    action->setCheckable(checkable);
  // An item that was a separator has no connection yet, while another has one already; the unique
  // connection serves both, and a choice is handled once.
  connect(action, &QAction::triggered, this, &Menu::onItemTriggered, Qt::UniqueConnection);
}

// Carries a fill on until it is done, then answers true, or until the budget is used up, then
// answers false and leaves its place in pending_ for the next call. A fill whose array has no menu
// is dropped.
bool Menu::advanceFill(const QString &arrayName, qint64 budgetMs) {
  QMenu *menu = submenuOf(arrayName);
  auto pending = pending_.find(arrayName);
  if (pending == pending_.end())
    return true;
  if (!menu) {
    pending_.erase(pending);
    return true;
  }
  QElapsedTimer clock;
  clock.start();
  int done = 0;
  const auto stepOver = [&] {
    ++done;
    // The clock is read at each sixteenth item, not at each one, to keep the check cheap. A
    // negative budget never stops the work.
    return budgetMs >= 0 && (done >= kFillStepItems || (done % 16 == 0 && clock.elapsed() >= budgetMs));
  };
  // The entries, into the items already there (by index) and then into new ones at the end.
  const int from = pending->from;
  const int count = pending->count;
  const std::function<Entry(int)> entryAt = pending->entryAt;
  while (pending->made < count) {
    // With from 2 and count 3 the entries 0, 1 and 2 go to the indexes 2, 3 and 4; end is then 5,
    // and a menu of 8 items loses 7, 6 and 5.
    const int index = from + pending->made;
    const Entry e = entryAt(pending->made);
    if (QAction *existing = byNameAndIndex_.value(QPair<QString, int>(arrayName, index), nullptr))
      setItem(existing, e, index);
    else
      addItem(menu, arrayName, e.caption.text, {}, e.role, index);
    // Counted before the budget is tested, so a stopped fill goes on with the next entry and
    // repeats none.
    ++pending->made;
    if (stepOver())
      return false;
  }
  // The items beyond the entries go, from the last one back.
  const int end = from + count;
  QSet<QAction *> removed;
  bool stopped = false;
  // Works because an item's index equals its position: the last position is the highest index.
  // Going backwards keeps that true for the items left when a step stops halfway.
  for (int index = int(menu->actions().size()) - 1; index >= end && !stopped; --index) {
    QAction *a = byNameAndIndex_.value(QPair<QString, int>(arrayName, index), nullptr);
    if (!a)
      break;
    menu->removeAction(a);
    // The action may be the one whose choice is being handled right now.
    a->setParent(nullptr);
    a->deleteLater();
    byNameAndIndex_.remove(QPair<QString, int>(arrayName, index));
    removed.insert(a);
    stopped = stepOver();
  }
  // One pass for the whole batch; removing them singly would search the list once per item.
  if (!removed.isEmpty())
    byName_[arrayName].removeIf([&removed](QAction *a) { return removed.contains(a); });
  // A stop that falls on the last surplus item leaves nothing to do, so the fill then counts as
  // finished.
  if (stopped && int(menu->actions().size()) > end)
    return false;
  pending_.erase(pending_.find(arrayName));
  return true;
}

// Removes the array's items from the given index on. The submenu stays known under the array's
// name, so append() can fill it again.
void Menu::clearFrom(const QString &arrayName, int from) {
  QMenu *menu = submenuOf(arrayName);
  if (!menu)
    return;
  QSet<QAction *> removed;
  const QList<QAction *> actions = menu->actions();
  for (QAction *a : actions) {
    // The name is compared too, so items of another name in the same menu stay.
    if (a->objectName() == arrayName && info(a).index >= from) {
      removed.insert(a);
      menu->removeAction(a);
      // The action may be the one whose choice is being handled right now.
      a->setParent(nullptr);
      a->deleteLater();
    }
  }
  if (removed.isEmpty())
    return;
  // The tables forget the removed items in one pass over the array's items.
  QList<QAction *> &named = byName_[arrayName];
  named.removeIf([&removed](QAction *a) { return removed.contains(a); });
  for (QAction *a : std::as_const(removed)) {
    // The data can still be read: deleteLater() destroys the actions when control is back in the
    // event loop.
    const QPair<QString, int> key(arrayName, info(a).index);
    // The key may belong to another action of the same name and index, which then has to keep it.
    if (byNameAndIndex_.value(key) == a) {
      byNameAndIndex_.remove(key);
      // Another item of the same name and index (none in the arrays, which number by position)
      // takes its place.
      for (QAction *other : std::as_const(named))
        if (info(other).index == key.second) {
          byNameAndIndex_.insert(key, other);
          break;
        }
    }
  }
}

// For a user's text, in which "&" is escaped; the overload below takes a caption whose mnemonic is
// to work.
QAction *Menu::append(const QString &arrayName, const QString &text, MenuItemInfo::Role role) {
  return append(arrayName, MenuCaption{escaped(text)}, role);
}

QAction *Menu::append(const QString &arrayName, const MenuCaption &caption, MenuItemInfo::Role role) {
  QMenu *menu = submenuOf(arrayName);
  if (!menu)
    return nullptr;
  // The next position is the index, separators included: after items 0 to 4 the new one gets 5.
  // Handlers receive this number.
  const int index = int(menu->actions().size());
  return addItem(menu, arrayName, caption.text, {}, role, index);
}

Menu::MenuCaption Menu::caption(QString (*getter)()) { return MenuCaption{C(getter)}; }

QString Menu::plainText(const QAction *action) {
  return action ? Localizations::withoutMnemonic(action->text()) : QString();
}

// ---- Shortcuts

QKeySequence Menu::translateShortcut(const QString &stored) {
  QString rest = stored.trimmed();
  if (rest.isEmpty())
    return {};
  bool command = false, shift = false, option = false, control = false;
  static const QRegularExpression modifier(QStringLiteral("^(Cmd|Command|Shift|Option|Alt|Ctrl|Control)[+-]"),
                                           QRegularExpression::CaseInsensitiveOption);
  for (;;) {
    QRegularExpressionMatch m = modifier.match(rest);
    // A modifier with nothing after it is left in place as the key, so the key is not empty.
    if (!m.hasMatch() || m.capturedLength() == rest.size())
      break;
    const QString word = m.captured(1).toLower();
    if (word == QLatin1String("cmd") || word == QLatin1String("command"))
      command = true;
    else if (word == QLatin1String("shift"))
      shift = true;
    else if (word == QLatin1String("option") || word == QLatin1String("alt"))
      option = true;
    else
      control = true;
    rest = rest.mid(m.capturedLength());
  }
  const QString key = rest.size() == 1 ? rest.toUpper() : rest;
  // The stopwatch lists' Shift-Control-digit would need the Meta key: they take Ctrl+Alt+digit.
  if (control && shift && !command && !option && key.size() == 1 && key[0].isDigit()) {
    // "Shift-Control-1" thus becomes "Ctrl+Alt+1".
    control = shift = false;
    command = option = true;
  }
  QStringList parts;
  if (command)
    parts << QStringLiteral("Ctrl");
  if (control)
    parts << QStringLiteral("Meta");
  if (option)
    parts << QStringLiteral("Alt");
  if (shift)
    parts << QStringLiteral("Shift");
  parts << key;
  // The portable format does not depend on the language of the interface.
  return QKeySequence::fromString(parts.join(QLatin1Char('+')), QKeySequence::PortableText);
}

// Gives the action a key unless another item has it. In that case the action is left without a
// shortcut and the answer is false, because Qt triggers neither of two actions that share a key.
// An empty sequence clears the shortcut and answers true.
bool Menu::setShortcut(QAction *action, const QKeySequence &keys) {
  if (!action)
    return false;
  if (!keys.isEmpty()) {
    const QList<QAction *> all = allItems();
    for (QAction *other : all) {
      if (other != action && other->shortcuts().contains(keys)) {
        action->setShortcut({});
        return false;
      }
    }
  }
  action->setShortcut(keys);
  return true;
}

// ---- Commands

void Menu::bind(const QString &name, Handler handler) { appHandlers_[name] = std::move(handler); }

void Menu::forgetWhenDestroyed(QWidget *window) {
  // Must run before the window is entered in either map, since a window found there is taken to be
  // connected already. The maps are keyed by address, so an entry left behind could be applied to
  // a later window at the same address.
  if (!windowHandlers_.count(window) && !enablingEvents_.count(window))
    connect(window, &QObject::destroyed, this, [this, window] {
      windowHandlers_.erase(window);
      enablingEvents_.erase(window);
    });
}

void Menu::bind(QWidget *window, const QString &name, Handler handler) {
  forgetWhenDestroyed(window);
  windowHandlers_[window][name] = std::move(handler);
}

// Null when none of the program's windows is active; the application's handlers then answer alone.
QWidget *Menu::frontWindow() const { return QApplication::activeWindow(); }

void Menu::onItemTriggered(bool checked) {
  // sender() is valid just while the signal is being delivered, so the action is taken from it at
  // once.
  if (auto *action = qobject_cast<QAction *>(sender()))
    onTriggered(action, checked);
}

void Menu::onTriggered(QAction *action, bool checked) {
  // Check marks are the program's: the handler decides, so undo the toggle of the trigger.
  if (action->isCheckable())
    action->setChecked(!checked);
  choose(action);
}

// Runs the command of an item by its name and passes its index. It leaves check marks alone, so
// code that calls it directly needs no undoing.
void Menu::choose(QAction *action) {
  if (!action)
    return;
  const QString name = action->objectName();
  const int index = info(action).index;
  if (QWidget *front = frontWindow()) {
    auto w = windowHandlers_.find(front);
    if (w != windowHandlers_.end()) {
      auto h = w->second.find(name);
      if (h != w->second.end()) {
        Handler handler = h->second; // the handler may rebind
        handler(index);
        // The window's handler replaces the application's for this name; the bool it answers is
        // not read.
        return;
      }
    }
  }
  auto h = appHandlers_.find(name);
  if (h != appHandlers_.end()) {
    Handler handler = h->second;
    handler(index);
  }
}

// ---- Enabling

void Menu::setEnablingEvent(QWidget *window, std::function<void()> event) {
  // Has to come before the entry below is made, as in bind().
  forgetWhenDestroyed(window);
  enablingEvents_[window] = std::move(event);
}

void Menu::updateEnabling() {
  // The enabling event may cause another call of this function; the outer pass then goes on alone.
  if (inPass_)
    return;
  inPass_ = true;
  const QList<QAction *> all = allItems();
  // Each pass starts from everything on, so nothing switched off for an earlier window stays off.
  // Items without autoEnable keep their state.
  for (QAction *a : all)
    if (info(a).autoEnable)
      a->setEnabled(true);
  if (QWidget *front = frontWindow()) {
    auto e = enablingEvents_.find(front);
    if (e != enablingEvents_.end() && e->second) {
      // A copy, so the event may replace itself while it runs.
      auto event = e->second;
      event();
    }
  }
  inPass_ = false;
}

bool Menu::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride)
    updateEnabling();
  // Any change of a growing submenu's items (one text, one enabled state) has Qt lay the whole of
  // it out again when it next opens, several times over: it is laid out ahead instead.
  if (event->type() == QEvent::ActionChanged || event->type() == QEvent::ActionAdded ||
      event->type() == QEvent::ActionRemoved)
    if (auto *menu = qobject_cast<QMenu *>(watched); menu && !menu->isVisible())
      for (QMenu *growing : std::as_const(arrays_))
        if (growing == menu) {
          // A menu may stand under several names in arrays_; one request is enough.
          layOutLater(menu);
          break;
        }
  // The filter just watches: it lets the event go on to its receiver.
  return QObject::eventFilter(watched, event);
}
