/*
 * Follows the login manager over a private, named system bus connection and turns its messages
 * into Qt signals. After start has connected, it looks up the session asynchronously and
 * subscribes to its property changes. The two inhibitors run beside this: a setter records what is
 * wanted, and update asks for or closes the descriptor that is the lock. Setters may be called
 * before start, which takes the wanted locks once the connection stands.
 */
#include "platform/Logind.h"

#include "platform/System.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <unistd.h>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kConnection = QStringLiteral("tocsinet-logind");

Logind *theInstance = nullptr;

QDBusConnection bus() { return QDBusConnection(kConnection); }

} // namespace

Logind &Logind::instance() {
  if (!theInstance)
    theInstance = new Logind;
  return *theInstance;
}

void Logind::reset() {
  if (!theInstance)
    return;
  // Deleting comes first: it closes held descriptors and destroys the pending watchers, which are
  // children of the instance, so no late reply reaches a dead object. The next start can then open
  // a fresh connection under the same name.
  delete theInstance;
  theInstance = nullptr;
  QDBusConnection::disconnectFromBus(kConnection);
}

void Logind::reportUnavailable(const QString &reason) {
  available_ = false;
  if (reported_)
    return;
  reported_ = true;
  DebugLog(QStringLiteral("Sleep, wake and session notices are not available: ") + reason);
}

void Logind::start() {
  if (started_)
    return;
  // Set before the attempt, so a failed start is not tried again until reset has made way for a
  // new instance.
  started_ = true;
  // The address is read at each start (libdbus would keep the first one it read for the process).
  QString address = qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS");
  if (address.isEmpty())
    address = QStringLiteral("unix:path=/var/run/dbus/system_bus_socket");
  QDBusConnection c = QDBusConnection::connectToBus(address, kConnection);
  if (!c.isConnected()) {
    reportUnavailable(QStringLiteral("no system bus"));
    return;
  }
  if (!c.interface() || !c.interface()->isServiceRegistered(kService)) {
    reportUnavailable(QStringLiteral("no login manager on the system bus"));
    return;
  }
  // Must be true before the update calls at the end, which otherwise take nothing.
  available_ = true;
  // Signals are taken only from the login manager itself (the bus matches its unique name).
  c.connect(kService, kPath, kManager, QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));

  // Our session: the one this process belongs to.
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("GetSessionByPID"));
  call << uint(::getpid());
  auto *watcher = new QDBusPendingCallWatcher(c.asyncCall(call, 5000), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
    w->deleteLater();
    QDBusPendingReply<QDBusObjectPath> reply = *w;
    if (!reply.isError()) {
      watchSession(reply.value().path());
      return;
    }
    // Outside a session (a user service): the one the desktop named, else the user's display session.
    QString id = qEnvironmentVariable("XDG_SESSION_ID");
    if (id.isEmpty())
      id = QStringLiteral("auto");
    QDBusMessage byId = QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("GetSession"));
    byId << id;
    auto *second = new QDBusPendingCallWatcher(bus().asyncCall(byId, 5000), this);
    connect(second, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w2) {
      w2->deleteLater();
      QDBusPendingReply<QDBusObjectPath> r = *w2;
      if (r.isError())
        DebugLog(QStringLiteral("No login session found for session notices: ") + r.error().message());
      else
        watchSession(r.value().path());
    });
  });
  // Inhibitors asked for before the start are taken now.
  update(idle_, QStringLiteral("idle"), QStringLiteral("block"), QStringLiteral("A count is running"));
  update(delay_, QStringLiteral("sleep"), QStringLiteral("delay"), QStringLiteral("A stopwatch is running"));
}

void Logind::watchSession(const QString &path) {
  // Kept for readActive. Only changes are subscribed to; the current Active value is not read
  // here.
  sessionPath_ = path;
  bus().connect(kService, path, kProperties, QStringLiteral("PropertiesChanged"), this,
                SLOT(onSessionProperties(QString, QVariantMap, QStringList)));
}

void Logind::readActive() {
  QDBusMessage get = QDBusMessage::createMethodCall(kService, sessionPath_, kProperties, QStringLiteral("Get"));
  get << kSession << QStringLiteral("Active");
  auto *watcher = new QDBusPendingCallWatcher(bus().asyncCall(get, 5000), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
    w->deleteLater();
    QDBusPendingReply<QDBusVariant> reply = *w;
    if (!reply.isError())
      emit sessionActiveChanged(reply.value().variant().toBool());
  });
}

void Logind::onSessionProperties(const QString &interface, const QVariantMap &changed, const QStringList &invalidated) {
  if (interface != kSession)
    return;
  // The signal carries either the new value or just the name of a property that must be fetched,
  // hence the second way through readActive.
  if (auto it = changed.constFind(QStringLiteral("Active")); it != changed.constEnd())
    emit sessionActiveChanged(it->toBool());
  else if (invalidated.contains(QStringLiteral("Active")))
    readActive();
}

void Logind::onPrepareForSleep(bool sleeping) {
  // Stored before the signal goes out, so a directly connected slot that calls
  // setSleepDelayed(true) takes no new lock during the sleep, and on waking the update below is
  // let through.
  sleeping_ = sleeping;
  emit prepareForSleep(sleeping);
  // After waking, a delay wanted meanwhile is taken again.
  if (!sleeping)
    update(delay_, QStringLiteral("sleep"), QStringLiteral("delay"), QStringLiteral("A stopwatch is running"));
}

// Leaves wanted set, which lets the wake-up call to update take the delay again. If this is not
// called, the descriptor stays held and that update finds nothing to do.
void Logind::sleepPrepared() { delay_.fd = QDBusUnixFileDescriptor(); }

void Logind::setIdleInhibited(bool on) {
  idle_.wanted = on;
  update(idle_, QStringLiteral("idle"), QStringLiteral("block"), QStringLiteral("A count is running"));
}

void Logind::setSleepDelayed(bool on) {
  delay_.wanted = on;
  update(delay_, QStringLiteral("sleep"), QStringLiteral("delay"), QStringLiteral("A stopwatch is running"));
}

// Brings one inhibitor in line with its wanted flag. Switched on, off and on again before the
// first reply, it makes a single Inhibit call: pending blocks the second, and the reply finds
// wanted true and is kept. Switched on and then off, the reply finds wanted false and its
// descriptor is dropped.
void Logind::update(Inhibitor &inhibitor, const QString &what, const QString &mode, const QString &why) {
  if (!inhibitor.wanted) {
    inhibitor.fd = QDBusUnixFileDescriptor(); // closing our descriptor ends the inhibitor
    return;
  }
  // No second lock while one is held or asked for; no delay taken while the machine goes to sleep.
  if (!available_ || inhibitor.fd.isValid() || inhibitor.pending || (&inhibitor == &delay_ && sleeping_))
    return;
  inhibitor.pending = true;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kManager, QStringLiteral("Inhibit"));
  // Inhibit expects what, who, why and mode, an order that differs from this method's parameters.
  call << what << QStringLiteral("Tocsinet") << why << mode;
  auto *watcher = new QDBusPendingCallWatcher(bus().asyncCall(call, 5000), this);
  // The inhibitor reference stays good because both are members and the connection ends with this
  // object; the string is copied because the caller's is gone by the time of the reply.
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, &inhibitor, what](QDBusPendingCallWatcher *w) {
    w->deleteLater();
    inhibitor.pending = false;
    QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
    if (reply.isError()) {
      DebugLog(QStringLiteral("The login manager refused the %1 inhibitor: %2").arg(what, reply.error().message()));
      return;
    }
    // Released in the meantime: the new descriptor goes at once.
    if (inhibitor.wanted && !(&inhibitor == &delay_ && sleeping_))
      inhibitor.fd = reply.value();
  });
}

} // namespace platform
