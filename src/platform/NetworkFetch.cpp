/*
 * Sends one GET request and waits for it in a nested event loop, so the caller gets a finished
 * FetchResult from a plain call. The lambdas on the reply gather the body and enforce the time and
 * size limits: each sets a flag and aborts, abort makes the reply finish, and that ends the loop.
 * The flags are judged afterwards, before the reply's own error, which after an abort says only
 * that the request was cancelled.
 */
#include "platform/NetworkModule.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace platform {

FetchResult fetchTextOverNetwork(const QUrl &url, const FetchLimits &limits) {
  FetchResult result;
  QNetworkAccessManager manager;
  // Redirects from https to http are refused, so the https check made on the first address also
  // holds for the addresses it leads to.
  manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkRequest request(url);
  request.setMaximumRedirectsAllowed(5);
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  request.setHeader(
      QNetworkRequest::UserAgentHeader,
      QStringLiteral("%1/%2").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion()));

  QNetworkReply *reply = manager.get(request);
  QByteArray body;
  bool timedOut = false;
  bool tooLarge = false;

  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, reply, [&] {
    timedOut = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // An announced length over the limit ends the transfer before the body is downloaded. A
    // missing or understated length gets past this test and is caught by the count in readyRead.
    if (length.isValid() && length.toLongLong() > limits.maxBytes) {
      tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
    // Reads at most one byte beyond the limit, enough to tell "exactly full" from "too large".
    // With maxBytes 1000 and 600 bytes held, up to 401 are read: a total of 1000 passes, 1001
    // aborts.
    body += reply->read(limits.maxBytes + 1 - body.size());
    if (body.size() > limits.maxBytes) {
      tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

  deadline.start(limits.timeoutMs);
  // A quit() sent before exec() is lost, so a reply that has already finished must not enter the
  // loop. User input is held back while waiting, but timers and other events still run and may
  // call into the program.
  if (!reply->isFinished())
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  deadline.stop();

  // Without any HTTP answer the attribute is invalid and toInt() gives 0, which the tests below
  // take as "no status".
  result.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (!tooLarge && !timedOut && reply->error() == QNetworkReply::NoError && reply->bytesAvailable() > 0) {
    body += reply->read(limits.maxBytes + 1 - body.size());
    tooLarge = body.size() > limits.maxBytes;
  }

  if (timedOut) {
    result.status = FetchResult::TimedOut;
    result.error = QStringLiteral("no answer within %1 ms").arg(limits.timeoutMs);
  } else if (tooLarge) {
    result.status = FetchResult::TooLarge;
    result.error = QStringLiteral("answer larger than %1 bytes").arg(limits.maxBytes);
  } else if (result.httpStatus != 0 && result.httpStatus != 200) {
    // Tested before the reply's error, because a status such as 404 sets that too and the number
    // says more.
    result.status = FetchResult::HttpError;
    result.error = QStringLiteral("HTTP status %1").arg(result.httpStatus);
  } else if (reply->error() != QNetworkReply::NoError || result.httpStatus != 200) {
    // Reached with status 0 (no answer), or with 200 when the transfer broke off later; the
    // partial body is not handed out.
    result.status = FetchResult::NetworkError;
    result.error = reply->errorString();
  } else {
    result.status = FetchResult::Ok;
    result.body = body;
  }
  // Deleted while the locals that its lambdas capture by reference still exist.
  delete reply;
  return result;
}

} // namespace platform
