// The program's modules: the program itself links no multimedia, speech, sound-server or network
// library, and finds the modules that do from where it is.
#include "platform/MediaModule.h"
#include "platform/NetworkModule.h"
#include "platform/Sound.h"
#include "platform/Speech.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The shared libraries an executable names as needed (its ELF dynamic section).
QStringList neededLibraries(const QString &executable) {
  QProcess readelf;
  readelf.start(QStringLiteral("readelf"), {QStringLiteral("-d"), executable});
  // Gives an empty list when readelf is missing, takes more than ten seconds or exits with an
  // error; the caller turns that into a skip, not a failure.
  if (!readelf.waitForFinished(10000) || readelf.exitCode() != 0)
    return {};
  QStringList needed;
  // A matching line ends in a name in brackets, as in "Shared library: [libz.so.1]". The part
  // after the bracket is "libz.so.1]", and dropping its last character leaves the name. Only the
  // file's own entries are listed, not what those libraries need in turn.
  for (const QByteArray &line : readelf.readAllStandardOutput().split('\n'))
    if (line.contains("(NEEDED)"))
      needed << QString::fromUtf8(line.mid(line.indexOf('[') + 1).chopped(1));
  return needed;
}

} // namespace

TEST(MediaModule, TheProgramLinksNoMultimediaSpeechSoundServerOrNetworkLibrary) {
  const QStringList needed = neededLibraries(QStringLiteral(TOCSINET_EXECUTABLE));
  if (needed.isEmpty())
    GTEST_SKIP() << "readelf could not read " << TOCSINET_EXECUTABLE;
  // Shows that the list really describes the program. Without it, the checks for absence below
  // could pass on a list of something else.
  EXPECT_TRUE(needed.contains(QStringLiteral("libQt6Widgets.so.6"))) << needed.join(' ').toStdString();
  for (const QString &library : needed) {
    // Prefixes are compared, not whole names, so a sibling such as libpulse-simple.so.0 is caught
    // too, whatever its version.
    EXPECT_FALSE(library.startsWith("libQt6Multimedia")) << library.toStdString();
    EXPECT_FALSE(library.startsWith("libQt6TextToSpeech")) << library.toStdString();
    EXPECT_FALSE(library.startsWith("libpulse")) << library.toStdString();
    EXPECT_FALSE(library.startsWith("libQt6Network")) << library.toStdString();
  }
}

// The tests, like the program, run from a folder beside the build tree's library folder.
TEST(MediaModule, IsFoundFromTheBuildTreeAndGivesTheRealPlayers) {
  EXPECT_TRUE(QFileInfo(platform::mediaModulePath()).isFile()) << platform::mediaModulePath().toStdString();
  const platform::MediaModule *module = platform::mediaModule();
  ASSERT_NE(module, nullptr);
  // Addresses are compared: the players in use must be the module's own objects, not others that
  // merely work alike.
  EXPECT_EQ(&platform::SoundFactory::current(), module->sounds);
  EXPECT_EQ(&platform::Speech::current(), module->speech);
}

TEST(NetworkModule, IsFoundFromTheBuildTreeAndMakesTheRequests) {
  EXPECT_TRUE(QFileInfo(platform::networkModulePath()).isFile()) << platform::networkModulePath().toStdString();
  const platform::NetworkModule *module = platform::networkModule();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->version, platform::kNetworkModuleVersion);
  EXPECT_NE(module->fetchText, nullptr);
}

TEST(MediaModule, AFileThatIsNotTheModuleIsRefusedWithTheReason) {
  QTemporaryDir dir;
  const QString text = dir.path() + "/tocsinet-media.so";
  QFile file(text);
  // The file must be written and closed before a loader opens it. Its 14 bytes are fewer than an
  // ELF header has, hence the "file too short" below.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a library\n");
  file.close();
  struct Case {
    // An empty name stands for the other module, which depends on the loader under test and is
    // filled in by the loop. A %1 in the reason takes the loader's kind.
    QString file;
    QString reason;
  } cases[] = {
      {dir.path() + "/missing.so", "cannot open shared object file"},
      {text, "file too short"},
      // A library of the system, without the module's entry point.
      {QStringLiteral("libz.so.1"), "libz.so.1 is not the program's %1 module"},
      // The other module of the program.
      {QString(), "is not the program's %1 module"},
  };
  // The two loaders return different pointer types. Reducing each to a bool, in a lambda without
  // captures, lets both fit the one function pointer type in the table.
  const auto loadMedia = [](const QString &file, QString *why) {
    return platform::loadMediaModule(file, why) != nullptr;
  };
  const auto loadNetwork = [](const QString &file, QString *why) {
    return platform::loadNetworkModule(file, why) != nullptr;
  };
  const struct {
    const char *kind;
    bool (*load)(const QString &, QString *);
    QString other;
  } loaders[] = {{"media", loadMedia, platform::networkModulePath()},
                 {"network", loadNetwork, platform::mediaModulePath()}};
  for (const auto &loader : loaders)
    for (const Case &c : cases) {
      const QString module = c.file.isEmpty() ? loader.other : c.file;
      QString why;
      EXPECT_FALSE(loader.load(module, &why)) << module.toStdString();
      // Only a reason with a marker goes through arg, since Qt warns when there is none to
      // replace. For the media loader, libz must give "libz.so.1 is not the program's media
      // module".
      const QString reason = c.reason.contains("%1") ? c.reason.arg(loader.kind) : c.reason;
      EXPECT_TRUE(why.contains(reason)) << why.toStdString();
    }
}
