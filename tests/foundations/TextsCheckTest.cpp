// scripts/check-texts.py: no text on screen is written into the code instead of the catalogues. The
// sources pass it, and it catches each way a literal can reach the screen.
#include "support/SourceCheck.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using testing_support::CheckRun;
using testing_support::runSourceCheck;

namespace {

CheckRun runCheck(const QString &folder) {
  // The macro must be a string literal, since it is joined to the script's path at compile time.
  return runSourceCheck(QStringLiteral(TOCSINET_SOURCE_DIR "/scripts/check-texts.py"), {folder});
}

// The code goes alone into a fresh folder, so the result depends on this snippet only. The folder
// is deleted on return, by which time the script has finished and its output is in the result.
CheckRun checkSnippet(const char *code) {
  QTemporaryDir folder;
  QFile file(folder.filePath(QStringLiteral("Window.cpp")));
  if (!file.open(QIODevice::WriteOnly))
    return {};
  file.write(code);
  // Closing flushes the buffered bytes; the script, which opens the file by itself, could
  // otherwise find it empty.
  file.close();
  return runCheck(folder.path());
}

struct Snippet {
  const char *code;
  // True when the script has to object to the code, false when it has to let it pass.
  bool bypasses;
};

} // namespace

TEST(TextsCheck, TheSourcesTakeEveryShownTextFromTheCatalogues) {
  const CheckRun run = runCheck(QStringLiteral(TOCSINET_SOURCE_DIR "/src"));
  EXPECT_EQ(run.status, 0) << run.output.toStdString();
}

TEST(TextsCheck, CatchesLiteralsThatReachTheScreen) {
  // Raw strings keep the quotes of the code as they are. The second snippet breaks the line
  // between the call and its literal, so a search that looks at one line at a time would miss it.
  const Snippet snippets[] = {
      {R"(label->setText(QStringLiteral("Sequence"));)", true},
      {R"(list->setToolTip(
        QStringLiteral("Checked lines will be added."));)", true},
      {R"(vxMethodes::vxDialogBox(QStringLiteral("Hotkey not registered."), QString(), ok, QString());)", true},
      {R"(button = newBevel(this, "BevelButtonUp", Catalogue::up(), QStringLiteral("Up"));)", true},
      {R"(w->setAccessibleName("Credits list");)", true},
      {R"(menu->addAction(QLatin1String("Select All"));)", true},
      {R"(QMessageBox::warning(this, title, QString::fromUtf8("Durée dépassée"));)", true},
      {R"(addItem(menu, QStringLiteral("Edit_PresetsItem"), QStringLiteral("Untitled"), {});)", true},
      // Catalogue texts, object names, figures and the program's name pass.
      {R"(label->setText(Localizations::Txt_Sequence());)", false},
      {R"(button = newBevel(this, "BevelButtonUp", Catalogue::up(), Localizations::Txt_MoveUp());)", false},
      {R"(addItem(menu, QStringLiteral("Edit_Cut"), Localizations::MenuEdit_Cut(), QStringLiteral("Cmd+X"));)", false},
      {R"(total->setText(QStringLiteral("0000:00:00"));)", false},
      {R"(tray->setToolTip(QStringLiteral("Tocsinet"));)", false},
      {R"(// label->setText(QStringLiteral("a comment"));)", false},
      {R"(platform::DebugLog(QStringLiteral("Cannot load the catalogue"));)", false},
  };
  for (const Snippet &s : snippets) {
    SCOPED_TRACE(s.code);
    const CheckRun run = checkSnippet(s.code);
    // Exactly 1 is expected for a caught literal, so a script that ends with some other error
    // status does not count as a catch.
    EXPECT_EQ(run.status, s.bypasses ? 1 : 0) << run.output.toStdString();
  }
}
