#pragma once

#include "platform/HttpFetch.h"

#include <QString>

namespace platform {

// Web requests (the update check's fetch) are made by the network module (tocsinet-network.so), the
// only part of the program that links the toolkit's network library and, through it, the TLS,
// proxy and name-service libraries. The program loads it on its first request, which comes only
// after its window shows (ProgramModule.h says where it is found). Without it every request fails
// as one that got no answer, with the reason.

// Changes whenever the structure below changes, so that a module of another build is refused
// rather than called wrongly.
constexpr int kNetworkModuleVersion = 1;

// What the module offers.
struct NetworkModule {
  int version;
  FetchResult (*fetchText)(const QUrl &url, const FetchLimits &limits);
};

// The module's entry point.
using NetworkModuleEntry = const NetworkModule *();
inline constexpr char kNetworkModuleEntryName[] = "tocsinetNetworkModule";

// The module, loaded on the first call; nullptr when it cannot be loaded (`why` then says why).
const NetworkModule *networkModule(QString *why = nullptr);
// Where the program looks for the module.
QString networkModulePath();
// Loads the module from `file`; nullptr, with the reason in `why`, when that fails.
const NetworkModule *loadNetworkModule(const QString &file, QString *why);

// The module's own fetch, for HttpFetch.h's fetchText once that has checked the address.
FetchResult fetchTextOverNetwork(const QUrl &url, const FetchLimits &limits);

} // namespace platform
