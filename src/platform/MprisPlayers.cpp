#include "platform/MprisPlayers.h"

#include <algorithm>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QStringList>

namespace platform::MprisPlayers {

namespace {

constexpr int kTimeoutMs = 250;
const QLatin1String kNamePrefix("org.mpris.MediaPlayer2.");
const QLatin1String kObjectPath("/org/mpris/MediaPlayer2");
const QLatin1String kPlayerInterface("org.mpris.MediaPlayer2.Player");
const QLatin1String kPropertiesInterface("org.freedesktop.DBus.Properties");

qint64 excludedPid = -1;
// The player that the last volume reading chose.
QString chosen;

qint64 excluded() { return excludedPid < 0 ? QCoreApplication::applicationPid() : excludedPid; }

// One call with a short time limit: whether it was answered, and the answer's arguments.
bool call(const QString &service, const QString &path, const QString &interface, const QString &method,
          const QVariantList &arguments, QVariantList *answer = nullptr) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected())
    return false;
  QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
  message.setArguments(arguments);
  const QDBusMessage reply = bus.call(message, QDBus::Block, kTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage)
    return false;
  if (answer)
    *answer = reply.arguments();
  return true;
}

// The first argument of the bus's answer; an invalid value when it gave none.
QVariant askBus(const QString &method, const QVariantList &arguments = {}) {
  QVariantList answer;
  call(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
       QStringLiteral("org.freedesktop.DBus"), method, arguments, &answer);
  return answer.value(0);
}

// A property of a player's Player interface; an invalid value when it cannot be read.
QVariant playerProperty(const QString &player, const QString &name) {
  QVariantList answer;
  call(player, kObjectPath, kPropertiesInterface, QStringLiteral("Get"), {QString(kPlayerInterface), name}, &answer);
  return answer.value(0).value<QDBusVariant>().variant();
}

// The players on the bus, by name, leaving out those of the excluded process.
QStringList players() {
  QStringList out;
  const qint64 pidLeftOut = excluded();
  for (const QString &name : askBus(QStringLiteral("ListNames")).toStringList()) {
    if (!name.startsWith(kNamePrefix))
      continue;
    if (pidLeftOut > 0) {
      const QVariant pid = askBus(QStringLiteral("GetConnectionUnixProcessID"), {name});
      if (!pid.isValid() || qint64(pid.toUInt()) == pidLeftOut)
        continue;
    }
    out.append(name);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// The player the user hears: the first one playing, else the first.
QString heard() {
  const QStringList all = players();
  for (const QString &p : all)
    if (playerProperty(p, QStringLiteral("PlaybackStatus")).toString() == QLatin1String("Playing"))
      return p;
  return all.value(0);
}

} // namespace

bool running() { return !players().isEmpty(); }

int volume() {
  chosen = heard();
  if (chosen.isEmpty())
    return -1;
  bool ok = false;
  const double level = playerProperty(chosen, QStringLiteral("Volume")).toDouble(&ok);
  if (!ok)
    return -1;
  return qBound(0, qRound(level * 100.0), 100);
}

bool setVolume(int volume) {
  if (chosen.isEmpty())
    chosen = heard();
  if (chosen.isEmpty())
    return false;
  const QDBusVariant level(QVariant(double(qBound(0, volume, 100)) / 100.0));
  return call(chosen, kObjectPath, kPropertiesInterface, QStringLiteral("Set"),
              {QString(kPlayerInterface), QStringLiteral("Volume"), QVariant::fromValue(level)});
}

void setExcludedProcess(qint64 pid) { excludedPid = pid; }

} // namespace platform::MprisPlayers
