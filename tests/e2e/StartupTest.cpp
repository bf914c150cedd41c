#include "support/Accessibility.h"
#include "support/Eventually.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using testing_support::ProgramUnderTest;

namespace {

// Sets the program to start as a copy of itself in <folder>/bin, a folder without its modules.
// Returns <folder>.
QString runAloneFrom(ProgramUnderTest &program, const QTemporaryDir &temporary) {
  const QString elsewhere = QFileInfo(temporary.path()).canonicalFilePath();
  const QString copy = elsewhere + "/bin/tocsinet";
  if (!QDir().mkpath(elsewhere + "/bin") || !QFile::copy(QStringLiteral(TOCSINET_EXECUTABLE), copy))
    return {};
  program.setExecutable(copy);
  return elsewhere;
}

} // namespace

TEST(Startup, OpensTheMainWindowAndQuitsCleanlyOnSessionEnd) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest program;
  // A returning user: no first-start message comes before the window.
  testing_support::prepareReturningUser(program);
  ASSERT_TRUE(program.start());
  qulonglong window = program.waitForWindow();
  ASSERT_NE(window, 0u) << program.output().toStdString();
  QRect geo = program.windowGeometry(window);
  EXPECT_EQ(geo.width(), 215);
  // The face is 84 pixels high below the menu bar.
  EXPECT_GE(geo.height(), 84);
  ProgramUnderTest::screenshot("startup");
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}

// The media module (sounds, the beep, speech) is looked for in the program's library folder. A copy
// of the program in a folder without it still opens and runs, silent, and says why.
TEST(Startup, WithoutItsMediaModuleTheProgramRunsSilentAndSaysWhy) {
  ProgramUnderTest program;
  testing_support::prepareReturningUser(program);
  QTemporaryDir temporary;
  const QString elsewhere = runAloneFrom(program, temporary);
  ASSERT_FALSE(elsewhere.isEmpty());
  ASSERT_TRUE(program.start());
  ASSERT_NE(program.waitForWindow(), 0u) << program.output().toStdString();
  QString output;
  EXPECT_TRUE(testing_support::eventually([&] {
    output += program.output();
    return output.contains("Sounds, the beep and speech are silent: the media module could not be loaded (" +
                           elsewhere + "/lib/tocsinet/tocsinet-media.so");
  })) << output.toStdString();
  EXPECT_EQ(program.terminate(), 0) << output.toStdString();
}

// Web requests are made by the network module, looked for beside the media module. A copy of the
// program without it answers Help > Check Update, reached from the keyboard, as when no server
// answers, and the log says why.
TEST(Startup, WithoutItsNetworkModuleCheckUpdateSaysItCannotConnect) {
  ProgramUnderTest program;
  testing_support::prepareReturningUser(program);
  program.environment().insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  QTemporaryDir temporary;
  const QString elsewhere = runAloneFrom(program, temporary);
  ASSERT_FALSE(elsewhere.isEmpty());
  ASSERT_TRUE(program.start());
  ASSERT_NE(testing_support::waitForMainWindow(program), 0u) << program.output().toStdString();
  testing_support::pressKey("alt+h", 400);
  testing_support::pressKey("c");
  ASSERT_NE(testing_support::waitForDialog(program, 10000), 0u) << program.output().toStdString();
  const testing_support::AccessibilityBus bus;
  EXPECT_TRUE(bus.find("Tocsinet", "Not possible to connect to site at present.").isValid());
  ProgramUnderTest::screenshot("check-update-without-network-module");
  QString output;
  EXPECT_TRUE(testing_support::eventually([&] {
    output += program.output();
    return output.contains(": the network module could not be loaded (" + elsewhere +
                           "/lib/tocsinet/tocsinet-network.so");
  })) << output.toStdString();
  testing_support::pressKey("Return");
  EXPECT_EQ(program.terminate(), 0) << output.toStdString();
}

// The window shows with the icon sizes its frame draws, and carries the program's icon at every size
// once it is open: the large ones for taskbars and window switchers (the 256-pixel one exceeds what
// the toolkit sends the X server in one request).
TEST(Startup, TheOpenWindowCarriesTheProgramIconAtEverySize) {
  ProgramUnderTest program;
  testing_support::prepareReturningUser(program);
  ASSERT_TRUE(program.start());
  const qulonglong window = program.waitForWindow();
  ASSERT_NE(window, 0u) << program.output().toStdString();
  QString icon;
  EXPECT_TRUE(testing_support::eventually([&] {
    icon = testing_support::run("xprop", {"-id", QString::number(window), "_NET_WM_ICON"});
    return icon.contains("Icon (128 x 128)");
  })) << icon.left(200).toStdString();
  for (int size : {16, 22, 24, 32, 48, 64})
    EXPECT_TRUE(icon.contains(QStringLiteral("Icon (%1 x %1)").arg(size))) << size;
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}
