#pragma once

#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QPoint>
#include <QRect>
#include <QThread>

namespace testing_support {

// An end-to-end test of the real program on the rig's display: it starts as a returning user in a
// given language, reachable over the accessibility bus, and is ended with SIGTERM after the test,
// which must find it ending cleanly.
class ProgramOnScreen : public ::testing::Test {
protected:
  void start(const QStringList &prefs = {}, const QString &locale = QStringLiteral("en_US.UTF-8")) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
    setLanguage(program, locale);
    program.environment().insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    prepareReturningUser(program, prefs);
    ASSERT_TRUE(program.start());
    window = waitForMainWindow(program);
    ASSERT_NE(window, 0u) << program.output().toStdString();
    QThread::msleep(600);
    const QRect geo = program.windowGeometry(window);
    face = QRect(geo.left(), geo.bottom() - 84 + 1, 215, 84);
  }
  void TearDown() override {
    if (window) {
      EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
    }
  }
  // Clicks a point of the 215×84 face, then takes the pointer away, as a person does.
  void clickAt(QPoint p) {
    run("xdotool",
        {"mousemove", QString::number(face.left() + p.x()), QString::number(face.top() + p.y()), "click", "1"});
    run("xdotool", {"mousemove", "5", "5"});
  }

  // The file of a stopwatch list in the program's default list folder.
  QString listFile(const QString &name = QStringLiteral("Default list")) const {
    return program.configHome() + "/Tocsinet/Stopwatches/" + name;
  }

  ProgramUnderTest program;
  qulonglong window = 0;
  QRect face;
};

} // namespace testing_support
