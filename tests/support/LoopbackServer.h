#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

class QSslServer;
class QTcpSocket;

namespace testing_support {

extern const char *const kLoopbackCertificatePem;
extern const char *const kLoopbackKeyPem;

// A small HTTPS server on 127.0.0.1 for the program's web requests. It answers on the thread that
// made it, so a request waited for in a local event loop of the same thread is served. For its
// life its certificate is trusted by the process's default TLS configuration.
class LoopbackHttpsServer : public QObject {
public:
  struct Response {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain; charset=utf-8";
    bool silent = false;       // accept the request and never answer
    bool declareLength = true; // send Content-Length (else the body ends when the connection closes)
  };

  LoopbackHttpsServer();
  ~LoopbackHttpsServer() override;

  // https://127.0.0.1:<port><path>
  QString url(const QString &path) const;
  // The answer for a path; any other path gets 404.
  void respond(const QString &path, const Response &response);
  void respond(const QString &path, int status, const QByteArray &body);

  // The paths requested so far, in order.
  QStringList requests;

private:
  void serve(QTcpSocket *socket);

  QSslServer *server_ = nullptr;
  QSslConfiguration previousDefault_;
  QHash<QString, Response> responses_;
  QList<QPointer<QTcpSocket>> silent_;
};

} // namespace testing_support
