#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace platform {

// A client of the LIRC daemon: reads the button lines lircd writes to its socket
// ("<code> <repeat> <button> <remote>", the repeat count in hex, 0 for a new press). The socket is a
// plain non-blocking Unix-domain socket read when the event loop sees it readable.
class LircClient : public QObject {
  Q_OBJECT
public:
  // Lines longer than this are dropped whole.
  static constexpr int kMaxLine = 256;

  explicit LircClient(QObject *parent = nullptr);
  ~LircClient() override;

  // The daemon's socket: $LIRC_SOCKET_PATH, else the system's (/run/lirc/lircd, /var/run/lirc/lircd).
  static QString socketPath();
  // Whether a daemon answers on the socket.
  static bool isAvailable();

  // Connects to the daemon; false when it cannot (said once in the debug log).
  bool start();
  void stop();
  bool isListening() const;

  // Hands one line to the parser (as if read from the socket); used by the reader and by tests.
  void feed(const QByteArray &bytes);

signals:
  // A button line: the button's name (as lircd names it, KEY_PLAY...) and its repeat count.
  void button(const QString &name, int repeat);
  // The daemon closed the connection.
  void disconnected();

private:
  void readLines();
  void parseLine(const QByteArray &line);

  int socket_ = -1;
  QSocketNotifier *notifier_ = nullptr;
  QByteArray buffer_;
  bool discarding_ = false; // inside a line that is too long
};

} // namespace platform
