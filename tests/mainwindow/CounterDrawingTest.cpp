// The counter canvas, its light, its help tag and its hover triangle, pixel by pixel.
#include "DrawingFixture.h"

#include "mainwindow/Catalogue.h"

using namespace drawing_test;

namespace {

// What the counter canvas should show: the background, then the value in the counter colour at the
// x of its layout's template.
QImage expectedCounter(Tocsinet &w, bool big, const QString &value) {
  // The expected picture is built from the canvas's own size, font and colour, so no stored image
  // is needed. The text starts where a centred template would start, not where the value itself
  // would: "30.00" begins at the x of "00:00:00", so values of different widths share one left
  // edge.
  platform::Canvas *c = w.CanvasDelai();
  const QFont font = digits(big ? 17 : 12);
  const int x = int(c->width() / 2.0 - widthOf(font, big ? "00:00" : "00:00:00") / 2);
  return withText(background(c), font, w.CounterColor[size_t(w.SkinIndex())], x, big ? 19 : 17, value);
}

// One call of DrawCounter with the settings that decide its layout, and the text that should
// appear.
struct CounterCase {
  const char *name;
  bool bigCounter;
  int etat;
  const char *typed; // Globals.DelaiClavier
  const char *text;  // passed to DrawCounter
  // Kept apart from bigCounter because the option alone doesn't decide the layout: with "130"
  // typed, the big option still gives the small one.
  bool bigLayout;
  const char *shown;
};

// GoogleTest finds this overload by its name and prints the case's name in failures instead of the
// struct's raw bytes.
void PrintTo(const CounterCase &c, std::ostream *os) { *os << c.name; }

class CounterText : public Drawing, public ::testing::WithParamInterface<CounterCase> {};

} // namespace

TEST_P(CounterText, DrawsTheValueInItsLayout) {
  const CounterCase c = GetParam();
  Globals.ShowBigCounter = c.bigCounter;
  Tocsinet &w = window();
  w.Etat = c.etat;
  // DrawCounter can change the run state as it draws, and ox is one of its inputs, so the ruler
  // offset is made to agree with etat: off zero for a countdown, zero otherwise.
  w.ox = c.etat == Tocsinet::CountdownRunning ? -100 : 0;
  w.DisplayMode = Tocsinet::DisplayModeCounter;
  Globals.DelaiClavier = QString::fromLatin1(c.typed);
  w.DrawCounter(QString::fromLatin1(c.text));
  EXPECT_TRUE(samePixels(w.CanvasDelai()->image(), expectedCounter(w, c.bigLayout, QString::fromLatin1(c.shown))));
  // Nothing else: another value or the other layout draws other pixels.
  EXPECT_FALSE(samePixels(w.CanvasDelai()->image(), expectedCounter(w, !c.bigLayout, QString::fromLatin1(c.shown))));
}

// The rows sit on both sides of the hour, where the big layout changes what its five characters
// mean: 00:59:59 drops its hours and gives 59:59, while 01:00:00 drops its seconds and gives
// 01:00. Typed digits with a value force the small layout, but "00" counts as nothing typed.
INSTANTIATE_TEST_SUITE_P(Layouts, CounterText,
                         ::testing::Values(CounterCase{"BigUnderAnHour", true, 2, "", "00:59:59", true, "59:59"},
                                           CounterCase{"BigAtAnHour", true, 2, "", "01:00:00", true, "01:00"},
                                           CounterCase{"BigTwelveHours", true, 2, "", "12:00:00", true, "12:00"},
                                           CounterCase{"SmallUnderAnHour", false, 2, "", "00:59:59", false, "00:59:59"},
                                           CounterCase{"SmallAtAnHour", false, 2, "", "01:00:00", false, "01:00:00"},
                                           CounterCase{"BigIdleZero", true, 0, "", "00:00:00", true, "00:00"},
                                           CounterCase{"BigWithTypedDigits", true, 0, "130", "00:01:30", false,
                                                       "00:01:30"},
                                           CounterCase{"BigWithTypedZero", true, 0, "00", "00:00:00", true, "00:00"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Drawing, FormatCounterShortensOnlyBigDigitsWithoutTypedDigits) {
  Tocsinet &w = window();
  Globals.ShowBigCounter = true;
  EXPECT_EQ(w.FormatCounter("00:59:59"), "59:59");
  EXPECT_EQ(w.FormatCounter("01:00:00"), "01:00");
  // A typed zero has no value, so the text is shortened as if the entry were empty; the "5" below
  // keeps all eight characters.
  Globals.DelaiClavier = "0";
  EXPECT_EQ(w.FormatCounter("01:00:00"), "01:00");
  Globals.DelaiClavier = "5";
  EXPECT_EQ(w.FormatCounter("00:00:05"), "00:00:05");
  // With the entry emptied, the full text expected next can come only from the option being off.
  Globals.DelaiClavier.clear();
  Globals.ShowBigCounter = false;
  EXPECT_EQ(w.FormatCounter("00:59:59"), "00:59:59");
}

namespace {

struct ModeCase {
  const char *name;
  int mode;
  int etat;
  const char *shown;
  // Depends on the state as well as the mode: mode 1 is tagged "Next ringing" during a countdown
  // but "Remaining time" when idle.
  const char *helpTag;
};

void PrintTo(const ModeCase &c, std::ostream *os) { *os << c.name; }

class CounterMode : public Drawing, public ::testing::WithParamInterface<ModeCase> {};

} // namespace

// What each display mode shows of a count of 25 minutes that started at 10:15:00 and was paused for
// 60 s, 15 minutes since its start and 75 s past its alarm, with an hourly price of 20.
TEST_P(CounterMode, ShowsItsValueAndNamesItselfInTheHelpTag) {
  const ModeCase c = GetParam();
  Tocsinet &w = window();
  w.Etat = c.etat;
  // Without this flag the redraw would turn a running stopwatch into a countdown.
  w.Chrono = c.etat == Tocsinet::StopwatchRunning;
  w.ox = c.etat == Tocsinet::CountdownRunning ? -100 : 0;
  w.mDelai = 1500;
  w.Delai = 1500;
  w.Reste = c.etat == Tocsinet::Idle ? 0 : 754;
  // The next ringing is this start plus the length plus the pause: 10:15:00 + 25 min + 60 s =
  // 10:41:00. Reste, at 754, plays no part in it.
  w.StartDate = QDateTime(QDate(2027, 1, 15), QTime(10, 15, 0));
  w.TimePause = 60;
  w.RealTime = 900;
  w.Depassement = 75;
  // The price comes from the text passed to DrawCounter, not from RealTime: 1.5 hours at 20 is
  // 30.00, whereas the 900 s of RealTime would give 5.00.
  Globals.HRP = 20;
  w.DisplayMode = c.mode;
  w.DrawCounter(QStringLiteral("01:30:00"));
  EXPECT_TRUE(samePixels(w.CanvasDelai()->image(), expectedCounter(w, false, QString::fromLatin1(c.shown))));
  EXPECT_EQ(w.CanvasDelai()->HelpTag(), QString::fromLatin1(c.helpTag));
}

INSTANTIATE_TEST_SUITE_P(Modes, CounterMode,
                         ::testing::Values(ModeCase{"CounterCountdown", 0, 2, "01:30:00", "Remaining time"},
                                           ModeCase{"CounterStopwatch", 0, 1, "01:30:00", "Elapsed time"},
                                           ModeCase{"CounterIdleAtZero", 0, 0, "01:30:00", "Remaining time"},
                                           ModeCase{"NextRingingCountdown", 1, 2, "10:41:00", "Next ringing"},
                                           ModeCase{"NextRingingIdle", 1, 0, "01:30:00", "Remaining time"},
                                           ModeCase{"ChosenLength", 2, 2, "00:25:00", "Presets"},
                                           ModeCase{"TotalElapsed", 3, 2, "00:15:00", "Total elapsed time"},
                                           ModeCase{"Overtime", 4, 0, "00:01:15", "Passed"},
                                           ModeCase{"Price", 5, 1, "30.00", "Price"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Drawing, PriceIsNeverShortenedAndFollowsTheRate) {
  // The big option is on for the whole table, yet each row expects the small layout.
  Globals.ShowBigCounter = true;
  Tocsinet &w = window();
  w.DisplayMode = Tocsinet::DisplayModePrice;
  const struct {
    double rate;
    const char *typed;
    const char *text;
    const char *shown;
  } table[] = {{20, "", "01:30:00", "30.00"},    {0, "", "01:30:00", "0.00"},
               {45.5, "", "12:00:00", "546.00"}, {2000, "", "12:00:00", "24000.00"}, // no thousands separator
               {60, "2", "00:00:02", "0.03"}, // typed digits are priced as they are previewed
               {10, "", "00:00:00", "0.00"}};
  for (const auto &t : table) {
    SCOPED_TRACE(t.shown);
    Globals.HRP = t.rate;
    // Set for each row, empty ones included, so that the "2" of one row doesn't carry over to the
    // next. That row prices 2 s at 60 an hour, 0.033, shown as 0.03.
    Globals.DelaiClavier = QString::fromLatin1(t.typed);
    w.DrawCounter(QString::fromLatin1(t.text));
    EXPECT_TRUE(samePixels(w.CanvasDelai()->image(), expectedCounter(w, false, QString::fromLatin1(t.shown))));
  }
}

TEST_F(Drawing, ModeOutsideTheTableLeavesTheCounterErasedAndTheHelpTag) {
  Tocsinet &w = window();
  w.DisplayMode = Tocsinet::DisplayModeCounter;
  // This first draw leaves digits and a help tag behind, so the checks below can tell an erased
  // counter from one never drawn, and a kept tag from an empty one.
  w.DrawCounter("00:10:00");
  const QString tag = w.CanvasDelai()->HelpTag();
  w.DisplayMode = 9;
  w.DrawCounter("00:10:00");
  EXPECT_TRUE(samePixels(w.CanvasDelai()->image(), background(w.CanvasDelai())));
  EXPECT_EQ(w.CanvasDelai()->HelpTag(), tag);
  EXPECT_TRUE(samePixels(w.CanvasLeds()->image(), background(w.CanvasLeds())));
}

namespace {

struct LedCase {
  const char *name;
  int mode;
  int etat;
  const char *typed;
  const char *text;
  // Index into BtnLeds; -1 expects the bare background.
  int cell; // -1: none
};

void PrintTo(const LedCase &c, std::ostream *os) { *os << c.name; }

class CounterLight : public Drawing, public ::testing::WithParamInterface<LedCase> {};

} // namespace

TEST_P(CounterLight, LightsTheCellOfItsTable) {
  const LedCase c = GetParam();
  Tocsinet &w = window();
  w.Etat = c.etat;
  w.ox = c.etat == Tocsinet::CountdownRunning ? -100 : 0;
  w.DisplayMode = c.mode;
  Globals.DelaiClavier = QString::fromLatin1(c.typed);
  w.DrawCounter(QString::fromLatin1(c.text));
  const QImage expected =
      c.cell < 0 ? background(w.CanvasLeds()) : withPicture(background(w.CanvasLeds()), w.BtnLeds[size_t(c.cell)]);
  EXPECT_TRUE(samePixels(w.CanvasLeds()->image(), expected));
  // Comparing with the other cells shows that the pictures differ, so the match above can't be met
  // by the wrong light. For -1 all five are tried.
  for (int other = 0; other < 5; ++other) {
    if (other != c.cell) {
      EXPECT_FALSE(
          samePixels(w.CanvasLeds()->image(), withPicture(background(w.CanvasLeds()), w.BtnLeds[size_t(other)])))
          << other;
    }
  }
}

// Without typed digits the mode picks the cell, and for mode 1 the state too. Typed digits take
// over: cell 3 when the mode is 3 or the text is zero, otherwise 4, even for a mode outside the
// table. Here a typed "0" does count as typed, unlike in the layout: mode 5 moves from cell 4 to
// 3.
INSTANTIATE_TEST_SUITE_P(
    Cells, CounterLight,
    ::testing::Values(
        LedCase{"Price", 5, 0, "", "00:10:00", 4}, LedCase{"Overtime", 4, 0, "", "00:10:00", 1},
        LedCase{"NextRingingIdle", 1, 0, "", "00:10:00", 3}, LedCase{"Counter", 0, 2, "", "00:10:00", 0},
        LedCase{"NextRingingCountdown", 1, 2, "", "00:10:00", 1}, LedCase{"ChosenLength", 2, 0, "", "00:10:00", 3},
        LedCase{"TotalElapsed", 3, 2, "", "00:10:00", 2}, LedCase{"OutsideTheTable", 7, 0, "", "00:10:00", -1},
        LedCase{"TypedTotalElapsed", 3, 0, "12", "00:00:12", 3}, LedCase{"TypedCounter", 0, 0, "12", "00:00:12", 4},
        LedCase{"TypedZeroText", 2, 0, "0", "00:00:00", 3}, LedCase{"TypedOther", 2, 0, "12", "00:00:12", 4},
        LedCase{"TypedOutsideTheTable", 7, 0, "12", "00:00:12", 4}, LedCase{"TypedPrice", 5, 0, "0", "00:00:00", 3}),
    [](const auto &info) { return std::string(info.param.name); });

// The triangle's place follows the big option and the mode, not the layout of the value: with "45"
// typed the digits are drawn small, but the triangle stays at 5, 21. The price mode uses the small
// layout's place even with the option on.
TEST_F(Drawing, HoverTrianglePlacedByTheLayout) {
  Tocsinet &w = window();
  w.MouseInCanvasDelai = true;
  const QImage triangle = Tocsinet::PopupTriangle(w.CounterColor[0]);
  const struct {
    bool big;
    int mode;
    const char *typed;
    QPoint at;
  } table[] = {{true, 0, "", {5, 21}}, {true, 0, "45", {5, 21}}, {false, 0, "", {2, 20}}, {true, 5, "", {2, 20}}};
  for (const auto &t : table) {
    SCOPED_TRACE(t.at.x());
    Globals.ShowBigCounter = t.big;
    Globals.DelaiClavier = QString::fromLatin1(t.typed);
    w.DisplayMode = t.mode;
    w.DrawCounter("00:00:45");
    const QImage withTriangle = w.CanvasDelai()->image();
    // The same counter is drawn again without the pointer; laying the triangle over it must give
    // the hovered picture exactly, which also shows that hovering changes nothing else on the
    // canvas.
    w.MouseInCanvasDelai = false;
    w.DrawCounter("00:00:45");
    EXPECT_TRUE(samePixels(withPicture(w.CanvasDelai()->image(), triangle, t.at), withTriangle));
    EXPECT_FALSE(samePixels(w.CanvasDelai()->image(), withTriangle));
    // The next row's first draw needs the pointer back on the counter.
    w.MouseInCanvasDelai = true;
  }
  // The triangle is the mask's shape in the counter colour.
  EXPECT_EQ(triangle.size(), Catalogue::PopupPetitTriangleMask().size());
  // Pixel 3, 0 has to lie inside the mask's shape. The masking drops the alpha byte, so only red,
  // green and blue are compared.
  EXPECT_EQ(QColor(triangle.pixel(3, 0)).rgb() & 0xffffff, w.CounterColor[0].rgb() & 0xffffff);
}

TEST_F(Drawing, CounterColourFollowsTheSkin) {
  Globals.Skin = 1;
  Tocsinet &w = window();
  w.DrawCounter("00:05:00");
  // The colour is pinned as a literal because expectedCounter reads the same CounterColor table
  // and would agree with any value found there.
  EXPECT_EQ(w.CounterColor[1], QColor(0x333333));
  EXPECT_TRUE(samePixels(w.CanvasDelai()->image(), expectedCounter(w, false, "00:05:00")));
}
