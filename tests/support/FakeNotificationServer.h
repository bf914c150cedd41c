#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace testing_support {

// A notification server on the session bus (the test rig's private one), on its own connection so
// that the program's client reaches it through the bus like a real desktop's server. It records
// every notification it is sent.
class FakeNotificationServer : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
  struct Received {
    QString appName;
    QString icon;
    QString summary;
    QString body;
    QVariantMap hints;
    int timeout;
  };

  explicit FakeNotificationServer(QStringList capabilities = {QStringLiteral("body"), QStringLiteral("body-markup")});
  ~FakeNotificationServer() override;
  // Takes the service name on the bus; false when there is no session bus or the name is taken.
  bool registerOnBus();
  void unregisterFromBus();
  // Runs the event loop until `count` notifications have arrived or the time is up.
  bool waitFor(int count, int timeoutMs = 5000);

  QList<Received> received;

public slots:
  Q_SCRIPTABLE QStringList GetCapabilities();
  Q_SCRIPTABLE uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                           const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout);
  Q_SCRIPTABLE void CloseNotification(uint id);
  Q_SCRIPTABLE QString GetServerInformation(QString &vendor, QString &version, QString &specVersion);

private:
  QString connectionName_;
  QDBusConnection bus_;
  QStringList capabilities_;
  uint nextId_ = 1;
  bool registered_ = false;
};

// True when the tests run on a session bus (the test rig provides a private one).
bool haveSessionBus();

} // namespace testing_support
