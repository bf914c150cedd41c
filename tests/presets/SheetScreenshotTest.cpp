// Both sheets in English, French and German with a few rows, grabbed and saved for a person to
// look at; every caption fits its control in every language.
#include "presets/WindowPresets.h"
#include "presets/WindowSequences.h"

#include "ListSheetFixture.h"
#include "presets/SequenceStart.h"

#include <QAbstractButton>
#include <QLabel>

namespace {

// The one test runs once per language: it loads the language, fills Globals and the folder, then
// creates each sheet, saves its picture, measures its buttons and cancels it. That order matters,
// because the sequences sheet already shows its total when instance() returns. The sheets are
// shown without run(), so nothing here blocks and the test processes events itself.
class SheetScreenshots : public testing_support::ListSheetFixture, public ::testing::WithParamInterface<const char *> {
protected:
  void TearDown() override {
    WindowPresets::destroyInstance();
    WindowSequences::destroyInstance();
    ListSheetFixture::TearDown();
  }
  static void save(QWidget &sheet, const QString &name) {
    // Handling events after show() lets the layout settle before the grab. The sheet stays open,
    // which expectCaptionsFit relies on.
    sheet.show();
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(TOCSINET_SCREENSHOT_DIR));
    EXPECT_TRUE(sheet.grab().save(QStringLiteral(TOCSINET_SCREENSHOT_DIR "/%1.png").arg(name)));
  }
  // Buttons and check boxes show their whole caption.
  static void expectCaptionsFit(QWidget &sheet) {
    // Call this while the sheet is shown: children of a hidden window aren't visible, so each
    // button would be skipped and the check would pass without measuring anything. Labels aren't
    // covered.
    for (QAbstractButton *button : sheet.findChildren<QAbstractButton *>()) {
      if (button->text().isEmpty() || !button->isVisible())
        continue;
      EXPECT_GE(button->width(), button->sizeHint().width())
          << button->objectName().toStdString() << " \"" << button->text().toStdString() << "\"";
    }
  }
};

TEST_P(SheetScreenshots, BothSheetsLookFinished) {
  const QString language = QString::fromLatin1(GetParam());
  // SetUp has loaded English, so the language is switched before either sheet is created.
  Localizations::loadLanguage(language);
  Globals.Preset = {QStringLiteral("00:03:00\tSoft-boiled eggs"), QStringLiteral("00:10:00\tTea"),
                    QStringLiteral("00:25:00\tPomodoro"), QStringLiteral("01:30:00\tBread, second rise")};
  WindowPresets &presets = WindowPresets::instance();
  save(presets, QStringLiteral("presets-sheet-") + language.toLower());
  expectCaptionsFit(presets);
  presets.PushButtonCancel_Action();
  QCoreApplication::processEvents();

  Globals.SequenceListName = QStringLiteral("Bread");
  // The sound name is written in the language just loaded, as the file stores it by its caption.
  const QByteArray ringing = Localizations::Txt_MechanicalRinging().toUtf8();
  writeFile(Sequences::Folder() + "Bread", "False\tTrue\tFalse\tTrue\tFalse\n"
                                           "00:20:00\tKnead the dough\t" +
                                               ringing +
                                               "\t1200\tTrue\n"
                                               "01:00:00\tFirst rise\t" +
                                               ringing +
                                               "\t3600\tFalse\n"
                                               "00:35:00\tBake\t" +
                                               ringing + "\t2100\tTrue\n");
  WindowSequences &sequences = WindowSequences::instance();
  // 1200 + 3600 + 2100 = 6900 s, which is 01:55:00.
  EXPECT_EQ(sequences.LabelTotalTime->text(), "01:55:00");
  save(sequences, QStringLiteral("sequences-sheet-") + language.toLower());
  expectCaptionsFit(sequences);
  sequences.PushButtonCancel_Action();
  QCoreApplication::processEvents();
}

// A language added here gets its own run and pictures, as its lower-case code ends the file names.
INSTANTIATE_TEST_SUITE_P(Languages, SheetScreenshots, ::testing::Values("En", "Fr", "De"));

} // namespace
