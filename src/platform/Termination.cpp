#include "platform/Termination.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {
int fds[2] = {-1, -1};
std::function<void()> handlerFn;

void endAtOnce() {
  // A normal end has destroyed the application object before static objects go.
  if (!QCoreApplication::instance())
    return;
  std::fflush(nullptr);
  ::_exit(1);
}

void onSignal(int) {
  char c = 1;
  [[maybe_unused]] auto n = ::write(fds[0], &c, 1);
}
} // namespace

void onTerminationRequest(std::function<void()> handler) {
  handlerFn = std::move(handler);
  if (fds[0] >= 0)
    return;
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
    return;
  // The reading end never blocks: a step of a long start-up may take the signal's byte
  // (handlePendingTermination) after the notifier saw it and before its slot runs; the slot then
  // finds nothing to read and must not wait for a byte that will never come.
  ::fcntl(fds[1], F_SETFL, ::fcntl(fds[1], F_GETFL) | O_NONBLOCK);
  auto *notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read);
  QObject::connect(notifier, &QSocketNotifier::activated, [] {
    char c;
    if (::read(fds[1], &c, 1) == 1 && handlerFn)
      handlerFn();
  });
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP})
    sigaction(sig, &sa, nullptr);
}

bool terminationPending() {
  if (fds[1] < 0)
    return false;
  pollfd p{fds[1], POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
}

bool handlePendingTermination() {
  if (!terminationPending())
    return false;
  char c;
  if (::read(fds[1], &c, 1) != 1)
    return false;
  if (handlerFn)
    handlerFn();
  return true;
}

void guardAbruptExit() { std::atexit(endAtOnce); }

} // namespace platform
