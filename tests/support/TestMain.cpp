// Entry point of every test executable: the application object first, then the tests.
#include "app/App.h"
#include "foundations/Globals.h"
#include "mainwindow/Catalogue.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Every test runs with private preference and data folders, so that file operations (presets,
  // stopwatch lists, preferences) never touch the user's own. Tests that need their own folders set
  // them and put these back.
  QTemporaryDir folders;
  if (folders.isValid()) {
    QDir().mkpath(folders.path() + "/config");
    QDir().mkpath(folders.path() + "/data");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folders.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folders.path() + "/data"));
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  resetGlobals();
  App app(argc, argv);
  // The program's icon, as the start-up sets it before the first window.
  app.setWindowIcon(Catalogue::programIcon());
  return RUN_ALL_TESTS();
}
