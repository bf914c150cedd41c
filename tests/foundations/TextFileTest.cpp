/*
 * Runs TextFile against real files in a temporary folder that each test gets afresh. The fixture
 * routes "system" log lines into a list, so a test can count how often a problem was reported, and
 * clears TextFile's memory of reports before and after each test. Tests put raw bytes on disk,
 * call the reader or writer, then look at the disk again through their own helpers rather than
 * through TextFile, so a mistake in one direction cannot hide one in the other.
 */
#include "foundations/TextFile.h"
#include "platform/System.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

using testing_support::withFileSizeLimit;

namespace {

class TextFiles : public ::testing::Test {
protected:
  // The sink captures this fixture, so TearDown has to remove it before the object goes. Lines of
  // other kinds are dropped, which keeps the exact counts in the tests independent of unrelated
  // logging.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    TextFile::forgetReports();
    platform::setLogSink([this](const QString &kind, const QString &line) {
      if (kind == QLatin1String("system"))
        logged.append(line);
    });
  }
  void TearDown() override {
    platform::setLogSink(nullptr);
    TextFile::forgetReports();
  }
  QString path(const QString &name) const { return dir.filePath(name); }
  // A failed ASSERT here leaves only this helper, not the calling test; the test goes on but is
  // marked as failed.
  void put(const QString &name, const QByteArray &bytes) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
  }
  // The marker text keeps a file that cannot be opened from passing as an empty one.
  QByteArray bytesOf(const QString &name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // Hidden brings in dot-named temporary files and System brings in FIFOs and broken links, which
  // a plain listing would leave out.
  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
  }

  QTemporaryDir dir;
  QStringList logged;
};

// Whatever stands in place of a file of ours: the kind of thing, how to make it, whether the reader
// gets it (and how many lines).
struct OddFile {
  const char *what;
  // Returns void because the ASSERT macros inside the makers need a function without a result.
  std::function<void(const QString &path)> make;
  TextFile::ReadStatus status;
};

const QList<OddFile> &oddFiles() {
  static const QList<OddFile> table = {
      {"a FIFO without a writer", [](const QString &p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p), 0600), 0); },
       TextFile::ReadStatus::Unreadable},
      {"a link to /dev/zero", [](const QString &p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); },
       TextFile::ReadStatus::Unreadable},
      {"a folder", [](const QString &p) { ASSERT_TRUE(QDir().mkpath(p)); }, TextFile::ReadStatus::Unreadable},
      {"a file beyond the size cap",
       [](const QString &p) {
         QFile f(p);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         // One byte over the cap is the smallest size that must be refused.
         ASSERT_TRUE(f.resize(TextFile::kMaxBytes + 1)); // sparse: no disk is used
       },
       TextFile::ReadStatus::Unreadable},
      {"a link to nothing", [](const QString &p) { ASSERT_TRUE(QFile::link(p + ".gone", p)); },
       TextFile::ReadStatus::Missing},
  };
  return table;
}

} // namespace

TEST_F(TextFiles, OddFilesAreRefusedAtOnceReportedOnceAndNeverReplaced) {
  int n = 0;
  for (const OddFile &odd : oddFiles()) {
    SCOPED_TRACE(odd.what);
    // Each thing gets its own path ("odd 1", "odd 2", ...), so a report about one cannot silence
    // the report about the next.
    const QString file = path(QStringLiteral("odd %1").arg(++n));
    odd.make(file);
    logged.clear();
    const QFileInfo before(file);

    QElapsedTimer t;
    t.start();
    // The stale line shows that a failed read empties the caller's list instead of leaving old
    // content in it.
    QStringList lines{QStringLiteral("stale")};
    QString error;
    EXPECT_EQ(TextFile::readLines(file, lines, &error), odd.status);
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero never ends; the time
    // bound catches a reader that falls for either.
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(error.startsWith(file)) << error.toStdString();
    // The second read must add no report: the count stays at 1 for an unreadable file and at 0 for
    // a missing one.
    TextFile::readLines(file, lines);
    EXPECT_EQ(logged.size(), odd.status == TextFile::ReadStatus::Unreadable ? 1 : 0) << logged.join('\n').toStdString();

    if (odd.status == TextFile::ReadStatus::Unreadable) {
      // A save to the same path is refused and leaves the thing as it was.
      EXPECT_FALSE(TextFile::writeLines(file, {QStringLiteral("data")}, &error));
      EXPECT_TRUE(error.startsWith(file)) << error.toStdString();
      const QFileInfo after(file);
      EXPECT_EQ(after.isSymLink(), before.isSymLink());
      EXPECT_EQ(after.isDir(), before.isDir());
      EXPECT_EQ(after.size(), before.size());
    }
  }
  // No temporary file was left behind by the refused saves.
  for (const QString &name : entries())
    EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
}

TEST_F(TextFiles, ALongLineAndOddBytesReadWhole) {
  const QByteArray line(1024 * 1024, 'x');
  // Three lines from two kinds of line end, CR LF and a lone CR, with no end after the last. The
  // size check on the first line also shows that its CR was not kept.
  put("long", line + "\r\nnext\rlast");
  QStringList lines;
  ASSERT_EQ(TextFile::readLines(path("long"), lines), TextFile::ReadStatus::Ok);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0].size(), line.size());
  EXPECT_EQ(lines[2], QStringLiteral("last"));
}

TEST_F(TextFiles, AWriteThatFailsHalfwayLeavesTheOldFileWholeAndNoTemporaryCopy) {
  const QByteArray old = "1\nfirst line\n";
  put("Work list", old);
  QStringList lines;
  for (int i = 0; i < 200; ++i)
    lines.append(QStringLiteral("line %1 of a list longer than the limit").arg(i));

  // The 200 lines come to 8090 bytes, far beyond the 512 allowed, so the write breaks off partway.
  // The lambda hands back a code that tells the failures apart: 0 means refused with the right
  // message.
  const int result = withFileSizeLimit(512, [&] {
    QString error;
    if (TextFile::writeLines(path("Work list"), lines, &error))
      return 1; // reported success
    if (!error.startsWith(path("Work list")) || !error.contains("large", Qt::CaseInsensitive))
      return 2; // EFBIG: "File too large"
    return 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(bytesOf("Work list"), old);
  // The listing includes hidden names, so a temporary copy left behind would show up here.
  EXPECT_EQ(entries(), QStringList{"Work list"});

  // Without the limit the same save goes through.
  ASSERT_TRUE(TextFile::writeLines(path("Work list"), lines));
  EXPECT_EQ(bytesOf("Work list"), (lines.join('\n') + '\n').toUtf8());
}

TEST_F(TextFiles, ASaveKeepsTheFilesPermissionsAndLinks) {
  put("target", "old\n");
  ASSERT_TRUE(QFile::setPermissions(path("target"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  ASSERT_TRUE(QFile::link(path("target"), path("link")));
  ASSERT_TRUE(TextFile::writeLines(path("link"), {QStringLiteral("new")}));
  // A save that simply renamed its new file over the given path would turn the link into a plain
  // file and leave the target old.
  EXPECT_TRUE(QFileInfo(path("link")).isSymLink());
  EXPECT_EQ(bytesOf("target"), QByteArray("new\n"));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path("target")).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

// Only our own hidden temporary files are leftovers: a name a user can type ("Taxes.abc123" beside
// "Taxes") is a file of the user's, listed and never removed.
TEST_F(TextFiles, OnlyOurOwnTemporaryFilesAreLeftoversAndTheyGoAtStart) {
  // Only two of these names fit in full: a leading dot, ".save-" and six characters. ".x.save-abc"
  // has three characters at the end, and "Work list.vQMBGH" lacks the dot.
  for (const char *name : {"Work list", "Work list.vQMBGH", ".Work list.save-a1B2c3", ".tocsinet.save-Zz0099",
                           "Budget.v2", "Orphan.ABC123", "Client B", "client a", ".hidden", ".x.save-abc"})
    put(QString::fromUtf8(name), "1\n");
  ASSERT_TRUE(QDir().mkpath(path("A folder")));
  // A folder whose name fits the pattern must survive the removal, which is for files.
  ASSERT_TRUE(QDir().mkpath(path(".y.save-QQQQQQ")));
  // The order ignores case: "client a" comes before "Client B", while a plain comparison of
  // characters would put the capital first.
  const QStringList users{"Budget.v2", "client a", "Client B", "Orphan.ABC123", "Work list", "Work list.vQMBGH"};
  EXPECT_EQ(TextFile::userFileNames(dir.path()), users);
  EXPECT_FALSE(TextFile::isSaveLeftover("Taxes.abc123"));
  EXPECT_TRUE(TextFile::isSaveLeftover(".Taxes.save-abc123"));

  EXPECT_EQ(TextFile::removeSaveLeftovers(dir.path()), 2);
  EXPECT_EQ(TextFile::userFileNames(dir.path()), users);
  const QStringList all = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const char *gone : {".Work list.save-a1B2c3", ".tocsinet.save-Zz0099"})
    EXPECT_FALSE(all.contains(gone)) << gone;
  for (const char *kept : {".hidden", ".x.save-abc", ".y.save-QQQQQQ", "A folder"})
    EXPECT_TRUE(all.contains(kept)) << kept;
}
