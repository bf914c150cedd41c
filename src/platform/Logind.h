#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

namespace platform {

// The login manager (logind, on the system bus): the machine's sleep notices, the user session's
// Active property (fast user switching) and the inhibitors that delay sleep or refuse idle sleep.
// The system bus is the one DBUS_SYSTEM_BUS_ADDRESS names, else the machine's. Without it, or
// without logind on it, the program runs on: this says so once in the debug log and does nothing.
class Logind : public QObject {
  Q_OBJECT
public:
  static Logind &instance();
  // Forgets the connection, the session and every inhibitor (between tests).
  static void reset();

  // Starts listening for the notices; later calls do nothing.
  void start();
  bool isAvailable() const { return available_; }

  // Holds an idle inhibitor ("block" mode) while on: the machine does not idle into sleep.
  void setIdleInhibited(bool on);
  // Holds a sleep delay inhibitor while on: a sleep waits (a few seconds at most) until
  // sleepPrepared() lets it go, so that the program can act before the machine sleeps.
  void setSleepDelayed(bool on);
  // Lets a sleep announced by prepareForSleep(true) go ahead: the delay inhibitor is given back
  // until the machine has woken.
  void sleepPrepared();
  // Whether an inhibitor's descriptor is held now.
  bool holdsIdleInhibitor() const { return idle_.fd.isValid(); }
  bool holdsSleepDelay() const { return delay_.fd.isValid(); }

signals:
  // The machine is about to sleep (true) or has woken (false).
  void prepareForSleep(bool sleeping);
  // The user's session became the active one (true) or another took the screen (false).
  void sessionActiveChanged(bool active);

private slots:
  void onPrepareForSleep(bool sleeping);
  void onSessionProperties(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
  struct Inhibitor {
    bool wanted = false;
    bool pending = false;
    QDBusUnixFileDescriptor fd;
  };
  Logind() = default;
  void reportUnavailable(const QString &reason);
  void update(Inhibitor &inhibitor, const QString &what, const QString &mode, const QString &why);
  void watchSession(const QString &path);
  void readActive();

  bool started_ = false;
  bool available_ = false;
  bool reported_ = false;
  bool sleeping_ = false;
  QString sessionPath_;
  Inhibitor idle_;
  Inhibitor delay_;
};

} // namespace platform
