/*
 * Serves canned answers over TLS on a local port and makes the process trust the server's
 * certificate meanwhile. The constructor starts listening and then swaps the default TLS
 * configuration; the destructor puts the old one back. Each socket collects its request until the
 * headers end, and the path is then looked up in the answers set by respond, so an answer can be
 * set or replaced until its request arrives.
 */
#include "support/LoopbackServer.h"

#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>

namespace testing_support {

LoopbackHttpsServer::LoopbackHttpsServer() {
  const QSslCertificate certificate(QByteArray(kLoopbackCertificatePem).trimmed(), QSsl::Pem);
  const QSslKey key(QByteArray(kLoopbackKeyPem).trimmed(), QSsl::Rsa, QSsl::Pem);

  QSslConfiguration serverConfig = QSslConfiguration::defaultConfiguration();
  serverConfig.setLocalCertificate(certificate);
  serverConfig.setPrivateKey(key);
  serverConfig.setPeerVerifyMode(QSslSocket::VerifyNone);

  server_ = new QSslServer(this);
  server_->setSslConfiguration(serverConfig);
  QObject::connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
    while (QTcpSocket *socket = server_->nextPendingConnection())
      serve(socket);
  });
  // Port 0 lets the system pick a free port, which url() reads back.
  server_->listen(QHostAddress::LocalHost, 0);

  previousDefault_ = QSslConfiguration::defaultConfiguration();
  QSslConfiguration trusting = previousDefault_;
  trusting.addCaCertificate(certificate);
  QSslConfiguration::setDefaultConfiguration(trusting);
}

LoopbackHttpsServer::~LoopbackHttpsServer() {
  for (const QPointer<QTcpSocket> &socket : silent_)
    if (socket)
      socket->abort();
  QSslConfiguration::setDefaultConfiguration(previousDefault_);
}

QString LoopbackHttpsServer::url(const QString &path) const {
  return QStringLiteral("https://127.0.0.1:%1%2").arg(server_->serverPort()).arg(path);
}

void LoopbackHttpsServer::respond(const QString &path, const Response &response) { responses_[path] = response; }

void LoopbackHttpsServer::respond(const QString &path, int status, const QByteArray &body) {
  Response r;
  r.status = status;
  r.body = body;
  respond(path, r);
}

void LoopbackHttpsServer::serve(QTcpSocket *socket) {
  auto *buffer = new QByteArray;
  // The buffer lives as long as its socket, since the read handler uses it across calls.
  QObject::connect(socket, &QObject::destroyed, [buffer] { delete buffer; });
  QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
    *buffer += socket->readAll();
    // Headers may come in several reads; a request body is not waited for.
    if (!buffer->contains("\r\n\r\n"))
      return;
    const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
    buffer->clear();
    // "GET /a?x=1 HTTP/1.1" gives "/a?x=1", so the query is part of the key.
    const QString path = requestLine.size() > 1 ? QString::fromUtf8(requestLine[1]) : QString();
    requests << path;

    Response r;
    if (responses_.contains(path)) {
      r = responses_.value(path);
    } else {
      r.status = 404;
      r.body = "Not found";
    }
    if (r.silent) {
      // Kept so that the destructor can abort it; the QPointer turns null if the socket is deleted
      // first.
      silent_ << socket;
      return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error") + "\r\n";
    head += "Content-Type: " + r.contentType + "\r\n";
    if (r.declareLength)
      head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + r.body);
    // Closes only after the pending bytes are written.
    socket->disconnectFromHost();
  });
}

} // namespace testing_support
