#include "platform/SingleProgram.h"

#include "platform/System.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::SingleProgram {

namespace {

// How long a second start waits for the first one to answer. The first one answers from its event
// loop, which also runs while its dialogs are up; during its set-up it may take a moment.
constexpr int kCallTimeoutMs = 10000;
// The owner may end between the two steps (the name taken, the call made): the name is then asked
// for again, a few times.
constexpr int kAttempts = 3;

// What the owner of the name serves to later starts: Activate(), answered at once, the window coming
// forward from the event loop afterwards.
class Instance : public QDBusVirtualObject {
public:
  explicit Instance(std::function<void()> activate) : activate_(std::move(activate)) {}

  QString introspect(const QString &) const override {
    return QStringLiteral("  <interface name=\"%1\">\n    <method name=\"Activate\"/>\n  </interface>\n")
        .arg(QLatin1String(kInterface));
  }

  bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
    const bool ours = message.interface().isEmpty() || message.interface() == QLatin1String(kInterface);
    if (!ours || message.member() != QLatin1String("Activate") || !message.signature().isEmpty())
      return false;
    connection.send(message.createReply());
    if (activate_)
      QTimer::singleShot(0, this, activate_);
    return true;
  }

private:
  std::function<void()> activate_;
};

Instance *served = nullptr;
QString ownedName;
QList<int> lockedFiles;

// The folder's path with its links resolved; the part that does not exist yet (the folder before
// the first start creates it) is appended as given, so that the key stays the same once it exists.
QString realPath(const QString &folder) {
  QString path = QDir::cleanPath(QDir(folder).absolutePath());
  QStringList missing;
  QFileInfo info(path);
  while (!info.exists() && !info.isRoot()) {
    missing.prepend(info.fileName());
    info = QFileInfo(info.path());
  }
  QString real = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
  for (const QString &part : missing)
    real += QLatin1Char('/') + part;
  return QDir::cleanPath(real);
}

QString folderKey(const QString &folder) {
  return QString::fromLatin1(
      QCryptographicHash::hash(realPath(folder).toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

void withdrawObject() {
  if (!served)
    return;
  QDBusConnection::sessionBus().unregisterObject(QLatin1String(kPath));
  delete served;
  served = nullptr;
}

Claim unguarded(const QString &folder, const QString &reason) {
  SystemLog(QStringLiteral("Tocsinet cannot make sure that it is the only copy running for the folder %1 (%2); "
                           "it runs without that guard.")
                .arg(folder, reason));
  return Claim::Unguarded;
}

// No session bus: a lock file in the runtime folder stands in for the name.
Claim claimWithoutBus(const QString &folder, const QString &busError) {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (runtime.isEmpty())
    return unguarded(folder, QStringLiteral("no session bus: %1, and no runtime folder").arg(busError));
  const QString path = runtime + QStringLiteral("/tocsinet-") + folderKey(folder) + QStringLiteral(".lock");
  switch (lockFile(path)) {
  case FileLock::Taken:
    return Claim::First;
  case FileLock::HeldElsewhere:
    SystemLog(QStringLiteral("Another copy of Tocsinet runs for the folder %1 (it holds the lock file %2); without a "
                             "session bus its window cannot be brought forward. This start ends.")
                  .arg(folder, path));
    return Claim::AnotherRuns;
  case FileLock::Unavailable:
    break;
  }
  return unguarded(folder, QStringLiteral("no session bus: %1, and the lock file %2 cannot be opened: %3")
                               .arg(busError, path, QString::fromLocal8Bit(std::strerror(errno))));
}

} // namespace

QString busName(const QString &folder) { return QLatin1String(kNamePrefix) + folderKey(folder); }

Claim claim(const QString &folder, std::function<void()> activate) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected())
    return claimWithoutBus(folder, bus.lastError().message());
  const QString name = busName(folder);
  if (ownedName == name)
    return Claim::First;

  // The object is there before the name: whoever finds the name owned can call it at once.
  if (!served) {
    served = new Instance(std::move(activate));
    if (!bus.registerVirtualObject(QLatin1String(kPath), served)) {
      delete served;
      served = nullptr;
      return unguarded(folder, QStringLiteral("the object %1 is taken").arg(QLatin1String(kPath)));
    }
  }

  QString unanswered;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // Without queueing: exactly one of two starts at the same instant gets the name.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        name, QDBusConnectionInterface::DontQueueService, QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
      withdrawObject();
      return unguarded(folder, QStringLiteral("the session bus refused the name %1: %2").arg(name, reply.error().message()));
    }
    if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
      ownedName = name;
      return Claim::First;
    }

    const QDBusMessage answer = bus.call(
        QDBusMessage::createMethodCall(name, QLatin1String(kPath), QLatin1String(kInterface), QStringLiteral("Activate")),
        QDBus::Block, kCallTimeoutMs);
    if (answer.type() == QDBusMessage::ReplyMessage) {
      withdrawObject();
      SystemLog(QStringLiteral("Another copy of Tocsinet runs for the folder %1 (it owns the session bus name %2, "
                               "which keeps one program per folder): its window is brought forward. This start ends.")
                    .arg(folder, name));
      return Claim::AnotherCameForward;
    }
    unanswered = answer.errorMessage();
    // The owner ended meanwhile: the name is free again.
    const QDBusReply<bool> owned = bus.interface()->isServiceRegistered(name);
    if (owned.isValid() && owned.value())
      break;
  }
  withdrawObject();
  SystemLog(QStringLiteral("Another copy of Tocsinet runs for the folder %1 (it owns the session bus name %2, which "
                           "keeps one program per folder) but does not answer: %3. This start ends.")
                .arg(folder, name, unanswered));
  return Claim::AnotherDoesNotAnswer;
}

void release() {
  if (!ownedName.isEmpty())
    QDBusConnection::sessionBus().unregisterService(ownedName);
  ownedName.clear();
  withdrawObject();
  for (const int fd : std::exchange(lockedFiles, {}))
    ::close(fd);
}

FileLock lockFile(const QString &path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0)
    return FileLock::Unavailable;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return error == EWOULDBLOCK ? FileLock::HeldElsewhere : FileLock::Unavailable;
  }
  lockedFiles.append(fd);
  return FileLock::Taken;
}

} // namespace platform::SingleProgram
