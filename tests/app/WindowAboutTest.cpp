// The about box: its version line, the credits of the interface language with the credited names
// in bold, its drawing and the About command that shows it modally.
#include "app/WindowAbout.h"
#include "app/App.h"
#include "app/Menu.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "mainwindow/Tocsinet.h"
#include "support/FakeTime.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

namespace {

// Whether every character of [from, from + length) of the document is bold.
bool boldRun(QTextDocument *doc, int from, int length) {
  QTextCursor c(doc);
  for (int i = from; i < from + length; ++i) {
    c.setPosition(i + 1);
    if (c.charFormat().fontWeight() < QFont::Bold)
      return false;
  }
  return true;
}

// The text of the document as written, no-break spaces kept, paragraphs ended by line feeds.
QString rawText(QTextDocument *doc) { return doc->toRawText().replace(QChar(0x2029), u'\n'); }

// The characters of the document that are bold, as text.
QString boldText(QTextDocument *doc) {
  QString out;
  QTextCursor c(doc);
  const QString plain = rawText(doc);
  for (int i = 0; i < plain.size(); ++i) {
    c.setPosition(i + 1);
    out += c.charFormat().fontWeight() >= QFont::Bold ? plain.at(i) : QChar(u'.');
  }
  return out;
}

class AboutBox : public ::testing::Test {
protected:
  void SetUp() override { resetGlobals(); }
  void TearDown() override {
    WindowAbout::destroyInstance();
    Tocsinet::destroyInstance();
    Menu::destroyInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Localizations::loadLanguage(QStringLiteral("En"));
    resetGlobals();
  }
  testing_support::FakeTime time;
};

} // namespace

TEST(AboutBoxVersion, LineForEachStageAndBuild) {
  const struct {
    int build;
    int stage;
    const char *line;
  } cases[] = {
      {7, 0, "Version 5.0.0 (build 007) - Development"},
      {42, 1, "Version 5.0.0 (build 042) - Alpha"},
      {123, 2, "Version 5.0.0 (build 123) - Beta"},
      {7, 3, "Version 5.0.0 (build 007)"},
      {0, 3, "Version 5.0.0 (build 000)"},
      {1234, 2, "Version 5.0.0 (build 1234) - Beta"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(WindowAbout::VersionLine(QStringLiteral("5.0.0"), c.build, c.stage), QLatin1String(c.line))
        << c.build << " " << c.stage;
}

TEST_F(AboutBox, ShowsTheVersionOfThisBuildAndNothingSelected) {
  WindowAbout &box = WindowAbout::instance();
  EXPECT_EQ(box.size(), QSize(300, 420));
  EXPECT_EQ(box.Label1->text(), "Tocsinet");
  EXPECT_EQ(box.Label2->text(),
            WindowAbout::VersionLine(App::shortVersion(), App::NonReleaseVersion(), App::StageCode()));
  EXPECT_EQ(box.EditFieldCredits->geometry(), QRect(0, 200, 300, 130));
  EXPECT_TRUE(box.EditFieldCredits->isReadOnly());
  EXPECT_FALSE(box.EditFieldCredits->textCursor().hasSelection());
  EXPECT_EQ(box.EditFieldCredits->textCursor().position(), 0);
  EXPECT_EQ(box.EditFieldCredits->verticalScrollBar()->value(), 0);
}

TEST_F(AboutBox, DrawsTheLogoCentredAboveTheName) {
  Globals.Logo64 = QImage(64, 64, QImage::Format_ARGB32);
  Globals.Logo64.fill(QColor(0x12, 0x80, 0xF0));
  WindowAbout &box = WindowAbout::instance();
  const QImage shot = box.grab().toImage();
  EXPECT_EQ(shot.pixelColor(118, 14), QColor(0x12, 0x80, 0xF0));
  EXPECT_EQ(shot.pixelColor(181, 77), QColor(0x12, 0x80, 0xF0));
  EXPECT_NE(shot.pixelColor(117, 14), QColor(0x12, 0x80, 0xF0));
  EXPECT_NE(shot.pixelColor(182, 14), QColor(0x12, 0x80, 0xF0));
  EXPECT_NE(shot.pixelColor(118, 13), QColor(0x12, 0x80, 0xF0));
}

// In each language the box shows that language's credits, with exactly the credited names (each
// with the line end after it) in bold, wherever they stand; headings and thanks stay plain.
class AboutBoxCredits : public AboutBox, public ::testing::WithParamInterface<const char *> {};

TEST_P(AboutBoxCredits, NamesOfTheLanguageAreBoldEverywhere) {
  ASSERT_TRUE(Localizations::loadLanguage(QString::fromLatin1(GetParam())));
  const QString credits = Localizations::Txt_Credits();
  const QStringList names = WindowAbout::CreditedNames(credits);
  ASSERT_EQ(names.size(), 7);
  WindowAbout &box = WindowAbout::instance();
  QTextDocument *doc = box.EditFieldCredits->document();
  QString lines = credits;
  lines.replace(u'\r', u'\n');
  EXPECT_EQ(rawText(doc), lines);

  QString expected;
  for (const QString &line : lines.split(u'\n'))
    expected += (names.contains(line) ? line : QString(line.size(), u'.')) + QLatin1Char('\n');
  expected.chop(1);
  // The line end after a bold name is bold too; the document shows it as a paragraph break.
  QString shown = boldText(doc);
  for (int i = 0; i < shown.size(); ++i)
    if (lines.at(i) == u'\n')
      shown[i] = u'\n';
  EXPECT_EQ(shown, expected);
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutBoxCredits, ::testing::Values("En", "Fr", "De"));

TEST_F(AboutBox, FrenchAndGermanCreditsAreTheirOwn) {
  const QString english = Localizations::Txt_Credits();
  for (const char *code : {"Fr", "De"}) {
    ASSERT_TRUE(Localizations::loadLanguage(QLatin1String(code)));
    const QStringList names = WindowAbout::CreditedNames(Localizations::Txt_Credits());
    EXPECT_NE(Localizations::Txt_Credits(), english) << code;
    for (const QString &name : names)
      EXPECT_FALSE(english.contains(name)) << code << ": " << name.toStdString();
  }
}

TEST_F(AboutBox, InBoldTakesTheCharacterAfterTheNameAndEveryOccurrence) {
  WindowAbout &box = WindowAbout::instance();
  QTextDocument *doc = box.EditFieldCredits->document();
  box.EditFieldCredits->setPlainText(QStringLiteral("Ann, Bob\nBob\nAnn"));
  box.InBold(QStringLiteral("Ann"));
  box.InBold(QStringLiteral("Bob"));
  box.InBold(QStringLiteral("Nobody"));
  // "Ann," and "Bob" with its line end are bold; the last "Ann" ends the text.
  EXPECT_TRUE(boldRun(doc, 0, 4));     // "Ann,"
  EXPECT_FALSE(boldRun(doc, 4, 1));    // the blank
  EXPECT_TRUE(boldRun(doc, 5, 3 + 1)); // "Bob" and its line end
  EXPECT_TRUE(boldRun(doc, 9, 3 + 1)); // the second "Bob" and its line end
  EXPECT_TRUE(boldRun(doc, 13, 3));    // the last "Ann"
}

TEST(AboutBoxCreditedNames, AreTheLinesUnderTheFiveHeadings) {
  const QString credits = QStringLiteral("\rCode\rAnn\rBob\r\rHelp\rCy\r\rEnglish\rDee\r\rGerman\rEd\rFay\rGus\r\r"
                                         "Icon\rHal\r\rThanks to\rthe testers\r\rWrite to\rus\r");
  EXPECT_EQ(WindowAbout::CreditedNames(credits), QStringList({"Ann", "Bob", "Cy", "Dee", "Ed", "Fay", "Gus", "Hal"}));
}

TEST_F(AboutBox, TheAboutCommandShowsItModallyWithTheCommandsDisabled) {
  Menu::destroyInstance();
  _ApplicationAddMenuHandlers();
  App::instance()->Event_Open();
  Tocsinet::instance();
  ASSERT_TRUE(Menu::App_About()->isEnabled());
  // A quit asked by an earlier test would end the box's event loop at once: the application's own
  // loop takes it and starts afresh.
  QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  bool seen = false;
  QTimer::singleShot(0, [&] {
    WindowAbout *box = WindowAbout::existing();
    ASSERT_NE(box, nullptr);
    seen = true;
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->isModal());
    EXPECT_TRUE(Globals.DialogBoxOpen);
    box->Event_EnableMenuItems();
    EXPECT_FALSE(Menu::App_Quit()->isEnabled());
    EXPECT_FALSE(Menu::File_CloseWindow()->isEnabled());
    box->close();
  });
  Menu::App_About()->trigger();
  EXPECT_TRUE(seen);
  EXPECT_FALSE(Globals.DialogBoxOpen);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(WindowAbout::existing(), nullptr);
  // A second opening makes a fresh box with the same content.
  WindowAbout &again = WindowAbout::instance();
  EXPECT_FALSE(again.Label2->text().isEmpty());
}
