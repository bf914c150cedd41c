// The network module's side of NetworkModule.h: its entry point.
#include "platform/NetworkModule.h"

extern "C" Q_DECL_EXPORT const platform::NetworkModule *tocsinetNetworkModule() {
  static const platform::NetworkModule module{platform::kNetworkModuleVersion, platform::fetchTextOverNetwork};
  return &module;
}
