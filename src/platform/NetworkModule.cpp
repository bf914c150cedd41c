/*
 * Checks an address, loads the network module on the first request and passes the request on
 * through the function table that the module's entry point returns. Each way of failing comes back
 * as a FetchResult with a status and a reason.
 */
#include "platform/NetworkModule.h"

#include "platform/ProgramModule.h"

namespace platform {

QString networkModulePath() { return programModulePath(QStringLiteral("tocsinet-network.so")); }

const NetworkModule *loadNetworkModule(const QString &file, QString *why) {
  // dlsym gives an untyped address; the cast is right only if the module exports the entry with
  // exactly this signature.
  auto *entry = reinterpret_cast<NetworkModuleEntry *>(
      openProgramModule(file, kNetworkModuleEntryName, QStringLiteral("network module"), why));
  if (!entry)
    return nullptr;
  return moduleOfThisBuild(entry(), kNetworkModuleVersion, file, why);
}

const NetworkModule *networkModule(QString *why) {
  static QString failure;
  // Runs once per process, so a failed load is remembered too: later calls get the same nullptr
  // and the same stored reason without a new attempt.
  static const NetworkModule *module = [] { return loadNetworkModule(networkModulePath(), &failure); }();
  if (!module && why)
    *why = failure;
  return module;
}

FetchResult fetchText(const QUrl &url, const FetchLimits &limits) {
  // Refused before networkModule() is called, so a bad address never causes the module to be
  // loaded.
  if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
    FetchResult refused;
    refused.status = FetchResult::NotHttps;
    refused.error = QStringLiteral("refused address: %1").arg(url.toDisplayString());
    return refused;
  }
  QString why;
  if (const NetworkModule *module = networkModule(&why))
    return module->fetchText(url, limits);
  // Without the module no request can be sent: a failure like a request that got no answer.
  FetchResult result;
  result.status = FetchResult::NetworkError;
  result.error = QStringLiteral("the network module could not be loaded (%1)").arg(why);
  return result;
}

} // namespace platform
