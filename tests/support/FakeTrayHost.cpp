/*
 * Plays the panel's side of the tray and the dock's side of launcher entries on the session bus,
 * for a test to inspect. An item's registration stores its bus name and path, and the later
 * property, menu, click and icon calls go to that address, so waitForItem has to succeed first.
 * Those calls block without running the event loop, while the two waits run it for incoming
 * registrations and signals. Each fake holds a bus connection of its own, closed by name in its
 * destructor.
 */
#include "support/FakeTrayHost.h"

#include "support/Eventually.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QUuid>

namespace testing_support {

namespace {

// connectToBus hands back the existing connection when a name is reused, so a UUID gives every
// fake its own.
QString uniqueName(const QString &what) { return what + QUuid::createUuid().toString(QUuid::WithoutBraces); }

} // namespace

// ---- Watcher

FakeStatusNotifierWatcher::FakeStatusNotifierWatcher()
    : connectionName_(uniqueName(QStringLiteral("fake-watcher-"))),
      bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_)) {
  platform::registerDBusMenuTypes();
}

FakeStatusNotifierWatcher::~FakeStatusNotifierWatcher() {
  if (registered_) {
    bus_.unregisterService(QStringLiteral("org.kde.StatusNotifierWatcher"));
    bus_.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
  }
  QDBusConnection::disconnectFromBus(connectionName_);
}

bool FakeStatusNotifierWatcher::registerOnBus() {
  if (!bus_.isConnected())
    return false;
  // The object goes up before the name, so that a program that sees the service appear can call it
  // at once.
  if (!bus_.registerObject(QStringLiteral("/StatusNotifierWatcher"), this,
                           QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals |
                               QDBusConnection::ExportAllProperties))
    return false;
  registered_ = bus_.registerService(QStringLiteral("org.kde.StatusNotifierWatcher"));
  return registered_;
}

bool FakeStatusNotifierWatcher::waitForItem(int timeoutMs) {
  return eventually([this] { return !service_.isEmpty(); }, timeoutMs);
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierItem(const QString &service) {
  // An item names its bus name, or only its object path on the caller's connection.
  if (service.startsWith(QLatin1Char('/'))) {
    // message() is valid only during a D-Bus call. A caller ":1.42" passing "/Item" is stored as
    // that name and path, and listed as ":1.42/Item".
    service_ = message().service();
    path_ = service;
  } else {
    service_ = service;
    path_ = QStringLiteral("/StatusNotifierItem");
  }
  items_.append(service_ + path_);
  emit StatusNotifierItemRegistered(service_ + path_);
}

void FakeStatusNotifierWatcher::RegisterStatusNotifierHost(const QString &) {}

QString FakeStatusNotifierWatcher::itemService() const { return service_; }
QString FakeStatusNotifierWatcher::itemPath() const { return path_; }

QVariant FakeStatusNotifierWatcher::itemProperty(const QString &name) {
  QDBusMessage get = QDBusMessage::createMethodCall(service_, path_, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Get"));
  get << QStringLiteral("org.kde.StatusNotifierItem") << name;
  QDBusMessage reply = bus_.call(get, QDBus::Block, 5000);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return {};
  // Get wraps the value in a D-Bus variant, which is taken off here; a failed call has already
  // returned an invalid QVariant.
  return reply.arguments().first().value<QDBusVariant>().variant();
}

platform::DBusMenuLayout FakeStatusNotifierWatcher::layoutFrom(int parentId) {
  const QString menuPath = itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
  QDBusMessage call = QDBusMessage::createMethodCall(service_, menuPath, QStringLiteral("com.canonical.dbusmenu"),
                                                     QStringLiteral("GetLayout"));
  // Depth -1 asks for all descendants, and the empty name list for all properties.
  call << parentId << -1 << QStringList();
  QDBusMessage reply = bus_.call(call, QDBus::Block, 30000);
  platform::DBusMenuLayout layout;
  // A good reply holds the revision and then the layout; anything else leaves the layout
  // default-constructed.
  if (reply.type() == QDBusMessage::ReplyMessage && reply.arguments().size() == 2)
    reply.arguments().at(1).value<QDBusArgument>() >> layout;
  return layout;
}

bool FakeStatusNotifierWatcher::aboutToShow(int id) {
  const QString menuPath = itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
  QDBusMessage call = QDBusMessage::createMethodCall(service_, menuPath, QStringLiteral("com.canonical.dbusmenu"),
                                                     QStringLiteral("AboutToShow"));
  call << id;
  const QDBusMessage reply = bus_.call(call, QDBus::Block, 5000);
  return reply.type() == QDBusMessage::ReplyMessage && reply.arguments().value(0).toBool();
}

void FakeStatusNotifierWatcher::openSubmenus(platform::DBusMenuLayout &node) {
  for (platform::DBusMenuLayout &child : node.children) {
    if (child.properties.value(QStringLiteral("children-display")).toString() != QLatin1String("submenu"))
      continue;
    // Only a yes to AboutToShow costs a second read; otherwise the children already held stay. The
    // descent comes after it, so that it walks the fresh children.
    if (aboutToShow(child.id))
      child.children = layoutFrom(child.id).children;
    openSubmenus(child);
  }
}

platform::DBusMenuLayout FakeStatusNotifierWatcher::closedMenuLayout() { return layoutFrom(0); }

platform::DBusMenuLayout FakeStatusNotifierWatcher::menuLayout() {
  platform::DBusMenuLayout layout = layoutFrom(0);
  openSubmenus(layout);
  return layout;
}

bool FakeStatusNotifierWatcher::click(int id) {
  const QString menuPath = itemProperty(QStringLiteral("Menu")).value<QDBusObjectPath>().path();
  QDBusMessage call = QDBusMessage::createMethodCall(service_, menuPath, QStringLiteral("com.canonical.dbusmenu"),
                                                     QStringLiteral("Event"));
  call << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0)) << uint(0);
  // True means that the call was answered, not that the click had an effect.
  return bus_.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
}

QImage FakeStatusNotifierWatcher::icon() {
  const QVariant value = itemProperty(QStringLiteral("IconPixmap"));
  const QDBusArgument arg = value.value<QDBusArgument>();
  QImage best;
  arg.beginArray();
  while (!arg.atEnd()) {
    int width = 0, height = 0;
    QByteArray data;
    arg.beginStructure();
    arg >> width >> height >> data;
    arg.endStructure();
    // A picture replaces the best only when strictly wider, so the first of equal widths stays;
    // one with fewer than four bytes per pixel is passed over.
    if (width <= best.width() || data.size() < width * height * 4)
      continue;
    // ARGB32 in network byte order.
    QImage image(width, height, QImage::Format_ARGB32);
    const auto *bytes = reinterpret_cast<const uchar *>(data.constData());
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uchar *p = bytes + 4 * (y * width + x);
        // The bytes are alpha, red, green, blue: FF 10 20 30 becomes opaque with red 16, green 32
        // and blue 48. Reading them singly keeps this independent of the machine's byte order.
        image.setPixel(x, y, qRgba(p[1], p[2], p[3], p[0]));
      }
    best = image;
  }
  arg.endArray();
  return best;
}

// ---- Launcher listener

FakeLauncherListener::FakeLauncherListener()
    : connectionName_(uniqueName(QStringLiteral("fake-dock-"))),
      bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_)) {
  // Empty service and path match any sender and any object.
  bus_.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"), QStringLiteral("Update"),
               this, SLOT(onUpdate(QString, QVariantMap)));
}

FakeLauncherListener::~FakeLauncherListener() { QDBusConnection::disconnectFromBus(connectionName_); }

void FakeLauncherListener::onUpdate(const QString &uri, const QVariantMap &properties) {
  appUri = uri;
  updates.append(properties);
}

bool FakeLauncherListener::waitFor(const QString &key, const QVariant &value, int timeoutMs) {
  // Looks through the whole history each time, so a value announced before the wait began counts
  // at once.
  const auto seen = [&] {
    for (const QVariantMap &u : std::as_const(updates))
      if (u.contains(key) && u.value(key) == value)
        return true;
    return false;
  };
  return eventually(seen, timeoutMs);
}

QVariantList FakeLauncherListener::values(const QString &key) const {
  QVariantList out;
  for (const QVariantMap &u : updates)
    if (u.contains(key))
      out.append(u.value(key));
  return out;
}

// The result points into root's own tree, so root must outlive it; the root is tested before its
// children.
const platform::DBusMenuLayout *findByLabel(const platform::DBusMenuLayout &root, const QString &label) {
  if (root.properties.value(QStringLiteral("label")).toString() == label)
    return &root;
  for (const platform::DBusMenuLayout &child : root.children)
    if (const platform::DBusMenuLayout *found = findByLabel(child, label))
      return found;
  return nullptr;
}

} // namespace testing_support
