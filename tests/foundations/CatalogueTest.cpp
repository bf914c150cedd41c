// The French and German catalogues against the getters: same keys, complete, loaded texts that keep
// the shapes callers rely on.
#include "foundations/LocalizationTable.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace localization_table;

namespace {

struct Message {
  QString source;
  QString translation;
  bool finished = true;
};

// Text of the current element, with lupdate's <byte value="xd"/> for a carriage return.
QString elementText(QXmlStreamReader &xml) {
  QString text;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters())
      text += xml.text();
    else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
      text += QChar(xml.attributes().value("value").toString().mid(1).toUShort(nullptr, 16));
    else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
      break;
  }
  return text;
}

// The messages of a .ts catalogue by ID.
QMap<QString, Message> readCatalogue(const QString &path) {
  QMap<QString, Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return messages;
  }
  QXmlStreamReader xml(&file);
  QString id;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    if (xml.name() == QLatin1String("message")) {
      id = xml.attributes().value("id").toString();
      EXPECT_FALSE(messages.contains(id)) << id.toStdString() << " twice in " << path.toStdString();
      messages[id] = Message();
    } else if (xml.name() == QLatin1String("source")) {
      messages[id].source = elementText(xml);
    } else if (xml.name() == QLatin1String("translation")) {
      const auto type = xml.attributes().value("type");
      messages[id].finished = type.isEmpty();
      messages[id].translation = elementText(xml);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

QString key(const Text &t) { return QStringLiteral("Localizations.") + QLatin1String(t.name); }

QString catalogueFile(const QString &code) {
  return QStringLiteral(TOCSINET_SOURCE_DIR "/src/foundations/translations/tocsinet_%1.ts").arg(code.toLower());
}

class Catalogue : public ::testing::TestWithParam<const char *> {
protected:
  void SetUp() override {
    code_ = QString::fromLatin1(GetParam());
    messages_ = readCatalogue(catalogueFile(code_));
  }
  void TearDown() override { Localizations::loadLanguage(QStringLiteral("En")); }
  // The alarm-sounds folder that Txt_InstallSounds names: the default one of a known home folder.
  QTemporaryDir home_;
  ScopedEnv homeEnv_{"HOME", home_.path().toUtf8()};
  ScopedEnv dataEnv_{"XDG_DATA_HOME", ""};
  QString code_;
  QMap<QString, Message> messages_;
};

} // namespace

TEST_P(Catalogue, HoldsEveryGetterAndNothingElse) {
  QSet<QString> keys;
  for (const Text &t : kTexts) {
    SCOPED_TRACE(t.name);
    keys.insert(key(t));
    if (!messages_.contains(key(t))) {
      ADD_FAILURE() << "missing from the catalogue";
      continue;
    }
    const Message &m = messages_[key(t)];
    EXPECT_TRUE(m.finished);
    EXPECT_FALSE(m.translation.trimmed().isEmpty());
    // The catalogue translates the getter's current English text.
    EXPECT_EQ(m.source, QString::fromUtf8(t.english));
  }
  for (auto it = messages_.cbegin(); it != messages_.cend(); ++it)
    EXPECT_TRUE(keys.contains(it.key())) << it.key().toStdString() << " is not a getter";
}

TEST_P(Catalogue, LoadedCatalogueAnswersEveryGetter) {
  ASSERT_TRUE(Localizations::loadLanguage(code_));
  for (const Text &t : kTexts) {
    SCOPED_TRACE(t.name);
    const QString translation = messages_.value(key(t)).translation;
    if (QLatin1String(t.name) == QLatin1String("Txt_InstallSounds")) {
      EXPECT_EQ(t.getter(), translation.arg(QStringLiteral("~/.local/share/sounds/")));
    } else {
      // Menu captions keep their mnemonic for the menus only.
      EXPECT_EQ(Localizations::withMnemonic(t.getter), translation);
      EXPECT_EQ(t.getter(), Localizations::withoutMnemonic(translation));
    }
  }
  EXPECT_EQ(Localizations::Language(), code_);
}

INSTANTIATE_TEST_SUITE_P(FrenchAndGerman, Catalogue, ::testing::Values("Fr", "De"));

namespace {

class EveryLanguage : public ::testing::TestWithParam<const char *> {
protected:
  void SetUp() override { ASSERT_TRUE(Localizations::loadLanguage(QString::fromLatin1(GetParam()))); }
  void TearDown() override { Localizations::loadLanguage(QStringLiteral("En")); }
};

} // namespace

TEST_P(EveryLanguage, TextsKeepTheShapesCallersRelyOn) {
  EXPECT_EQ(Localizations::Language(), QString::fromLatin1(GetParam()));
  for (const Text &t : kTexts) {
    SCOPED_TRACE(t.name);
    const QString text = t.getter();
    const QString english = QString::fromUtf8(t.english);
    EXPECT_FALSE(text.trimmed().isEmpty());
    // The one line break is a carriage return; no other control character.
    for (QChar c : text)
      EXPECT_TRUE(c == u'\r' || c.unicode() >= 0x20) << "control character " << int(c.unicode());
    // A value or a second line follows these texts: their last blank or line break stays.
    if (english.endsWith(u' ') || english.endsWith(u'\r')) {
      EXPECT_EQ(text.back().unicode(), english.back().unicode());
    }
    const bool composite = std::find(kComposites.begin(), kComposites.end(), t.getter) != kComposites.end();
    EXPECT_EQ(text.count(QStringLiteral("/%")), composite ? 1 : 0);
    if (composite) {
      EXPECT_FALSE(text.section("/%", 0, 0).trimmed().isEmpty());
      EXPECT_FALSE(text.section("/%", 1, 1).trimmed().isEmpty());
    }
    // Values go where the English text has its place markers, no more and no fewer (the getter of
    // Txt_InstallSounds fills its own in).
    for (const QString marker : {QStringLiteral("%1"), QStringLiteral("%2")}) {
      const qsizetype expected = t.getter == &Localizations::Txt_InstallSounds ? 0 : english.count(marker);
      EXPECT_EQ(text.count(marker), expected) << marker.toStdString();
    }
  }
  for (const ListText &list : kLists) {
    SCOPED_TRACE(list.name);
    const QStringList items = list.getter().split(list.separator);
    EXPECT_EQ(items.size(), list.items);
    for (const QString &item : items)
      EXPECT_FALSE(item.trimmed().isEmpty());
  }
  for (const QString &unit : Localizations::Txt_HMS().split(u','))
    EXPECT_TRUE(unit.startsWith(u' ') && !unit.startsWith(QStringLiteral("  "))) << unit.toStdString();
  // No paragraph of a message starts or ends with a blank.
  for (const Text &t : kTexts) {
    if (!QString::fromUtf8(t.english).contains(QStringLiteral("/%")))
      continue;
    for (const QString &part : t.getter().split(QStringLiteral("/%")))
      EXPECT_EQ(part, part.trimmed()) << t.name;
  }
  EXPECT_TRUE(Localizations::Txt_2Dots().contains(u':'));
  EXPECT_TRUE(Localizations::Txt_2Dots().endsWith(u'\r'));
  EXPECT_TRUE(Localizations::Txt_Credits().startsWith(u'\r'));
  EXPECT_TRUE(Localizations::Txt_Credits().endsWith(u'\r'));
}

TEST_P(EveryLanguage, NamesNoMacOnlyThing) {
  static const QRegularExpression mac(QStringLiteral("Finder|Dock|iTunes|Growl|Apple|Command|Option\\b|~/Library"));
  for (const Text &t : kTexts) {
    const QString text = t.getter();
    EXPECT_FALSE(mac.match(text).hasMatch()) << t.name << ": " << text.toStdString();
  }
}

// French sets ":", ";", "!" and "?" apart from the word before with a no-break space, so that the
// sign never starts a line; a plain space, a narrow one or none is a typo.
TEST(FrenchCatalogue, PutsANoBreakSpaceBeforeEveryDoubleSign) {
  const QMap<QString, Message> messages = readCatalogue(catalogueFile(QStringLiteral("Fr")));
  ASSERT_FALSE(messages.isEmpty());
  for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
    // The day abbreviations are a list joined by ";", not a sentence.
    if (it.key() == QLatin1String("Localizations.Txt_AbbDays"))
      continue;
    const QString &text = it.value().translation;
    EXPECT_FALSE(text.contains(u'\'')) << it.key().toStdString() << ": the apostrophe is \u2019";
    // A sign alone is a name (the "?" menu), not punctuation.
    if (Localizations::withoutMnemonic(text).size() == 1)
      continue;
    for (qsizetype i = 0; i < text.size(); ++i) {
      const QChar sign = text.at(i);
      if (sign != u':' && sign != u';' && sign != u'!' && sign != u'?')
        continue;
      // A clock time ("00:00") is no punctuation.
      if (sign == u':' && i > 0 && i + 1 < text.size() && text.at(i - 1).isDigit() && text.at(i + 1).isDigit())
        continue;
      EXPECT_TRUE(i > 0 && text.at(i - 1) == QChar(0x00A0))
          << it.key().toStdString() << ": \"" << text.left(i + 1).right(24).toStdString() << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, EveryLanguage, ::testing::Values("En", "Fr", "De"));

TEST(CatalogueLoading, ReplacesTheLanguageAndFallsBackToEnglish) {
  ASSERT_TRUE(Localizations::loadLanguage("Fr"));
  EXPECT_EQ(Localizations::Txt_Quit(), "Quitter");
  ASSERT_TRUE(Localizations::loadLanguage("de"));
  EXPECT_EQ(Localizations::Txt_Quit(), "Beenden");
  EXPECT_EQ(Localizations::Language(), "De");
  // A language without a catalogue means English.
  ASSERT_TRUE(Localizations::loadLanguage("Es"));
  EXPECT_EQ(Localizations::Txt_Quit(), "Quit");
  EXPECT_EQ(Localizations::Language(), "En");
}

TEST(CatalogueSources, CommentTextsMatchTheGettersEnglish) {
  // lupdate reads the "//%" comments; they must say what the code returns.
  const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lupdate";
  if (!QFile::exists(lupdate))
    GTEST_SKIP() << "lupdate is not installed";
  QTemporaryDir dir;
  const QString ts = dir.filePath("extracted.ts");
  QProcess p;
  p.start(lupdate,
          {QStringLiteral(TOCSINET_SOURCE_DIR "/src/foundations/Localizations.cpp"), "-locations", "none", "-ts", ts});
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString log = QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
  ASSERT_EQ(p.exitCode(), 0) << log.toStdString();
  EXPECT_FALSE(log.contains("warning", Qt::CaseInsensitive) || log.contains("Unterminated")) << log.toStdString();
  const QMap<QString, Message> extracted = readCatalogue(ts);
  EXPECT_EQ(extracted.size(), int(kTexts.size()));
  for (const Text &t : kTexts)
    EXPECT_EQ(extracted.value(key(t)).source, QString::fromUtf8(t.english)) << t.name;
}
