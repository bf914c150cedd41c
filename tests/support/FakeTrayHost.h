#pragma once

#include "platform/DBusMenuTypes.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace testing_support {

// A tray host on the session bus, as a panel runs one: the org.kde.StatusNotifierWatcher service
// with a host registered. It records the items that register, and reads an item's menu and icon as
// the panel would. Register it before the program starts: Qt looks for a watcher once.
class FakeStatusNotifierWatcher : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ RegisteredStatusNotifierItems)
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ IsStatusNotifierHostRegistered)
  Q_PROPERTY(int ProtocolVersion READ ProtocolVersion)
public:
  FakeStatusNotifierWatcher();
  ~FakeStatusNotifierWatcher() override;
  bool registerOnBus();
  // Runs the event loop until an item has registered or the time is up.
  bool waitForItem(int timeoutMs = 15000);

  QStringList RegisteredStatusNotifierItems() const { return items_; }
  bool IsStatusNotifierHostRegistered() const { return true; }
  int ProtocolVersion() const { return 0; }

  // The registered item's bus name and object path.
  QString itemService() const;
  QString itemPath() const;
  // The item's menu read with GetLayout (the root and all its descendants), every submenu opened
  // as a panel opens it: AboutToShow, then its layout read again when the item says it changed.
  platform::DBusMenuLayout menuLayout();
  // The same read without opening anything: what a panel holds before the user opens a submenu.
  platform::DBusMenuLayout closedMenuLayout();
  // Whether the item answered AboutToShow(id) with "read the submenu again".
  bool aboutToShow(int id);
  // Sends the item's menu the event "clicked" for an item.
  bool click(int id);
  // The largest picture of the item's IconPixmap, as the panel would draw it.
  QImage icon();

public slots:
  Q_SCRIPTABLE void RegisterStatusNotifierItem(const QString &service);
  Q_SCRIPTABLE void RegisterStatusNotifierHost(const QString &service);

signals:
  Q_SCRIPTABLE void StatusNotifierItemRegistered(const QString &service);

private:
  QVariant itemProperty(const QString &name);
  platform::DBusMenuLayout layoutFrom(int parentId);
  void openSubmenus(platform::DBusMenuLayout &node);
  QString connectionName_;
  QDBusConnection bus_;
  QStringList items_;
  QString service_;
  QString path_;
  bool registered_ = false;
};

// A dock that listens to the taskbar entries' Update signals, keeping every announcement in order.
class FakeLauncherListener : public QObject {
  Q_OBJECT
public:
  FakeLauncherListener();
  ~FakeLauncherListener() override;
  // Runs the event loop until some announcement has `key` equal to `value`, or the time is up.
  bool waitFor(const QString &key, const QVariant &value, int timeoutMs = 15000);
  // The values announced for a key, in order.
  QVariantList values(const QString &key) const;
  // The sender of the announcements (the program's bus name).
  QString sender;
  QString appUri;
  QList<QVariantMap> updates;

private slots:
  void onUpdate(const QString &appUri, const QVariantMap &properties);

private:
  QString connectionName_;
  QDBusConnection bus_;
};

// Finds an item of a menu layout by its label, depth first; nullptr when none bears it.
const platform::DBusMenuLayout *findByLabel(const platform::DBusMenuLayout &root, const QString &label);

} // namespace testing_support
