#pragma once

#include <functional>
#include <memory>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;
class QDBusServiceWatcher;

namespace platform {

class DBusMenuExporter;
struct DBusMenuItem;
class StatusNotifierItemAdaptor;

// The program's icon in a panel's tray, on the session bus (org.kde.StatusNotifierItem): its image,
// its tool tip and its menu. Panels come and go: the item registers with the panel's watcher
// (org.kde.StatusNotifierWatcher) when it is shown and again whenever a watcher arrives later, as a
// panel started or restarted after the program expects; while no watcher runs it waits.
class StatusNotifierItem : public QObject {
  Q_OBJECT
public:
  explicit StatusNotifierItem(QObject *parent = nullptr);
  ~StatusNotifierItem() override;

  // Puts the item on the bus (false without a session bus) and registers it with the watcher, now
  // or when one comes; hide() takes it off the bus, and panels drop it.
  bool show();
  void hide();
  bool isShown() const { return shown_; }
  // Whether a watcher has the item now.
  bool isRegistered() const { return registered_; }
  // Whether a watcher runs on the session bus.
  static bool watcherPresent();

  void setIcon(const QImage &image);
  void setToolTip(const QString &text);
  // The menu the panel shows; its items are read as they are whenever the panel opens it.
  void setMenu(QMenu *menu);
  // A submenu of that menu whose items the panel gets from `items` rather than from its actions: a
  // list too long to be made of actions. They are given once the panel is about to show the
  // submenu (until providedItemsChanged), and a click on the item at position i calls
  // `activated(i)`. The ids of the items `items` answers are their positions. One such submenu.
  using ItemsProvider = std::function<QList<DBusMenuItem>()>;
  void setProvidedSubmenu(QMenu *submenu, ItemsProvider items, std::function<void(int position)> activated);
  // Some provided items changed: the panel reads them again.
  void providedItemsChanged();
  // The provided list was replaced: the panel gets it once it is about to show the submenu again.
  void providedItemsReplaced();

  // For the adaptor.
  QImage icon() const { return icon_; }
  QString toolTip() const { return toolTip_; }
  QString menuPath() const;
  void requestMenu(const QPoint &at) { emit menuRequested(at); }

signals:
  // A watcher took the item (true) or went away (false).
  void registeredChanged(bool registered);
  // The panel asks for the menu at a place of the screen (a click on the item).
  void menuRequested(const QPoint &at);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void registerWithWatcher();
  void setRegistered(bool registered);
  void menuChanged();

  std::unique_ptr<QDBusServiceWatcher> watcher_;
  StatusNotifierItemAdaptor *adaptor_ = nullptr;
  std::unique_ptr<DBusMenuExporter> exporter_;
  QPointer<QMenu> menu_;
  QList<QPointer<QAction>> actions_; // the items of the menu last handed out, by id - 1
  QPointer<QMenu> provided_;
  ItemsProvider providedItems_;
  std::function<void(int)> providedActivated_;
  bool providedShown_ = false; // the panel is about to show the provided submenu, or has shown it
  QString service_;
  QImage icon_;
  QString toolTip_;
  bool shown_ = false;
  bool registered_ = false;
  bool invalidating_ = false;
};

} // namespace platform
