// A second start of the real program on the same folders, as a user makes it from the launcher
// while the first copy runs with its window minimized, hidden or behind another program's window:
// the second start ends with status 0 and says why in its log, and the first copy's window comes
// forward, active and not minimized. Two starts at the same instant leave one program; programs of
// other folders run side by side.
#include "support/ProgramOnScreen.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <xcb/xcb.h>

using namespace testing_support;

namespace {

constexpr char kSecondStartLine[] = "Another copy of Tocsinet runs for the folder";

qulonglong activeWindow() { return run("xdotool", {"getactivewindow"}).toULongLong(); }
qint64 activePid() { return run("xdotool", {"getactivewindow", "getwindowpid"}).toLongLong(); }

// Whether the process has ended, without waiting.
bool ended(qint64 pid) { return waitForEnd(pid, 1); }

bool viewable(qulonglong window) {
  return run("xwininfo", {"-id", QString::number(window)}).contains("Map State: IsViewable");
}

bool minimized(qulonglong window) {
  return run("xprop", {"-id", QString::number(window), "_NET_WM_STATE"}).contains("_NET_WM_STATE_HIDDEN");
}

// The X server's time now, read from the event of a property change on a window of our own.
quint32 serverTime() {
  xcb_connection_t *c = xcb_connect(nullptr, nullptr);
  quint32 time = 0;
  if (!xcb_connection_has_error(c)) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t mask[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, mask);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 1, "t");
    xcb_flush(c);
    while (xcb_generic_event_t *e = xcb_wait_for_event(c)) {
      const bool notify = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
      if (notify)
        time = reinterpret_cast<xcb_property_notify_event_t *>(e)->time;
      free(e);
      if (notify)
        break;
    }
  }
  xcb_disconnect(c);
  return time;
}

// The user time the window's program last gave the window manager for it (_NET_WM_USER_TIME, on
// the window Qt names in _NET_WM_USER_TIME_WINDOW), 0 when there is none.
quint32 userTime(qulonglong window) {
  const QString named = run("xprop", {"-id", QString::number(window), "_NET_WM_USER_TIME_WINDOW"});
  const QString holder = named.contains("window id") ? named.section("# ", 1).trimmed() : QString::number(window);
  return run("xprop", {"-id", holder, "_NET_WM_USER_TIME"}).section("= ", 1).trimmed().toUInt();
}

// Waits until the condition holds, up to the time; answers whether it held.
template <typename F> bool within(int timeoutMs, F condition) {
  for (int waited = 0; waited < timeoutMs; waited += 100) {
    if (condition())
      return true;
    QThread::msleep(100);
  }
  return condition();
}

// The window of another program, which the user clicks into and works in.
class AnotherProgram {
public:
  AnotherProgram() {
    process_.start("xmessage", {"-title", "Another program", "-geometry", "320x160+700+600", "Another program"});
    const QString id = run("xdotool", {"search", "--sync", "--onlyvisible", "--name", "^Another program$"}, 10000);
    window_ = id.section('\n', 0, 0).toULongLong();
  }
  ~AnotherProgram() {
    process_.kill();
    process_.waitForFinished(3000);
  }
  qulonglong window() const { return window_; }
  // A click in the window's text, as a user starts working there.
  void click() {
    run("xdotool", {"mousemove", "--window", QString::number(window_), "160", "20", "click", "1"});
    QThread::msleep(300);
  }

private:
  QProcess process_;
  qulonglong window_ = 0;
};

enum class PutAway { Minimized, HiddenByHotKey, BehindAnotherWindow, WithASheetOpen };

class SecondStart : public ProgramOnScreen, public ::testing::WithParamInterface<PutAway> {
protected:
  qulonglong sheet = 0;
};

} // namespace

TEST_P(SecondStart, BringsTheFirstWindowForwardAndEnds) {
  AnotherProgram other;
  ASSERT_NE(other.window(), 0u) << "xmessage shows a window";
  // Ctrl+F5 is hot key 0, which hides the program when it is in front.
  start({"UseHotKeysForTocsinet = True", "HotKeyCode_00 = 96", "HotKeyModifiers_00 = 256"});
  switch (GetParam()) {
  case PutAway::Minimized:
    other.click();
    run("xdotool", {"windowminimize", "--sync", QString::number(window)});
    break;
  case PutAway::HiddenByHotKey:
    ASSERT_TRUE(within(3000, [&] { return activeWindow() == window; })) << "the program starts in front";
    run("xdotool", {"key", "ctrl+F5"});
    ASSERT_TRUE(within(3000, [&] { return !viewable(window); })) << "hot key 0 hides the program";
    other.click();
    break;
  case PutAway::BehindAnotherWindow:
    other.click();
    break;
  case PutAway::WithASheetOpen:
    // The set-time sheet waits for an answer above the main window.
    ASSERT_TRUE(within(3000, [&] { return activeWindow() == window; })) << "the program starts in front";
    run("xdotool", {"key", "ctrl+shift+p"});
    ASSERT_TRUE(within(5000, [&] { return activeWindow() != window && activePid() == program.pid(); }));
    sheet = activeWindow();
    other.click();
    break;
  }
  // The user works on in the other program a moment later: what the program last heard from the
  // X server is older than that.
  QThread::msleep(1000);
  other.click();
  ASSERT_TRUE(within(3000, [&] { return activeWindow() == other.window(); }))
      << "the user works in the other program";
  const QString shot = QStringLiteral("second-start-%1-").arg(int(GetParam()));
  ProgramUnderTest::screenshot(shot + "before");

  const quint32 startedAt = serverTime();
  ASSERT_NE(startedAt, 0u);
  ProgramUnderTest second;
  second.environment() = program.environment();
  ASSERT_TRUE(second.start());
  EXPECT_EQ(second.waitForExit(15000), 0) << second.output().toStdString();
  const QString said = second.output();
  EXPECT_EQ(said.count(kSecondStartLine), 1) << said.toStdString();
  EXPECT_TRUE(said.contains(program.configHome() + "/Tocsinet")) << said.toStdString();
  EXPECT_FALSE(ended(program.pid())) << "the first copy runs on";

  // The main window comes forward; a sheet waiting for an answer comes above it, with the focus.
  const qulonglong expected = sheet ? sheet : window;
  EXPECT_TRUE(within(5000, [&] { return activeWindow() == expected; }))
      << "active: " << activeWindow() << ", expected: " << expected;
  EXPECT_TRUE(viewable(window));
  EXPECT_FALSE(minimized(window));
  // The activation carries the time of the start, not the program's last event: window managers
  // that prevent focus stealing (mutter, KWin) refuse an activation older than the user's last input.
  EXPECT_GE(userTime(expected), startedAt);
  QThread::msleep(300);
  ProgramUnderTest::screenshot(shot + "after");
}

INSTANTIATE_TEST_SUITE_P(WindowPutAway, SecondStart,
                         ::testing::Values(PutAway::Minimized, PutAway::HiddenByHotKey, PutAway::BehindAnotherWindow,
                                           PutAway::WithASheetOpen),
                         [](const auto &info) {
                           switch (info.param) {
                           case PutAway::Minimized:
                             return "Minimized";
                           case PutAway::HiddenByHotKey:
                             return "HiddenByHotKey";
                           case PutAway::BehindAnotherWindow:
                             return "BehindAnotherWindow";
                           case PutAway::WithASheetOpen:
                             break;
                           }
                           return "WithASheetOpen";
                         });

TEST(SecondStarts, TwoStartsAtTheSameInstantLeaveOneProgram) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest one;
  prepareReturningUser(one);
  ProgramUnderTest two;
  two.environment() = one.environment();
  ASSERT_TRUE(one.start());
  ASSERT_TRUE(two.start());

  // One of them ends at once with its line; the other shows its window and runs on.
  ASSERT_TRUE(within(15000, [&] { return ended(one.pid()) || ended(two.pid()); }));
  ProgramUnderTest &second = ended(one.pid()) ? one : two;
  ProgramUnderTest &running = &second == &one ? two : one;
  EXPECT_EQ(second.waitForExit(), 0);
  const QString said = second.output();
  EXPECT_TRUE(said.contains(kSecondStartLine)) << said.toStdString();
  EXPECT_NE(waitForMainWindow(running), 0u) << running.output().toStdString();
  EXPECT_FALSE(ended(running.pid())) << running.output().toStdString();
  EXPECT_EQ(running.terminate(), 0);
}

TEST(SecondStarts, ProgramsOfOtherFoldersRunSideBySide) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest one, other;
  prepareReturningUser(one);
  prepareReturningUser(other);
  ASSERT_TRUE(one.start());
  ASSERT_NE(waitForMainWindow(one), 0u) << one.output().toStdString();
  ASSERT_TRUE(other.start());
  EXPECT_NE(waitForMainWindow(other), 0u) << other.output().toStdString();
  EXPECT_FALSE(other.output().contains(kSecondStartLine));
  EXPECT_EQ(other.terminate(), 0);
  EXPECT_EQ(one.terminate(), 0);
}

TEST(SecondStarts, WithoutASessionBusALockFileKeepsOneProgram) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest first;
  prepareReturningUser(first);
  first.environment().insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + first.configHome() + "/no-bus");
  ASSERT_TRUE(first.start());
  ASSERT_NE(waitForMainWindow(first), 0u) << first.output().toStdString();

  ProgramUnderTest second;
  second.environment() = first.environment();
  ASSERT_TRUE(second.start());
  EXPECT_EQ(second.waitForExit(15000), 0);
  const QString said = second.output();
  EXPECT_TRUE(said.contains(kSecondStartLine) && said.contains("lock file")) << said.toStdString();
  EXPECT_FALSE(ended(first.pid()));
  EXPECT_EQ(first.terminate(), 0) << first.output().toStdString();
}
