/*
 * Keeps one table of named callbacks: set fills or replaces an entry, and run looks it up at call
 * time.
 */
#include "mainwindow/ServiceSteps.h"

#include <map>
#include <QString>

namespace ServiceSteps {

namespace {
std::map<QString, std::function<void()>> &bodies() {
  static std::map<QString, std::function<void()>> theBodies;
  return theBodies;
}
} // namespace

void set(const QString &name, std::function<void()> body) { bodies()[name] = std::move(body); }

void run(const QString &name) {
  const auto found = bodies().find(name);
  if (found != bodies().end() && found->second)
    found->second();
}

std::function<void()> named(const char *name) {
  // The closure holds its own QString, so `name` need not outlive this call.
  return [step = QString::fromLatin1(name)] { run(step); };
}

} // namespace ServiceSteps
