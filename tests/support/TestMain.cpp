// Entry point of every test executable: the application object first, then the tests.
#include "app/App.h"
#include "foundations/Globals.h"

#include <gtest/gtest.h>

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  resetGlobals();
  App app(argc, argv);
  return RUN_ALL_TESTS();
}
