#include "platform/LircClient.h"

#include "platform/System.h"

#include <QFileInfo>
#include <QLocalSocket>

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
  QLocalSocket probe;
  probe.connectToServer(socketPath(), QIODevice::ReadOnly);
  const bool ok = probe.waitForConnected(1000);
  probe.abort();
  if (!ok)
    reportOnce(QStringLiteral("no LIRC daemon at ") + socketPath());
  return ok;
}

bool LircClient::start() {
  if (isListening())
    return true;
  stop();
  socket_ = new QLocalSocket(this);
  socket_->connectToServer(socketPath(), QIODevice::ReadOnly);
  if (!socket_->waitForConnected(1000)) {
    reportOnce(QStringLiteral("no LIRC daemon at ") + socketPath());
    stop();
    return false;
  }
  buffer_.clear();
  discarding_ = false;
  connect(socket_, &QLocalSocket::readyRead, this, &LircClient::readLines);
  connect(socket_, &QLocalSocket::disconnected, this, &LircClient::disconnected);
  return true;
}

void LircClient::stop() {
  if (!socket_)
    return;
  socket_->disconnect(this);
  socket_->abort();
  socket_->deleteLater();
  socket_ = nullptr;
}

bool LircClient::isListening() const { return socket_ && socket_->state() == QLocalSocket::ConnectedState; }

void LircClient::readLines() {
  if (socket_)
    feed(socket_->readAll());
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
