// Global hot keys and the remote control of the real program on the X display: a hot key set to
// Ctrl+F5 starts and stops a countdown while another window has the keyboard focus, with Num Lock on,
// and every time while the program's own window has it; the show/hide key hides and shows the
// program, the preferences window included, still open;
// a key that another program grabbed first never reaches the program; a remote's Play button, from a
// fake LIRC daemon, starts a countdown.
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <xcb/xcb.h>

using testing_support::ProgramUnderTest;
using testing_support::run;

namespace {

// Another X client: a window of its own that it gives the keyboard focus, and grabs of its own.
class OtherClient {
public:
  OtherClient() {
    c_ = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c_))
      return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    window_ = xcb_generate_id(c_);
    const uint32_t values[] = {XCB_EVENT_MASK_KEY_PRESS};
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root_, 600, 600, 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, values);
    xcb_map_window(c_, window_);
    xcb_flush(c_);
  }
  ~OtherClient() {
    if (c_)
      xcb_disconnect(c_);
  }
  bool ok() const { return c_ && !xcb_connection_has_error(c_); }
  void takeFocus() { run("xdotool", {"windowfocus", "--sync", QString::number(window_)}); }
  qulonglong window() const { return window_; }
  // Grabs F5 with Ctrl (keycode of the evdev layout) in every Num Lock and Caps Lock combination.
  void grabCtrlF5() {
    for (int locks : {0, int(XCB_MOD_MASK_LOCK), int(XCB_MOD_MASK_2), int(XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2)})
      xcb_grab_key(c_, 1, root_, uint16_t(XCB_MOD_MASK_CONTROL | locks), 71, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    xcb_flush(c_);
  }
  // Whether Num Lock is on: its modifier (Mod2 on this server) is locked.
  bool numLockOn() {
    xcb_query_pointer_reply_t *r = xcb_query_pointer_reply(c_, xcb_query_pointer(c_, root_), nullptr);
    const bool on = r && (r->mask & XCB_MOD_MASK_2);
    free(r);
    return on;
  }
  // Whether a key press reached this client within the time.
  bool gotKeyPress(int timeoutMs) {
    for (int waited = 0; waited < timeoutMs; waited += 20) {
      while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
        const bool press = (e->response_type & 0x7f) == XCB_KEY_PRESS;
        free(e);
        if (press)
          return true;
      }
      QThread::msleep(20);
    }
    return false;
  }

private:
  xcb_connection_t *c_ = nullptr;
  xcb_window_t root_ = 0;
  xcb_window_t window_ = 0;
};

// The real program with some settings; whether its counter moves.
class RunningProgram : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  }
  void TearDown() override {
    if (started) {
      EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
    }
  }
  void startProgram(const QStringList &settings) {
    testing_support::prepareReturningUser(program, settings);
    ASSERT_TRUE(started = program.start());
    window = program.waitForWindow();
    ASSERT_NE(window, 0u) << program.output().toStdString();
    QThread::msleep(700);
  }
  // The counter's digits on the screen.
  QImage counter(const QString &name) {
    const QString path = ProgramUnderTest::screenshot(name);
    const QRect geo = program.windowGeometry(window);
    return QImage(path).copy(geo.left() + 21, geo.bottom() - 84 + 1 + 38, 57, 26);
  }
  // Whether the counter moves over a second and a half.
  bool counting(const QString &name) {
    QThread::msleep(400);
    const QImage before = counter(name + "-a");
    QThread::msleep(1500);
    return counter(name + "-b") != before;
  }

  ProgramUnderTest program;
  qulonglong window = 0;
  bool started = false;
};

class GlobalHotKeys : public RunningProgram {
protected:
  void SetUp() override {
    RunningProgram::SetUp();
    ASSERT_TRUE(other.ok());
  }
  void TearDown() override {
    if (other.ok() && other.numLockOn())
      run("xdotool", {"key", "Num_Lock"});
    RunningProgram::TearDown();
  }
  void startProgram() {
    RunningProgram::startProgram(
        {"UseHotKeysForTocsinet = True", "HotKeyCode_02 = 96", "HotKeyModifiers_02 = 256", "mDelai = 600"});
  }
  void pressCtrlF5() { run("xdotool", {"key", "ctrl+F5"}); }

  OtherClient other;
};

TEST_F(GlobalHotKeys, CtrlF5StartsAndStopsACountdownFromAnotherWindowWithNumLockOn) {
  startProgram();
  other.takeFocus();
  run("xdotool", {"key", "Num_Lock"});
  ASSERT_TRUE(other.numLockOn());
  EXPECT_FALSE(counting("hot-keys-idle"));

  pressCtrlF5();
  EXPECT_TRUE(counting("hot-keys-started"));
  pressCtrlF5();
  EXPECT_FALSE(counting("hot-keys-stopped"));
  // The other window kept the focus, and never saw the keys.
  EXPECT_EQ(run("xdotool", {"getwindowfocus"}).toULongLong(), other.window());
  EXPECT_FALSE(other.gotKeyPress(0));
}

TEST_F(GlobalHotKeys, AKeyAnotherProgramGrabbedFirstStaysWithIt) {
  other.grabCtrlF5();
  startProgram();
  other.takeFocus();
  pressCtrlF5();
  EXPECT_TRUE(other.gotKeyPress(2000));
  EXPECT_FALSE(counting("hot-keys-refused"));
}

// A visible window of the program of this size, or 0 after the timeout.
qulonglong windowSized(ProgramUnderTest &program, QSize size, int timeoutMs = 10000) {
  for (int waited = 0; waited < timeoutMs; waited += 100) {
    const QString ids = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.pid())}, 3000);
    for (const QString &id : ids.split('\n', Qt::SkipEmptyParts))
      if (program.windowGeometry(id.toULongLong()).size() == size)
        return id.toULongLong();
    QThread::msleep(100);
  }
  return 0;
}

void clickIn(qulonglong window, QPoint p) {
  run("xdotool", {"mousemove", "--sync", "--window", QString::number(window), QString::number(p.x()),
                  QString::number(p.y()), "click", "1"});
}

// Keys typed as a keyboard types them: to whatever window has the focus.
void pressKeys(const QStringList &keys) {
  run("xdotool", QStringList{"key", "--delay", "80"} + keys);
  QThread::msleep(300);
}

// The program's visible windows.
QList<qulonglong> visibleWindows(ProgramUnderTest &program) {
  QList<qulonglong> out;
  const QString ids = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.pid())}, 3000);
  for (const QString &id : ids.split('\n', Qt::SkipEmptyParts))
    if (program.windowGeometry(id.toULongLong()).width() > 40)
      out.append(id.toULongLong());
  return out;
}

// A scripting call's exit status and what gdbus printed.
QPair<int, QString> gdbus(const QString &method) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start("gdbus", {"call", "--session", "--dest", "org.tocsinet.Tocsinet", "--object-path", "/org/tocsinet/Tocsinet",
                    "--method", "org.tocsinet.Tocsinet.Control1." + method});
  p.waitForFinished(10000);
  return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

TEST_F(GlobalHotKeys, CtrlF5ThreeTimesWithTheMainWindowFocusedStartsStopsAndStarts) {
  startProgram();
  // The window manager gave the new window the focus; the keys go wherever the focus is.
  ASSERT_EQ(run("xdotool", {"getwindowfocus"}).toULongLong(), window);
  pressKeys({"ctrl+F5"});
  EXPECT_TRUE(counting("focused-first"));
  pressKeys({"ctrl+F5"});
  EXPECT_FALSE(counting("focused-second"));
  pressKeys({"ctrl+F5"});
  EXPECT_TRUE(counting("focused-third"));
}

TEST_F(GlobalHotKeys, TheShowHideKeyHidesTheProgramInFrontAndShowsItAgain) {
  RunningProgram::startProgram({"UseHotKeysForTocsinet = True", "HotKeyCode_00 = 97", "HotKeyModifiers_00 = 256"});
  ASSERT_EQ(run("xdotool", {"getwindowfocus"}).toULongLong(), window);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    pressKeys({"ctrl+F6"});
    EXPECT_TRUE(visibleWindows(program).isEmpty()) << "hidden";
    pressKeys({"ctrl+F6"});
    EXPECT_TRUE(visibleWindows(program).contains(window)) << "shown again";
    QThread::msleep(300);
  }
}

TEST_F(GlobalHotKeys, HidingKeepsTheOpenPreferencesWindowOpen) {
  RunningProgram::startProgram({"UseHotKeysForTocsinet = True", "HotKeyCode_00 = 97", "HotKeyModifiers_00 = 256"});
  ASSERT_EQ(run("xdotool", {"getwindowfocus"}).toULongLong(), window);
  pressKeys({"ctrl+comma"});
  const qulonglong prefs = windowSized(program, {650, 650});
  ASSERT_NE(prefs, 0u) << program.output().toStdString();
  pressKeys({"ctrl+F6"});
  EXPECT_TRUE(visibleWindows(program).isEmpty()) << "the whole program is hidden";
  EXPECT_EQ(gdbus("StartStopwatch").first, 1) << "refused while the preferences are open";
  pressKeys({"ctrl+F6"});
  EXPECT_NE(windowSized(program, {650, 650}, 3000), 0u) << "the preferences window came back, still open";
  ProgramUnderTest::screenshot("hot-keys-prefs-back");
  // It has the keyboard; Esc closes it as Cancel does, through its close handler.
  pressKeys({"Escape"});
  EXPECT_EQ(windowSized(program, {650, 650}, 2000), 0u);
  const QPair<int, QString> answer = gdbus("StartStopwatch");
  EXPECT_EQ(answer.first, 0) << answer.second.toStdString() << " (the preferences still count as open)";
  EXPECT_TRUE(counting("hot-keys-prefs-closed"));
}

TEST_F(GlobalHotKeys, TheSheetReportsAKeyAnotherProgramHolds) {
  other.grabCtrlF5();
  RunningProgram::startProgram(
      {"UseHotKeysForTocsinet = True", "HotKeyCode_02 = 96", "HotKeyModifiers_02 = 256", "PrefsTabPanelValue = 4"});
  testing_support::typeKeys(window, {"ctrl+comma"});
  const qulonglong prefs = windowSized(program, {650, 650});
  ASSERT_NE(prefs, 0u) << program.output().toStdString();
  QThread::msleep(500);
  ProgramUnderTest::screenshot("hot-keys-tab");
  // The button of hot key 2 opens the sheet, whose OK registers the key again.
  clickIn(prefs, {36 + 289, 128 + 2 * 44 + 11});
  const qulonglong sheet = windowSized(program, {380, 158});
  ASSERT_NE(sheet, 0u);
  QThread::msleep(500);
  ProgramUnderTest::screenshot("hot-keys-sheet");
  clickIn(sheet, {270 + 45, 118 + 11});
  // The refusal is a message of its own, over the sheet.
  qulonglong message = 0;
  for (int waited = 0; waited < 10000 && !message; waited += 100) {
    const QString ids = run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.pid())}, 3000);
    for (const QString &id : ids.split('\n', Qt::SkipEmptyParts)) {
      const QSize size = program.windowGeometry(id.toULongLong()).size();
      if (size.width() > 40 && size.width() != 215 && size != QSize(650, 650) && size != QSize(380, 158))
        message = id.toULongLong();
    }
    QThread::msleep(100);
  }
  ASSERT_NE(message, 0u);
  QThread::msleep(300);
  ProgramUnderTest::screenshot("hot-keys-not-registered");
  testing_support::typeKeys(message, {"Return"});
  EXPECT_EQ(windowSized(program, {380, 158}, 2000), 0u) << "OK closes the sheet after the message";
  EXPECT_FALSE(counting("hot-keys-after-refusal"));
}

TEST_F(RunningProgram, PlayOnTheRemoteStartsACountdown) {
  QTemporaryDir dir;
  QLocalServer lircd;
  ASSERT_TRUE(lircd.listen(dir.filePath("lircd")));
  program.environment().insert(QStringLiteral("LIRC_SOCKET_PATH"), dir.filePath("lircd"));
  startProgram({"RemoteStartListeningAtLaunch = True", "RemoteExclusiveMode = True", "mDelai = 600"});
  ASSERT_TRUE(lircd.waitForNewConnection(5000));
  QLocalSocket *remote = lircd.nextPendingConnection();
  EXPECT_FALSE(counting("remote-idle"));
  remote->write("000000037ff07bef 00 KEY_PLAY appleremote\n");
  remote->flush();
  EXPECT_TRUE(counting("remote-play"));
}

} // namespace

namespace {

TEST_F(RunningProgram, AfterLircdRestartsTheRemoteWorksAgain) {
  QTemporaryDir dir;
  auto lircd = std::make_unique<QLocalServer>();
  ASSERT_TRUE(lircd->listen(dir.filePath("lircd")));
  program.environment().insert(QStringLiteral("LIRC_SOCKET_PATH"), dir.filePath("lircd"));
  startProgram({"RemoteStartListeningAtLaunch = True", "RemoteExclusiveMode = True", "mDelai = 600",
                "PrefsTabPanelValue = 5"});
  ASSERT_TRUE(lircd->waitForNewConnection(5000));
  // lircd stops.
  lircd->nextPendingConnection()->close();
  lircd.reset();
  QLocalServer::removeServer(dir.filePath("lircd"));
  QThread::msleep(500);
  // The Remote tab says what goes on.
  pressKeys({"ctrl+comma"});
  ASSERT_NE(windowSized(program, {650, 650}), 0u) << program.output().toStdString();
  QThread::msleep(500);
  ProgramUnderTest::screenshot("remote-reconnecting");
  pressKeys({"Escape"});
  ASSERT_EQ(windowSized(program, {650, 650}, 2000), 0u);
  // lircd is back: the program connects again by itself, and Play starts a countdown.
  lircd = std::make_unique<QLocalServer>();
  ASSERT_TRUE(lircd->listen(dir.filePath("lircd")));
  ASSERT_TRUE(lircd->waitForNewConnection(40000)) << program.output().toStdString();
  QLocalSocket *remote = lircd->nextPendingConnection();
  remote->write("000000037ff07bef 00 KEY_PLAY appleremote\n");
  remote->flush();
  EXPECT_TRUE(counting("remote-after-restart"));
}

} // namespace
