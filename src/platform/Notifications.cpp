/*
 * Posts desktop notices over the session bus with asynchronous method calls. notify() puts each
 * notice in a queue; if the server's capabilities are known the queue is sent at once, otherwise
 * the answer to GetCapabilities sends it. The server's bus owner is compared on each call, since a
 * restarted server may treat markup differently. Failures go to the debug log, the first one only.
 */
#include "platform/Notifications.h"

#include "platform/System.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QList>
#include <QVariantMap>

namespace platform {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// Line ends of every origin become the one line end that notification servers know.
QString plainLines(QString text) {
  // The pair goes first: replacing single carriage returns first would turn each "\r\n" into two
  // line ends.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Notifications through the session bus. Calls never block: the server's capabilities are asked
// once per server (whether it reads the body as markup, and so needs it escaped), and notices
// posted meanwhile wait for that answer.
class DBusNotifications : public Notifications {
public:
  bool isPresent() override {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
      reportOnce(QStringLiteral("no session bus"));
      return false;
    }
    // A server that the bus could start on demand but that is not running counts as absent here,
    // although notify() would still call it.
    return bus.interface() && bus.interface()->isServiceRegistered(kService).value();
  }

  void notify(Kind kind, const QString &title, const QString &message, bool sticky) override {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
      reportOnce(QStringLiteral("no session bus"));
      return;
    }
    // A new server (or none, which the bus may start on demand) is asked for its capabilities again.
    const QString owner = bus.interface() ? bus.interface()->serviceOwner(kService).value() : QString();
    // With no owner the question is asked on every call, even while an earlier one is open. The
    // first answer then sends the whole queue and a later one finds it empty.
    if (owner != owner_ || owner.isEmpty()) {
      owner_ = owner;
      capabilitiesKnown_ = false;
      asking_ = false;
    }
    queue_.append({kind, title, message, sticky});
    if (capabilitiesKnown_) {
      flush();
      return;
    }
    if (asking_)
      return;
    asking_ = true;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
    // The timeout of 5000 ms bounds how long queued notices can wait. The lambda has no context
    // object, so this object must outlive the answer.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this](QDBusPendingCallWatcher *w) {
      QDBusPendingReply<QStringList> reply = *w;
      w->deleteLater();
      asking_ = false;
      // Set after an error as well: the notices then go out unescaped instead of staying in the
      // queue.
      capabilitiesKnown_ = true;
      markup_ = !reply.isError() && reply.value().contains(QStringLiteral("body-markup"));
      flush();
    });
  }

private:
  struct Pending {
    Kind kind;
    QString title;
    QString message;
    bool sticky;
  };

  void flush() {
    // The queue is emptied before sending, so each notice is sent once and in the order it was
    // posted.
    const QList<Pending> pending = std::exchange(queue_, {});
    for (const Pending &p : pending)
      send(p);
  }

  void send(const Pending &p) {
    QString body = plainLines(p.message);
    // Only the body is escaped, as the title is not read as markup.
    if (markup_)
      body = body.toHtmlEscaped();
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("tocsinet"));
    hints.insert(QStringLiteral("category"),
                 p.kind == Countdown ? QStringLiteral("x-tocsinet.countdown") : QStringLiteral("x-tocsinet.stopwatch"));
    // The type matters: a uchar travels as a D-Bus byte, which the notification specification
    // demands for urgency (1 is normal); a plain int would arrive as a 32-bit integer.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The order and types are those of Notify: name, id to replace (0 for a new notice), icon,
    // title, body, actions, hints, timeout. A timeout of 0 never expires, -1 leaves it to the
    // server.
    call << QStringLiteral("Tocsinet") << uint(0) << QStringLiteral("tocsinet") << plainLines(p.title) << body
         << QStringList() << hints << int(p.sticky ? 0 : -1);
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this](QDBusPendingCallWatcher *w) {
      if (w->isError())
        reportOnce(w->error().message());
      w->deleteLater();
    });
  }

  void reportOnce(const QString &reason) {
    if (reported_)
      return;
    // One flag serves every reason: after "no session bus" a later failed post is not logged.
    reported_ = true;
    DebugLog(QStringLiteral("Desktop notifications are not shown: %1").arg(reason));
  }

  QString owner_;
  bool capabilitiesKnown_ = false;
  bool asking_ = false;
  bool markup_ = false;
  bool reported_ = false;
  QList<Pending> queue_;
};

// Not owned: whoever installs an object must keep it alive until another one or nullptr is set.
Notifications *installed = nullptr;

} // namespace

Notifications &Notifications::current() {
  static DBusNotifications real;
  return installed ? *installed : real;
}

void Notifications::setCurrent(Notifications *notifications) { installed = notifications; }

} // namespace platform
