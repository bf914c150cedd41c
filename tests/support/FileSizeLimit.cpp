/*
 * Runs a test body in a forked child, so that the lowered file-size limit dies with the child.
 */
#include "support/FileSizeLimit.h"

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

int withFileSizeLimit(qint64 bytes, const std::function<int()> &body) {
  // Output still buffered at the fork would otherwise be written by both processes.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0)
    return -1;
  if (child == 0) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
      ::_exit(254);
    const int result = body();
    std::fflush(nullptr);
    ::_exit(result & 0xff);
  }
  int status = 0;
  // An interrupted wait is tried again.
  while (::waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace testing_support
