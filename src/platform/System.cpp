/*
 * Beeps go to the installed Beeper or else to the built-in one; log lines go to the capture hook
 * first, then to the Qt category, system lines also to syslog.
 */
#include "platform/System.h"

#include "platform/BeepSound.h"

#include <QApplication>
#include <QLoggingCategory>
#include <syslog.h>

Q_LOGGING_CATEGORY(lcTocsinet, "tocsinet")

namespace platform {

namespace {

class RealBeeper : public Beeper {
public:
  void beep() override {
    // The cast gives null without a QApplication, and the bell is then skipped.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
      QApplication::beep();
    // X bells are often muted: our own short sound is heard all the same.
    playBeepSound();
  }
};

// Not owned: whoever installs one resets it before destroying it.
Beeper *installedBeeper = nullptr;
LogSink logSink;

} // namespace

Beeper &Beeper::current() {
  static RealBeeper real;
  return installedBeeper ? *installedBeeper : real;
}

void Beeper::setCurrent(Beeper *beeper) { installedBeeper = beeper; }

void Beep() { Beeper::current().beep(); }

void SystemLog(const QString &line) {
  if (logSink)
    logSink(QStringLiteral("system"), line);
  static bool opened = false;
  if (!opened) {
    openlog("tocsinet", LOG_PID, LOG_USER);
    opened = true;
  }
  // The fixed format keeps a percent sign in the line from being read as a conversion.
  syslog(LOG_NOTICE, "%s", line.toUtf8().constData());
  qCInfo(lcTocsinet).noquote() << line;
}

void DebugLog(const QString &line) {
  if (logSink)
    logSink(QStringLiteral("debug"), line);
  qCDebug(lcTocsinet).noquote() << line;
}

void setLogSink(LogSink sink) { logSink = std::move(sink); }

} // namespace platform
