#include "foundations/Globals.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "support/FakeTime.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QPainter>

namespace {

// Pixels of two pictures, compared as unpremultiplied colours; pixels that neither shows are equal
// whatever their colour.
bool samePixels(const QImage &a, const QImage &b) {
  if (a.size() != b.size())
    return false;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  for (int j = 0; j < x.height(); ++j)
    for (int i = 0; i < x.width(); ++i) {
      const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
      if (qAlpha(p) == 0 && qAlpha(q) == 0)
        continue;
      if (qAbs(qAlpha(p) - qAlpha(q)) > 1)
        return false;
      // Colours of nearly transparent pixels lose precision in the premultiplied form.
      const int tolerance = qMin(qAlpha(p), qAlpha(q)) < 32 ? 64 : 3;
      if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance ||
          qAbs(qBlue(p) - qBlue(q)) > tolerance)
        return false;
    }
  return true;
}

QImage rect(const QImage &sheet, int x, int y, int w, int h) {
  return sheet.copy(x, y, w, h).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Transparency of a masked picture as the mask says it: black opaque, white transparent.
QImage masked(const QImage &picture, const QImage &mask) { return Catalogue::withMask(picture, mask); }

class Skin : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    Catalogue::unloadAll();
  }
  void TearDown() override {
    Tocsinet::destroyInstance();
    resetGlobals();
  }
  testing_support::FakeTime time;
};

} // namespace

TEST_F(Skin, ColourTablesOfTheThreeSkins) {
  Tocsinet &w = Tocsinet::instance();
  const std::array<QColor, 3> counter{QColor(0xF9F9F9), QColor(0x333333), QColor(0x191919)};
  const std::array<QColor, 3> listName{QColor(0xB3B3B3), QColor(0x323232), QColor(0x191919)};
  const std::array<QColor, 3> backdrop{QColor(0x191919), QColor(0x4C4C4C), QColor(0x333333)};
  const std::array<QColor, 3> icon{QColor(0xE6E6E6), QColor(0x323232), QColor(0x191919)};
  EXPECT_EQ(w.CounterColor, counter);
  EXPECT_EQ(w.ListNameColor, listName);
  EXPECT_EQ(w.BackdropColor, backdrop);
  EXPECT_EQ(w.IconColor, icon);
}

TEST_F(Skin, ButtonsAreCutFromTheirSheetCells) {
  Tocsinet &w = Tocsinet::instance();
  const QImage &sheet = Catalogue::Boutons();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const QImage mask = rect(sheet, 21 * i, 42, 21, 21);
    EXPECT_TRUE(samePixels(w.Btn[i][0], masked(rect(sheet, 21 * i, 0, 21, 21), mask)));
    EXPECT_TRUE(samePixels(w.Btn[i][1], masked(rect(sheet, 21 * i, 21, 21, 21), mask)));
    EXPECT_TRUE(samePixels(w.Btn[i][2], rect(sheet, 21 * i, 63, 21, 21)));
  }
  // Btn(2, 1) is x 42 to 62, y 21 to 41 of the sheet; Btn(2, 2) is x 42 to 62, y 63 to 83, opaque.
  EXPECT_EQ(w.Btn[2][2].pixel(10, 10), sheet.pixel(52, 73));
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x)
      ASSERT_EQ(qAlpha(w.Btn[2][2].pixel(x, y)), 255) << x << "," << y;
}

TEST_F(Skin, HitShapesAreWhiteOutsideTheFaceAndDarkOnIt) {
  Tocsinet &w = Tocsinet::instance();
  auto onFace = [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 765; };
  auto check = [&](const QImage &shape, int size) {
    // Corners and the middle of each edge are off the face; the centre and a ring inside are on it.
    for (QPoint p : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1),
                     QPoint(size / 2, size - 1), QPoint(0, size / 2), QPoint(size - 1, size / 2)})
      EXPECT_FALSE(onFace(shape.pixel(p))) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(size / 2, size / 2), QPoint(size / 2, size / 5), QPoint(size / 5, size / 2),
                     QPoint(size * 4 / 5, size / 2), QPoint(size / 2, size * 4 / 5)})
      EXPECT_TRUE(onFace(shape.pixel(p))) << p.x() << "," << p.y();
    // Outside the face the shape is pure white, never a shade a click would count.
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
        if (dx * dx + dy * dy > (size * 0.5) * (size * 0.5)) {
          ASSERT_EQ(shape.pixel(x, y) & 0xffffff, 0xffffffu) << x << "," << y;
        }
      }
  };
  for (int i = 1; i < 5; ++i) {
    SCOPED_TRACE(i);
    check(w.Btn[i][2], 21);
    check(Globals.BigBtn[i][2], 101);
  }
}

TEST_F(Skin, LargeButtonsShareTheHitShapeOfColumnZero) {
  Tocsinet::instance();
  const QImage &sheet = Catalogue::BigBoutons();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const QImage mask = rect(sheet, 101 * i, 202, 101, 101);
    EXPECT_TRUE(samePixels(Globals.BigBtn[i][0], masked(rect(sheet, 101 * i, 0, 101, 101), mask)));
    EXPECT_TRUE(samePixels(Globals.BigBtn[i][1], masked(rect(sheet, 101 * i, 101, 101, 101), mask)));
    EXPECT_TRUE(samePixels(Globals.BigBtn[i][2], rect(sheet, 0, 202, 101, 101)));
  }
  EXPECT_EQ(Globals.BigBtn[3][2], Globals.BigBtn[1][2]);
}

TEST_F(Skin, LightsShareOneMaskAndTheLastShowsIt) {
  Tocsinet &w = Tocsinet::instance();
  const QImage &sheet = Catalogue::Leds();
  const QImage mask = rect(sheet, 55, 0, 11, 11);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(w.BtnLeds[i].size(), QSize(11, 11));
    EXPECT_TRUE(samePixels(w.BtnLeds[i], masked(rect(sheet, 11 * i, 0, 11, 11), mask)));
  }
  // The mask lets the centre show and hides the corners.
  EXPECT_EQ(qAlpha(w.BtnLeds[0].pixel(5, 5)), 255);
  EXPECT_EQ(qAlpha(w.BtnLeds[0].pixel(0, 0)), 0);
}

TEST_F(Skin, WhiteSkinBackgroundColoursAndIcons) {
  Globals.Skin = 1;
  Tocsinet &w = Tocsinet::instance();
  EXPECT_EQ(Globals.Fond.size(), QSize(215, 84));
  EXPECT_TRUE(samePixels(Globals.Fond, Catalogue::FondWhite()));
  EXPECT_EQ(w.BackdropColor[Globals.Skin], QColor(0x4C4C4C));
  EXPECT_EQ(w.CounterColor[Globals.Skin], QColor(0x333333));
  // The face shows the background.
  EXPECT_EQ(w.face()->palette().window().textureImage(), Globals.Fond);
  // The loudspeaker and sequences icons: squares of 323232 under their masks.
  const QImage &icons = Catalogue::PetitesIcones();
  const struct {
    const QImage &picture;
    int maskRow;
  } table[] = {{w.BtnHP[0], 0}, {w.BtnHP[1], 1}, {w.BtnSL[0], 4}, {w.BtnSL[1], 5}};
  for (const auto &t : table) {
    SCOPED_TRACE(t.maskRow);
    QImage square(18, 18, QImage::Format_ARGB32_Premultiplied);
    square.fill(QColor(0x323232));
    EXPECT_TRUE(samePixels(t.picture, masked(square, rect(icons, 0, 18 * t.maskRow, 18, 18))));
  }
}

TEST_F(Skin, SkinOutOfRangeKeepsWithinTheTables) {
  Globals.Skin = -1;
  Tocsinet &w = Tocsinet::instance();
  EXPECT_EQ(w.SkinIndex(), 0);
  EXPECT_TRUE(samePixels(Globals.Fond, Catalogue::FondBlack()));
  Globals.Skin = 7;
  EXPECT_EQ(w.SkinIndex(), 2);
}

TEST_F(Skin, RulerOverlayLogoAndBackgroundFollowTheWindowSize) {
  Globals.Skin = 2;
  Tocsinet &w = Tocsinet::instance();
  EXPECT_EQ(w.LigneRepere.size(), QSize(215, 32));
  EXPECT_TRUE(samePixels(w.LigneRepere, Catalogue::MasqueRegle()));
  EXPECT_EQ(Globals.Logo64.size(), QSize(64, 64));
  EXPECT_TRUE(samePixels(Globals.Logo64, Catalogue::Icone64()));
  // Without the strip the window is 74 high, and so is its background.
  w.setFaceHeight(Tocsinet::kHeightWithoutStrip);
  w.MakeBackdrop();
  EXPECT_EQ(Globals.Fond.size(), QSize(215, 74));
  EXPECT_TRUE(samePixels(Globals.Fond, rect(Catalogue::FondSteel(), 0, 0, 215, 74)));
}

TEST_F(Skin, IdleWindowShowsTheRulerAtZeroAndTheStopButtonLit) {
  Globals.ShowLoudspeakerIcon = true;
  Globals.ShowSequencesIcon = true;
  Tocsinet &w = Tocsinet::instance();
  // The ruler: the strip from x 0, the overlay over it.
  QImage ruler = rect(Catalogue::RegleTemps(), 0, 0, 215, 32);
  {
    QPainter p(&ruler);
    p.drawImage(0, 0, w.LigneRepere);
  }
  EXPECT_TRUE(samePixels(w.Regle()->image(), ruler));
  auto patched = [](platform::Canvas *c, const QImage &picture) {
    QImage img = Globals.Fond.copy(c->geometry()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.drawImage(0, 0, picture);
    return img;
  };
  EXPECT_TRUE(samePixels(w.Stop()->image(), patched(w.Stop(), w.Btn[1][1])));
  EXPECT_TRUE(samePixels(w.Start1()->image(), patched(w.Start1(), w.Btn[2][0])));
  EXPECT_TRUE(samePixels(w.Start2()->image(), patched(w.Start2(), w.Btn[3][0])));
  EXPECT_TRUE(samePixels(w.Pause()->image(), patched(w.Pause(), w.Btn[4][0])));
  EXPECT_TRUE(samePixels(w.CanvasHP()->image(), patched(w.CanvasHP(), w.BtnHP[0])));
  EXPECT_TRUE(samePixels(w.CanvasSequences()->image(), patched(w.CanvasSequences(), w.BtnSL[0])));
  EXPECT_TRUE(samePixels(w.CanvasLeds()->image(), patched(w.CanvasLeds(), w.BtnLeds[0])));
}

namespace {

// Lays the background under a canvas and writes a bold text on it, centred as the template would be.
void writeOn(platform::Canvas *c, const QString &text, int pixelSize, int baseline, const QColor &colour,
             const QString &centredAs) {
  QPainter p(&c->Graphics());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(0, 0), Globals.Fond, c->geometry());
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  QFont f = QApplication::font();
  f.setPixelSize(pixelSize);
  f.setBold(true);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(int(c->width() / 2.0 - QFontMetricsF(f).horizontalAdvance(centredAs) / 2), baseline, text);
}

} // namespace

// Not a check but a look: the face in each skin, with a counter and a strip text drawn by hand as
// the drawing code will draw them, saved for a person to judge.
TEST_F(Skin, ScreenshotsOfTheThreeSkins) {
  const char *names[] = {"black", "white", "steel"};
  for (int skin = 0; skin < 3; ++skin) {
    resetGlobals();
    Globals.Skin = skin;
    Globals.ShowLoudspeakerIcon = true;
    Globals.ShowSequencesIcon = true;
    Tocsinet &w = Tocsinet::instance();
    // The counter in big digits placed by the template "00:00", and the strip's centred text.
    writeOn(w.CanvasDelai(), "25:00", 17, 19, w.CounterColor[skin], "00:00");
    const QString strip = "Website redesign, 01:30:00 (60.00)";
    writeOn(w.CanvasStopwatches(), strip, 9, 8, w.ListNameColor[skin], strip);
    const QImage shot = w.face()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(215, 84));
    QDir().mkpath(TOCSINET_SCREENSHOT_DIR);
    EXPECT_TRUE(shot.save(QStringLiteral(TOCSINET_SCREENSHOT_DIR "/skin-%1.png").arg(names[skin])));
    Tocsinet::destroyInstance();
  }
}
