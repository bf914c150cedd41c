#include "platform/LircClient.h"

#include "platform/System.h"

#include <cerrno>
#include <cstring>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

bool reported = false;

void reportOnce(const QString &reason) {
  if (reported)
    return;
  reported = true;
  DebugLog(QStringLiteral("The remote control is not available: ") + reason);
}

// Button names are LIRC key names: letters, digits and a few signs.
bool isButtonName(const QByteArray &name) {
  if (name.isEmpty() || name.size() > 64)
    return false;
  for (char c : name)
    if (!(std::isalnum(uchar(c)) || c == '_' || c == '-' || c == '+'))
      return false;
  return true;
}

// Connects to the daemon's socket without waiting: a local daemon accepts at once or not at all.
// The descriptor, non-blocking; -1 when nobody listens there.
int connectToDaemon(const QString &path) {
  // A bare name is a socket in the temporary folder, as for the toolkit's local sockets.
  const QByteArray name = QFile::encodeName(QDir::isAbsolutePath(path) ? path : QDir::tempPath() + '/' + path);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
    return -1;
  std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return -1;
  int connected;
  do
    connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
  while (connected < 0 && errno == EINTR);
  if (connected < 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

} // namespace

LircClient::LircClient(QObject *parent) : QObject(parent) {}

LircClient::~LircClient() { stop(); }

QString LircClient::socketPath() {
  const QString set = qEnvironmentVariable("LIRC_SOCKET_PATH");
  if (!set.isEmpty())
    return set;
  for (const char *path : {"/run/lirc/lircd", "/var/run/lirc/lircd"})
    if (QFileInfo::exists(QLatin1String(path)))
      return QLatin1String(path);
  return QStringLiteral("/run/lirc/lircd");
}

bool LircClient::isAvailable() {
  const int probe = connectToDaemon(socketPath());
  if (probe < 0) {
    reportOnce(QStringLiteral("no LIRC daemon at ") + socketPath());
    return false;
  }
  ::close(probe);
  return true;
}

bool LircClient::start() {
  if (isListening())
    return true;
  socket_ = connectToDaemon(socketPath());
  if (socket_ < 0) {
    reportOnce(QStringLiteral("no LIRC daemon at ") + socketPath());
    return false;
  }
  buffer_.clear();
  discarding_ = false;
  notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &LircClient::readLines);
  return true;
}

void LircClient::stop() {
  if (socket_ < 0)
    return;
  // The notifier may be the one whose signal is being handled: it goes once that returns.
  notifier_->setEnabled(false);
  notifier_->disconnect(this);
  notifier_->deleteLater();
  notifier_ = nullptr;
  ::close(socket_);
  socket_ = -1;
}

bool LircClient::isListening() const { return socket_ >= 0; }

// Reads what the daemon wrote; its end (or a broken connection) closes the socket and says so.
void LircClient::readLines() {
  char chunk[4096];
  while (socket_ >= 0) {
    const ssize_t got = ::read(socket_, chunk, sizeof chunk);
    if (got > 0) {
      feed(QByteArray(chunk, got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      return;
    } else {
      stop();
      emit disconnected();
      return;
    }
  }
}

void LircClient::feed(const QByteArray &bytes) {
  for (char c : bytes) {
    if (c == '\n') {
      if (!discarding_)
        parseLine(buffer_);
      buffer_.clear();
      discarding_ = false;
    } else if (!discarding_) {
      buffer_.append(c);
      if (buffer_.size() > kMaxLine) {
        buffer_.clear();
        discarding_ = true;
      }
    }
  }
}

void LircClient::parseLine(const QByteArray &line) {
  // Replies to commands (BEGIN ... END) and anything else that is not a button line are skipped.
  const QList<QByteArray> fields = line.simplified().split(' ');
  if (fields.size() != 4)
    return;
  bool codeOk = false, repeatOk = false;
  fields[0].toULongLong(&codeOk, 16);
  const int repeat = fields[1].toInt(&repeatOk, 16);
  if (!codeOk || !repeatOk || repeat < 0 || !isButtonName(fields[2]))
    return;
  emit button(QString::fromLatin1(fields[2]), repeat);
}

} // namespace platform
