/*
 * Stands in for the desktop's notification service and keeps what it is sent in a public list. A
 * test constructs it, calls registerOnBus, triggers the program and then calls waitFor, which runs
 * the event loop so that incoming calls can be delivered. Destruction gives the name back before
 * closing the connection.
 */
#include "support/FakeNotificationServer.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QUuid>

namespace testing_support {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

QString uniqueConnectionName() {
  return QStringLiteral("fake-notification-server-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}
} // namespace

FakeNotificationServer::FakeNotificationServer(QStringList capabilities)
    : connectionName_(uniqueConnectionName()),
      bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName_)),
      capabilities_(std::move(capabilities)) {}

FakeNotificationServer::~FakeNotificationServer() {
  unregisterFromBus();
  QDBusConnection::disconnectFromBus(connectionName_);
}

// Exports the object before claiming the name, so that no client finds the name with nothing
// behind it.
bool FakeNotificationServer::registerOnBus() {
  if (!bus_.isConnected())
    return false;
  if (!bus_.registerObject(kPath, this, QDBusConnection::ExportScriptableSlots))
    return false;
  registered_ = bus_.registerService(kService);
  return registered_;
}

void FakeNotificationServer::unregisterFromBus() {
  if (!registered_)
    return;
  bus_.unregisterService(kService);
  bus_.unregisterObject(kPath);
  registered_ = false;
}

// The count is the total since construction, not the number of new arrivals: with one already
// received, waiting for the next takes a count of 2. If the total is already reached, it returns
// without running the event loop.
bool FakeNotificationServer::waitFor(int count, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  while (received.size() < count && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  return received.size() >= count;
}

QStringList FakeNotificationServer::GetCapabilities() { return capabilities_; }

uint FakeNotificationServer::Notify(const QString &appName, uint, const QString &appIcon, const QString &summary,
                                    const QString &body, const QStringList &, const QVariantMap &hints, int timeout) {
  // The replaced id is ignored, so an update to an earlier notification is logged as a further
  // entry and gets a new id. Ids start at 1 because the protocol reserves 0.
  received.append({appName, appIcon, summary, body, hints, timeout});
  return nextId_++;
}

void FakeNotificationServer::CloseNotification(uint) {}

// Qt sends the return value as the first reply argument and the reference parameters after it,
// which gives the order name, vendor, version, specification version.
QString FakeNotificationServer::GetServerInformation(QString &vendor, QString &version, QString &specVersion) {
  vendor = QStringLiteral("Tocsinet tests");
  version = QStringLiteral("1");
  specVersion = QStringLiteral("1.2");
  return QStringLiteral("fake");
}

bool haveSessionBus() {
  // The variable is tested first so that no connection is attempted when it is unset or empty.
  return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") && QDBusConnection::sessionBus().isConnected();
}

} // namespace testing_support
