/*
 * Publishes an object on the session bus whose slots are the scripting commands. QtDBus turns an
 * incoming call into a slot call; the slot passes an event code and its argument through answer()
 * to the one handler, and the handler's reply becomes the call's result or a D-Bus error. start()
 * registers the object and then the name, undoing the first if the second fails; stop() withdraws
 * both.
 */
#include "platform/ScriptingBus.h"

#include "platform/System.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusError>
#include <QObject>

namespace platform::ScriptingBus {

namespace {

// The published object: each method passes its event code and argument to the handler.
class Control1 : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.tocsinet.Tocsinet.Control1")
public:
  explicit Control1(Handler handler) : handler_(std::move(handler)) {}

public slots:
  // Every public slot here is exported, so adding, renaming or retyping one changes the interface
  // that scripts see.
  void Pause() { answer("mPSD"); }
  void StartCountdown(const QString &length) { answer("mSCD", length); }
  void Stop(const QString &comment) { answer("mSTP", comment); }
  void StartStopwatch() { answer("mSSW"); }
  void SwitchStopwatchList(const QString &name) { answer("mSWL", name); }
  // The answers are output arguments, so that the published description names them as the
  // installed one does.
  void GetCounter(QString &counter) { counter = answer("mGET"); }
  void GetDateTime(QString &dateTime) { dateTime = answer("mGTS"); }
  void Speak() { answer("mSPK"); }
  void ToggleFullScreen() { answer("mTFS"); }
  void StartSequence(const QString &name) { answer("mSEQ", name); }

private:
  QString answer(const char *event, const QString &parameter = QString()) {
    // The handler runs inside the bus call, and the caller waits for it. It must not be empty:
    // calling an empty std::function throws.
    const Reply reply = handler_(QLatin1String(event), parameter);
    // An error "Busy" is sent as org.tocsinet.Tocsinet.Error.Busy and replaces the normal answer.
    // Outside a bus call there is no caller to send it to.
    if (!reply.error.isEmpty() && calledFromDBus())
      sendErrorReply(QLatin1String(kErrorPrefix) + reply.error, reply.message);
    return reply.text;
  }

  Handler handler_;
};

Control1 *published = nullptr;
bool reported = false;

void reportOnce(const QString &reason) {
  if (reported)
    return;
  reported = true;
  DebugLog(QStringLiteral("The scripting interface is not available: ") + reason);
}

} // namespace

bool start(Handler handler) {
  // A second start() keeps the first handler and drops the new one; changing it takes a stop()
  // first.
  if (published)
    return true;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    reportOnce(QStringLiteral("no session bus (%1)").arg(bus.lastError().message()));
    return false;
  }
  auto *object = new Control1(std::move(handler));
  // The object comes before the name, so that a client which sees the name appear can call it at
  // once.
  if (!bus.registerObject(QLatin1String(kPath), object, QDBusConnection::ExportAllSlots)) {
    delete object;
    reportOnce(QStringLiteral("the object %1 is taken").arg(QLatin1String(kPath)));
    return false;
  }
  // The name is asked for without queueing: a program run for other folders (a second copy for the
  // same folders never gets this far) runs without it.
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> name =
      bus.interface()->registerService(QLatin1String(kService), QDBusConnectionInterface::DontQueueService,
                                       QDBusConnectionInterface::DontAllowReplacement);
  // An invalid reply means that the bus call itself failed; a valid one with another value means
  // that the name is taken.
  if (!name.isValid() || name.value() != QDBusConnectionInterface::ServiceRegistered) {
    bus.unregisterObject(QLatin1String(kPath));
    delete object;
    reportOnce(name.isValid() ? QStringLiteral("another program holds the name %1").arg(QLatin1String(kService))
                              : name.error().message());
    return false;
  }
  published = object;
  return true;
}

void stop() {
  if (!published)
    return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  // The name goes first, the reverse of start(), so that it is not left pointing to a missing
  // object.
  bus.unregisterService(QLatin1String(kService));
  bus.unregisterObject(QLatin1String(kPath));
  // Deleted at once, so stop() must not be called from within the handler: answer() still uses the
  // object when the handler returns.
  delete published;
  published = nullptr;
}

bool running() { return published != nullptr; }

} // namespace platform::ScriptingBus

#include "ScriptingBus.moc"
