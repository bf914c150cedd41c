// The real program answers its scripting calls at once: a start through the session bus is answered
// within 50 ms while the count it starts keeps to its seconds. The reply times are printed beside
// the reply time of GetCounter, which does no work.
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTime>
#include <iostream>

using testing_support::ProgramUnderTest;

namespace {

struct Call {
  QDBusMessage reply;
  double ms = 0; // from the call to its reply
};

Call call(const QString &method, const QVariantList &arguments = {}) {
  QDBusMessage message = QDBusMessage::createMethodCall("org.tocsinet.Tocsinet", "/org/tocsinet/Tocsinet",
                                                        "org.tocsinet.Tocsinet.Control1", method);
  message.setArguments(arguments);
  QElapsedTimer t;
  t.start();
  Call out;
  out.reply = QDBusConnection::sessionBus().call(message, QDBus::Block, 10000);
  out.ms = double(t.nsecsElapsed()) / 1e6;
  return out;
}

// The counter's whole seconds as GetCounter answers them; -1 when it does not answer.
int counterSeconds() {
  const QDBusMessage reply = call("GetCounter").reply;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return -1;
  const QTime t = QTime::fromString(reply.arguments().first().toString().left(8), "hh:mm:ss");
  return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : -1;
}

// Seconds from `since` until the counter first shows `seconds`, read every 10 ms; -1 after 5 s.
double whenCounterShows(const QElapsedTimer &since, int seconds) {
  while (since.elapsed() < 5000) {
    if (counterSeconds() == seconds)
      return double(since.nsecsElapsed()) / 1e9;
    QThread::msleep(10);
  }
  return -1;
}

} // namespace

TEST(ScriptingReply, AStartIsAnsweredAtOnceAndItsCountKeepsToItsSeconds) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest program;
  testing_support::prepareReturningUser(program);
  ASSERT_TRUE(program.start());
  ASSERT_NE(testing_support::waitForMainWindow(program), 0u) << program.output().toStdString();
  for (int i = 0; i < 100 && counterSeconds() < 0; ++i)
    QThread::msleep(50);
  ASSERT_EQ(counterSeconds(), 0) << program.output().toStdString();
  QThread::msleep(500); // the window settles

  const Call reference = call("GetCounter");

  QElapsedTimer sinceCall;
  sinceCall.start();
  const Call countdown = call("StartCountdown", {QStringLiteral("130")});
  ASSERT_EQ(countdown.reply.type(), QDBusMessage::ReplyMessage) << countdown.reply.errorMessage().toStdString();
  EXPECT_LT(countdown.ms, 50.0) << "StartCountdown answered in " << countdown.ms << " ms";
  // The countdown of 1:30 shows 1:29 one second after the call, not later.
  const double firstSecond = whenCounterShows(sinceCall, 89);
  EXPECT_GT(firstSecond, 0.9);
  EXPECT_LT(firstSecond, 1.3);
  ASSERT_EQ(call("Stop", {QString()}).reply.type(), QDBusMessage::ReplyMessage);

  sinceCall.restart();
  const Call stopwatch = call("StartStopwatch");
  ASSERT_EQ(stopwatch.reply.type(), QDBusMessage::ReplyMessage) << stopwatch.reply.errorMessage().toStdString();
  EXPECT_LT(stopwatch.ms, 50.0) << "StartStopwatch answered in " << stopwatch.ms << " ms";
  const double stopwatchSecond = whenCounterShows(sinceCall, 1);
  EXPECT_GT(stopwatchSecond, 0.9);
  EXPECT_LT(stopwatchSecond, 1.3);
  // A stop with a description records the run at once (without one it would only pause it).
  EXPECT_EQ(call("Stop", {QStringLiteral("Reply")}).reply.type(), QDBusMessage::ReplyMessage);

  std::cout << "reply times: StartCountdown " << countdown.ms << " ms, StartStopwatch " << stopwatch.ms
            << " ms, GetCounter " << reference.ms << " ms; first second after " << firstSecond << " s and "
            << stopwatchSecond << " s\n";

  // Every other method answers as quickly, each with its effect done; the full-screen window, which
  // opens a window by design, is timed but not held to it.
  QDir().mkpath(program.configHome() + "/Tocsinet/Sequences");
  QFile sequence(program.configHome() + "/Tocsinet/Sequences/Tea");
  ASSERT_TRUE(sequence.open(QIODevice::WriteOnly));
  sequence.write("False\tFalse\tFalse\tFalse\tFalse\n00:05:00\tTea\tNone\t300\tFalse\n");
  sequence.close();
  const struct {
    const char *method;
    QVariantList arguments;
    bool bounded;
  } calls[] = {
      {"StartCountdown", {QStringLiteral("10000")}, true},
      {"Pause", {}, true},
      {"Pause", {}, true},
      {"GetDateTime", {}, true},
      {"Speak", {}, true},
      {"Stop", {QString()}, true},
      {"SwitchStopwatchList", {QStringLiteral("Other")}, true},
      {"StartSequence", {QStringLiteral("Tea")}, true},
      {"Stop", {QString()}, true},
      {"ToggleFullScreen", {}, false},
      {"ToggleFullScreen", {}, false},
  };
  for (const auto &c : calls) {
    QThread::msleep(300);
    const Call answer = call(QLatin1String(c.method), c.arguments);
    EXPECT_EQ(answer.reply.type(), QDBusMessage::ReplyMessage)
        << c.method << ": " << answer.reply.errorMessage().toStdString();
    if (c.bounded)
      EXPECT_LT(answer.ms, 50.0) << c.method;
    std::cout << "reply time: " << c.method << " " << answer.ms << " ms\n";
  }
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}
