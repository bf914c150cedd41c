// The real program started with a French, a German and an English locale shows its captions in that
// language. The captions are read as assistive technologies read them: through the accessibility bus,
// where each control's help tag is its description.
#include "support/Accessibility.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QThread>

using testing_support::ProgramUnderTest;

namespace {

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
  const testing_support::AccessibilityBus bus;
  if (!bus.connected()) {
    ADD_FAILURE() << "no accessibility bus: " << bus.error().toStdString();
    return {};
  }
  QStringList tags;
  QElapsedTimer waited;
  waited.start();
  // The program registers with the accessibility registry shortly after its window appears.
  while (tags.size() < 4 && waited.elapsed() < 15000) {
    tags = bus.descriptions(QStringLiteral("Tocsinet"));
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
