// The main window's own files when something odd stands in their place or holds odd numbers: no
// hang, no crash, one report, and the user's thing left as it was. Saves that fail half-way (a full
// disk, here a file-size limit in a child process) leave the previous file whole.
#include "foundations/Globals.h"
#include "foundations/TextFile.h"
#include "foundations/vxPrefs.h"
#include "mainwindow/Tocsinet.h"
#include "platform/Folders.h"
#include "platform/System.h"
#include "support/EngineFixture.h"
#include "support/FileSizeLimit.h"
#include "support/ScriptedDialogs.h"

#include <cmath>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <sys/stat.h>

using testing_support::withFileSizeLimit;

namespace {

// One of the files the main window reads and writes, with its read and its write.
struct FileKind {
  const char *what;
  // The path is a function and not a stored text, because the table is static and outlives a
  // single test, while the folder is asked for at the time of use.
  std::function<QString()> path;
  // Load and save get the path as an argument so that one loop can treat all kinds alike. The
  // preferences ignore it, as LoadPrefs and SavePrefs take none.
  std::function<void(Tocsinet &, const QString &)> load;
  std::function<void(Tocsinet &, const QString &)> save;
};

QString listsFolder() { return platform::Folders::preferences() + QStringLiteral("Stopwatches/"); }

const QList<FileKind> &fileKinds() {
  static const QList<FileKind> kinds = {
      {"preferences", [] { return Tocsinet::PrefsFile(); }, [](Tocsinet &w, const QString &) { w.LoadPrefs(); },
       [](Tocsinet &w, const QString &) { w.SavePrefs(); }},
      {"presets", [] { return platform::Folders::preferences() + QStringLiteral("User Presets"); },
       [](Tocsinet &w, const QString &f) { w.LoadUserPresets(f); },
       [](Tocsinet &w, const QString &f) { w.SaveUserPresets(f); }},
      {"stopwatch list", [] { return listsFolder() + QStringLiteral("Work"); },
       [](Tocsinet &w, const QString &f) { w.LoadStopwatchesLines(f); },
       [](Tocsinet &w, const QString &f) { w.SaveStopwatchesLines(f); }},
  };
  return kinds;
}

class OddFiles : public testing_support::EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A problem is reported once per file, so what earlier tests reported has to be forgotten
    // first; otherwise a report expected here would be held back.
    TextFile::forgetReports();
    QDir().mkpath(listsFolder());
    Globals.StopwatchesDataLocation = listsFolder();
    Globals.HRD = {QStringLiteral("Default"), QStringLiteral("Second"), QStringLiteral("Third")};
    // Only lines of the kind "system" are collected, so other log output does not disturb the
    // counts.
    platform::setLogSink([this](const QString &kind, const QString &line) {
      if (kind == QLatin1String("system"))
        reports.append(line);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it goes before anything else is torn down; a
    // later log line would otherwise call into a destroyed object.
    platform::setLogSink(nullptr);
    TextFile::forgetReports();
    for (const FileKind &kind : fileKinds())
      removeAnything(kind.path());
    EngineFixture::TearDown();
  }
  static void removeAnything(const QString &path) {
    // isDir follows links, so a link to a folder would count as one. The extra check makes sure
    // that the link itself is removed and not the contents of the folder it leads to.
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
      QDir(path).removeRecursively();
    else
      QFile::remove(path);
  }
  static QByteArray bytesOf(const QString &path) {
    QFile f(path);
    // A marker stands for a file that cannot be opened, so that a missing file and an empty one do
    // not compare as equal.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  static void put(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  // Counts the reports that name this path, so a report about another file cannot stand in for the
  // expected one.
  int reportsAbout(const QString &path) const {
    int n = 0;
    for (const QString &line : reports)
      n += line.contains(path) ? 1 : 0;
    return n;
  }

  testing_support::ScriptedDialogs dialogs;
  QStringList reports;
};

} // namespace

TEST_F(OddFiles, AFifoADeviceLinkOrAFolderInPlaceOfAFileIsReadAtOnceReportedOnceAndLeftAlone) {
  // Opening a FIFO for reading normally waits until a writer comes, and /dev/zero has no end, so a
  // plain read of either would hang. Each row has a way to make the odd thing and a check that it
  // is still the same thing afterwards.
  const struct {
    const char *what;
    std::function<void(const QString &)> make;
    std::function<bool(const QFileInfo &)> still;
  } odds[] = {
      {"FIFO", [](const QString &p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); },
       [](const QFileInfo &i) {
         // lstat looks at the entry itself without opening it or following a link, so the check
         // cannot hang on the FIFO.
         struct stat st {};
         return ::lstat(QFile::encodeName(i.filePath()).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
       }},
      {"link to /dev/zero", [](const QString &p) { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), p)); },
       [](const QFileInfo &i) { return i.isSymLink() && i.symLinkTarget() == QLatin1String("/dev/zero"); }},
      {"folder", [](const QString &p) { ASSERT_TRUE(QDir().mkpath(p)); },
       [](const QFileInfo &i) { return i.isDir() && !i.isSymLink(); }},
  };
  for (const FileKind &kind : fileKinds()) {
    for (const auto &odd : odds) {
      SCOPED_TRACE(std::string(kind.what) + ", " + odd.what);
      const QString path = kind.path();
      removeAnything(path);
      odd.make(path);
      reports.clear();
      // Each pair of kind and oddity starts with no memory of reports, because the same path comes
      // back for the next oddity and must be reported again.
      TextFile::forgetReports();
      QElapsedTimer t;
      t.start();
      // Two reads around a write must give one report in all: the second and third attempts meet
      // the same obstacle and stay silent. The write must not replace the odd thing with a regular
      // file.
      kind.load(*w, path);
      kind.save(*w, path);
      kind.load(*w, path);
      EXPECT_LT(t.elapsed(), 3000);
      EXPECT_TRUE(odd.still(QFileInfo(path)));
      EXPECT_EQ(reportsAbout(path), 1) << reports.join('\n').toStdString();
      removeAnything(path);
    }
  }
}

TEST_F(OddFiles, AMegabyteLineAndOddNumbersInEachFileAreReadWithoutHarm) {
  const QByteArray million(1024 * 1024, 'x');
  for (const FileKind &kind : fileKinds()) {
    SCOPED_TRACE(kind.what);
    const QString path = kind.path();
    // One text serves all the formats: "name = value" lines for the preferences and a tabbed line
    // for the lists. Each reader meets its own odd values together with lines that are foreign to
    // it.
    const QByteArray bytes = "App.ShortVersion = 9.9.9\n" + million + " = " + million + "\nmDelai = 1e308\nReste = -1e308\n"
                             "VolumeAlarme = nan\n1e308\t" + million + "\t-1e308\tnan\t1e308\t-5\n";
    put(path, bytes);
    reports.clear();
    QElapsedTimer t;
    t.start();
    kind.load(*w, path);
    EXPECT_LT(t.elapsed(), 3000);
    // Reading must not write anything back, not even values that were brought into range in
    // memory.
    EXPECT_EQ(bytesOf(path), bytes);
    EXPECT_TRUE(reports.isEmpty()) << reports.join('\n').toStdString();
    // The same bounds are checked after each kind, whether or not that file sets the value, so a
    // reader that spoils a value belonging to another file is caught too.
    EXPECT_TRUE(w->mDelai >= 0 && w->mDelai <= Tocsinet::kMaxSeconds);
    EXPECT_TRUE(w->Reste >= 0 && w->Reste <= Tocsinet::kMaxSeconds);
    EXPECT_TRUE(Globals.VolumeAlarme >= 0 && Globals.VolumeAlarme <= 100);
    EXPECT_TRUE(std::isfinite(Globals.TotalRezudev) && Globals.TotalRezudev >= 0);
  }
}

TEST_F(OddFiles, AFullDiskLeavesEachFileWholeAndIsReportedOnce) {
  for (const FileKind &kind : fileKinds()) {
    SCOPED_TRACE(kind.what);
    const QString path = kind.path();
    // What each file held before: a load and a save of it give the file the program keeps; then
    // everything it holds grows beyond the room left.
    kind.load(*w, path);
    kind.save(*w, path);
    // Each kind writes different data, so the rates, the stopwatch lines and the presets all grow;
    // whichever file is being saved no longer fits into its old size plus 64 bytes.
    Globals.HourlyRatesDescriptions = QStringList(200, QStringLiteral("A rate with a long name")).join('\t');
    for (int i = 0; i < 200; ++i) {
      Globals.StopwatchesLine.append(QStringLiteral("01/02/2027\t10:00:00\t00:01:00\tA long description of run %1\t60\t1").arg(i));
      Globals.Preset.append(QStringLiteral("00:%1:00\tA preset with a long comment %2").arg(i % 60, 2, 10, QLatin1Char('0')).arg(i));
    }
    const QByteArray before = bytesOf(path);
    ASSERT_NE(before, QByteArray("<missing>"));
    // The limit applies in a child process, so the count of reports has to come back as the
    // result. Two failed saves of the same file should give one report.
    const int result = withFileSizeLimit(before.size() + 64, [&] {
      reports.clear();
      kind.save(*w, path);
      kind.save(*w, path);
      return reportsAbout(path);
    });
    EXPECT_EQ(result, 1) << "reports of the failed saves";
    EXPECT_EQ(bytesOf(path), before);
    // A failed save must not leave its temporary file behind. Such names begin with a dot, so the
    // listing has to include hidden files.
    for (const QString &name : QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden))
      EXPECT_FALSE(name.contains(QStringLiteral(".save-"))) << name.toStdString();
  }
}

TEST_F(OddFiles, HugeNegativeAndMissingNumbersInAListAreBroughtIntoTheirDomain) {
  const QString path = listsFolder() + QStringLiteral("Work");
  const QByteArray million(1024 * 1024, '9');
  put(path, "1e308\n"
            "d\t10:00:00\t00:01:00\thuge\t1e308\t1e308\n"
            "d\t10:00:00\t00:01:00\tnegative\t-2147483649\t-5\n"
            "d\t10:00:00\t00:01:00\tnot a number\tnan\tnan\n"
            "d\t10:00:00\t00:01:00\ta million digits\t" + million + "\t2\n"
            "d\t10:00:00\t00:01:30\tplain\t90\t3\n");
  w->LoadStopwatchesLines(path);
  // The file's first line is the default rate; 1e308 is no usable rate number, so it falls back to
  // 1.
  EXPECT_EQ(Globals.HRByDefault, 1);
  ASSERT_EQ(Globals.StopwatchesLine.size(), 5);
  // Seconds no run can have go to the bound of the domain (999999:59:59); valid ones stay as stored.
  const QStringList seconds = {"3599999999", "0", "nan", "3599999999", "90"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Globals.StopwatchesLine[i].section('\t', 4, 4), seconds[i]) << i;
  // Two lines at the bound, 0 for the negative one and 90 for the plain one. The "nan" stays in
  // its line as text but must add nothing, since a single NaN would turn the whole sum into NaN.
  EXPECT_EQ(Globals.TotalRezudev, 2 * 3599999999.0 + 90);
  EXPECT_TRUE(std::isfinite(Globals.TotalRezudev));

  const struct {
    const char *text;
    int rate;
  } rates[] = {{"1e308", 1}, {"-5", 1}, {"nan", 1}, {"0", 1}, {"3", 3}, {"2.9", 2}, {"4", 1}, {"", 1}};
  for (const auto &r : rates)
    EXPECT_EQ(Tocsinet::RateNumber(QString::fromLatin1(r.text), 3), r.rate) << r.text;

  // The cost of continuing a line whose rate is out of every range is the first rate's.
  Globals.HourlyRatesPrices = QStringLiteral("10\t20\t30");
  w->LastStopwatchesListIndex = 0;
  Globals.StopwatchContinue = true;
  Globals.StopwatchStart = 100;
  continueStopwatch();
  run(2.5);
  w->mStop(QString());
  EXPECT_EQ(Globals.HRP, 10);
}

TEST_F(OddFiles, HugeWindowPositionsAreBroughtOntoTheScreens) {
  const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
  // The first and fourth values lie just one beyond the range of a 32-bit int, at either end, so
  // converting them without a check would overflow.
  for (const char *value : {"2147483648", "1e308", "-1e308", "-2147483649", "nan"}) {
    SCOPED_TRACE(value);
    put(Tocsinet::PrefsFile(), "App.ShortVersion = 9.9.9\n"
                               "Tocsinet.Left = " + QByteArray(value) + "\n"
                               "Tocsinet.Top = " + QByteArray(value) + "\n"
                               "WindowRemainingTimeBar.Left = " + QByteArray(value) + "\n"
                               "WindowRemainingTimeBar.Top = " + QByteArray(value) + "\n");
    w->LoadPrefs();
    // Loading alone is not the whole correction: the positions are checked after FitOntoScreen.
    // They may lie up to one desktop size outside; on a desktop 1920 wide that starts at 0, from
    // -1920 to 3840.
    w->FitOntoScreen();
    for (int v : {w->PrefsLeft, Globals.WindowRemainingTimeBarLeft})
      EXPECT_TRUE(v >= desktop.left() - desktop.width() && v <= desktop.left() + 2 * desktop.width()) << v;
    for (int v : {w->PrefsTop, Globals.WindowRemainingTimeBarTop})
      EXPECT_TRUE(v >= desktop.top() - desktop.height() && v <= desktop.top() + 2 * desktop.height()) << v;
  }
}

TEST_F(OddFiles, OurOwnSaveLeftoversAreNoListsButEveryNameAUserCanTypeIs) {
  for (const char *name : {"Work", "Work.vQMBGH", ".Work.save-a1B2c3", "Client"})
    put(listsFolder() + QLatin1String(name), "1\n");
  w->LoadStopwatchesNames();
  // Four files give three lists: only the name of the form ".Work.save-..." is left out.
  // "Work.vQMBGH" looks like a temporary file too, but a user could have typed it, so it must be
  // shown.
  EXPECT_EQ(Globals.nList, 3);
  QStringList shown;
  for (int i = 0; i < Globals.nList; ++i)
    if (QAction *item = w->Edit_StopwatchesItem(i))
      shown << item->text();
  EXPECT_EQ(shown, (QStringList{"Client", "Work", "Work.vQMBGH"}));
  // "Work" is not in this list because TearDown removes it as the path of the stopwatch list kind.
  for (const char *name : {"Work.vQMBGH", ".Work.save-a1B2c3", "Client"})
    QFile::remove(listsFolder() + QLatin1String(name));
}
