/*
 * Starts a separate D-Bus daemon and plays the login manager on it. PrivateSystemBus must exist
 * first, because its address is what FakeLogind connects to; registerOnBus then makes the object
 * callable. Inhibitors are tracked through pipes: the caller gets the write end, and the state of
 * the kept read end tells whether the caller still holds it.
 */
#include "support/FakeLogind.h"

#include <poll.h>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QUuid>
#include <unistd.h>

namespace testing_support {

PrivateSystemBus::PrivateSystemBus() {
  // An unset variable and an empty one both read as empty bytes, so the flag is kept to tell them
  // apart when restoring.
  hadPrevious_ = qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS");
  previous_ = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
  daemon_.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  if (!daemon_.waitForStarted(5000))
    return;
  // Waits for a whole line, since the address may arrive in pieces. The loop also ends when no
  // output comes for five seconds or the daemon exits; the address is then empty and the
  // environment stays untouched.
  while (!daemon_.canReadLine() && daemon_.waitForReadyRead(5000)) {
  }
  address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
  if (!address_.isEmpty())
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address_.toUtf8());
}

PrivateSystemBus::~PrivateSystemBus() {
  if (hadPrevious_)
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", previous_);
  else
    qunsetenv("DBUS_SYSTEM_BUS_ADDRESS");
  daemon_.terminate();
  if (!daemon_.waitForFinished(3000))
    daemon_.kill();
  daemon_.waitForFinished(3000);
}

// Qt looks up connections by name, so a fresh UUID keeps each fake on a connection of its own.
FakeLogind::FakeLogind(const QString &busAddress)
    : connectionName_(QStringLiteral("fake-logind-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      bus_(QDBusConnection::connectToBus(busAddress, connectionName_)) {}

FakeLogind::~FakeLogind() {
  for (const Held &h : std::as_const(inhibitors_))
    ::close(h.readEnd);
  bus_.unregisterService(QStringLiteral("org.freedesktop.login1"));
  bus_.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
  QDBusConnection::disconnectFromBus(connectionName_);
}

bool FakeLogind::registerOnBus() {
  // The object is exported before the name is taken, so a client that sees the name can already
  // call it.
  return bus_.isConnected() &&
         bus_.registerObject(QStringLiteral("/org/freedesktop/login1"), this,
                             QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals) &&
         bus_.registerService(QStringLiteral("org.freedesktop.login1"));
}

QDBusUnixFileDescriptor FakeLogind::Inhibit(const QString &what, const QString &, const QString &,
                                            const QString &mode) {
  int ends[2];
  if (::pipe(ends) != 0)
    return {};
  inhibitors_.append({what, mode, ends[0]});
  // The local write end must be closed after this copy is made, otherwise the pipe would never
  // report a hang-up and the inhibitor would look held forever.
  QDBusUnixFileDescriptor handed(ends[1]); // a copy of the write end goes to the caller
  ::close(ends[1]);
  return handed;
}

QDBusObjectPath FakeLogind::GetSessionByPID(uint) { return QDBusObjectPath(QLatin1String(kSessionPath)); }

// Released inhibitors stay in the list, so one that has hung up is passed over and the search goes
// on. With two of the same kind and mode, one released and one open, the answer is true.
bool FakeLogind::holds(const QString &what, const QString &mode) const {
  for (const Held &h : inhibitors_) {
    if (h.what != what || h.mode != mode)
      continue;
    pollfd p{h.readEnd, POLLIN, 0};
    // The write end closed everywhere: the reader sees the hang-up.
    if (::poll(&p, 1, 0) == 0 || !(p.revents & POLLHUP))
      return true;
  }
  return false;
}

void FakeLogind::sendPrepareForSleep(bool sleeping) { emit PrepareForSleep(sleeping); }

void FakeLogind::sendActive(bool active) {
  // The session has no object of its own here, so its signal is built by hand. The arguments
  // follow the standard PropertiesChanged layout: interface, changed values, then the names of
  // invalidated properties, here none.
  QDBusMessage signal =
      QDBusMessage::createSignal(QLatin1String(kSessionPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                 QStringLiteral("PropertiesChanged"));
  signal << QStringLiteral("org.freedesktop.login1.Session") << QVariantMap{{QStringLiteral("Active"), active}}
         << QStringList();
  bus_.send(signal);
}

} // namespace testing_support
