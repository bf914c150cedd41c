// Menu commands of the real program as a user reaches them from the keyboard: F1 hands the manual
// of the interface language to the desktop (a stand-in xdg-open records what it was given), and
// Ctrl+Shift+P opens the set-time dialog.
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

using testing_support::ProgramUnderTest;

namespace {

class HelpAndMenuCommands : public ::testing::Test {
protected:
  void start(const QString &locale) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
    // The desktop's opener, replaced by one that writes down its arguments.
    ASSERT_TRUE(bin.isValid());
    QFile opener(bin.path() + "/xdg-open");
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(record()).toUtf8());
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    program.environment().insert("PATH", bin.path() + ":" + program.environment().value("PATH"));
    testing_support::setLanguage(program, locale);
    testing_support::prepareReturningUser(program);
    ASSERT_TRUE(program.start());
    window = testing_support::waitForMainWindow(program);
    ASSERT_NE(window, 0u) << program.output().toStdString();
    QThread::msleep(500);
  }
  void TearDown() override {
    if (window) {
      EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
    }
  }
  QString record() const { return bin.path() + "/opened"; }
  // What the stand-in opener was given, waiting for it a while.
  QString opened() const {
    for (int i = 0; i < 50; ++i) {
      QFile f(record());
      if (f.open(QIODevice::ReadOnly))
        return QString::fromUtf8(f.readAll()).trimmed();
      QThread::msleep(100);
    }
    return {};
  }

  QTemporaryDir bin;
  ProgramUnderTest program;
  qulonglong window = 0;
};

} // namespace

TEST_F(HelpAndMenuCommands, F1OpensTheManualOfTheInterfaceLanguage) {
  start("fr_FR.UTF-8");
  testing_support::typeKeys(window, {"F1"});
  const QString what = opened();
  EXPECT_TRUE(what.endsWith("/Help/Tocsinet_doc_Fr.pdf")) << what.toStdString();
  EXPECT_TRUE(QFile::exists(QUrl(what).isLocalFile() ? QUrl(what).toLocalFile() : what)) << what.toStdString();
}

TEST_F(HelpAndMenuCommands, SetTimeOpensTheSetTimeDialog) {
  start("en_US.UTF-8");
  testing_support::typeKeys(window, {"ctrl+shift+p"});
  const qulonglong dialog = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(dialog, 0u) << program.output().toStdString();
  testing_support::typeKeys(dialog, {"Escape"});
}
