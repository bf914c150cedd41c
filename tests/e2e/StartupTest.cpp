#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDir>

using testing_support::ProgramUnderTest;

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
