// Every test of this executable runs with private preference and data folders, so that the main
// window's file operations (presets, stopwatch lists, preferences) never touch the user's own.
// Tests that need their own folders set them and put these back.
#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class PrivateFolders : public ::testing::Environment {
public:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    savedData_ = qgetenv("XDG_DATA_HOME");
    QDir().mkpath(dir_.path() + "/config");
    QDir().mkpath(dir_.path() + "/data");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path() + "/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir_.path() + "/data"));
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", savedConfig_);
    qputenv("XDG_DATA_HOME", savedData_);
  }

private:
  QTemporaryDir dir_;
  QByteArray savedConfig_;
  QByteArray savedData_;
};

const auto *const registered = ::testing::AddGlobalTestEnvironment(new PrivateFolders);

} // namespace
