#pragma once

#include <functional>
#include <map>
#include <memory>
#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class QStyle;
class QTimer;

// What an item of the menu bar is. Every action of the bar carries one in QAction::data(), so that
// handlers and look-ups never depend on a caption.
struct MenuItemInfo {
  enum Role : int {
    Title,           // a menu of the bar (File, Edit, Options, Window, Help)
    Submenu,         // an item that holds a submenu (Preset Time, Alarm Sound...)
    Command,         // an ordinary command
    ApplicationItem, // About, Check Update, Feedback: shown in the Help menu
    PreferencesItem, // Preferences…: shown in the Edit menu
    QuitItem,        // Quit: shown in the File menu
    Separator,
    EditItem,   // the last item of the presets and stopwatch-list submenus: opens their editor
    FolderItem, // the last item of the alarm-sound submenu: opens the sounds folder
  };
  Role role = Command;
  int index = -1;         // position in its submenu for the item arrays and the Separateur items
  bool autoEnable = true; // enabled again at every enabling pass before the front window adjusts it
};
Q_DECLARE_METATYPE(MenuItemInfo)

// The one menu bar of the program, shared by the application object and every window that shows a
// menu bar. It owns the menus and their actions; each window shows them in a QMenuBar of its own
// (newMenuBar), so a check mark or an enabled state changed here shows everywhere at once.
//
// Items are QActions whose objectName is the item's name; items that share a name (item arrays, and
// the separators named Separateur) are told apart by MenuItemInfo::index. A choice reaches the
// handler bound to the item's name: first a handler of the front window, then one of the
// application object. The enabling pass (updateEnabling) runs the front window's enabling event
// before a menu opens, before a keyboard shortcut is matched and whenever the front window changes,
// so that the shortcut of a disabled item never fires.
class Menu : public QObject {
  Q_OBJECT
public:
  // The single instance, built on the first call with the captions of the language in force.
  static Menu &instance();
  static Menu *existing();
  // Releases the instance (end of the program, and tests that rebuild it in another language).
  static void destroyInstance();

  // The menus of the bar, in order: File, Edit, Options, Window and, once appended, Help.
  QList<QMenu *> menus() const;
  // A new menu bar showing the shared menus, for a window (which owns it).
  QMenuBar *newMenuBar(QWidget *window);

  // ---- Look-up by name anywhere in the tree (titles, submenu holders, items, separators). nullptr
  // when no item bears the name, or the name and index.
  QAction *item(const QString &name) const;
  QAction *item(const QString &name, int index) const;
  static MenuItemInfo info(const QAction *action);
  // Every action of the bar in menu order, titles first within each menu, submenus walked in place.
  QList<QAction *> allItems() const;

  // ---- Module-level accessors of the items the application object and the enabling reach.
  static QAction *File_CloseWindow();
  static QAction *Edit_SetTime();
  static QAction *Edit_Presets();
  static QAction *Edit_Sequences();
  static QAction *Edit_Stopwatches();
  static QAction *Edit_Pause();
  static QAction *Options_TickTock();
  static QAction *Options_Beeps();
  static QAction *Options_GrowlNotifications();
  static QAction *Options_SoundAlarm();
  static QAction *Options_VisualAlarm();
  static QAction *Options_Loop();
  static QAction *Options_Repeat();
  static QAction *Options_ShowRemainingTimeBar();
  static QAction *Options_DynamicDockIcon();
  static QAction *Window_Tocsinet();
  static QAction *Window_FullScreen();
  static QAction *Window_Float();
  static QAction *App_About();
  static QAction *App_CheckUpdate();
  static QAction *App_Feedback();
  static QAction *App_Prefs();
  static QAction *App_Quit();
  static QAction *Edit_PresetsItem(int index);
  static QAction *Edit_StopwatchesItem(int index);

  // ---- The growing submenus: the item arrays Options_SoundAlarmItem, Edit_PresetsItem and
  // Edit_StopwatchesItem. Their filling operations keep the first items, clear the rest and append.
  // Removes every item of the array whose index is `from` or more (the others keep their index).
  void clearFrom(const QString &arrayName, int from);
  // Appends an item at the end of the array's submenu, indexed by its position there. The caption
  // "-" makes a separator. Answers the new item, or nullptr when no submenu holds that array.
  // A text (a preset, a list or a sound name) shows as it is; a caption of the catalogue brings its
  // mnemonic.
  struct MenuCaption {
    QString text; // "&" marks the mnemonic, "&&" is an ampersand
  };
  static MenuCaption caption(QString (*getter)());
  QAction *append(const QString &arrayName, const QString &text, MenuItemInfo::Role role = MenuItemInfo::Command);
  QAction *append(const QString &arrayName, const MenuCaption &caption,
                  MenuItemInfo::Role role = MenuItemInfo::Command);
  // An item's caption as a text, without its mnemonic: what other windows copy from the menus.
  static QString plainText(const QAction *action);
  // The number of items in the submenu that holds the array.
  int count(const QString &arrayName) const;
  // An item to come in a growing submenu: a text (a preset, a list or sound name, shown as it is) or
  // a catalogue's caption (with its mnemonic); the caption "-" makes a separator.
  struct Entry {
    MenuCaption caption;
    MenuItemInfo::Role role = MenuItemInfo::Command;
  };
  static Entry entry(const QString &text);
  static Entry entry(const MenuCaption &caption, MenuItemInfo::Role role = MenuItemInfo::Command);
  // Makes the array's items from index `from` on be the `count` entries that `entryAt` gives (for
  // 0 to count - 1), in short steps on the event loop (each well under the time a person notices;
  // the items already there are reused), and lays the submenu out once they are made, so that it
  // opens at once (every change of an array's items has its submenu laid out ahead so). What is still to do is done at once when the
  // submenu is about to open, or when one of those items or the submenu's count is looked up. A
  // list longer than any a person could choose from (kMadeAheadAtMost) is made only then. A later
  // call replaces what an earlier one still had to do. Check marks and shortcuts are the caller's.
  void fillLater(const QString &arrayName, int from, int count, std::function<Entry(int)> entryAt);
  static constexpr int kMadeAheadAtMost = 20000;

  // ---- Shortcuts.
  // The Linux key sequence of a stored shortcut text, in either stored notation: "Cmd+Shift+P" or
  // "Shift-Command-S". Command becomes Ctrl, Option Alt and Control Meta, except the stopwatch
  // lists' Shift-Control-digit, which becomes Ctrl+Alt+digit. Empty text gives no shortcut.
  static QKeySequence translateShortcut(const QString &stored);
  // Gives the item the shortcut (empty clears it). A sequence that another item already uses is
  // refused: the item is left without one and the call answers false.
  bool setShortcut(QAction *action, const QKeySequence &keys);

  // ---- The Help menu. The desktop has no help-book registry, so the application object always
  // appends it at start-up: "Tocsinet Help…" (F1), then Check Update, Feedback and About.
  void appendHelpMenu();
  bool hasHelpMenu() const;

  // ---- Commands. A handler receives the chosen item's index (-1 for an item outside the arrays) and
  // answers false to let the default handling go on.
  using Handler = std::function<bool(int index)>;
  // Binds a name to a handler of the application object. A binding to a name no item bears yet
  // serves the item once it exists.
  void bind(const QString &name, Handler handler);
  // Binds a name to a handler of a window; it serves while that window is in front.
  void bind(QWidget *window, const QString &name, Handler handler);
  // Whether the application object has a handler for the name.
  bool isBound(const QString &name) const { return appHandlers_.count(name) > 0; }
  // Runs the bound handler of an item as a choice of the item would.
  void choose(QAction *action);

  // ---- Enabling.
  // The enabling event of a window, run by the enabling pass while that window is in front.
  void setEnablingEvent(QWidget *window, std::function<void()> event);
  // The enabling pass: items built with automatic enabling are enabled, then the front window's
  // enabling event (if it has one) adjusts them. Callers that change what the event depends on
  // (the run state) may call it at once; it also runs by itself before menus and shortcuts.
  void updateEnabling();

  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  Menu();
  ~Menu() override;

  // The builders of the four menus, in this order.
  void Untitled0(); // File
  void Untitled1(); // Edit
  void Untitled2(); // Options
  void Untitled4(); // Window, and the Help menu's commands

  QMenu *addMenu(const QString &name, const QString &caption, bool autoEnable = true);
  QMenu *addSubmenu(QMenu *menu, const QString &name, const QString &caption);
  QAction *addItem(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut = {},
                   MenuItemInfo::Role role = MenuItemInfo::Command, int index = -1, bool autoEnable = true);
  QAction *addSeparator(QMenu *menu, const QString &name = {}, int index = -1);
  QMenu *submenuOf(const QString &arrayName) const;
  // The look-up tables: every action of the bar by name (in creation order, which is menu order
  // for the names that several items share) and by name and index, and the submenu of each array.
  void remember(QAction *action, QMenu *in);
  void watch(QMenu *menu);
  void onTriggered(QAction *action, bool checked);
  QWidget *frontWindow() const;
  void forgetWhenDestroyed(QWidget *window);

  std::unique_ptr<QStyle> choiceStyle_;       // outlives the menus that use it
  std::vector<std::unique_ptr<QMenu>> menus_; // the bar's menus in order
  QMenu *help_ = nullptr;                     // built with the others, shown once appended
  bool helpShown_ = false;
  QList<QPointer<QMenuBar>> bars_;
  std::map<QString, Handler> appHandlers_;
  std::map<QWidget *, std::map<QString, Handler>> windowHandlers_;
  std::map<QWidget *, std::function<void()>> enablingEvents_;
  bool inPass_ = false;
  QHash<QString, QList<QAction *>> byName_;
  QHash<QPair<QString, int>, QAction *> byNameAndIndex_;
  QHash<QString, QMenu *> arrays_;
  // The fills that fillLater keeps for the arrays: the first index they make, their entries, and
  // how far the steps have come (entries made; then the items beyond them go).
  struct PendingFill {
    int from = 0;
    int count = 0;
    std::function<Entry(int)> entryAt;
    int made = 0;
  };
  mutable QHash<QString, PendingFill> pending_;
  QTimer *fillStep_ = nullptr;
  QSet<QMenu *> layoutAhead_; // changed submenus, laid out again before they open
  QSet<QMenu *> sizeAhead_;   // submenus laid out but never shown, given their size before they open
  QSet<QMenu *> shown_;       // submenus that have opened
  static void giveOpeningSize(QMenu *menu);
  void fillPending(const QString &arrayName) const;
  // Does the fill's work until `budgetMs` has passed (all of it for a negative budget); answers
  // whether it is done.
  bool advanceFill(const QString &arrayName, qint64 budgetMs);
  void nextFillStep();
  void layOutLater(QMenu *menu);
  void setItem(QAction *action, const Entry &entry, int index);
  void onItemTriggered(bool checked);
};
