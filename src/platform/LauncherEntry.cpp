/*
 * Keeps the taskbar entry's state in one property map and tells docks about it over the session
 * bus. The setters hand their changed keys to publish, which merges them into the map and sends
 * just those keys in an Update signal, while a Query call is answered with the whole map. The
 * attention functions at the end pair the window's own hint with the entry's urgent flag.
 */
#include "platform/LauncherEntry.h"

#include "platform/System.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

const QString kInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");

// Answers the docks' Query: the application and everything announced so far.
class LauncherEntryAdaptor : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "com.canonical.Unity.LauncherEntry")
public:
  using QObject::QObject;
public slots:
  // The bus reply carries the returned URI first and the map filled through the reference second.
  Q_SCRIPTABLE QString Query(QVariantMap &properties) {
    properties = LauncherEntry::instance().properties();
    return LauncherEntry::appUri();
  }
};

} // namespace

LauncherEntry &LauncherEntry::instance() {
  static LauncherEntry entry;
  return entry;
}

QString LauncherEntry::appUri() { return QStringLiteral("application://tocsinet.desktop"); }

QString LauncherEntry::objectPath() { return QStringLiteral("/org/tocsinet/Tocsinet/LauncherEntry"); }

LauncherEntry::LauncherEntry() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    DebugLog(QStringLiteral("no session bus: the taskbar entry gets no urgency, progress or menu"));
    return;
  }
  static auto *adaptor = new LauncherEntryAdaptor(qApp);
  exported_ = bus.registerObject(objectPath(), adaptor, QDBusConnection::ExportScriptableSlots);
}

void LauncherEntry::setUrgent(bool urgent) {
  // A missing key counts as a change, so a first setUrgent(false) is still announced although
  // urgent() already reads false.
  if (properties_.contains(QStringLiteral("urgent")) && this->urgent() == urgent)
    return;
  publish({{QStringLiteral("urgent"), urgent}});
}

bool LauncherEntry::urgent() const { return properties_.value(QStringLiteral("urgent")).toBool(); }

void LauncherEntry::setProgress(double value, bool visible) {
  value = qBound(0.0, value, 1.0);
  // After setProgress(1.4, true) the map holds progress 1.0. A following setProgress(0.5, false)
  // sends only progress-visible and leaves the stored 1.0 alone; a second hide returns here
  // whatever its value.
  if (properties_.value(QStringLiteral("progress-visible")).toBool() == visible &&
      (!visible || properties_.value(QStringLiteral("progress")).toDouble() == value) &&
      properties_.contains(QStringLiteral("progress-visible")))
    return;
  QVariantMap changed{{QStringLiteral("progress-visible"), visible}};
  if (visible)
    changed.insert(QStringLiteral("progress"), value);
  publish(changed);
}

void LauncherEntry::setQuicklist(const QString &menuObjectPath) {
  publish({{QStringLiteral("quicklist"), menuObjectPath}});
}

void LauncherEntry::reset() { properties_.clear(); }

void LauncherEntry::publish(const QVariantMap &changed) {
  // Merged before the bus is checked, so urgent() and the setters' repeat tests work without a
  // session bus too.
  for (auto it = changed.begin(); it != changed.end(); ++it)
    properties_.insert(it.key(), it.value());
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected())
    return;
  QDBusMessage signal = QDBusMessage::createSignal(objectPath(), kInterface, QStringLiteral("Update"));
  signal << appUri() << changed;
  bus.send(signal);
}

// The duration 0 keeps the alert up until the window becomes active; a null window still marks the
// taskbar entry.
void requestAttention(QWidget *window) {
  if (window)
    QApplication::alert(window, 0);
  LauncherEntry::instance().setUrgent(true);
}

void withdrawAttention(QWidget *window) {
  // QWindow clears its urgency hint itself when it is activated; for a withdrawal without activation
  // its own clearing is asked for.
  if (QWindow *handle = window ? window->windowHandle() : nullptr)
    QMetaObject::invokeMethod(handle, "_q_clearAlert");
  LauncherEntry::instance().setUrgent(false);
}

} // namespace platform

#include "LauncherEntry.moc"
