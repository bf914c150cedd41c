/*
 * Checks the preferences store: reading a text file of "Name = value" lines, looking up and
 * replacing entries, converting values and saving them again. The store is global and kept in
 * lists that run in parallel, Pref for the lines, PrefName and PrefValue. Loading adds to what is
 * there, so the fixture empties the store before and after each test, and a test that reads a
 * second file empties it in between. Each test works in its own temporary folder, and some take
 * away file rights to make reading or saving fail.
 */
#include "foundations/vxPrefs.h"
#include "support/Unprivileged.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using vxPrefs::Value;

namespace {

class PrefsStore : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    vxPrefs::vxInitPrefs();
  }
  void TearDown() override {
    // A test may have left the folder read-only. The rights must come back before the
    // QTemporaryDir member is destroyed, or it could not delete the files inside.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    vxPrefs::vxInitPrefs();
  }
  QString path(const QString &name = QStringLiteral("Tocsinet Prefs")) const { return dir.filePath(name); }
  void write(const QByteArray &bytes, const QString &name = QStringLiteral("Tocsinet Prefs")) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray read(const QString &name = QStringLiteral("Tocsinet Prefs")) const {
    QFile f(path(name));
    // The marker keeps a missing file apart from an empty one, which gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // The marker default shows whether an entry is absent or present with an empty value.
  static QString get(const char *name) { return vxPrefs::vxGetPref(QString::fromUtf8(name), "<default>").toText(); }

  QTemporaryDir dir;
};

} // namespace

TEST_F(PrefsStore, ReadsLinesByTheSpacedSeparatorOnly) {
  // The separator is blank, "=", blank, and its first occurrence splits the line. "Padded  = 5"
  // has two blanks before the sign, so one of them stays in the name.
  write("TocsinetSkin = 2\n"
        "Compact=1\n"
        "Padded  = 5\n"
        "\n"
        "ShowLoudspeakerIcon = False\n"
        "Twice = first\n"
        "twice = second\n"
        "Formula = a = b\n"
        "NoValue = \n");
  ASSERT_EQ(vxPrefs::vxLoadPrefs(path()), vxPrefs::LoadResult::Loaded);

  const struct {
    const char *name;
    const char *expected;
  } cases[] = {
      {"TocsinetSkin", "2"},
      {"Compact", "<default>"},         // no blanks around "=": the whole line is the name
      {"Compact=1", ""},                // ... and its value is empty
      {"Padded", "<default>"},          // the name keeps its trailing blank
      {"Padded ", "5"},                 //
      {"showloudspeakericon", "False"}, // letter case is ignored
      {"SHOWLOUDSPEAKERICON", "False"}, //
      {"TWICE", "first"},               // the first of two entries wins
      {"Formula", "a = b"},             // only the first separator splits
      {"NoValue", ""},                  //
      {"", ""},                         // the blank line: empty name, empty value
      {"Missing", "<default>"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(get(c.name), QString::fromUtf8(c.expected)) << c.name;
  // Nine lines give nine entries, counting the blank line and both spellings of "twice". The line
  // end after the last line does not start a tenth.
  EXPECT_EQ(vxPrefs::PrefName.size(), 9);
  // A loaded value stays text even when the default passed is a number; the caller has to convert
  // it.
  EXPECT_EQ(vxPrefs::vxGetPref("TocsinetSkin", 0).type(), Value::Text);
}

TEST_F(PrefsStore, AcceptsEveryLineEndByteOrderMarkAndMacRoman) {
  // The literal is split after the mark because "A" is a hexadecimal digit and would otherwise be
  // taken into the \xBF escape.
  write("\xEF\xBB\xBF"
        "A = 1\r\nB = 2\rC = caf\xC3\xA9\n");
  ASSERT_EQ(vxPrefs::vxLoadPrefs(path()), vxPrefs::LoadResult::Loaded);
  EXPECT_EQ(get("A"), "1");
  EXPECT_EQ(get("B"), "2");
  EXPECT_EQ(get("C"), QString::fromUtf8("café"));
  // Three entries show that "\r\n" counts as one line end; taken as two it would add an empty
  // entry.
  EXPECT_EQ(vxPrefs::PrefName.size(), 3);

  vxPrefs::vxInitPrefs();
  write("List = Caf\x8E \xD0 r\x8Esum\x8E\n"); // bytes of an old Mac file: not UTF-8
  // The byte 8E cannot start a UTF-8 character, so the file is read as MacRoman, where 8E is "é"
  // and D0 is the en dash.
  ASSERT_EQ(vxPrefs::vxLoadPrefs(path()), vxPrefs::LoadResult::Loaded);
  EXPECT_EQ(get("List"), QString::fromUtf8("Café – résumé"));
}

TEST_F(PrefsStore, EmptyMissingAndUnreadableFilesLeaveDefaults) {
  write("");
  // An empty file is a successful load with no entries, unlike a file that is not there.
  EXPECT_EQ(vxPrefs::vxLoadPrefs(path()), vxPrefs::LoadResult::Loaded);
  EXPECT_TRUE(vxPrefs::PrefName.isEmpty());
  EXPECT_EQ(get("TocsinetSkin"), "<default>");

  EXPECT_EQ(vxPrefs::vxLoadPrefs(path("none")), vxPrefs::LoadResult::Missing);

  // A folder in the file's place cannot be read as a file; nor can a file without read rights.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
  EXPECT_EQ(vxPrefs::vxLoadPrefs(path("folder")), vxPrefs::LoadResult::Unreadable);
  write("A = 1\n", "locked");
  QFile::setPermissions(path("locked"), QFileDevice::WriteOwner);
  // Other users get access to the folder itself, so that the refusal below comes from the rights
  // of the file and not from the way to it.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                        QFileDevice::ReadOther | QFileDevice::ExeOther);
  {
    // The superuser may read a file whatever its rights, so the load has to run as an ordinary
    // user. The block limits this to the one call.
    testing_support::AsOrdinaryUser user;
    EXPECT_EQ(vxPrefs::vxLoadPrefs(path("locked")), vxPrefs::LoadResult::Unreadable);
  }
  EXPECT_TRUE(vxPrefs::PrefName.isEmpty());

  // Emptying the store keeps the file that could not be read; only a successful save replaces it.
  vxPrefs::vxInitPrefs(path("locked"));
  EXPECT_TRUE(QFile::exists(path("locked")));
}

TEST_F(PrefsStore, SetReplacesTheFirstMatchOrAppendsKeepingTheType) {
  write("Volume = 50\nvolume = 70\n");
  vxPrefs::vxLoadPrefs(path());
  vxPrefs::vxSetPref("VOLUME", 80);
  vxPrefs::vxSetPref("NewFlag", true);
  vxPrefs::vxSetPref("Ratio", 0.25);

  // The value is compared as a number: the entry was loaded as text and took the type of the new
  // value.
  EXPECT_EQ(vxPrefs::vxGetPref("volume", 0), Value(80));
  EXPECT_EQ(vxPrefs::PrefValue[1], Value("70")); // the second entry is never touched
  EXPECT_EQ(vxPrefs::Pref[0], "Volume = 50");    // a replaced value keeps its line
  EXPECT_EQ(vxPrefs::Pref[2], "NewFlag = True");
  EXPECT_EQ(vxPrefs::vxGetPref("newflag", false).type(), Value::Boolean);
  EXPECT_EQ(vxPrefs::vxGetPref("RATIO", 0.0), Value(0.25));
  // Getting never adds an entry.
  vxPrefs::vxGetPref("Unknown", 1);
  // Two loaded entries and two appended ones; "VOLUME" matched an existing name and added none.
  EXPECT_EQ(vxPrefs::PrefName.size(), 4);
}

TEST_F(PrefsStore, SavesTextFormsInOrderAndTwoSavesGiveTheSameBytes) {
  vxPrefs::vxSetPref("App.ShortVersion", "5.0.0");
  vxPrefs::vxSetPref("TocsinetFloat", true);
  vxPrefs::vxSetPref("Quiet", false);
  vxPrefs::vxSetPref("HotKeyCode00", -1);
  vxPrefs::vxSetPref("Reste", 180);
  // This value needs thirteen digits. A conversion to the usual six would lose the seconds.
  vxPrefs::vxSetPref("StopwatchStart", 1800000123.456);
  vxPrefs::vxSetPref("Tenth", 0.1);
  vxPrefs::vxSetPref("Whole", 3.0);
  vxPrefs::vxSetPref("Tiny", 1e-7);
  vxPrefs::vxSetPref("Rates", QStringLiteral("By default\tNight"));
  // A break inside a value would start a new entry on the next load, so '\r' and '\n' each become
  // a blank, which gives two here.
  vxPrefs::vxSetPref("Pasted", QStringLiteral("two\r\nlines"));

  QString error;
  ASSERT_TRUE(vxPrefs::vxSavePrefs(path(), &error)) << error.toStdString();
  const QByteArray first = read();
  EXPECT_EQ(first, QByteArray("App.ShortVersion = 5.0.0\n"
                              "TocsinetFloat = True\n"
                              "Quiet = False\n"
                              "HotKeyCode00 = -1\n"
                              "Reste = 180\n"
                              "StopwatchStart = 1800000123.456\n"
                              "Tenth = 0.1\n"
                              "Whole = 3\n"
                              "Tiny = 0.0000001\n"
                              "Rates = By default\tNight\n"
                              "Pasted = two  lines\n"));
  ASSERT_TRUE(vxPrefs::vxSavePrefs(path()));
  EXPECT_EQ(read(), first);

  // Read back, the values are texts that convert to what was stored.
  vxPrefs::vxInitPrefs(path());
  EXPECT_TRUE(QFile::exists(path()));
  vxPrefs::vxLoadPrefs(path());
  // After loading, this is the text "True" and no longer a Boolean, so the test converts it
  // instead of comparing types.
  EXPECT_TRUE(vxPrefs::vxGetPref("TocsinetFloat", false).toBool());
  EXPECT_EQ(vxPrefs::vxGetPref("HotKeyCode00", 0).toInt(), -1);
  EXPECT_EQ(vxPrefs::vxGetPref("StopwatchStart", 0.0).toDouble(), 1800000123.456);
  EXPECT_EQ(vxPrefs::vxGetPref("Rates", "").toText(), "By default\tNight");
  // Saving loaded texts must not reformat them, or the file would change with each run.
  ASSERT_TRUE(vxPrefs::vxSavePrefs(path()));
  EXPECT_EQ(read(), first);
}

TEST_F(PrefsStore, DoublesReadBackExactlyWithoutExponent) {
  // 1.0 / 3 needs seventeen digits to read back exactly, and DBL_MAX and DBL_MIN give very long
  // texts without an exponent. For -0.0 only the value is checked, as it compares equal to 0.0.
  const double values[] = {0.1, 1.0 / 3, -2.5, 1e20, 1.5e-10, DBL_MAX, DBL_MIN, 43200, -0.0};
  for (double d : values) {
    const QString text = Value(d).toText();
    EXPECT_FALSE(text.contains(u'e')) << text.toStdString();
    EXPECT_EQ(Value(text).toDouble(), d) << text.toStdString();
  }
}

TEST_F(PrefsStore, ConvertsStoredTexts) {
  // Conversion reads the number at the start and ignores the rest: "12abc" gives 12 and "abc"
  // gives 0. Whole numbers drop the fraction, so 2.7 gives 2, and stop at INT32_MAX instead of
  // wrapping round. As a Boolean, "True" in any letter case or a number other than zero is true.
  const struct {
    const char *text;
    bool asBool;
    qint32 asInt;
    double asDouble;
  } cases[] = {
      {"True", true, 1, 1},
      {"false", false, 0, 0},
      {"TRUE", true, 1, 1},
      {"1", true, 1, 1},
      {"0", false, 0, 0},
      {"-1", true, -1, -1},
      {"2.7", true, 2, 2.7},
      {" 42 ", true, 42, 42},
      {"12abc", true, 12, 12},
      {"abc", false, 0, 0},
      {"", false, 0, 0},
      {"1e3", true, 1000, 1000},
      {"99999999999", true, INT32_MAX, 99999999999.0},
  };
  for (const auto &c : cases) {
    const Value v(c.text);
    EXPECT_EQ(v.toBool(), c.asBool) << c.text;
    EXPECT_EQ(v.toInt(), c.asInt) << c.text;
    EXPECT_EQ(v.toDouble(), c.asDouble) << c.text;
  }
}

TEST_F(PrefsStore, SavingAnEmptyStoreWritesAnEmptyFile) {
  ASSERT_TRUE(vxPrefs::vxSavePrefs(path()));
  EXPECT_EQ(read(), QByteArray());
}

TEST_F(PrefsStore, LoadingTwiceDoublesTheEntries) {
  write("A = 1\nB = 2\n");
  vxPrefs::vxLoadPrefs(path());
  vxPrefs::vxSetPref("a", 5);
  vxPrefs::vxLoadPrefs(path());
  EXPECT_EQ(vxPrefs::PrefName.size(), 4);
  // The change to 5 went to the first "A", and the second load appended another with 1. Lookups
  // stop at the first, so the older entry hides the newly loaded one.
  EXPECT_EQ(vxPrefs::vxGetPref("A", 0), Value(5));
}

TEST_F(PrefsStore, FailedSaveToReadOnlyFolderKeepsThePreviousFileAndSaysWhy) {
  vxPrefs::vxSetPref("TocsinetSkin", 1);
  ASSERT_TRUE(vxPrefs::vxSavePrefs(path()));
  const QByteArray before = read();

  vxPrefs::vxInitPrefs(path());
  vxPrefs::vxSetPref("TocsinetSkin", 2);
  vxPrefs::vxSetPref("Other", true);
  // Without the right to write in the folder, no file can be created or renamed there.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                        QFileDevice::ExeOther);
  // Starts as true, so that the false checked below can only come from the call.
  bool saved = true;
  QString error;
  {
    testing_support::AsOrdinaryUser user;
    saved = vxPrefs::vxSavePrefs(path(), &error);
  }
  EXPECT_FALSE(saved);
  EXPECT_TRUE(error.contains(path())) << error.toStdString();
  EXPECT_EQ(read(), before);
  // Hidden files are listed too, so a temporary file left behind by the failed save would show up.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tocsinet Prefs"});
  // The store still holds what was to be saved.
  EXPECT_EQ(vxPrefs::vxGetPref("TocsinetSkin", 0), Value(2));

  // A missing folder on the way is a failure; saving does not create it.
  EXPECT_FALSE(vxPrefs::vxSavePrefs(dir.filePath("gone/Tocsinet Prefs"), &error));
}
