#pragma once

#include <QString>

namespace platform {

// Desktop notifications (org.freedesktop.Notifications on the session bus). Titles and messages are
// plain text: the client escapes them where the notification server would read markup.
class Notifications {
public:
  enum Kind { Countdown, Stopwatch };

  virtual ~Notifications() = default;
  // True when a notification server runs (the service name has an owner on the session bus).
  virtual bool isPresent() = 0;
  // Posts a notification; a sticky one stays until the user closes it. Never waits for the server.
  virtual void notify(Kind kind, const QString &title, const QString &message, bool sticky) = 0;

  static Notifications &current();
  static void setCurrent(Notifications *notifications); // nullptr restores the real one
};

// The notices of a countdown and of a stopwatch.
inline void TellGrowlCountdown(const QString &title, const QString &message, bool sticky) {
  Notifications::current().notify(Notifications::Countdown, title, message, sticky);
}
inline void TellGrowlStopwatch(const QString &title, const QString &message, bool sticky) {
  Notifications::current().notify(Notifications::Stopwatch, title, message, sticky);
}

} // namespace platform
