// The fields of a stopwatch line and the prices of the hourly rates, as stored now and by earlier
// versions.
#include "foundations/Globals.h"
#include "foundations/StopwatchLines.h"

#include <gtest/gtest.h>
#include <QLocale>

// A line is split into exactly six fields: missing ones come back empty and a seventh is dropped,
// so callers can index without checking the length. Going the other way, five fields give a line
// that ends in a tab for the empty sixth.
TEST(StopwatchLine, FieldsRatesAndSeconds) {
  EXPECT_EQ(StopwatchLines::fields("a\tb"), QStringList({"a", "b", "", "", "", ""}));
  EXPECT_EQ(StopwatchLines::fields("1\t2\t3\t4\t5\t6\t7"), QStringList({"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(StopwatchLines::line({"d", "t", "00:00:01", "say\thello\nthere", "1"}),
            "d\tt\t00:00:01\tsay hello there\t1\t");
  struct Case {
    QString line;
    int rate;
    double seconds;
  };
  // With three rates, 4, 0 and "x" fall back to rate 1. Seconds accept a dot or a comma and
  // surrounding blanks; "abc" or a missing field counts as 0.
  const Case cases[] = {{"\t\t\t\t90.5\t2", 2, 90.5}, {"\t\t\t\t90,5\t3", 3, 90.5}, {"\t\t\t\t\t0", 1, 0},
                        {"\t\t\t\tabc\t4", 1, 0},     {"\t\t\t\t 60 \tx", 1, 60},   {"only a date", 1, 0}};
  for (const Case &c : cases) {
    EXPECT_EQ(StopwatchLines::rate(c.line, 3), c.rate) << c.line.toStdString();
    EXPECT_DOUBLE_EQ(StopwatchLines::seconds(c.line), c.seconds) << c.line.toStdString();
  }
}

// When both marks occur, the last one is the decimal mark: "1.250,75" and "1,250.75" both give
// 1250.75. A mark that repeats can only group digits, so "1.250.000" is 1250000.
TEST(HourlyRatePrice, ReadsTodaysAndEarlierVersionsAmounts) {
  resetGlobals();
  // A QLocale built without arguments copies the current default, which is put back at the end.
  // The table needs a fixed locale because "1,250" depends on it.
  const QLocale saved;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  struct Case {
    const char *stored;
    double price;
  };
  const Case cases[] = {{"1250.00", 1250},
                        {"1250,50", 1250.5},
                        {"1 250,00", 1250},
                        {"1.250,75", 1250.75},
                        {"1,250.75", 1250.75},
                        {"85", 85},
                        {"", 0},
                        {"1,250", 1250},
                        {"1.250.000", 1250000}};
  for (const Case &c : cases) {
    // The amount under test is the second entry, which is why the checks ask for price(2).
    Globals.HourlyRatesPrices = QString("10\t") + QString::fromUtf8(c.stored);
    EXPECT_DOUBLE_EQ(StopwatchLines::price(2), c.price) << c.stored;
  }
  // A lone comma before three digits is read as the user's locale reads it.
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  // Globals still holds the last case, "1.250.000", whose value does not change with the locale.
  EXPECT_DOUBLE_EQ(StopwatchLines::price(2), 1250000);
  Globals.HourlyRatesPrices = "10\t1,250";
  // In French the comma is the decimal mark, so the text that gave 1250 above now gives 1.25.
  EXPECT_DOUBLE_EQ(StopwatchLines::price(2), 1.25);
  // A rate outside the table has the first rate's price.
  EXPECT_DOUBLE_EQ(StopwatchLines::price(3), 10);
  EXPECT_DOUBLE_EQ(StopwatchLines::price(0), 10);
  QLocale::setDefault(saved);
  resetGlobals();
}

TEST(StopwatchLine, AReadKeepsEveryValidRunAsStored) {
  // 120 hours, a run continued for days, a fraction from a typed cost: valid, kept to the byte.
  const QStringList stored = {"12/16/26\t09:00:00\t120:00:00\tExpedition\t432000\t1",
                              "12/16/26\t09:00:00\t999999:59:59\tA long one\t3599999999\t1",
                              "12/16/26\t09:00:00\t00:21:15\tTyped cost\t1275.5\t2"};
  // The leading "2" is the rate line; compose puts it back in front, so parsing and composing
  // return the stored lines unchanged.
  const StopwatchLines::ListFile read = StopwatchLines::parse(QStringList{"2"} + stored, 3);
  EXPECT_EQ(read.lines, stored);
  // 999999:59:59 is 3599999999 seconds, more than a signed 32-bit integer can hold, so the sum has
  // to be kept in a wider type.
  EXPECT_DOUBLE_EQ(StopwatchLines::total(read.lines), 432000 + 3599999999.0 + 1275.5);
  EXPECT_EQ(StopwatchLines::compose(read.defaultRate, read.lines), QStringList{"2"} + stored);
}

TEST(StopwatchLine, ARecordedRunHasWholeSeconds) {
  // Rounds to the nearest second, so 299.6 gives 300 and 43200.2 gives 43200. Negative and NaN
  // measurements become "0" and never reach a file as such.
  const struct {
    double measured;
    const char *field;
  } cases[] = {{3.011678695678711, "3"}, {299.6, "300"}, {43200.2, "43200"}, {0, "0"}, {-2, "0"}, {qQNaN(), "0"}};
  for (const auto &c : cases)
    EXPECT_EQ(StopwatchLines::wholeSeconds(c.measured), c.field) << c.measured;
}
