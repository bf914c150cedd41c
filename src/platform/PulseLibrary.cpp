/*
 * Opens the PulseAudio client library at run time and fills the struct's function pointers from
 * it, one per name in the header's list.
 */
#include "platform/PulseLibrary.h"

#include <dlfcn.h>

namespace platform {

bool PulseLibrary::load(QString *why) {
  void *handle = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    if (why)
      *why = QString::fromLocal8Bit(dlerror());
    return false;
  }
// Expands once per listed name, with #name as the symbol to look up. The first missing one returns
// from load(), leaving earlier members set and later ones null, so after false none should be
// called.
#define TOCSINET_PA_RESOLVE(name)                                                                                      \
  name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));                                                    \
  if (!name) {                                                                                                         \
    if (why)                                                                                                           \
      *why = QStringLiteral("libpulse lacks " #name);                                                                  \
    return false;                                                                                                      \
  }
  TOCSINET_PA_FUNCTIONS(TOCSINET_PA_RESOLVE)
#undef TOCSINET_PA_RESOLVE
  return true;
}

} // namespace platform
