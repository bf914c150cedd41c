// The whole face's repaint, the bottom strip and the help tags, the remaining-time bar and the
// taskbar tile, pixel by pixel.
#include "DrawingFixture.h"

#include "mainwindow/Catalogue.h"

#include <QAction>

using namespace drawing_test;

namespace {

// The strip as it should look: the background, the text centred at baseline 8.
QImage expectedStrip(Tocsinet &w, const QString &text, const QColor &colour) {
  // The start is cut down to a whole pixel: a text 60 wide on a strip 215 wide starts at int(107.5
  // - 30) = 77. A change of rounding in the window's own drawing shifts the text by a pixel and
  // fails the comparison.
  platform::Canvas *c = w.CanvasStopwatches();
  return withText(background(c), plain(9), colour, int(c->width() / 2.0 - widthOf(plain(9), text) / 2), 8, text);
}

// The strip's text as it fits between the triangles' places: whole, or ending with an ellipsis.
QString fittedStrip(Tocsinet &w, const QString &text) {
  // The 28 pixels are 14 on each side, because the text stays centred. On a strip 215 wide the
  // text may take 187 pixels, from 14 to 201, and the triangle's picture starts at 202, so the
  // longest text still ends before it.
  return QFontMetrics(plain(9)).elidedText(text, Qt::ElideRight, w.CanvasStopwatches()->width() - 28);
}

// The time is placed by the width of "00:00:00" and not by its own, so its start does not move
// from one second to the next when the digits differ in width.
QImage expectedCounter(Tocsinet &w, const QString &text) {
  platform::Canvas *c = w.CanvasDelai();
  return withText(background(c), digits(12), w.CounterColor[size_t(w.SkinIndex())],
                  int(c->width() / 2.0 - widthOf(digits(12), "00:00:00") / 2), 17, text);
}

// In Qt an action has a checked state only while it is checkable, so that is set first. A failed
// ASSERT leaves this helper alone; the calling test goes on.
void check(QAction *item, bool checked) {
  ASSERT_NE(item, nullptr);
  item->setCheckable(true);
  item->setChecked(checked);
}

} // namespace

// ---- Repaint

TEST_F(Drawing, RepaintOfAnIdleWindow) {
  Tocsinet &w = window();
  // With nothing running and Reste at 0, the counter shows the chosen length: 1500 s are 25
  // minutes, so "00:25:00".
  w.mDelai = 1500;
  w.Reste = 0;
  w.Repaint();
  // The first index of Btn picks the button and the second its state. When idle, Stop has its
  // second picture and the other three their first.
  EXPECT_TRUE(samePixels(w.Stop()->image(), withPicture(background(w.Stop()), w.Btn[1][1])));
  EXPECT_TRUE(samePixels(w.Start1()->image(), withPicture(background(w.Start1()), w.Btn[2][0])));
  EXPECT_TRUE(samePixels(w.Start2()->image(), withPicture(background(w.Start2()), w.Btn[3][0])));
  EXPECT_TRUE(samePixels(w.Pause()->image(), withPicture(background(w.Pause()), w.Btn[4][0])));
  EXPECT_TRUE(samePixels(w.CanvasDelai()->image(), expectedCounter(w, "00:25:00")));
}

TEST_F(Drawing, RepaintShowsTheRulerFromTheOffset) {
  Tocsinet &w = window();
  w.Etat = Tocsinet::CountdownRunning;
  // The offset is the negative of the ruler's first visible column: -300 shows the columns from
  // 300 on, 215 of them. The mark goes over the ruler and does not move with it.
  w.ox = -300;
  w.Reste = 300;
  w.Repaint();
  QImage ruler = Catalogue::RegleTemps().copy(300, 0, 215, 32).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  EXPECT_TRUE(samePixels(w.Regle()->image(), withPicture(ruler, w.LigneRepere)));
  // A running countdown gives Start2 its second picture, and the counter follows Reste instead of
  // the chosen length: 300 s read "00:05:00".
  EXPECT_TRUE(samePixels(w.Start2()->image(), withPicture(background(w.Start2()), w.Btn[3][1])));
  EXPECT_TRUE(samePixels(w.CanvasDelai()->image(), expectedCounter(w, "00:05:00")));
}

TEST_F(Drawing, RepaintDrawsTheIconsOnlyWhenShown) {
  Tocsinet &w = window();
  // Red is a marker: if Repaint touched a canvas whose icon is switched off, the pixel at (9, 9)
  // would no longer be red.
  w.CanvasHP()->clear(Qt::red);
  w.CanvasSequences()->clear(Qt::red);
  w.Repaint();
  EXPECT_EQ(w.CanvasHP()->image().pixel(9, 9), QColor(Qt::red).rgba());
  EXPECT_EQ(w.CanvasSequences()->image().pixel(9, 9), QColor(Qt::red).rgba());

  Globals.ShowLoudspeakerIcon = true;
  Globals.ShowSequencesIcon = true;
  // The loudspeaker's picture follows the menu item: unchecked gives the second one, checked the
  // first. The item is changed between repaints to show that its state is read anew each time.
  check(w.Options_TickTock(), false);
  w.Repaint();
  EXPECT_TRUE(samePixels(w.CanvasHP()->image(), withPicture(background(w.CanvasHP()), w.BtnHP[1])));
  EXPECT_TRUE(samePixels(w.CanvasSequences()->image(), withPicture(background(w.CanvasSequences()), w.BtnSL[0])));
  check(w.Options_TickTock(), true);
  w.Repaint();
  EXPECT_TRUE(samePixels(w.CanvasHP()->image(), withPicture(background(w.CanvasHP()), w.BtnHP[0])));
}

TEST_F(Drawing, RepaintLightsByItsOwnTable) {
  Tocsinet &w = window();
  // The cell is not the mode itself: modes 2 and 3 are swapped, and 4 and 5 share cell 4. Indexing
  // the pictures straight by DisplayMode would fail on three of the six rows.
  const struct {
    int mode;
    int cell;
  } table[] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 4}}; // the price keeps the counter's cell
  for (const auto &t : table) {
    w.DisplayMode = t.mode;
    w.Repaint();
    EXPECT_TRUE(samePixels(w.CanvasLeds()->image(), withPicture(background(w.CanvasLeds()), w.BtnLeds[size_t(t.cell)])))
        << t.mode;
  }
}

TEST_F(Drawing, RepaintStripTexts) {
  Tocsinet &w = window();
  Globals.StopwatchesListName = "Website";
  Globals.ShowStopwatchesListCost = true;
  Globals.TotalRezudev = 3600;
  Globals.TotalCost = 40; // the list's cost as its window totals it
  Globals.HRP = 40;       // the running stopwatch's price
  const QColor colour = w.ListNameColor[0];
  // The strip adds the running stopwatch to the list's stored totals, counting only what lies
  // beyond its start. New: 3600 + 1800 = 5400 s, and 40 + 0.5 h at 40 = 60.00. Continued: 900 -
  // 600 = 300 s, so 3900 s and 40 + 3.33 = 43.33. The first 600 s are already in the stored total
  // and would otherwise count twice.
  const struct {
    const char *name;
    int etat;
    int reste;
    double start;
    bool sequence;
    const char *strip;
  } table[] = {
      {"new stopwatch", 1, 1800, 0, false, "Website, 01:30:00 (60.00)"},
      {"continued line", 1, 900, 600, false, "Website, 01:05:00 (43.33)"},
      {"idle", 0, 0, 0, false, "Website, 01:00:00 (40.00)"},
      {"sequence", 1, 900, 0, true, "Write"},
  };
  for (const auto &t : table) {
    SCOPED_TRACE(t.name);
    w.Etat = t.etat;
    // Chrono and Etat both describe a running stopwatch, so the test sets them together; a row
    // that changed one alone would put the window into a mixed state.
    w.Chrono = t.etat == Tocsinet::StopwatchRunning;
    w.Reste = t.reste;
    Globals.StopwatchStart = t.start;
    Globals.ModeSequence = t.sequence;
    // The line is filled in for every row, but its second field, "Write", reaches the strip only
    // in the row with ModeSequence on. There it replaces the list's name, time and cost
    // altogether.
    Globals.SequenceLine = {{"00:25:00", "Write", "", "1500", "True"}};
    w.Repaint();
    EXPECT_EQ(w.ListNameTxt, QString::fromUtf8(t.strip));
    EXPECT_TRUE(samePixels(w.CanvasStopwatches()->image(), expectedStrip(w, QString::fromUtf8(t.strip), colour)));
  }
  // Without the cost, the name alone; thousands are grouped in the cost.
  Globals.ModeSequence = false;
  w.Etat = Tocsinet::Idle;
  // 360000 s are 100 hours: the hours grow to three digits and do not wrap at a day. StripText
  // builds its text from the globals at the call, so no repaint is needed in between.
  Globals.TotalRezudev = 360000;
  Globals.TotalCost = 1250;
  EXPECT_EQ(w.StripText(), "Website, 100:00:00 (1,250.00)");
  Globals.ShowStopwatchesListCost = false;
  EXPECT_EQ(w.StripText(), "Website");
}

// ---- The strip

TEST_F(Drawing, StripShowsThePresetCommentOfARunningCountdown) {
  Tocsinet &w = window();
  const QColor colour = w.ListNameColor[0];
  // The comment replaces the name in the picture alone: ListNameTxt keeps "Website", so the name
  // can come back without being fetched again.
  w.CountDownComment = "Tea";
  w.Etat = Tocsinet::CountdownRunning;
  w.DrawListName("Website", colour);
  EXPECT_EQ(w.ListNameTxt, "Website");
  EXPECT_TRUE(samePixels(w.CanvasStopwatches()->image(), expectedStrip(w, "Tea", colour)));
  // A sequence goes before the preset's comment: "Tea" is still set and the countdown still runs,
  // yet the text passed in is drawn.
  Globals.ModeSequence = true;
  w.DrawListName("Stretch", colour);
  EXPECT_TRUE(samePixels(w.CanvasStopwatches()->image(), expectedStrip(w, "Stretch", colour)));
  Globals.ModeSequence = false;
  // The comment counts only during a countdown; when idle the name is drawn although "Tea" is
  // still stored.
  w.Etat = Tocsinet::Idle;
  w.DrawListName("Website", colour);
  EXPECT_TRUE(samePixels(w.CanvasStopwatches()->image(), expectedStrip(w, "Website", colour)));
  w.Etat = Tocsinet::CountdownRunning;
  // With an empty comment a running countdown falls back to the name instead of leaving the strip
  // blank.
  w.CountDownComment.clear();
  w.DrawListName("Website", colour);
  EXPECT_TRUE(samePixels(w.CanvasStopwatches()->image(), expectedStrip(w, "Website", colour)));
}

TEST_F(Drawing, StripTextTable) {
  Tocsinet &w = window();
  // The skin changes here after the window was fetched, so its pictures have to be made again by
  // hand. The tests that set Skin before calling window() do without this.
  Globals.Skin = 2;
  w.MakeSkinPictures();
  const QColor colour = w.ListNameColor[2];
  // Short texts stay centred and whole; a text wider than the strip ends with an ellipsis, its start
  // in view.
  for (const char *text : {"", "A", "Client: Dupont & Fils", "Ça coûte 1 234,50 € — été",
                           "A very long stopwatch list name that does not fit into the strip at all"}) {
    const QString shown = fittedStrip(w, QString::fromUtf8(text));
    // This guards the table itself: only the last text may be cut. qstrlen counts UTF-8 bytes, so
    // accented letters count more than once, but the accented row still stays below 40 while the
    // long one has 71.
    EXPECT_EQ(shown.endsWith(u'…'), qstrlen(text) > 40) << text;
    w.DrawListName(QString::fromUtf8(text), colour);
    EXPECT_TRUE(samePixels(w.CanvasStopwatches()->image(), expectedStrip(w, shown, colour))) << text;
    // The shortening is for the picture alone. The accessible name must get the full text, since a
    // listener has no other way to learn the end that the ellipsis hides.
    EXPECT_EQ(w.CanvasStopwatches()->accessibleName(), QString::fromUtf8(text)) << "a screen reader reads it whole";
  }
}

TEST_F(Drawing, StripTriangleInTheListColourWhateverTheTextColour) {
  Tocsinet &w = window();
  // This flag brings the triangle into view; the strip tests that leave it alone expect no
  // triangle.
  w.MouseInCanvasListName = true;
  w.DrawListName("Website", Qt::red);
  // The text is red while the triangle has the list's own colour, so a triangle drawn in the
  // text's colour fails. Its left edge is at 215 - 13 = 202, just right of the longest text that
  // fits.
  const QImage expected = withPicture(expectedStrip(w, "Website", Qt::red), Tocsinet::PopupTriangle(w.ListNameColor[0]),
                                      QPoint(215 - 13, 3));
  EXPECT_TRUE(samePixels(w.CanvasStopwatches()->image(), expected));
}

TEST_F(Drawing, UpdateHelpTagsNamesTheListWhenNothingElseDoes) {
  Tocsinet &w = window();
  Globals.StopwatchesListName = "Website";
  // The list's name goes into the Start1 tag only while neither the sequences icon nor the list's
  // name is switched on. The two later calls turn on one of these at a time, and each alone is
  // enough to shorten the tag.
  w.UpdateHelpTags();
  EXPECT_EQ(w.Start1()->HelpTag(), "Start stopwatch (Website)");
  EXPECT_EQ(w.CanvasSequences()->HelpTag(), "");
  EXPECT_EQ(w.ListNameTxt, "Website");
  Globals.ShowSequencesIcon = true;
  w.UpdateHelpTags();
  EXPECT_EQ(w.Start1()->HelpTag(), "Start stopwatch");
  EXPECT_EQ(w.CanvasSequences()->HelpTag(), "Sequences…");
  Globals.ShowSequencesIcon = false;
  Globals.ShowStopwatchesListName = true;
  w.UpdateHelpTags();
  EXPECT_EQ(w.Start1()->HelpTag(), "Start stopwatch");
  // During a stopwatch the strip shows the list's total without the running seconds.
  Globals.ShowStopwatchesListCost = true;
  // With the running 30 s counted, the strip would read 00:01:30 and 1.50, as 30 s at 60 an hour
  // cost 0.50. UpdateHelpTags leaves them out, unlike Repaint, which adds them.
  Globals.TotalRezudev = 60;
  Globals.TotalCost = 1;
  Globals.HRP = 60;
  w.Etat = Tocsinet::StopwatchRunning;
  w.Reste = 30;
  w.UpdateHelpTags();
  EXPECT_EQ(w.ListNameTxt, "Website, 00:01:00 (1.00)");
}

// ---- The remaining-time bar

TEST_F(Drawing, GaugeWidths) {
  Tocsinet &w = window();
  // The width is the elapsed share, rounded to a whole percent before it is scaled. For 1 s left
  // of 3, 66.7 % becomes 67 %, and 0.67 * 272 = 182.24 gives 182; without the rounding it would be
  // 181. Shares below 0 or above 100 % are held at the ends, and a length of zero or less gives 0,
  // which also avoids a division by zero.
  const struct {
    int delai, reste, width;
  } table[] = {{600, 600, 0}, {600, 300, 136}, {3, 1, 182},    {600, 0, 272}, // 0 %, 50 %, 67 %, 100 %
               {0, 0, 0},     {0, 10, 0},      {600, -5, 272},                // no length, overdue
               {600, 700, 0}, {-10, 5, 0}};                                   // more left than the length
  for (const auto &t : table) {
    w.Delai = t.delai;
    w.Reste = t.reste;
    EXPECT_EQ(w.GaugeWidth(272), t.width) << t.delai << " " << t.reste;
    w.DrawJauge();
    // DrawJauge draws into the bar window's own canvas, so the result is read from that window's
    // single instance and not from the main window.
    platform::Canvas *bar = WindowRemainingTimeBar::instance().CanvasBar();
    QImage expected(272, 20, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    expected = withPicture(expected, Catalogue::Bar2b());
    // At width 0 there is no filled part to lay over the empty bar, and a copy of zero width would
    // give no picture to draw.
    if (t.width > 0)
      expected = withPicture(expected, Catalogue::Bar2a().copy(0, 0, t.width, 20));
    EXPECT_TRUE(samePixels(bar->image(), expected)) << t.delai << " " << t.reste;
  }
}

TEST_F(Drawing, BarTextsLightAndTickTockSwitch) {
  Globals.Skin = 1; // the texts take the skin's counter colour, the loudspeaker the black skin's
  Tocsinet &w = window();
  check(w.Options_TickTock(), false);
  const QImage mainIcon = w.BtnHP[1];
  w.StartDate = QDateTime(QDate(2027, 3, 1), QTime(10, 15, 0));
  WindowRemainingTimeBar &bar = WindowRemainingTimeBar::instance();
  // Taken before the first DrawJauge, this deep copy holds what surrounds the redrawn area. Each
  // expected picture starts from it, so a draw that leaves traces of the row before shows up as a
  // difference.
  const QImage before = bar.Graphics().copy();
  const QColor colour = w.CounterColor[1];
  auto expected = [&](const QString &length, const QString &ringing, const QString &remaining) {
    QImage img = before.copy();
    {
      // The painter has its own block because it must finish before the image is passed on and
      // replaced. Source mode overwrites the area including its transparency; the default mode
      // would let earlier digits show through transparent pixels.
      QPainter p(&img);
      p.setCompositionMode(QPainter::CompositionMode_Source);
      p.drawImage(QPoint(8, 8), Catalogue::RemainingTimeBar2(), QRect(8, 8, 284, 72));
    }
    img = withText(img, plain(10), colour, 14, 46, length);
    // The ringing time is aligned to the right, 14 pixels from the edge at 300, and the light
    // stands 13 pixels before it. A text 50 wide starts at 236 and its light at 223, so both move
    // when the width changes.
    const double width = widthOf(plain(10), ringing);
    img = withText(img, plain(10), colour, int(300 - (14 + width)), 46, ringing);
    img = withPicture(img, w.BtnLeds[1], QPoint(int(300 - (27 + width)), 37));
    return withText(img, digits(38), colour, int(150 - widthOf(digits(38), remaining) / 2), 46, remaining);
  };
  // The ringing time is StartDate plus the length plus the pause: 10:15:00 + 1500 s = 10:40:00,
  // and 60 s of pause make it 10:41:00. It does not depend on Reste, as the last two rows show.
  // The remaining time reads minutes and seconds below an hour and hours and minutes from there
  // on: 3599 gives "59:59", 43200 gives "12:00".
  const struct {
    int delai, reste;
    double pause;
    const char *length, *ringing, *remaining;
  } table[] = {{1500, 1500, 0, "00:25:00", "10:40:00", "25:00"},
               {1500, 1500, 60, "00:25:00", "10:41:00", "25:00"}, // a pause moves the ringing time on
               {43200, 43200, 0, "12:00:00", "22:15:00", "12:00"},
               {43200, 3599, 0, "12:00:00", "22:15:00", "59:59"}};
  for (const auto &t : table) {
    w.Delai = t.delai;
    w.Reste = t.reste;
    w.TimePause = t.pause;
    w.DrawJauge();
    EXPECT_TRUE(samePixels(bar.Graphics(), expected(t.length, t.ringing, t.remaining)))
        << t.ringing << " " << t.remaining;
  }

  // The expected loudspeaker is a plain square in the first skin's icon colour, cut to shape by
  // the mask. The skin in use is 1, so a picture tinted with the current skin's colour would fail.
  QImage speaker(18, 18, QImage::Format_ARGB32_Premultiplied);
  speaker.fill(w.IconColor[0]);
  const QImage shape = Catalogue::PetitesIcones().copy(0, 18, 18, 18);
  EXPECT_TRUE(samePixels(bar.CanvasTicTac()->image(), Catalogue::withMask(speaker, shape)));
  // The bar's loudspeaker has to be made apart from the main window's: its picture must be the
  // same after the draws as before them.
  EXPECT_TRUE(samePixels(w.BtnHP[1], mainIcon));
  EXPECT_TRUE(samePixels(bar.CanvasClose()->image(), Catalogue::Close()));
}

// ---- The taskbar tile

namespace {

// The layers have a fixed order: the skin's picture, the pause button, the bar, the digits, and
// last the mask, which trims whatever went beyond the tile's shape. The pictures lie side by side
// in cells 128 wide: skins 0 to 2 start at 0, 128 and 256, and the mask at 384.
QImage expectedTile(Tocsinet &w, bool paused, int barWidth, const QString &text) {
  const int skin = w.SkinIndex();
  const QColor colour = w.CounterColor[size_t(skin)];
  QImage tile(128, 128, QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::transparent);
  tile = withPicture(tile, Catalogue::DockIcon().copy(128 * skin, 0, 128, 128));
  tile = withPicture(tile, w.Btn[4][paused ? 1 : 0], QPoint(100, 58));
  if (barWidth > 0) {
    QPainter p(&tile);
    p.fillRect(4, 121, barWidth, 4, colour);
  }
  tile = withText(tile, digits(39), colour, int(64 - widthOf(digits(39), text) / 2), 115, text);
  return Catalogue::withMask(tile, Catalogue::DockIcon().copy(384, 0, 128, 128));
}

} // namespace

TEST_F(Drawing, TaskbarTileTimeTexts) {
  Tocsinet &w = window();
  check(w.Options_DynamicDockIcon(), true);
  w.Etat = Tocsinet::StopwatchRunning;
  w.Chrono = true;
  // The tile has room for two groups of digits: minutes and seconds below an hour, hours and
  // minutes from 3600 on. So "01:00" here means one hour, while 65 s give "01:05". A negative time
  // is shown as zero.
  const struct {
    int reste;
    const char *text;
  } table[] = {{3599, "59:59"}, {3600, "01:00"}, {43200, "12:00"}, {65, "01:05"}, {0, "00:00"}, {-3, "00:00"}};
  for (const auto &t : table) {
    w.Reste = t.reste;
    w.DrawIcone();
    EXPECT_TRUE(samePixels(w.DockTile, expectedTile(w, false, 0, t.text))) << t.text;
  }
  EXPECT_FALSE(w.windowIcon().isNull());
}

TEST_F(Drawing, TaskbarTileBarFollowsTheCountdown) {
  Globals.Skin = 2;
  Globals.ShowRemainingTimeBarDockIcon = true;
  Tocsinet &w = window();
  check(w.Options_DynamicDockIcon(), true);
  // This bar shows what is left, so it shrinks while the gauge of the bar window grows: 300 of 600
  // s give 60 of 120 pixels. More left than the length is held at 120, and a length of 0 gives no
  // bar.
  const struct {
    int etat, delai, reste, width;
  } table[] = {{2, 600, 600, 120}, {2, 600, 300, 60}, {2, 600, 0, 0},  {2, 0, 0, 0},
               {2, 600, 900, 120}, {1, 600, 300, 0},  {0, 600, 300, 0}};
  for (const auto &t : table) {
    w.Etat = t.etat;
    w.Delai = t.delai;
    w.Reste = t.reste;
    // DockBarWidth is asked only during a countdown. For the other states the 0 comes from the
    // test itself, so there it is the picture comparison below that proves no bar is drawn.
    EXPECT_EQ(w.Etat == Tocsinet::CountdownRunning ? w.DockBarWidth() : 0, t.width);
    w.DrawIcone();
    const QString text = QString::fromLatin1(t.reste == 600   ? "10:00"
                                             : t.reste == 300 ? "05:00"
                                             : t.reste == 900 ? "15:00"
                                                              : "00:00");
    EXPECT_TRUE(samePixels(w.DockTile, expectedTile(w, false, t.width, text))) << t.etat << " " << t.reste;
  }
  // The bar is the counter colour: a pixel in its middle.
  w.Etat = Tocsinet::CountdownRunning;
  w.Delai = 600;
  w.Reste = 600;
  w.DrawIcone();
  EXPECT_EQ(QColor(w.DockTile.pixel(64, 122)).rgb() & 0xffffff, w.CounterColor[2].rgb() & 0xffffff);
  // Half the time gives 60 pixels from x = 4, so the bar covers 4 to 63. Pixel 63 must have the
  // counter's colour and pixel 64 must not, which catches a bar one pixel too long or too short.
  w.Reste = 300;
  w.DrawIcone();
  EXPECT_EQ(QColor(w.DockTile.pixel(63, 122)).rgb() & 0xffffff, w.CounterColor[2].rgb() & 0xffffff);
  EXPECT_NE(QColor(w.DockTile.pixel(64, 122)).rgb() & 0xffffff, w.CounterColor[2].rgb() & 0xffffff);
}

TEST_F(Drawing, TaskbarTileShowsThePause) {
  Tocsinet &w = window();
  check(w.Options_DynamicDockIcon(), true);
  w.Reste = 65;
  // The tile reads the pause from the global flag at each draw, so clearing it and drawing again
  // brings the first button picture back.
  Globals.Paused = true;
  w.DrawIcone();
  EXPECT_TRUE(samePixels(w.DockTile, expectedTile(w, true, 0, "01:05")));
  Globals.Paused = false;
  w.DrawIcone();
  EXPECT_TRUE(samePixels(w.DockTile, expectedTile(w, false, 0, "01:05")));
}

TEST_F(Drawing, TaskbarTileUntouchedWhileTheDynamicIconIsOff) {
  Tocsinet &w = window();
  check(w.Options_DynamicDockIcon(), false);
  w.Reste = 65;
  w.DrawIcone();
  // DrawCounter refreshes the tile as well, so the option has to be respected on both ways in. A
  // null DockTile stands for no tile at all.
  w.DrawCounter("00:01:05");
  EXPECT_TRUE(w.DockTile.isNull());
  check(w.Options_DynamicDockIcon(), true);
  w.DrawCounter("00:01:05");
  EXPECT_FALSE(w.DockTile.isNull());
  // The reset must return to the null image, not to an empty picture, since null is what tells
  // that no tile is in use.
  w.ResetDockTile();
  EXPECT_TRUE(w.DockTile.isNull());
}

// ---- The window's paint event repaints through Repaint

namespace {
// Calls Repaint from the main window's paint events, as the window's paint event does.
class RepaintOnPaint : public QObject {
public:
  bool eventFilter(QObject *o, QEvent *e) override {
    if (e->type() == QEvent::Paint) {
      // The cast is unchecked, so this filter may be installed on a Tocsinet only.
      static_cast<Tocsinet *>(o)->Repaint();
      ++paints;
    }
    // Returning false lets the event go on to the window; true would swallow it, and the window's
    // own painting would not be tested.
    return false;
  }
  int paints = 0;
};
} // namespace

TEST_F(Drawing, RepaintFromThePaintEventNeitherRecursesNorLoops) {
  Globals.ShowLoudspeakerIcon = true;
  Globals.ShowSequencesIcon = true;
  Tocsinet &w = window();
  RepaintOnPaint filter;
  w.installEventFilter(&filter);
  w.repaint();
  // If Repaint asked for another paint of the window, each round would deliver one and the count
  // would climb towards twenty. The upper bound of 2 leaves room for a single extra paint.
  for (int i = 0; i < 20; ++i)
    QCoreApplication::processEvents();
  EXPECT_GE(filter.paints, 1);
  EXPECT_LE(filter.paints, 2);
  // The ticks' redraws of single canvases do not repaint the window either.
  filter.paints = 0;
  w.Etat = Tocsinet::CountdownRunning;
  w.ox = -100;
  // Events are handled after each pair of draws, so an update of the whole window requested by
  // either one would be counted before the check.
  for (int i = 0; i < 5; ++i) {
    w.DrawCounter(QStringLiteral("00:01:40"));
    w.DrawListName(QStringLiteral("Website"), w.ListNameColor[0]);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(filter.paints, 0);
  w.removeEventFilter(&filter);
}
