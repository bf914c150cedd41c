// A percentage in the preferences window as the interface's language writes it.
#include "foundations/Localizations.h"
#include "preferences/WindowPrefs.h"

#include <gtest/gtest.h>
#include <QLocale>

TEST(Percentage, AsTheInterfacesLanguageWritesIt) {
  const struct {
    const char *language;
    const char *locale;
    int value;
    const char *text;
  } cases[] = {
      {"En", "en_US", 100, "100%"},
      {"En", "en_US", 0, "0%"},
      {"Fr", "fr_FR", 50, "50\u00a0%"},
      {"De", "de_DE", 7, "7\u00a0%"},
  };
  for (const auto &c : cases) {
    ASSERT_TRUE(Localizations::loadLanguage(QLatin1String(c.language)));
    // The default locale belongs to the whole process, like the language, so both are put back to
    // English after the loop.
    QLocale::setDefault(QLocale(QLatin1String(c.locale)));
    EXPECT_EQ(WindowPrefs::Percent(c.value), QString::fromUtf8(c.text)) << c.language;
  }
  Localizations::loadLanguage(QStringLiteral("En"));
  QLocale::setDefault(QLocale(QStringLiteral("en_US")));
}
