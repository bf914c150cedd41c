#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace platform {

// Bounds of one fetch: the whole exchange must end within timeoutMs, and a body larger than
// maxBytes is refused (declared or received).
struct FetchLimits {
  int timeoutMs = 10000;
  qint64 maxBytes = 64 * 1024;
};

struct FetchResult {
  enum Status {
    Ok,           // HTTP 200 and the whole body within the limits
    NotHttps,     // the address is not an https address with a host; nothing was sent
    NetworkError, // no answer: name, connection, TLS or transfer failure
    HttpError,    // an answer with a status other than 200
    TooLarge,     // the body is larger than maxBytes
    TimedOut      // no complete answer within timeoutMs
  };
  Status status = NetworkError;
  int httpStatus = 0;
  QByteArray body; // the body when status is Ok, else empty
  QString error;   // what went wrong, for the debug log

  bool ok() const { return status == Ok; }
};

// Fetches a small text file over HTTPS and waits for it on the calling thread. User input is held
// back while it waits; timers and network events go on. Redirects are followed only to addresses
// at least as safe (never from https to http).
// The request is made by the network module (NetworkModule.h), loaded on the first fetch; without
// it the fetch fails as NetworkError, and `error` says why.
FetchResult fetchText(const QUrl &url, const FetchLimits &limits = {});

} // namespace platform
