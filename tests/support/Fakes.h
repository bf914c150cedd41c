#pragma once

#include "platform/System.h"

#include <QStringList>

namespace testing_support {

// Counts system beeps for the life of the object.
class BeepCounter : public platform::Beeper {
public:
  BeepCounter() { platform::Beeper::setCurrent(this); }
  ~BeepCounter() override { platform::Beeper::setCurrent(nullptr); }
  void beep() override { ++count; }
  int count = 0;
};

// Captures system-log and debug-log lines for the life of the object.
class LogCapture {
public:
  LogCapture() {
    platform::setLogSink([this](const QString &kind, const QString &line) {
      (kind == QLatin1String("system") ? system : debug).append(line);
    });
  }
  ~LogCapture() { platform::setLogSink({}); }
  QStringList system;
  QStringList debug;
};

} // namespace testing_support
