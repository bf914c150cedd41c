#include "support/Unprivileged.h"

#include <sys/fsuid.h>
#include <unistd.h>

namespace testing_support {

namespace {
constexpr unsigned kNobody = 65534;
}

AsOrdinaryUser::AsOrdinaryUser() {
  if (geteuid() != 0)
    return;
  // Changing the file-system ids away from 0 also drops root's file capabilities for this thread.
  setfsgid(kNobody);
  setfsuid(kNobody);
  switched_ = true;
}

AsOrdinaryUser::~AsOrdinaryUser() {
  if (!switched_)
    return;
  setfsuid(0);
  setfsgid(0);
}

} // namespace testing_support
