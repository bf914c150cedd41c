#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QObject>
#include <QProcess>

namespace testing_support {

// A private bus of its own, handed to the program as its system bus (DBUS_SYSTEM_BUS_ADDRESS), for
// the life of the object. The previous address comes back at the end.
class PrivateSystemBus {
public:
  PrivateSystemBus();
  ~PrivateSystemBus();
  bool isRunning() const { return !address_.isEmpty(); }
  QString address() const { return address_; }

private:
  QProcess daemon_;
  QString address_;
  QByteArray previous_;
  bool hadPrevious_ = false;
};

// The login manager on such a bus: hands out inhibitors (a pipe whose other end it keeps, so that it
// sees when the program lets go), names the program's session, and sends the sleep and session
// notices a test asks for.
class FakeLogind : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public:
  static constexpr const char *kSessionPath = "/org/freedesktop/login1/session/_31";

  explicit FakeLogind(const QString &busAddress);
  ~FakeLogind() override;
  bool registerOnBus();

  // Whether an inhibitor of this kind ("idle" or "sleep") and mode is held now.
  bool holds(const QString &what, const QString &mode) const;
  // Sends PrepareForSleep(sleeping).
  void sendPrepareForSleep(bool sleeping);
  // Sends the session's Active property as changed.
  void sendActive(bool active);

public slots:
  Q_SCRIPTABLE QDBusUnixFileDescriptor Inhibit(const QString &what, const QString &who, const QString &why,
                                               const QString &mode);
  Q_SCRIPTABLE QDBusObjectPath GetSessionByPID(uint pid);

signals:
  Q_SCRIPTABLE void PrepareForSleep(bool start);

private:
  struct Held {
    QString what;
    QString mode;
    int readEnd;
  };
  QString connectionName_;
  QDBusConnection bus_;
  QList<Held> inhibitors_;
};

} // namespace testing_support
