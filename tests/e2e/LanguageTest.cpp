// The real program started with a French, a German and an English locale shows its captions in that
// language. The captions are read as assistive technologies read them: through the accessibility bus,
// where each control's help tag is its description.
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QThread>

using testing_support::ProgramUnderTest;

namespace {

struct Accessible {
  QString service;
  QString path;
};

QDBusMessage callAccessible(const QDBusConnection &bus, const Accessible &a, const QString &interface,
                            const QString &method, const QVariantList &args = {}) {
  QDBusMessage call = QDBusMessage::createMethodCall(a.service, a.path, interface, method);
  call.setArguments(args);
  return bus.call(call, QDBus::Block, 2000);
}

QString property(const QDBusConnection &bus, const Accessible &a, const QString &name) {
  const QDBusMessage reply = callAccessible(bus, a, QStringLiteral("org.freedesktop.DBus.Properties"),
                                            QStringLiteral("Get"), {QStringLiteral("org.a11y.atspi.Accessible"), name});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return {};
  return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

QList<Accessible> children(const QDBusConnection &bus, const Accessible &a) {
  const QDBusMessage reply =
      callAccessible(bus, a, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
  QList<Accessible> result;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return result;
  const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
  arg.beginArray();
  while (!arg.atEnd()) {
    Accessible child;
    QDBusObjectPath path;
    arg.beginStructure();
    arg >> child.service >> path;
    arg.endStructure();
    child.path = path.path();
    result << child;
  }
  arg.endArray();
  return result;
}

// The descriptions of every accessible object of the application named name.
QStringList descriptionsOf(const QDBusConnection &bus, const QString &name) {
  QStringList found;
  const Accessible registry{QStringLiteral("org.a11y.atspi.Registry"),
                            QStringLiteral("/org/a11y/atspi/accessible/root")};
  for (const Accessible &app : children(bus, registry)) {
    if (property(bus, app, QStringLiteral("Name")) != name)
      continue;
    QList<Accessible> pending = children(bus, app);
    for (int visited = 0; !pending.isEmpty() && visited < 500; ++visited) {
      const Accessible a = pending.takeFirst();
      const QString description = property(bus, a, QStringLiteral("Description"));
      if (!description.isEmpty())
        found << description;
      pending << children(bus, a);
    }
  }
  return found;
}

// Starts the program with the given locale variables and answers the help tags it shows.
QStringList helpTagsWithLocale(const QList<QPair<QString, QString>> &locale) {
  ProgramUnderTest program;
  for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
    program.environment().remove(variable);
  for (const auto &[variable, value] : locale)
    program.environment().insert(variable, value);
  program.environment().insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  // A returning user: no first-start message comes before the window.
  testing_support::prepareReturningUser(program);
  if (!program.start() || program.waitForWindow() == 0) {
    ADD_FAILURE() << "the program did not show its window: " << program.output().toStdString();
    return {};
  }
  const QDBusMessage reply = QDBusConnection::sessionBus().call(
      QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
  if (reply.type() != QDBusMessage::ReplyMessage) {
    ADD_FAILURE() << "no accessibility bus: " << reply.errorMessage().toStdString();
    return {};
  }
  const QDBusConnection bus =
      QDBusConnection::connectToBus(reply.arguments().first().toString(), QStringLiteral("a11y"));
  QStringList tags;
  QElapsedTimer waited;
  waited.start();
  // The program registers with the accessibility registry shortly after its window appears.
  while (tags.size() < 4 && waited.elapsed() < 15000) {
    tags = descriptionsOf(bus, QStringLiteral("Tocsinet"));
    QThread::msleep(200);
  }
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
  return tags;
}

} // namespace

TEST(Language, FrenchLocaleShowsFrenchHelpTags) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  const QStringList tags = helpTagsWithLocale({{"LANG", "fr_FR.UTF-8"}});
  EXPECT_TRUE(tags.contains("Démarrer le compte à rebours")) << tags.join(" | ").toStdString();
  EXPECT_TRUE(tags.contains("Tic-tac activé/désactivé")) << tags.join(" | ").toStdString();
  EXPECT_FALSE(tags.contains("Start countdown"));
}

TEST(Language, GermanMessagesLocaleShowsGermanHelpTags) {
  const QStringList tags = helpTagsWithLocale({{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}});
  EXPECT_TRUE(tags.contains("Countdown starten")) << tags.join(" | ").toStdString();
  EXPECT_TRUE(tags.contains("Tick-Tack ein/aus")) << tags.join(" | ").toStdString();
}

TEST(Language, LanguageListOverridesTheLocale) {
  const QStringList tags = helpTagsWithLocale({{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "en_GB:fr"}});
  EXPECT_TRUE(tags.contains("Start countdown")) << tags.join(" | ").toStdString();
  EXPECT_TRUE(tags.contains("Tick-tock on/off")) << tags.join(" | ").toStdString();
}
