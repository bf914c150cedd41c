#include "foundations/vxMethodes.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>
#include <QLocale>

using namespace vxMethodes;

TEST(TimeTexts, FormatsDurations) {
  const struct {
    double seconds;
    const char *total;
    const char *reste;
  } cases[] = {
      {0, "00:00:00", "000000"},      {59, "00:00:59", "000059"},
      {60, "00:01:00", "000100"},     {3600, "01:00:00", "010000"},
      {3725, "01:02:05", "010205"},   {43200, "12:00:00", "120000"},
      {359999, "99:59:59", "995959"}, {360000, "100:00:00", "1000000"},
      {59.9, "00:00:59", "000059"},   {1000 * 3600 + 61, "1000:01:01", "10000101"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(FormatTotalSeconds(c.seconds), c.total) << c.seconds;
    EXPECT_EQ(FormatReste(c.seconds), c.reste) << c.seconds;
  }
}

TEST(TimeTexts, FormatsClockTimesOnThe24HourClock) {
  const QDate day(2025, 3, 4);
  EXPECT_EQ(FormatTime(QDateTime(day, QTime(9, 5, 3))), "09:05:03");
  EXPECT_EQ(FormatTime(QDateTime(day, QTime(23, 59, 59))), "23:59:59");
  EXPECT_EQ(FormatTime(QDateTime(day, QTime(0, 0, 0))), "00:00:00");
}

namespace {
struct TimeCase {
  const char *typed;
  int maxH, maxM, maxS;
  const char *result; // nullptr: refused
};
} // namespace

TEST(TimeTexts, ChecksTypedTimesAgainstTheListLimits) {
  const TimeCase cases[] = {
      // Durations of the sequences list and the stopwatch durations (99:59:59 at most).
      {"130", 99, 59, 59, "00:01:30"},
      {"13045", 99, 59, 59, "01:30:45"},
      {"90", 99, 59, 59, nullptr}, // 90 seconds are not a valid seconds field
      {"1:30", 99, 59, 59, "01:30:00"},
      {"1:30:15", 99, 59, 59, "01:30:15"},
      {"01:30:15", 99, 59, 59, "01:30:15"},
      {"0001:30:15", 99, 59, 59, "01:30:15"}, // leading zeros change nothing
      {"1:60", 99, 59, 59, nullptr},
      {"1:30:60", 99, 59, 59, nullptr},
      {"", 99, 59, 59, "00:00:00"},
      {"abc", 99, 59, 59, "00:00:00"},
      {"995959", 99, 59, 59, "99:59:59"},
      {"-130", 99, 59, 59, "00:01:30"},
      {"1:2:3:4", 99, 59, 59, "01:02:03"},
      {" 2 : 05 ", 99, 59, 59, "02:05:00"},
      // Three-digit hours are refused, never cut to their last digits.
      {"100:00:00", 99, 59, 59, nullptr},
      {"1000000", 99, 59, 59, nullptr},
      {"123:30", 99, 59, 59, nullptr},
      {"99999999999999999999", 99, 59, 59, nullptr},
      // Presets: 12:00:00 at most.
      {"120000", 12, 0, 0, "12:00:00"},
      {"12:00", 12, 0, 0, "12:00:00"},
      {"120001", 12, 0, 0, nullptr},
      {"123000", 12, 0, 0, nullptr},
      {"12:30", 12, 0, 0, nullptr},
      {"130000", 12, 0, 0, nullptr},
      {"115959", 12, 0, 0, "11:59:59"},
      // Start times of the stopwatch list.
      {"23:59:59", 23, 59, 59, "23:59:59"},
      {"24:00:00", 23, 59, 59, nullptr},
      {"123:30:00", 23, 59, 59, nullptr}, // not 23:30:00
  };
  for (const TimeCase &c : cases) {
    bool ok = !c.result; // start from the opposite of the expected answer
    const QString result = CheckTime(ok, QString::fromUtf8(c.typed), c.maxH, c.maxM, c.maxS);
    EXPECT_EQ(ok, c.result != nullptr) << c.typed;
    EXPECT_EQ(result, c.result ? QString::fromUtf8(c.result) : QString()) << c.typed;
  }
}

TEST(TimeTexts, ChecksDatesInTheSystemForm) {
  testing_support::BeepCounter beeps;
  const QDate day(2025, 3, 4);
  const QString shown = FormatDate(day);
  EXPECT_EQ(FormatDate(QDateTime(day, QTime(12, 0))), shown);

  bool ok = false;
  EXPECT_EQ(CheckDate(ok, shown), shown);
  EXPECT_TRUE(ok);
  EXPECT_EQ(CheckDate(ok, QStringLiteral(" 2025-03-04 ")), shown); // the ISO form is read too
  EXPECT_TRUE(ok);
  EXPECT_EQ(beeps.count, 0);

  for (const char *typed : {"no date", "", "2025-02-30"}) {
    ok = true;
    EXPECT_EQ(CheckDate(ok, QString::fromUtf8(typed)), QString()) << typed;
    EXPECT_FALSE(ok) << typed;
  }
  EXPECT_EQ(beeps.count, 3);
}

// A list line keeps the date form of the session that wrote it: every session reads the forms of the
// program's three languages and of the C locale.
TEST(TimeTexts, DatesWrittenInAnyOfTheProgramsLanguagesRead) {
  const struct {
    const char *written;
    QDate date;
  } cases[] = {
      {"18 Dec 2026", QDate(2026, 12, 18)}, // the C locale
      {"12/18/26", QDate(2026, 12, 18)},    // English (United States)
      {"18/12/2026", QDate(2026, 12, 18)},  // French
      {"18.12.26", QDate(2026, 12, 18)},    // German
      {"18.12.2026", QDate(2026, 12, 18)},
      {"Friday, December 18, 2026", QDate(2026, 12, 18)},
      {"2026-12-18", QDate(2026, 12, 18)},
      {"4/3/49", QDate(2049, 4, 3)},
      {"03.04.50", QDate(1950, 4, 3)},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ParseDate(QString::fromUtf8(c.written)), c.date) << c.written;
  for (const char *odd : {"", "someday", "31.02.26", "18-XII-2026"})
    EXPECT_FALSE(ParseDate(QString::fromUtf8(odd)).isValid()) << odd;
  testing_support::BeepCounter beeps;
  bool ok = false;
  EXPECT_EQ(CheckDate(ok, QStringLiteral("18.12.26")), FormatDate(QDate(2026, 12, 18)));
  EXPECT_TRUE(ok);
  EXPECT_EQ(beeps.count, 0);
}
