#include "support/Xvfb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <csignal>

namespace testing_support {

QString run(const QString &program, const QStringList &args, int timeoutMs) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(timeoutMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return {};
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

ProgramUnderTest::ProgramUnderTest() : env_(QProcessEnvironment::systemEnvironment()) {
  QDir().mkpath(configHome());
  QDir().mkpath(dataHome());
  env_.insert("XDG_CONFIG_HOME", configHome());
  env_.insert("XDG_DATA_HOME", dataHome());
  env_.insert("HOME", dir_.path());
  env_.insert("LANG", "en_US.UTF-8");
  env_.remove("QT_QPA_PLATFORM");
}

ProgramUnderTest::~ProgramUnderTest() {
  if (process_ && process_->state() != QProcess::NotRunning) {
    process_->kill();
    process_->waitForFinished(5000);
  }
  delete process_;
}

bool ProgramUnderTest::start(const QStringList &args) {
  process_ = new QProcess;
  process_->setProcessEnvironment(env_);
  process_->setProcessChannelMode(QProcess::MergedChannels);
  process_->start(QStringLiteral(TOCSINET_EXECUTABLE), args);
  return process_->waitForStarted(10000);
}

qint64 ProgramUnderTest::pid() const { return process_ ? process_->processId() : 0; }

QString ProgramUnderTest::output() const {
  return process_ ? QString::fromUtf8(process_->readAll()) : QString();
}

qulonglong ProgramUnderTest::waitForWindow(int timeoutMs) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < timeoutMs) {
    QString ids = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(pid())}, 3000);
    for (const QString &id : ids.split('\n', Qt::SkipEmptyParts)) {
      QString name = run("xdotool", {"getwindowname", id});
      // Qt's hidden helper windows carry no title of ours.
      if (!name.isEmpty())
        return id.toULongLong();
    }
    QThread::msleep(100);
  }
  return 0;
}

QRect ProgramUnderTest::windowGeometry(qulonglong window) {
  // xwininfo gives the client area's place on the screen; xdotool counts a reparenting window
  // manager's frame offset twice.
  QString out = run("xwininfo", {"-id", QString::number(window)});
  QRect r;
  for (const QString &line : out.split('\n')) {
    const int colon = line.indexOf(':');
    if (colon < 0)
      continue;
    const QString key = line.left(colon).trimmed();
    const int v = line.mid(colon + 1).trimmed().toInt();
    if (key == "Absolute upper-left X") r.moveLeft(v);
    if (key == "Absolute upper-left Y") r.moveTop(v);
    if (key == "Width") r.setWidth(v);
    if (key == "Height") r.setHeight(v);
  }
  return r;
}

int ProgramUnderTest::terminate(int timeoutMs) {
  if (!process_)
    return -1;
  ::kill(pid_t(process_->processId()), SIGTERM);
  if (!process_->waitForFinished(timeoutMs)) {
    process_->kill();
    process_->waitForFinished(5000);
    return -1;
  }
  return process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
}

QString ProgramUnderTest::screenshot(const QString &name) {
  QString dir = QStringLiteral(TOCSINET_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  QString path = dir + "/" + name + ".png";
  run(QStringLiteral(TOCSINET_XSHOT), {path});
  return path;
}

} // namespace testing_support
