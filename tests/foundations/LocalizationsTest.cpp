/*
 * Checks the texts of the interface in English, German and French, and the rules that pick the
 * language and the number locale from environment variables. The loaded language is state of the
 * whole process: getters answer in whatever loadLanguage set last. The EnglishTexts fixture
 * therefore loads English before each of its tests, and tests that switch language load English
 * again at the end. The environment tests hand over a QProcessEnvironment of their own, while the
 * sounds folder tests change HOME and XDG_DATA_HOME for real. The last parts check how Qt's
 * translators combine with the program's texts, and how captions are brought onto one line.
 */
#include "foundations/ListWindow.h"
#include "foundations/LocalizationTable.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QKeySequence>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

using namespace localization_table;

namespace {

// Field n (counted from 1) of a list or composite text, as the callers take it; empty past the end.
QString field(const QString &text, const QString &separator, int n) { return text.section(separator, n - 1, n - 1); }

// A failed ASSERT in SetUp keeps the test body from running, so the English expectations are not
// compared with another language's texts.
class EnglishTexts : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(Localizations::loadLanguage(QStringLiteral("En"))); }
};

} // namespace

TEST_F(EnglishTexts, EveryGetterGivesItsEnglishText) {
  QTemporaryDir home;
  ScopedEnv homeEnv("HOME", home.path().toUtf8());
  // The data folder must lie inside the temporary HOME, since the sounds path in the expected text
  // below is written from "~".
  ScopedEnv data("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
  QSet<QString> names;
  for (const Text &t : kTexts) {
    SCOPED_TRACE(t.name);
    EXPECT_FALSE(names.contains(t.name)) << "listed twice";
    names.insert(t.name);
    QString expected = QString::fromUtf8(t.english);
    // This text holds a place marker for the folder, which the getter has already filled in. The
    // expected text is completed the same way, or the comparison would fail on the marker.
    if (QLatin1String(t.name) == QLatin1String("Txt_InstallSounds"))
      expected = expected.arg(QStringLiteral("~/.local/share/sounds/"));
    // withMnemonic takes the getter itself, not its result, because a plain call has already lost
    // the "&" marks. The table holds the marked form, so it is compared directly here and stripped
    // for the plain call below.
    EXPECT_EQ(Localizations::withMnemonic(t.getter), expected);
    EXPECT_EQ(t.getter(), Localizations::withoutMnemonic(expected));
  }
}

TEST_F(EnglishTexts, InstallSoundsNamesTheRealSoundsFolder) {
  // The second folder is not under the temporary HOME, so its path must be shown in full, without
  // "~".
  QTemporaryDir home, elsewhere;
  ScopedEnv homeEnv("HOME", home.path().toUtf8());
  {
    ScopedEnv data("XDG_DATA_HOME", elsewhere.path().toUtf8());
    EXPECT_EQ(Localizations::Txt_InstallSounds(),
              "The alarm sounds were installed in " + QDir(elsewhere.path()).absolutePath() + "/sounds/");
  }
  // An empty variable counts as unset: the folder falls back to .local/share under HOME and is
  // shortened to "~". The block above has ended, so its value is no longer the one in force.
  ScopedEnv data("XDG_DATA_HOME", "");
  EXPECT_EQ(Localizations::Txt_InstallSounds(), "The alarm sounds were installed in ~/.local/share/sounds/");
}

TEST_F(EnglishTexts, CompositeTextsSplitAsCallersTakeThem) {
  struct Case {
    QString text, message, explanation;
  };
  const Case cases[] = {
      {Localizations::Txt_ResumeCountDown(), "A countdown was in progress during the last session.",
       "Do you want to resume the countdown where it left off? Click Cancel to reset the counter."},
      {Localizations::Txt_ResumeStopwatch(), "A stopwatch was in progress during the last session.",
       "Do you want to resume the stopwatch where it left off? Click Cancel to reset the counter."},
      {Localizations::Txt_ChooseNotification(), "Attention!",
       "Choose at least one alarm sound or a visual alarm. At the moment, no notification is selected."},
      {Localizations::Txt_FileExists(), "An item with this name already exists.", "Please choose another name."},
  };
  for (const Case &c : cases) {
    // One text carries both parts, joined by "/%". "An item with this name already exists./%Please
    // choose another name." gives the message as field 1 and the explanation as field 2, so a
    // translation that drops the mark leaves the explanation empty.
    EXPECT_EQ(field(c.text, "/%", 1), c.message);
    EXPECT_EQ(field(c.text, "/%", 2), c.explanation);
  }
}

TEST_F(EnglishTexts, ListItemsAsCallersPickThem) {
  const QString days = Localizations::Txt_AbbDays();
  EXPECT_EQ(field(days, ";", 1), "sun");
  EXPECT_EQ(field(days, ";", 7), "sam");
  const QString numbers = Localizations::Txt_Numbers();
  EXPECT_EQ(field(numbers, ",", 60), "60");
  // The list stops at sixty; section() gives an empty string past the end, not an error.
  EXPECT_EQ(field(numbers, ",", 61), "");
  // One hour, one minute and five seconds, said number word then unit word.
  const QString units = Localizations::Txt_HMS();
  // The two words are joined without adding a blank, so the list items themselves must bring it.
  // The positions used are 1 for the single hour, 3 for the single minute and 6 for several
  // seconds; reordering the list would change what is said.
  EXPECT_EQ(field(numbers, ",", 1) + field(units, ",", 1), "1 hour");
  EXPECT_EQ(field(numbers, ",", 1) + field(units, ",", 3), "1 minute");
  EXPECT_EQ(field(numbers, ",", 5) + field(units, ",", 6), "5 seconds");
  EXPECT_EQ(field(Localizations::Txt_PrefsTabs(), ",", 5), "Hot Keys");
  EXPECT_EQ(field(Localizations::Txt_Colors(), ",", 3), "Steel");
}

TEST_F(EnglishTexts, LabelSeparatorIsColonBlankLineBreak) {
  EXPECT_EQ(Localizations::Txt_2Dots(), QString(": \r"));
  EXPECT_EQ(Localizations::Txt_2Dots().size(), 3);
  EXPECT_EQ(Localizations::Language(), "En");
}

TEST_F(EnglishTexts, CreditsTextHasTheAboutBoxForm) {
  const QString credits = Localizations::Txt_Credits();
  EXPECT_TRUE(credits.startsWith('\r'));
  EXPECT_TRUE(credits.endsWith('\r'));
  // Breaks are carriage returns only. A line feed would also upset the count below, which splits
  // on '\r'.
  EXPECT_FALSE(credits.contains('\n'));
  // Five role groups, the thanks and the invitation, separated by empty lines.
  EXPECT_EQ(credits.mid(1).chopped(1).split('\r').count(QString()), 6);
}

TEST(Mnemonics, MarksComeOutOfEveryTextButTheMenus) {
  // A single "&" goes, a doubled one stands for a real "&" and leaves one, and a last "&" stays
  // because no letter follows it to be marked.
  EXPECT_EQ(Localizations::withoutMnemonic("Cu&t"), "Cut");
  EXPECT_EQ(Localizations::withoutMnemonic("&Fichier"), "Fichier");
  EXPECT_EQ(Localizations::withoutMnemonic("Tom && Jerry"), "Tom & Jerry");
  EXPECT_EQ(Localizations::withoutMnemonic("Plain"), "Plain");
  EXPECT_EQ(Localizations::withoutMnemonic("Ends&"), "Ends&");
  // German serves here because its mark sits inside the word, "E&infügen", so removing only a
  // leading "&" would be noticed.
  ASSERT_TRUE(Localizations::loadLanguage("De"));
  EXPECT_EQ(Localizations::MenuEdit_Paste(), "Einfügen");
  EXPECT_EQ(Localizations::withMnemonic(Localizations::MenuEdit_Paste), "E&infügen");
  EXPECT_EQ(Localizations::MenuEdit_Paste(), "Einfügen") << "only the one call keeps the marks";
  Localizations::loadLanguage("En");
}

namespace {

// An environment of the given variables, and their description for a failure.
QProcessEnvironment environmentOf(const QList<QPair<QString, QString>> &variables, QString &description) {
  // Starts empty rather than from the system's environment, so the locale of the machine running
  // the tests cannot change a result.
  QProcessEnvironment env;
  for (const auto &[name, value] : variables) {
    env.insert(name, value);
    description += name + "=" + value + " ";
  }
  return env;
}

} // namespace

TEST(LanguageChoice, FollowsTheLocaleVariablesAsGettextDoes) {
  struct Case {
    QList<QPair<QString, QString>> env;
    QString code;
  };
  // LC_ALL comes before LC_MESSAGES, and that before LANG; an empty value is passed over. LANGUAGE
  // then overrides the result with its first usable entry: "es:it:de_DE" skips two and gives De.
  // If no entry is usable the answer is En, even with a French LANG. "C.UTF-8" still lets LANGUAGE
  // act, while "C", "POSIX" or no locale at all do not.
  const Case cases[] = {
      {{}, "En"},
      {{{"LANG", "fr_FR.UTF-8"}}, "Fr"},
      {{{"LANG", "de_AT.UTF-8"}}, "De"},
      {{{"LANG", "de_CH"}}, "De"},
      {{{"LANG", "fr"}}, "Fr"},
      {{{"LANG", "en_GB.UTF-8"}}, "En"},
      {{{"LANG", "es_ES.UTF-8"}}, "En"},
      {{{"LANG", "C.UTF-8"}}, "En"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "De"},
      {{{"LC_ALL", "fr_CA.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_US"}}, "Fr"},
      {{{"LC_ALL", ""}, {"LANG", "de_DE@euro"}}, "De"},
      {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}, "Fr"},
      {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "es:it:de_DE"}}, "De"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "en_GB:fr"}}, "En"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "es"}}, "En"},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "De"},
      // The C locale ignores the priority list, as gettext does.
      {{{"LANG", "C"}, {"LANGUAGE", "fr"}}, "En"},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}, {"LANGUAGE", "de"}}, "En"},
      {{{"LANGUAGE", "fr"}}, "En"},
  };
  for (const Case &c : cases) {
    QString description;
    const QProcessEnvironment env = environmentOf(c.env, description);
    EXPECT_EQ(Localizations::languageFromEnvironment(env), c.code) << description.toStdString();
  }
}

// Numbers take the forms of the interface's language: the user's locale when it speaks it, else
// the locale that chose the language.
TEST(LanguageChoice, NumbersFollowTheInterfacesLanguage) {
  struct Case {
    QList<QPair<QString, QString>> env;
    QString locale; // "" for the user's own locale
  };
  // In "es:de_CH@euro" the first entry is skipped and the second chooses German, so numbers use
  // "de_CH", without the "@" part. When LC_MESSAGES or LANG chose the language against the number
  // locale, the bare language comes back: "de" or "fr". A Spanish user sees English texts but
  // keeps the user's own locale.
  const Case cases[] = {
      {{}, ""},
      {{{"LANG", "fr_FR.UTF-8"}}, ""},
      {{{"LANG", "fr_CA.UTF-8"}, {"LANGUAGE", "fr"}}, ""},
      {{{"LANG", "de_AT.UTF-8"}}, ""},
      {{{"LANG", "C.UTF-8"}}, ""},
      {{{"LANG", "es_ES.UTF-8"}}, ""},
      {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr_FR.UTF-8"}}, "fr_FR"},
      {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "es:de_CH@euro"}}, "de_CH"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "de"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_NUMERIC", "en_US.UTF-8"}}, "fr"},
      {{{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "en_GB:fr"}}, "en_GB"},
  };
  for (const Case &c : cases) {
    QString description;
    const QProcessEnvironment env = environmentOf(c.env, description);
    EXPECT_EQ(Localizations::numbersLocaleName(env), c.locale) << description.toStdString();
  }
  EXPECT_EQ(QLocale(QStringLiteral("fr_FR")).toString(0.05, 'f', 2), QStringLiteral("0,05"));
}

namespace {

// A catalogue that knows a few texts only, and not the language code.
class PartialCatalogue : public QTranslator {
public:
  QString translate(const char *, const char *id, const char *, int) const override {
    if (QLatin1String(id) == QLatin1String("Localizations.Txt_Stop"))
      return QStringLiteral("Arrêter");
    if (QLatin1String(id) == QLatin1String("Localizations.Txt_Ok"))
      return QStringLiteral("D’accord");
    // A null string tells Qt that this translator has no such text, so the lookup goes on to the
    // next source.
    return {};
  }
  // A QTranslator counts as empty until data is loaded into it. This one has its texts in code, so
  // it has to say otherwise.
  bool isEmpty() const override { return false; }
};

} // namespace

TEST(CatalogueLookup, MissingKeysFallBackToEnglishAndTheCodeStaysEn) {
  ASSERT_TRUE(Localizations::loadLanguage("En"));
  PartialCatalogue catalogue;
  // Qt asks the translator installed last first, so this catalogue is heard before whatever
  // loadLanguage set up.
  QCoreApplication::installTranslator(&catalogue);
  EXPECT_EQ(Localizations::Txt_Stop(), "Arrêter");
  EXPECT_EQ(Localizations::Txt_Ok(), "D’accord");
  EXPECT_EQ(Localizations::Txt_Pause(), "Pause");
  EXPECT_EQ(Localizations::Language(), "En");
  QCoreApplication::removeTranslator(&catalogue);
  // Nothing is cached: the next call answers in English again.
  EXPECT_EQ(Localizations::Txt_Stop(), "Stop");
}

// Qt's own texts (its dialogs, the text fields' context menu, key names in menus) follow the
// interface language, and go back to English with it.
TEST(QtCatalogue, FollowsTheInterfaceLanguage) {
  // The sequence stores keys, not words. Modifier names are looked up on each toString call, so
  // this one object can give "Strg+X" and later "Ctrl+X".
  const QKeySequence cut(Qt::CTRL | Qt::Key_X);
  const auto contextUndo = [] { return QCoreApplication::translate("QLineEdit", "&Undo"); };
  const auto chooserLookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
  ASSERT_TRUE(Localizations::loadLanguage(QStringLiteral("De")));
  EXPECT_EQ(cut.toString(QKeySequence::NativeText), QStringLiteral("Strg+X"));
  EXPECT_EQ(contextUndo(), QStringLiteral("&Rückgängig"));
  ASSERT_TRUE(Localizations::loadLanguage(QStringLiteral("Fr")));
  EXPECT_EQ(contextUndo(), QStringLiteral("&Annuler"));
  // Only a difference from English is asked for, which leaves the exact French wording to Qt's
  // catalogue.
  EXPECT_NE(chooserLookIn(), QStringLiteral("Look in:"));
  // Our own texts still win over Qt's.
  EXPECT_EQ(Localizations::Txt_Quit(), QStringLiteral("Quitter"));
  ASSERT_TRUE(Localizations::loadLanguage(QStringLiteral("En")));
  EXPECT_EQ(cut.toString(QKeySequence::NativeText), QStringLiteral("Ctrl+X"));
  EXPECT_EQ(contextUndo(), QStringLiteral("&Undo"));
}

// A caption joined with ": " keeps the French no-break space before the colon on one line.
TEST(OneLineCaptions, KeepTheNoBreakSpaceBeforeTheColon) {
  // The second piece begins with a no-break space that must survive. QString::trimmed() would
  // remove it, as Qt counts U+00A0 as white space, so only ordinary blanks and breaks may be cut
  // at the ends.
  EXPECT_EQ(ListWindow::oneLine(QStringLiteral("Temps total\r")) + ListWindow::oneLine(QStringLiteral("\u00a0: \r")),
            QStringLiteral("Temps total\u00a0:"));
  // A break inside the text becomes one blank, while blanks and breaks at either end disappear.
  EXPECT_EQ(ListWindow::oneLine(QStringLiteral("  two\rlines \r")), QStringLiteral("two lines"));
}
