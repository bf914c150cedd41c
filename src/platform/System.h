#pragma once

#include <QString>
#include <functional>

namespace platform {

// The system beep. The real one rings the X bell and plays a short sound of our own, since X bells
// are often muted; tests install a counter.
class Beeper {
public:
  virtual ~Beeper() = default;
  virtual void beep() = 0;

  static Beeper &current();
  static void setCurrent(Beeper *beeper); // nullptr restores the real one
};

void Beep();

// Lines for the system log (syslog, notice level) and for the debug log (a Qt logging category).
void SystemLog(const QString &line);
void DebugLog(const QString &line);

// Tests capture log lines through this hook; kind is "system" or "debug".
using LogSink = std::function<void(const QString &kind, const QString &line)>;
void setLogSink(LogSink sink);

} // namespace platform
