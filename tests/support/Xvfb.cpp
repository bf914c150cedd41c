/*
 * Runs the program as a child process with its own folders and watches it through X tools and xcb.
 * The constructor fills env_, which start() hands to the process, so later changes to it do not
 * reach a running program. Outside tools go through run(), whose empty string on failure lets the
 * polling loops simply try again.
 */
#include "support/Xvfb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <csignal>
#include <xcb/xcb.h>

namespace testing_support {

QImage grabScreenArea(const QRect &area) {
  // One connection for the whole test run.
  static xcb_connection_t *conn = xcb_connect(nullptr, nullptr);
  if (!conn || xcb_connection_has_error(conn) || area.isEmpty())
    return {};
  const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(conn)).data;
  // The X server refuses an area that reaches beyond the screen; the reply is then null and the
  // image empty.
  xcb_get_image_reply_t *reply = xcb_get_image_reply(
      conn,
      xcb_get_image(conn, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, int16_t(area.x()), int16_t(area.y()),
                    uint16_t(area.width()), uint16_t(area.height()), ~0u),
      nullptr);
  if (!reply)
    return {};
  QImage image;
  // The rig's display is 24 bits deep, 32 bits a pixel.
  if (reply->depth == 24 && xcb_get_image_data_length(reply) == area.width() * area.height() * 4)
    image = QImage(xcb_get_image_data(reply), area.width(), area.height(), QImage::Format_RGB32).copy();
  // The image holds its own copy of the pixels by now, so the reply's memory can go.
  free(reply);
  return image;
}

QString run(const QString &program, const QStringList &args, int timeoutMs) {
  QProcess p;
  p.start(program, args);
  // A tool that cannot start, overruns its time, crashes or exits with a non-zero code gives an
  // empty string, the same as one that prints nothing.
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
  // The test executable may itself run with the "offscreen" platform; inherited, that would leave
  // the program without X windows to find.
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
  process_->start(executable_, args);
  // True means only that the process runs; its window comes later, which is what waitForWindow is
  // for.
  return process_->waitForStarted(10000);
}

// QProcess answers 0 again once the process has ended, so a pid needed after that has to be saved
// earlier.
qint64 ProgramUnderTest::pid() const { return process_ ? process_->processId() : 0; }

// Reading consumes the text: each call returns only what was printed since the one before,
// standard error included.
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
  // Stays empty when xwininfo fails. Moving an edge keeps the size and setting a size keeps the
  // top left corner, so the order of the lines does not matter.
  QRect r;
  for (const QString &line : out.split('\n')) {
    const int colon = line.indexOf(':');
    if (colon < 0)
      continue;
    // The full key is compared, so "Absolute upper-left X: 100" moves the left edge to 100 while
    // the "Relative" lines are passed over.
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
  // A program that does not end in time is killed, and the result is -1 whatever it was doing.
  if (!process_->waitForFinished(timeoutMs)) {
    process_->kill();
    process_->waitForFinished(5000);
    return -1;
  }
  // Dying of the signal itself is a crash exit for QProcess, so an exit code comes only from a
  // program that ends normally.
  return process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
}

int ProgramUnderTest::waitForExit(int timeoutMs) {
  // The state is tested first because waitForFinished answers false for a process that has already
  // ended. On a timeout the program keeps running, unlike in terminate().
  if (!process_ || (process_->state() != QProcess::NotRunning && !process_->waitForFinished(timeoutMs)))
    return -1;
  return process_->exitStatus() == QProcess::NormalExit ? process_->exitCode() : -1;
}

QString ProgramUnderTest::screenshot(const QString &name) {
  QString dir = QStringLiteral(TOCSINET_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  QString path = dir + "/" + name + ".png";
  // The path is returned whatever the tool answers.
  run(QStringLiteral(TOCSINET_XSHOT), {path});
  return path;
}

} // namespace testing_support
