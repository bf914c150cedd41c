#pragma once

// The main window on the fake clock (EngineFixture) with private preference folders, for the tests
// of the windows the main window opens and feeds.

#include "support/EngineFixture.h"

#include <QTemporaryDir>

namespace displays_test {

class Displays : public testing_support::EngineFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(folders.isValid());
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folders.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(folders.path() + "/data"));
    EngineFixture::SetUp();
    w->MakeSkinPictures(); // the full-screen buttons and the bar's pictures
  }
  void TearDown() override {
    EngineFixture::TearDown();
    qputenv("XDG_CONFIG_HOME", savedConfig);
    qputenv("XDG_DATA_HOME", savedData);
  }
  QTemporaryDir folders;
  QByteArray savedConfig, savedData;
};

} // namespace displays_test
