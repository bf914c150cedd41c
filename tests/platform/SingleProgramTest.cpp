// One program per folder: the lock name of a folder, a start that meets another copy holding it (one
// that answers, one that does not), and the lock file that stands in without a session bus. The
// other copy is a second connection to the test's private session bus, served from a thread of its
// own as another process would serve it.
#include "platform/SingleProgram.h"
#include "support/Eventually.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

namespace SingleProgram = platform::SingleProgram;
using SingleProgram::Claim;

namespace {

// What another copy of the program serves to later starts: it counts the calls of Activate.
class AnsweringCopy : public QDBusVirtualObject {
public:
  std::atomic<int> activations{0};
  QString introspect(const QString &) const override { return {}; }
  bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
    if (message.member() != QLatin1String("Activate"))
      return false;
    ++activations;
    connection.send(message.createReply());
    return true;
  }
};

// Another copy on a connection of its own. When `answering`, it serves Activate from its thread.
class OtherCopy {
public:
  OtherCopy(const QString &folder, bool answering)
      : name_(SingleProgram::busName(folder)),
        bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("other-copy"))) {
    thread_.start();
    if (answering) {
      copy_.moveToThread(&thread_);
      bus_.registerVirtualObject(QLatin1String(SingleProgram::kPath), &copy_);
    }
    owns_ = bus_.registerService(name_);
  }
  ~OtherCopy() {
    bus_.unregisterObject(QLatin1String(SingleProgram::kPath));
    bus_.unregisterService(name_);
    QDBusConnection::disconnectFromBus(QStringLiteral("other-copy"));
    thread_.quit();
    thread_.wait();
  }
  bool owns() const { return owns_; }
  int activations() const { return copy_.activations; }

private:
  QString name_;
  QDBusConnection bus_;
  QThread thread_;
  AnsweringCopy copy_;
  bool owns_ = false;
};

class OneProgram : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "tests run on a session bus"; }
  void TearDown() override { SingleProgram::release(); }
  QString folder(const QString &name) const { return dir.path() + QStringLiteral("/") + name + QStringLiteral("/Tocsinet/"); }

  QTemporaryDir dir;
  testing_support::LogCapture log;
};

bool ownedHere(const QString &name) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  return bus.interface()->serviceOwner(name).value() == bus.baseService();
}

} // namespace

TEST_F(OneProgram, TheNameIsKeyedOnTheFoldersRealPath) {
  ASSERT_TRUE(QDir().mkpath(folder("a")));
  ASSERT_TRUE(QFile::link(dir.path() + "/a", dir.path() + "/link"));
  const QString name = SingleProgram::busName(folder("a"));
  EXPECT_TRUE(QRegularExpression("^org\\.tocsinet\\.Tocsinet\\.Instance_[0-9a-f]{16}$").match(name).hasMatch()) << name.toStdString();

  struct Case {
    QString spelled;
    bool same;
  };
  const Case cases[] = {
      {dir.path() + "/a/Tocsinet", true},          // without the final slash
      {dir.path() + "/a/../a/Tocsinet/", true},    // a detour
      {dir.path() + "/link/Tocsinet/", true},      // through a link to the same folder
      {dir.path() + "/b/Tocsinet/", false},        // another user's folders, not created yet
      {dir.path() + "/a/Tocsinet/sub/", false},    // a folder inside it
  };
  for (const Case &c : cases)
    EXPECT_EQ(SingleProgram::busName(c.spelled) == name, c.same) << c.spelled.toStdString();

  // A folder that does not exist yet keeps its name once the first start creates it.
  const QString later = SingleProgram::busName(folder("c"));
  ASSERT_TRUE(QDir().mkpath(folder("c")));
  EXPECT_EQ(SingleProgram::busName(folder("c")), later);
}

TEST_F(OneProgram, TheFirstStartHoldsTheNameAndIsBroughtForwardByACall) {
  int activated = 0;
  EXPECT_EQ(SingleProgram::claim(folder("a"), [&] { ++activated; }), Claim::First);
  EXPECT_TRUE(ownedHere(SingleProgram::busName(folder("a"))));
  EXPECT_TRUE(log.system.isEmpty()) << log.system.join('\n').toStdString();

  // A later start calls it, as a second process does.
  QDBusConnection later = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("later"));
  later.asyncCall(QDBusMessage::createMethodCall(SingleProgram::busName(folder("a")), SingleProgram::kPath,
                                                 SingleProgram::kInterface, QStringLiteral("Activate")));
  EXPECT_TRUE(testing_support::eventually([&] { return activated == 1; }));
  QDBusConnection::disconnectFromBus(QStringLiteral("later"));
}

TEST_F(OneProgram, ASecondStartAsksTheFirstToComeForwardAndSaysSoOnce) {
  OtherCopy other(folder("a"), true);
  ASSERT_TRUE(other.owns());
  int activated = 0;
  EXPECT_EQ(SingleProgram::claim(folder("a"), [&] { ++activated; }), Claim::AnotherCameForward);
  EXPECT_EQ(other.activations(), 1);
  EXPECT_EQ(activated, 0);
  ASSERT_EQ(log.system.size(), 1);
  EXPECT_TRUE(log.system.first().contains("Another copy of Tocsinet runs for the folder " + folder("a")));
  EXPECT_TRUE(log.system.first().contains(SingleProgram::busName(folder("a"))));
  // It leaves nothing behind on the bus.
  const QDBusMessage introspection = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
      QDBusConnection::sessionBus().baseService(), SingleProgram::kPath, "org.freedesktop.DBus.Introspectable", "Introspect"));
  EXPECT_FALSE(introspection.arguments().value(0).toString().contains(SingleProgram::kInterface));
}

TEST_F(OneProgram, AnOwnerThatDoesNotAnswerEndsTheStartToo) {
  OtherCopy silent(folder("a"), false);
  ASSERT_TRUE(silent.owns());
  EXPECT_EQ(SingleProgram::claim(folder("a"), [] {}), Claim::AnotherDoesNotAnswer);
  ASSERT_EQ(log.system.size(), 1);
  EXPECT_TRUE(log.system.first().contains("does not answer"));
}

TEST_F(OneProgram, ACopyOfOtherFoldersLocksNothingOfOurs) {
  OtherCopy other(folder("b"), true);
  ASSERT_TRUE(other.owns());
  EXPECT_EQ(SingleProgram::claim(folder("a"), [] {}), Claim::First);
  EXPECT_EQ(other.activations(), 0);
}

TEST_F(OneProgram, TheLockFileIsHeldOnceUntilReleased) {
  const QString path = dir.path() + "/tocsinet.lock";
  EXPECT_EQ(SingleProgram::lockFile(path), SingleProgram::FileLock::Taken);
  EXPECT_EQ(SingleProgram::lockFile(path), SingleProgram::FileLock::HeldElsewhere);
  EXPECT_EQ(SingleProgram::lockFile(dir.path() + "/missing/tocsinet.lock"), SingleProgram::FileLock::Unavailable);
  SingleProgram::release();
  EXPECT_EQ(SingleProgram::lockFile(path), SingleProgram::FileLock::Taken);
}
