/*
 * Drives a program that runs as its own process: files and environment prepared before it starts,
 * xdotool queries and key presses on its X windows, /proc for its end and the session bus for its
 * counter. prepareReturningUser and setLanguage only shape what the process reads at its start, so
 * they go before ProgramUnderTest::start(). The window waits poll until a window fits or time runs
 * out, and hand back X window ids that windowName and typeKeys accept. No state is kept here
 * between calls.
 */
#include "support/ProgramSession.h"

#include "app/App.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTime>

namespace testing_support {

namespace {

// The visible windows of the program with their geometry.
QList<std::pair<qulonglong, QRect>> visibleWindows(ProgramUnderTest &program) {
  QList<std::pair<qulonglong, QRect>> out;
  const QString ids = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.pid())}, 3000);
  for (const QString &id : ids.split('\n', Qt::SkipEmptyParts)) {
    // Qt's hidden helper windows carry no title.
    if (windowName(id.toULongLong()).isEmpty())
      continue;
    out.append({id.toULongLong(), program.windowGeometry(id.toULongLong())});
  }
  return out;
}

// Polls every 100 ms. A window 215 pixels wide fits only with mainWindow true, one of 420 only
// with false.
qulonglong waitForWindowWhere(ProgramUnderTest &program, int timeoutMs, bool mainWindow) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < timeoutMs) {
    // A window that closes between the search and the geometry query comes back with an empty
    // rectangle. Without the test for a positive width it would pass for a dialog.
    for (const auto &[id, geo] : visibleWindows(program))
      if ((geo.width() == 215) == mainWindow && geo.width() > 0)
        return id;
    QThread::msleep(100);
  }
  return 0;
}

} // namespace

void prepareReturningUser(ProgramUnderTest &program, const QStringList &lines) {
  const QString bundleSounds = qEnvironmentVariable("TOCSINET_DATA_DIR") + "/Sounds/";
  const QString sounds = program.dataHome() + "/sounds/";
  QDir().mkpath(sounds);
  // QFile::copy does not overwrite, so a sound already in the folder stays as it is.
  for (const QString &name : QDir(bundleSounds).entryList(QDir::Files))
    QFile::copy(bundleSounds + name, sounds + name);
  const QString folder = program.configHome() + "/Tocsinet/";
  QDir().mkpath(folder);
  QFile prefs(folder + "Tocsinet Prefs");
  if (prefs.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    // Each line has the form that readPrefs takes apart: name, " = ", value.
    prefs.write(("App.ShortVersion = " + App::shortVersion() + "\n").toUtf8());
    for (const QString &line : lines)
      prefs.write((line + "\n").toUtf8());
  }
}

void setLanguage(ProgramUnderTest &program, const QString &locale) {
  // These variables outrank LANG when the message language is chosen; one inherited from the rig
  // would hide the locale set below.
  for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
    program.environment().remove(QLatin1String(name));
  program.environment().insert(QStringLiteral("LANG"), locale);
}

qulonglong waitForDialog(ProgramUnderTest &program, int timeoutMs) {
  return waitForWindowWhere(program, timeoutMs, false);
}

qulonglong waitForMainWindow(ProgramUnderTest &program, int timeoutMs) {
  return waitForWindowWhere(program, timeoutMs, true);
}

QString windowName(qulonglong window) { return run("xdotool", {"getwindowname", QString::number(window)}); }

bool waitForTitle(const QString &title, bool open, int timeoutMs) {
  auto shown = [&title] {
    // The pattern "." lets through every title with at least one character; the exact comparison
    // follows below.
    const QStringList windows =
        run("xdotool", {"search", "--onlyvisible", "--name", "."}).split('\n', Qt::SkipEmptyParts);
    for (const QString &w : windows)
      if (windowName(w.toULongLong()).trimmed() == title)
        return true;
    return false;
  };
  QElapsedTimer clock;
  clock.start();
  while (shown() != open) {
    // The time is checked only after a look at the windows, so even a timeout of 0 gets one look.
    if (clock.elapsed() > timeoutMs)
      return false;
    QThread::msleep(150);
  }
  // A window just shown settles (its controls drawn, its focus given) before the next key.
  QThread::msleep(open ? 500 : 150);
  return true;
}

void pressKey(const QString &name, int answerMs) {
  run("xdotool", {"key", name});
  QThread::msleep(answerMs);
}

bool typeKeys(qulonglong window, const QStringList &keys) {
  QElapsedTimer clock;
  clock.start();
  qulonglong focused = 0;
  // A failed query reads as 0, which is no real window's id, so it is asked again until the 3 s
  // are over.
  while ((focused = run("xdotool", {"getwindowfocus"}).trimmed().toULongLong()) != window && clock.elapsed() < 3000)
    QThread::msleep(100);
  if (focused != window) {
    ADD_FAILURE() << "the keys " << keys.join(' ').toStdString() << " were meant for window " << window
                  << " (\"" << windowName(window).trimmed().toStdString() << "\"), but the window manager focused "
                  << focused << " (\"" << windowName(focused).trimmed().toStdString() << "\")";
    return false;
  }
  // One xdotool process sends all the keys in order, 80 ms apart.
  run("xdotool", QStringList{"key", "--delay", "80"} + keys);
  return true;
}

bool waitForEnd(qint64 pid, int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < timeoutMs) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
      return true;
    const QByteArray line = stat.readAll();
    // The process name stands in parentheses and may itself hold spaces or parentheses, so the
    // state is found from the last one: in "123 (a b) Z 1" that is index 8, and the state letter
    // is at index 10.
    const int close = line.lastIndexOf(')');
    // A process that vanishes after the open can leave an empty read, which has no parenthesis and
    // counts as ended.
    if (close < 0 || line.mid(close + 2, 1) == "Z")
      return true;
    QThread::msleep(50);
  }
  return false;
}

QMap<QString, QString> readPrefs(const ProgramUnderTest &program) {
  QMap<QString, QString> out;
  QFile f(program.configHome() + "/Tocsinet/Tocsinet Prefs");
  if (!f.open(QIODevice::ReadOnly))
    return out;
  for (const QString &line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
    // The first " = " divides the line, so "a = b = c" gives the name "a" and the value "b = c".
    // Lines without a name are dropped, and a repeated name keeps its last value.
    const qsizetype eq = line.indexOf(" = ");
    if (eq > 0)
      out.insert(line.left(eq), line.mid(eq + 3));
  }
  return out;
}

QString clipboardText() { return run("xclip", {"-selection", "clipboard", "-o"}, 5000); }

// Blocks the calling thread. A failed call also returns a message, but not of type ReplyMessage,
// so callers test the type before reading arguments.
QDBusMessage callScripting(const QString &method, const QVariantList &args) {
  QDBusMessage call = QDBusMessage::createMethodCall("org.tocsinet.Tocsinet", "/org/tocsinet/Tocsinet",
                                                     "org.tocsinet.Tocsinet.Control1", method);
  call.setArguments(args);
  return QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
}

int counterSeconds() {
  const QDBusMessage reply = callScripting(QStringLiteral("GetCounter"));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return -1;
  // Only the first eight characters count: "01:02:03" gives 3723. Text that is no time of day,
  // such as "25:00:00", gives -1.
  const QTime t = QTime::fromString(reply.arguments().first().toString().left(8), "hh:mm:ss");
  return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : -1;
}

} // namespace testing_support
