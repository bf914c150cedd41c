// scripts/check-layers.py: no source file includes a header of a layer above its own, by the table
// of layers in HACKING.md, nor the main window's own header from outside its folder and the
// application object. The sources pass it; a planted upward include, a planted include of the main
// window's header, a folder the table does not place, and a tolerated include the code no longer has
// each fail it.
#include "support/SourceCheck.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using testing_support::CheckRun;
using testing_support::runSourceCheck;

namespace {

CheckRun runCheck(const QStringList &arguments) {
  return runSourceCheck(QStringLiteral(TOCSINET_SOURCE_DIR "/scripts/check-layers.py"), arguments);
}

bool writeFile(const QString &path, const QByteArray &text) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  file.write(text);
  return true;
}

// A small tree of sources under the real HACKING.md's table: a platform file, a foundations file
// that includes `include`, and the main window and a display above them.
struct Tree {
  explicit Tree(const QByteArray &include, const QByteArray &tolerated = {}) {
    writeFile(src(QStringLiteral("platform/Clock.h")), "#pragma once\n");
    writeFile(src(QStringLiteral("mainwindow/Tocsinet.h")), "#pragma once\n#include \"platform/Clock.h\"\n");
    writeFile(src(QStringLiteral("displays/WindowFullScreen.h")),
              "#pragma once\n#include \"mainwindow/MainWindowCommands.h\"\n");
    writeFile(src(QStringLiteral("foundations/vxMethodes.cpp")), "#include \"platform/Clock.h\"\n" + include + "\n");
    writeFile(folder.filePath(QStringLiteral("tolerated")), tolerated);
  }
  QString src(const QString &file) const { return folder.filePath(QStringLiteral("src/") + file); }
  CheckRun check() const {
    return runCheck({QStringLiteral("--src"), folder.filePath(QStringLiteral("src")), QStringLiteral("--tolerated"),
                     folder.filePath(QStringLiteral("tolerated"))});
  }
  QTemporaryDir folder;
};

} // namespace

TEST(LayersCheck, TheSourcesKeepTheLayersOfHacking) {
  const CheckRun run = runCheck({});
  EXPECT_EQ(run.status, 0) << run.output.toStdString();
}

TEST(LayersCheck, CatchesAnIncludeThatGoesUp) {
  const struct {
    const char *include;
    const char *tolerated;
    bool fails;
  } cases[] = {
      {"", "", false},
      {"#include \"platform/Clock.h\"", "", false},
      {"#include \"mainwindow/Tocsinet.h\"", "", true},
      {"  #  include \"displays/WindowFullScreen.h\"", "", true},
      {"#include \"elsewhere/Thing.h\"", "", true},
      // A tolerated upward include passes; a tolerated one the code no longer has fails.
      {"#include \"mainwindow/Tocsinet.h\"", "src/foundations/vxMethodes.cpp -> mainwindow/Tocsinet.h\n", false},
      {"", "src/foundations/vxMethodes.cpp -> mainwindow/Tocsinet.h\n", true},
      // Includes of Qt and of the standard library are not layers.
      {"#include <QWidget>", "", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.include) + " / " + c.tolerated);
    const Tree tree(c.include, c.tolerated);
    const CheckRun run = tree.check();
    EXPECT_EQ(run.status, c.fails ? 1 : 0) << run.output.toStdString();
  }
}

TEST(LayersCheck, NamesTheFileTheHeaderAndTheLayers) {
  const Tree tree("#include \"displays/WindowFullScreen.h\"");
  const CheckRun run = tree.check();
  EXPECT_EQ(run.output.trimmed(), "src/foundations/vxMethodes.cpp: includes displays/WindowFullScreen.h: foundations "
                                  "must not include other windows, a layer above it");
}

TEST(LayersCheck, OnlyTheMainWindowAndTheApplicationObjectIncludeTheMainWindowsHeader) {
  const struct {
    const char *file;
    bool fails;
  } cases[] = {
      {"mainwindow/TocsinetEngine.cpp", false},
      {"app/App.cpp", false},
      {"app/AppHandlers.cpp", true},
      {"displays/WindowFlashScreen.cpp", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    const Tree tree("");
    ASSERT_TRUE(writeFile(tree.src(QString::fromLatin1(c.file)), "#include \"mainwindow/Tocsinet.h\"\n"));
    const CheckRun run = tree.check();
    EXPECT_EQ(run.status, c.fails ? 1 : 0) << run.output.toStdString();
    if (c.fails)
      EXPECT_TRUE(run.output.contains(QStringLiteral("mainwindow/MainWindowCommands.h"))) << run.output.toStdString();
  }
}
