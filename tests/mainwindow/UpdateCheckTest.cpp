/*
 * Takes the update check from its inner rules out to what the user sees: plain functions that
 * compare versions, split the version file and apply the weekly rule, then real requests to a
 * local HTTPS server, then the window's method with its dialogs and opened pages.
 * UpdateCheck::settings() is shared by the whole process, so tests that change it reset it, and
 * the network fixture points its addresses at the local server before each test. The window's
 * fixture builds on the network one and adds the globals, the main window and the captures.
 */
#include "mainwindow/UpdateCheck.h"
#include "foundations/Globals.h"
#include "mainwindow/Tocsinet.h"
#include "platform/HttpFetch.h"
#include "support/FakeTime.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedDialogs.h"
#include "support/UrlCapture.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>

using testing_support::LoopbackHttpsServer;
using UpdateCheck::Outcome;

namespace {

// The expected value is the order of a against b: 1 when a is newer, 0 when they are equal, -1
// when a is older.
struct VersionOrder {
  const char *a;
  const char *b;
  int expected;
};

class VersionComparison : public ::testing::TestWithParam<VersionOrder> {};

} // namespace

TEST_P(VersionComparison, ComparesNumberByNumber) {
  const VersionOrder c = GetParam();
  EXPECT_EQ(UpdateCheck::compareVersions(c.a, c.b), c.expected);
  // The swapped call must give the opposite sign, so each row also covers the other direction.
  EXPECT_EQ(UpdateCheck::compareVersions(c.b, c.a), -c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, VersionComparison,
                         ::testing::Values(VersionOrder{"5.0.10", "5.0.9", 1}, VersionOrder{"10.0", "5.0.0", 1},
                                           VersionOrder{"5.0", "5.0.0.000", 0}, VersionOrder{"5.0.2.007", "5.0.2.7", 0},
                                           VersionOrder{"4.9.9", "5.0.0", -1},
                                           VersionOrder{"5.0.3.000", "5.0.2.007", 1},
                                           VersionOrder{"5.0.0.1", "5.0.0", 1}));

TEST(VersionText, OnlyDottedNumbersAreVersions) {
  // The last one has a part of nine digits, the longest accepted; such a number still fits a
  // 32-bit integer.
  for (const char *good : {"5", "5.0.0", "5.0.2.007", "123456789.1"})
    EXPECT_TRUE(UpdateCheck::isVersionText(good)) << good;
  // Besides empty parts and letters, seven parts are too many and a part of ten digits is too
  // long.
  for (const char *bad : {"", "5.", ".5", "5..0", "v5.0", "5.0 beta", "<html>", "1.2.3.4.5.6.7", "1234567890"})
    EXPECT_FALSE(UpdateCheck::isVersionText(bad)) << bad;
}

TEST(VersionText, OwnVersionHasThreeDigitBuildNumber) {
  UpdateCheck::resetSettings();
  EXPECT_EQ(UpdateCheck::ownVersionText(), QStringLiteral("5.0.0.000"));
  // The build number is padded to three digits, so 7 is shown as 007.
  UpdateCheck::settings().nonReleaseVersion = 7;
  EXPECT_EQ(UpdateCheck::ownVersionText(), QStringLiteral("5.0.0.007"));
  UpdateCheck::resetSettings();
}

TEST(VersionFileReading, SplitsAtTheFirstLineEndOfAnyKind) {
  struct Case {
    QByteArray content;
    QString newest;
    QString explanation;
  };
  // The first line is the newest version, and the rest is the explanation with its line ends
  // turned into "\n" and the last one dropped. A UTF-8 byte order mark and a space after the
  // number are ignored, and tags stay as they are. The mark is a string literal of its own because
  // a hex escape would otherwise take in the "5" that follows.
  const Case cases[] = {
      {"5.1.0\nFaster alarms.\nNew sounds.\n", "5.1.0", "Faster alarms.\nNew sounds."},
      {"5.1.0\r\nFaster alarms.\r\nNew sounds.", "5.1.0", "Faster alarms.\nNew sounds."},
      {"5.1.0\rFaster alarms.", "5.1.0", "Faster alarms."},
      {"5.1.0", "5.1.0", ""},
      {"\xEF\xBB\xBF"
       "5.1.0 \n<b>not bold</b>",
       "5.1.0", "<b>not bold</b>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.content.toStdString());
    const auto file = UpdateCheck::parseVersionFile(c.content);
    // Has to stop here when there is no value, since the next lines read through the optional.
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->newest, c.newest);
    EXPECT_EQ(file->explanation, c.explanation);
  }
  // The very first line must be a version, so a blank line or a word before the number makes the
  // whole file unusable, even when a version follows.
  for (const QByteArray &bad :
       {QByteArray(), QByteArray("\n5.1.0"), QByteArray("<!DOCTYPE html>\n<html>"), QByteArray("Version 5.1\n")}) {
    SCOPED_TRACE(bad.toStdString());
    EXPECT_FALSE(UpdateCheck::parseVersionFile(bad).has_value());
  }
}

TEST(WeeklyGate, RunsOnlyWhenMoreThanAWeekHasPassed) {
  const QDateTime start = QDateTime::fromString(QStringLiteral("2027-03-10T12:00:00"), Qt::ISODate);
  struct Case {
    bool autoUpdate;
    qint64 secondsAgo;
    bool due;
  };
  // A week is 604800 seconds, and exactly a week is not yet enough. A last check in the future,
  // here by an hour, is not due either, and with automatic updates off no age makes it due.
  const Case cases[] = {
      {true, 604801, true}, {true, 604800, false}, {true, 0, false}, {false, 10000000, false}, {true, -3600, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.secondsAgo);
    EXPECT_EQ(UpdateCheck::weeklyCheckDue(c.autoUpdate, start.addSecs(-c.secondsAgo), start), c.due);
  }
}

class UpdateCheckOverHttps : public ::testing::Test {
protected:
  void SetUp() override {
    // Brings stage and time-out back to their defaults before the addresses are replaced.
    UpdateCheck::resetSettings();
    UpdateCheck::Settings &s = UpdateCheck::settings();
    // The order gives the second index of versionFiles: English, French, German.
    const char *langs[3] = {"en", "fr", "de"};
    for (int lang = 0; lang < 3; ++lang) {
      // The first index tells final versions (0) from betas (1), as in downloadPages below.
      s.versionFiles[0][lang] = server.url(QStringLiteral("/versions/f_%1.txt").arg(langs[lang]));
      s.versionFiles[1][lang] = server.url(QStringLiteral("/versions/b_%1.txt").arg(langs[lang]));
    }
    // Names ending in .invalid are reserved and never resolve, so these pages can only be
    // compared, not loaded.
    s.downloadPages[0] = QStringLiteral("https://example.invalid/final.zip");
    s.downloadPages[1] = QStringLiteral("https://example.invalid/beta.zip");
  }
  void TearDown() override { UpdateCheck::resetSettings(); }

  LoopbackHttpsServer server;
};

TEST_F(UpdateCheckOverHttps, AnswersOfTheServer) {
  struct Case {
    const char *name;
    int status;
    QByteArray body;
    Outcome outcome;
    QString explanation;
  };
  // Only a 200 whose body starts with a version counts as an answer. The 404 carries a newer
  // version in its body to show that the status decides first, and a page of HTML is treated like
  // a failed connection. An older version on the server counts as up to date.
  const Case cases[] = {
      {"newer", 200, "5.0.1\nNew alarm sounds.", Outcome::NewerVersion, "New alarm sounds."},
      {"newer by number, not by text", 200, "5.0.10\r\nTen.", Outcome::NewerVersion, "Ten."},
      {"equal", 200, "5.0.0.000\nNothing new.", Outcome::UpToDate, "Nothing new."},
      {"equal in short form", 200, "5.0\n", Outcome::UpToDate, ""},
      {"older", 200, "4.9.9\nOld.", Outcome::UpToDate, "Old."},
      {"not found", 404, "5.1.0\nA page that says 5.1.0 is not the version file.", Outcome::NoConnection, ""},
      {"server error", 500, "", Outcome::NoConnection, ""},
      {"HTML page", 200, "<!DOCTYPE html>\n<html><body>5.1.0</body></html>", Outcome::NoConnection, ""},
      {"empty file", 200, "", Outcome::NoConnection, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the answer of the previous case at the same address, the one for the default stage
    // and English.
    server.respond(QStringLiteral("/versions/f_en.txt"), c.status, c.body);
    const UpdateCheck::Result r = UpdateCheck::run(QStringLiteral("En"));
    EXPECT_EQ(r.outcome, c.outcome);
    EXPECT_EQ(r.explanation, c.explanation);
    // The own version is filled in whatever the outcome, failures included.
    EXPECT_EQ(r.ownVersion, QStringLiteral("5.0.0.000"));
  }
  // One request for each case: a failed answer is not asked for again.
  EXPECT_EQ(server.requests.size(), int(std::size(cases)));
}

TEST_F(UpdateCheckOverHttps, AddressFollowsStageAndLanguage) {
  // All six addresses answer with a newer version, so a wrong choice shows up in the recorded path
  // and not as a failed connection.
  for (const char *path : {"/versions/f_en.txt", "/versions/f_fr.txt", "/versions/f_de.txt", "/versions/b_en.txt",
                           "/versions/b_fr.txt", "/versions/b_de.txt"})
    server.respond(QString::fromLatin1(path), 200, "9.0\n");
  struct Case {
    int stage;
    const char *language;
    const char *path;
    const char *download;
  };
  // Stage 3 reads the final files and offers the final page; stages 2 and 0 read the beta ones.
  // Italian has no file of its own and falls back to English.
  const Case cases[] = {{3, "Fr", "/versions/f_fr.txt", "https://example.invalid/final.zip"},
                        {3, "En", "/versions/f_en.txt", "https://example.invalid/final.zip"},
                        {2, "De", "/versions/b_de.txt", "https://example.invalid/beta.zip"},
                        {0, "En", "/versions/b_en.txt", "https://example.invalid/beta.zip"},
                        {3, "It", "/versions/f_en.txt", "https://example.invalid/final.zip"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.path);
    UpdateCheck::settings().stageCode = c.stage;
    // The list grows with each request, so it is emptied to compare this case's path alone.
    server.requests.clear();
    const UpdateCheck::Result r = UpdateCheck::run(QString::fromLatin1(c.language));
    EXPECT_EQ(server.requests, QStringList{QString::fromLatin1(c.path)});
    EXPECT_EQ(r.outcome, Outcome::NewerVersion);
    EXPECT_EQ(r.downloadPage, QString::fromLatin1(c.download));
  }
}

TEST_F(UpdateCheckOverHttps, SilentServerTimesOut) {
  LoopbackHttpsServer::Response silent;
  silent.silent = true;
  server.respond(QStringLiteral("/versions/f_en.txt"), silent);
  // Shortens the wait of the run() at the end; the direct fetch below is given its own limits.
  UpdateCheck::settings().timeoutMs = 300;
  QElapsedTimer clock;
  clock.start();
  // The limits are 300 ms and 1024 bytes. Called directly because run() reports every failure as
  // NoConnection and would hide that this one is a time-out.
  const platform::FetchResult fetched =
      platform::fetchText(QUrl(server.url(QStringLiteral("/versions/f_en.txt"))), {300, 1024});
  EXPECT_EQ(fetched.status, platform::FetchResult::TimedOut);
  // Far above 300 ms, so a slow machine does not fail the test while an endless wait would.
  EXPECT_LT(clock.elapsed(), 5000);
  EXPECT_EQ(UpdateCheck::run(QStringLiteral("En")).outcome, Outcome::NoConnection);
}

TEST_F(UpdateCheckOverHttps, OversizedAnswersAreRefused) {
  // 6 + 204800 bytes, over three times the 64 KiB allowed below, beginning with a valid newer
  // version.
  const QByteArray big = "5.1.0\n" + QByteArray(200 * 1024, 'x');
  LoopbackHttpsServer::Response declared;
  declared.body = big;
  LoopbackHttpsServer::Response streamed = declared;
  // Without a declared length the size is known only by counting what arrives, so the limit has to
  // hold during the transfer as well.
  streamed.declareLength = false;
  server.respond(QStringLiteral("/declared"), declared);
  server.respond(QStringLiteral("/streamed"), streamed);
  for (const char *path : {"/declared", "/streamed"}) {
    SCOPED_TRACE(path);
    const platform::FetchResult fetched =
        platform::fetchText(QUrl(server.url(QString::fromLatin1(path))), {5000, 64 * 1024});
    EXPECT_EQ(fetched.status, platform::FetchResult::TooLarge);
    // What had arrived by then is not handed on, so no caller can take a cut-off text for a whole
    // one.
    EXPECT_TRUE(fetched.body.isEmpty());
  }
  server.respond(QStringLiteral("/versions/f_en.txt"), declared);
  // The same answer through the whole check: its first line is newer, yet it is not offered.
  EXPECT_EQ(UpdateCheck::run(QStringLiteral("En")).outcome, Outcome::NoConnection);

  // Just under the cap is fine.
  LoopbackHttpsServer::Response fits;
  // "5.1.0\n" is 6 bytes, so the body is exactly 65536 bytes: the limit itself is still accepted.
  fits.body = "5.1.0\n" + QByteArray(64 * 1024 - 6, 'x');
  fits.declareLength = false;
  server.respond(QStringLiteral("/fits"), fits);
  const platform::FetchResult fetched =
      platform::fetchText(QUrl(server.url(QStringLiteral("/fits"))), {5000, 64 * 1024});
  EXPECT_EQ(fetched.status, platform::FetchResult::Ok);
  EXPECT_EQ(fetched.body.size(), 64 * 1024);
}

TEST_F(UpdateCheckOverHttps, OnlyTrustedHttpsIsUsed) {
  server.respond(QStringLiteral("/versions/f_en.txt"), 200, "9.0\n");
  // A plain http address is refused without a request.
  QString plain = server.url(QStringLiteral("/versions/f_en.txt"));
  // Only the scheme changes. Host, port and path stay those of the running server, so a request
  // sent anyway could reach it.
  plain.replace(QStringLiteral("https:"), QStringLiteral("http:"));
  EXPECT_EQ(platform::fetchText(QUrl(plain)).status, platform::FetchResult::NotHttps);
  EXPECT_TRUE(server.requests.isEmpty());

  // A certificate that nobody vouches for is a failed connection.
  const QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
  QSslConfiguration untrusting = trusting;
  untrusting.setCaCertificates({});
  // The default configuration belongs to the whole process, so the old one is kept and put back
  // two lines below. The check in between is an EXPECT, which lets the test go on to that line
  // even when it fails.
  QSslConfiguration::setDefaultConfiguration(untrusting);
  EXPECT_EQ(UpdateCheck::run(QStringLiteral("En")).outcome, Outcome::NoConnection);
  QSslConfiguration::setDefaultConfiguration(trusting);
  // The same call succeeds once the authorities are back, so the failure before came from the
  // certificate alone.
  EXPECT_EQ(UpdateCheck::run(QStringLiteral("En")).outcome, Outcome::NewerVersion);
}

// The check as the user meets it: from the menu (every outcome told) or at start-up (only news).
class VerifierMaj : public UpdateCheckOverHttps {
protected:
  void SetUp() override {
    UpdateCheckOverHttps::SetUp();
    resetGlobals();
    window = &Tocsinet::instance();
    // Set after the window exists and to a fixed past date, so that any change is the work of the
    // check under test.
    Globals.DateCheckUpdate = lastCheck;
  }
  // Undoes SetUp in reverse: the window goes first, while the globals and the update settings are
  // still in place.
  void TearDown() override {
    Tocsinet::destroyInstance();
    resetGlobals();
    UpdateCheckOverHttps::TearDown();
  }
  // Answers at the English address of the final versions, the one used with the settings and
  // language of these tests.
  void serve(int status, const QByteArray &body) { server.respond(QStringLiteral("/versions/f_en.txt"), status, body); }
  bool checkMoved() const { return Globals.DateCheckUpdate != lastCheck; }

  testing_support::FakeTime time;
  testing_support::UrlCapture urls;
  const QDateTime lastCheck = QDateTime(QDate(2026, 1, 5), QTime(9, 30, 0));
  Tocsinet *window = nullptr;
};

TEST_F(VerifierMaj, NewerVersionIsOfferedInBothModes) {
  serve(200, "5.0.10\n<b>Louder</b> alarms.\nNew sounds.");
  for (const bool showResult : {false, true}) {
    SCOPED_TRACE(showResult);
    // Date and opened pages are put back, so the second mode cannot pass on what the first one
    // left.
    Globals.DateCheckUpdate = lastCheck;
    urls.opened.clear();
    // Scripts the press of the action button, here the one captioned "Download now".
    testing_support::ScriptedDialogs dialogs({"ActionButton"});
    // One second of slack, so a stored time slightly behind this one still counts as new.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    window->VerifierMaj(showResult);
    ASSERT_EQ(dialogs.shown.size(), 1);
    const testing_support::ShownDialog &d = dialogs.shown[0];
    EXPECT_EQ(d.message, "New version of Tocsinet available");
    EXPECT_EQ(d.explanation, "<b>Louder</b> alarms.\nNew sounds.");
    // The explanation comes from the server, so its tags must appear as typed characters and not
    // as formatting.
    EXPECT_EQ(d.explanationFormat, Qt::PlainText);
    EXPECT_EQ(d.captions.value("ActionButton"), "Download now");
    EXPECT_EQ(d.captions.value("CancelButton"), "Cancel");
    EXPECT_EQ(urls.opened, QList<QUrl>{QUrl("https://example.invalid/final.zip")});
    EXPECT_GE(Globals.DateCheckUpdate, before);
  }
}

TEST_F(VerifierMaj, CancelOpensNothingButCountsAsACheck) {
  serve(200, "6.0\nBig news.");
  testing_support::ScriptedDialogs dialogs({"CancelButton"});
  window->VerifierMaj(false);
  EXPECT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(urls.opened.isEmpty());
  // The server was reached and its answer shown, so the check is done even though nothing was
  // downloaded.
  EXPECT_TRUE(checkMoved());
}

TEST_F(VerifierMaj, LatestVersionIsToldOnlyOnDemand) {
  serve(200, "5.0.0\n");
  testing_support::ScriptedDialogs dialogs;
  // The argument tells whether to report a result that is no news, so an up-to-date answer passes
  // in silence here but still moves the date.
  window->VerifierMaj(false);
  EXPECT_TRUE(dialogs.shown.isEmpty());
  EXPECT_TRUE(checkMoved());

  // Put back so that the last expectation proves the second check moved the date too.
  Globals.DateCheckUpdate = lastCheck;
  window->VerifierMaj(true);
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown[0].message, "Tocsinet 5.0.0.000");
  EXPECT_EQ(dialogs.shown[0].explanation, "You have the latest version.");
  // There is nothing to choose, so the cancel button is left out.
  EXPECT_EQ(dialogs.shown[0].visible, QStringList{"ActionButton"});
  EXPECT_TRUE(checkMoved());
}

TEST_F(VerifierMaj, NoUsableAnswerIsToldOnDemandAndLeavesTheLastCheck) {
  for (const QByteArray &page : {QByteArray("<html><body>Oops</body></html>"), QByteArray()}) {
    // The two ways to get no version: a page of HTML sent with 200, and an empty answer with 404.
    serve(page.isEmpty() ? 404 : 200, page);
    testing_support::ScriptedDialogs dialogs;
    window->VerifierMaj(false);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    window->VerifierMaj(true);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].message, "Not possible to connect to site at present.");
    // Neither the silent nor the reported failure moves the date, so a failed attempt does not
    // count as a check.
    EXPECT_FALSE(checkMoved());
  }
  EXPECT_TRUE(urls.opened.isEmpty());
}
