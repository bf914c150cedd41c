// The main window's pictures: the three backgrounds, the button and light sheets, the small icons
// and the time ruler with its overlay.
#include "Art.h"
#include "Pieces.h"

#include <cmath>
#include <functional>
#include <QLinearGradient>
#include <QRadialGradient>

namespace art {

namespace {

// ---------------------------------------------------------------- backgrounds

struct SkinLook {
  // The fields are filled by position in skinLook, so their order here must match the order of the
  // values there.
  QColor deckTop, deckBottom; // the face below the ruler
  QColor wellTop, wellBottom; // the recessed counter window
  double wellShadow;          // darkness of the well's inner shadow
  QColor wellEdgeLight;       // the lit lower lip of the well
  double rulerShadow;         // darkness of the ruler's shadow on the face
  double brushed;             // strength of the brushed-metal grain (0: none)
};

// Numbers other than 1 and 2 get the black look, so no skin number fails.
SkinLook skinLook(int skin) {
  switch (skin) {
  case 1: // white
    return {QColor(0xf5, 0xf5, 0xf6),
            QColor(0xdc, 0xdd, 0xdf),
            QColor(0xfd, 0xfd, 0xfd),
            QColor(0xf1, 0xf2, 0xf3),
            0.22,
            withAlpha(Qt::white, 0.9),
            0.28,
            0.0};
  case 2: // steel
    return {QColor(0xc8, 0xcd, 0xd3),
            QColor(0x9c, 0xa2, 0xaa),
            QColor(0xe4, 0xe7, 0xea),
            QColor(0xd3, 0xd7, 0xdc),
            0.30,
            withAlpha(Qt::white, 0.55),
            0.38,
            1.0};
  default: // black
    return {QColor(0x2e, 0x30, 0x34),
            QColor(0x16, 0x17, 0x19),
            QColor(0x08, 0x09, 0x0a),
            QColor(0x11, 0x12, 0x14),
            0.65,
            withAlpha(Qt::white, 0.09),
            0.6,
            0.0};
  }
}

} // namespace

// Paints from the back to the front: the face, its grain, the ruler's shadow, then the counter
// window, each over the one before.
QImage fond(int skin) {
  const SkinLook look = skinLook(skin);
  QImage img = canvas(215, 84, look.deckBottom);
  Painter p(&img);

  // The gradient starts at y = 32, under the ruler; the rows above it simply hold deckTop.
  QLinearGradient deck(0, 32, 0, 84);
  deck.setColorAt(0, look.deckTop);
  deck.setColorAt(1, look.deckBottom);
  p.fillRect(QRectF(0, 0, 215, 84), deck);

  if (look.brushed > 0) // brushed metal
    brushed(p, QRectF(0, 0, 215, 84), 0x5eed, {1400, 30, 180, 0.015, 0.045, 0.75, 0.6});

  // The ruler's shadow on the face.
  QLinearGradient shade(0, 32, 0, 37);
  shade.setColorAt(0, withAlpha(Qt::black, look.rulerShadow));
  shade.setColorAt(1, withAlpha(Qt::black, 0));
  p.fillRect(QRectF(0, 32, 215, 5), shade);

  // The recessed window of the light and the counter.
  const QRectF well(2.5, 37.5, 75, 28);
  QLinearGradient wellFill(0, well.top(), 0, well.bottom());
  wellFill.setColorAt(0, look.wellTop);
  wellFill.setColorAt(1, look.wellBottom);
  p.setPen(Qt::NoPen);
  // Three nested shapes make the rim. The light one reaches 1 pixel below the window and the dark
  // one painted over it 0.3, so a strip of 0.7 pixel stays lit along the lower lip. The window's
  // own fill then covers the middle.
  p.setBrush(look.wellEdgeLight);
  p.drawRoundedRect(well.adjusted(-0.5, -0.5, 0.5, 1.0), 6, 6);
  p.setBrush(withAlpha(Qt::black, look.wellShadow * 0.55));
  p.drawRoundedRect(well.adjusted(-0.5, -0.5, 0.5, 0.3), 6, 6);
  p.setBrush(wellFill);
  p.drawRoundedRect(well, 5.5, 5.5);
  // Inner shadow along the top of the well.
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(well, 5.5, 5.5);
  // Without the clip the shadow, filled as a plain rectangle, would show square corners outside
  // the rounded window.
  p.setClipPath(clip);
  QLinearGradient inner(0, well.top(), 0, well.top() + 5);
  inner.setColorAt(0, withAlpha(Qt::black, look.wellShadow * 0.6));
  inner.setColorAt(1, withAlpha(Qt::black, 0));
  p.fillRect(well, inner);
  p.restore();
  return img;
}

// ---------------------------------------------------------------- circular buttons

namespace {

// The symbols of the buttons; glyphOf maps a sheet column to one of them.
enum class Glyph { Blank, Stop, Stopwatch, Play, Pause };

// The two ends of a lit face: light at the top, dark at the bottom. The rim is derived from dark.
struct Lit {
  QColor light, dark;
};

// The lit colours by column: 0 none, 1 stop, 2 stopwatch, 3 countdown, 4 pause.
Lit litColours(int column) {
  switch (column) {
  case 1:
    return {QColor(0xff, 0x7a, 0x6e), QColor(0xc4, 0x1d, 0x12)};
  case 2:
    return {QColor(0x7c, 0xc6, 0xff), QColor(0x15, 0x62, 0xc9)};
  case 3:
    return {QColor(0x8b, 0xe8, 0x86), QColor(0x1c, 0x97, 0x33)};
  case 4:
    return {QColor(0xff, 0xd4, 0x6a), QColor(0xd9, 0x7f, 0x00)};
  default:
    return {QColor(0xd8, 0xd8, 0xd8), QColor(0x80, 0x80, 0x80)};
  }
}

// The column is not checked and must be 0 to 4. The order has to agree with litColours, or a
// symbol would light up in another button's colour.
Glyph glyphOf(int column) {
  static const Glyph g[] = {Glyph::Blank, Glyph::Stop, Glyph::Stopwatch, Glyph::Play, Glyph::Pause};
  return g[column];
}

// Builds the symbol around c, with h as the unit of its proportions; the shapes stand about 1.5 to
// 2.1 h high, apart from the small dot of Blank. The result is a plain outline, so roundButton can
// fill it twice, once shifted for the embossing.
QPainterPath glyphPath(Glyph glyph, QPointF c, double h) {
  QPainterPath path;
  switch (glyph) {
  case Glyph::Stop: {
    double s = h * 1.5;
    path.addRoundedRect(QRectF(c.x() - s / 2, c.y() - s / 2, s, s), h * 0.22, h * 0.22);
    break;
  }
  case Glyph::Play: {
    QPolygonF tri;
    // The triangle reaches further right than left of c, because its weight lies near the upright
    // side: its centroid ends up at about -0.09 h, close to the centre.
    double x0 = c.x() - h * 0.62, x1 = c.x() + h * 0.98;
    tri << QPointF(x0, c.y() - h * 0.95) << QPointF(x1, c.y()) << QPointF(x0, c.y() + h * 0.95)
        << QPointF(x0, c.y() - h * 0.95);
    path.addPolygon(tri);
    path.closeSubpath();
    break;
  }
  case Glyph::Pause: {
    // Two bars and their gap are 1.58 h wide in all, close to their height of 1.7 h.
    double w = h * 0.55, gap = h * 0.48, ht = h * 1.7;
    path.addRoundedRect(QRectF(c.x() - gap / 2 - w, c.y() - ht / 2, w, ht), h * 0.12, h * 0.12);
    path.addRoundedRect(QRectF(c.x() + gap / 2, c.y() - ht / 2, w, ht), h * 0.12, h * 0.12);
    break;
  }
  case Glyph::Stopwatch: {
    // A stopwatch: a ring with its crown and a hand.
    QPointF centre(c.x(), c.y() + h * 0.16);
    double r = h * 0.86, t = h * 0.3;
    QPainterPath ring;
    ring.addEllipse(centre, r, r);
    QPainterPath hole;
    hole.addEllipse(centre, r - t, r - t);
    // Cutting the inner disc out leaves a real opening through which the button's face shows.
    path = ring.subtracted(hole);
    path.addRoundedRect(QRectF(c.x() - h * 0.28, centre.y() - r - h * 0.38, h * 0.56, h * 0.3), h * 0.06, h * 0.06);
    QPainterPath hand;
    hand.moveTo(centre);
    QPainterPathStroker stroker;
    stroker.setWidth(t * 0.95);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath line;
    line.moveTo(centre);
    line.lineTo(centre + QPointF(h * 0.32, -h * 0.42));
    // The hand is turned from a line into an outline so that one fill paints the whole symbol. Its
    // tip reaches into the ring, whose inner radius is 0.56 h, and uniting the two avoids a hole
    // at the overlap.
    path = path.united(stroker.createStroke(line));
    break;
  }
  case Glyph::Blank: {
    path.addEllipse(c, h * 0.32, h * 0.32);
    break;
  }
  }
  return path;
}

// One circular button of the given size, with its soft shadow, on a transparent picture.
QImage roundButton(int size, int column, bool lit, bool shadow) {
  QImage img = canvas(size, size);
  Painter p(&img);
  const double s = size;
  // The radius and the slightly raised centre must stay equal to those in hitShape, or the
  // clickable disc would drift from the drawn one. At size 101 the radius is 44.9 pixels, at size
  // 21 it is 9.3.
  const double r = s * 0.445;
  const QPointF c(s / 2, s / 2 - s * 0.022);
  if (shadow)
    softShadow(p, c + QPointF(0, s * 0.03), r, s * 0.04, 0.5);

  const Lit colours = litColours(column);
  // Rim.
  QLinearGradient rim(0, c.y() - r, 0, c.y() + r);
  if (lit) {
    rim.setColorAt(0, colours.dark.darker(135));
    rim.setColorAt(1, colours.dark.darker(210));
  } else {
    rim.setColorAt(0, QColor(0x77, 0x7a, 0x7f));
    rim.setColorAt(1, QColor(0x2a, 0x2c, 0x2f));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(rim);
  p.drawEllipse(c, r, r);

  // Face.
  const double face = r - qMax(1.0, s * 0.045);
  QLinearGradient body(0, c.y() - face, 0, c.y() + face);
  if (lit) {
    body.setColorAt(0, colours.light);
    body.setColorAt(0.55, mix(colours.light, colours.dark, 0.55));
    body.setColorAt(1, colours.dark);
  } else {
    body.setColorAt(0, QColor(0xfb, 0xfb, 0xfc));
    body.setColorAt(0.5, QColor(0xe2, 0xe3, 0xe6));
    body.setColorAt(1, QColor(0xae, 0xb1, 0xb6));
  }
  p.setBrush(body);
  p.drawEllipse(c, face, face);

  // Light gathered at the bottom of the face, as in a glass dome.
  QRadialGradient glow(c + QPointF(0, face * 0.75), face * 0.9);
  glow.setColorAt(0, withAlpha(lit ? colours.light.lighter(115) : QColor(Qt::white), lit ? 0.55 : 0.45));
  glow.setColorAt(1, withAlpha(Qt::white, 0));
  p.save();
  QPainterPath faceClip;
  faceClip.addEllipse(c, face, face);
  p.setClipPath(faceClip);
  p.setBrush(glow);
  p.drawEllipse(c, face, face);
  p.restore();

  // Glyph with an embossed edge.
  const double h = r * 0.44;
  const QPainterPath g = glyphPath(glyphOf(column), c, h);
  // A shifted copy painted first shows as an edge below the symbol: a dark one under the white
  // symbol of a lit button, a light one under the dark symbol otherwise. The minimum shift keeps
  // it visible at size 21, where 2.5% would be just 0.53 pixel.
  if (lit) {
    p.setBrush(withAlpha(Qt::black, 0.35));
    p.drawPath(g.translated(0, qMax(0.6, s * 0.025)));
    p.setBrush(Qt::white);
  } else {
    p.setBrush(withAlpha(Qt::white, 0.85));
    p.drawPath(g.translated(0, qMax(0.7, s * 0.03)));
    p.setBrush(QColor(0x3b, 0x3e, 0x43));
  }
  p.drawPath(g);

  // Gloss on the upper half.
  QRectF gloss(c.x() - face * 0.78, c.y() - face * 0.94, face * 1.56, face * 0.95);
  QLinearGradient shine(0, gloss.top(), 0, gloss.bottom());
  shine.setColorAt(0, withAlpha(Qt::white, lit ? 0.6 : 0.75));
  shine.setColorAt(1, withAlpha(Qt::white, 0.02));
  p.setBrush(shine);
  p.drawEllipse(gloss);
  return img;
}

// The hit-test shape: white around the face, black on it.
QImage hitShape(int size) {
  QImage img(size, size, QImage::Format_RGB32);
  img.fill(Qt::white);
  const double s = size;
  const double r = s * 0.445;
  const QPointF c(s / 2, s / 2 - s * 0.022);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Tests the middle of each pixel and answers black or white without greys, so a click is
      // clearly inside or outside.
      double dx = x + 0.5 - c.x(), dy = y + 0.5 - c.y();
      if (dx * dx + dy * dy <= r * r)
        img.setPixel(x, y, qRgb(0, 0, 0));
    }
  return img;
}

// Lays out five columns, one per button, in rows: normal, lit, the mask, and on request the
// hit-test shapes. The flag withHitRow also gives the buttons their soft shadow.
QImage buttonSheet(int size, bool withHitRow) {
  QImage sheet(size * 5, size * (withHitRow ? 4 : 3), QImage::Format_RGB32);
  sheet.fill(Qt::white);
  for (int i = 0; i < 5; ++i) {
    // The large buttons have no shadow: their mask is also their hit-test shape, white around the face.
    const Split normal = split(roundButton(size, i, false, withHitRow), Qt::black);
    const Split lit = split(roundButton(size, i, true, withHitRow), Qt::black);
    place(sheet, size * i, 0, normal.picture);
    place(sheet, size * i, size, lit.picture);
    // One mask serves both states: lighting a button changes its colours but not its outline or
    // its shadow, so the alpha is the same.
    place(sheet, size * i, size * 2, normal.mask);
    if (withHitRow)
      place(sheet, size * i, size * 3, hitShape(size));
  }
  return sheet;
}

} // namespace

// Five columns and four rows of 21 pixels: a sheet of 105 by 84.
QImage boutons() { return buttonSheet(21, true); }

// Five columns and three rows of 101 pixels: a sheet of 505 by 303.
QImage bigBoutons() { return buttonSheet(101, false); }

// ---------------------------------------------------------------- lights

QImage leds() {
  // Six cells of 11 pixels: the five colours, then at x = 55 the mask they share.
  QImage sheet(66, 11, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  const QColor colours[5] = {QColor(0x3d, 0xdc, 0x5c), QColor(0xff, 0x9a, 0x2b), QColor(0x44, 0xa8, 0xff),
                             QColor(0xff, 0xd9, 0x3d), QColor(0xc7, 0x6b, 0xff)};
  const QPointF c(5.5, 5.5);
  const double r = 4.6;
  for (int i = 0; i < 5; ++i) {
    const QColor base = colours[i];
    // The cell is opaque and dark, so the smoothed edge of the bezel blends into a dark tone
    // instead of the white of the sheet.
    QImage cell = canvas(11, 11, QColor(0x22, 0x23, 0x25));
    Painter p(&cell);
    p.setPen(Qt::NoPen);
    QLinearGradient bezel(0, c.y() - r, 0, c.y() + r);
    bezel.setColorAt(0, QColor(0x1c, 0x1d, 0x1f));
    bezel.setColorAt(1, QColor(0x5a, 0x5c, 0x60));
    p.setBrush(bezel);
    p.drawEllipse(c, r, r);
    // The bright point sits up and to the left of the centre, on the same side as the spark
    // painted below.
    QRadialGradient lens(c + QPointF(-0.6, -0.9), 4.2);
    lens.setColorAt(0, base.lighter(160));
    lens.setColorAt(0.45, base);
    lens.setColorAt(1, base.darker(190));
    p.setBrush(lens);
    p.drawEllipse(c, r - 1.0, r - 1.0);
    // Halo of the glowing lens at its lower edge, and a spark of reflected light.
    QRadialGradient halo(c + QPointF(0, 2.0), 2.6);
    halo.setColorAt(0, withAlpha(base.lighter(150), 0.7));
    halo.setColorAt(1, withAlpha(base, 0));
    p.setBrush(halo);
    p.drawEllipse(c, r - 1.0, r - 1.0);
    p.setBrush(withAlpha(Qt::white, 0.85));
    p.drawEllipse(QPointF(4.2, 3.8), 1.15, 0.85);
    p.end();
    place(sheet, 11 * i, 0, cell.convertToFormat(QImage::Format_RGB32));
  }
  // The same circle as the bezel, in plain black; maskOf reads its alpha and ignores the colour.
  QImage disc = canvas(11, 11);
  {
    Painter p(&disc);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(c, r, r);
  }
  place(sheet, 55, 0, maskOf(disc));
  return sheet;
}

// ---------------------------------------------------------------- small icons (masks)

namespace {

void speaker(QPainter &p) {
  QPainterPath body;
  body.addRoundedRect(QRectF(3.5, 6.5, 3.5, 5.0), 0.6, 0.6);
  QPolygonF cone;
  cone << QPointF(6.5, 6.5) << QPointF(10.5, 3.0) << QPointF(10.5, 15.0) << QPointF(6.5, 11.5);
  body.addPolygon(cone);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  // The box and the cone overlap between x 6.5 and 7, and merging them keeps the odd-even fill
  // from leaving a gap there.
  p.drawPath(body.simplified());
}

void metronome(QPainter &p) {
  QPolygonF shape;
  shape << QPointF(4.0, 16.0) << QPointF(14.0, 16.0) << QPointF(11.2, 2.0) << QPointF(6.8, 2.0);
  p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(shape);
  // The pendulum's rod; the weight drawn next is centred on this line, so the two have to move
  // together.
  p.drawLine(QPointF(9.0, 13.0), QPointF(12.5, 4.5));
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(11.0, 8.2), 1.3, 1.3);
}

void listGlyph(QPainter &p, const QColor &colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  // Each line of the list is a dot and a bar centred on the same height, 4.5 pixels apart.
  for (double y : {4.5, 9.0, 13.5}) {
    p.drawEllipse(QPointF(4.0, y), 1.6, 1.6);
    p.drawRoundedRect(QRectF(7.0, y - 1.0, 8.5, 2.0), 1.0, 1.0);
  }
}

} // namespace

// Stacks six masks of 18 by 18 pixels. Rows 1 and 3 are the crossed-out forms of rows 0 and 2, and
// row 5 is the list of row 4 cut out of a filled square.
QImage petitesIcones() {
  QImage sheet(18, 108, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  // Draws one icon on a transparent cell and stores the mask made from its alpha. The colours used
  // by draw are lost, and whatever it paints fully opaque comes out black.
  auto row = [&](int index, const std::function<void(QPainter &)> &draw) {
    QImage cell = canvas(18, 18);
    Painter p(&cell);
    draw(p);
    p.end();
    place(sheet, 0, 18 * index, maskOf(cell));
  };
  const QPen wave(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap);
  row(0, [&](QPainter &p) {
    speaker(p);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    // Qt takes arc angles in sixteenths of a degree from three o'clock, so this wave runs from -50
    // to +50 degrees and bulges to the right.
    p.drawArc(QRectF(8.5, 6.0, 5.5, 6.0), -50 * 16, 100 * 16);
    p.drawArc(QRectF(8.0, 3.5, 9.0, 11.0), -52 * 16, 104 * 16);
  });
  row(1, [&](QPainter &p) {
    speaker(p);
    p.setPen(wave);
    p.drawLine(QPointF(12.8, 6.9), QPointF(16.6, 11.1));
    p.drawLine(QPointF(16.6, 6.9), QPointF(12.8, 11.1));
  });
  row(2, [&](QPainter &p) { metronome(p); });
  row(3, [&](QPainter &p) {
    metronome(p);
    p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.0, 16.5), QPointF(16.0, 1.5));
  });
  row(4, [&](QPainter &p) { listGlyph(p, Qt::black); });
  row(5, [&](QPainter &p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0.5, 0.5, 17, 17), 4, 4);
    // Clear mode erases alpha whatever the brush colour, so the list becomes a hole in the square
    // and shows white in the mask.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    listGlyph(p, Qt::black);
  });
  return sheet;
}

QImage popupPetitTriangleMask() {
  QImage img(7, 4, QImage::Format_RGB32);
  img.fill(Qt::white);
  // Each row loses a pixel at both ends: 7, 5, 3 and 1 black pixels, a triangle pointing down.
  for (int y = 0; y < 4; ++y)
    for (int x = y; x < 7 - y; ++x)
      img.setPixel(x, y, qRgb(0, 0, 0));
  return img;
}

// ---------------------------------------------------------------- time rulers

namespace {

// A mark of the ruler: its position in ruler pixels, its kind and an optional label.
struct Mark {
  // Counted from the zero mark; the drawing code adds kRulerZero.
  int e;
  // Also the index into the heights and alphas of regleTemps, so it must stay within 0 to 2.
  int kind; // 0 minor, 1 medium, 2 major
  QString label;
  // Full hours get a larger and whiter label.
  bool hour;
};

// Lists the marks of three joined scales: 5 minutes end at 300, 2 hours at 300 + 115 * 12 = 1680,
// and 12 hours at 1680 + 600 * 2 = 2880. Each later loop starts one step past the previous end, so
// no mark is listed twice.
QList<Mark> rulerMarks() {
  QList<Mark> marks;
  // Up to 5 minutes, one pixel a second.
  for (int e = 0; e <= 300; e += 10) {
    // Full minutes carry a label and half minutes a medium mark: 120 gives "2", while 90 gives a
    // medium mark without text.
    if (e % 60 == 0)
      marks.append({e, 2, QString::number(e / 60), false});
    else
      marks.append({e, e % 30 == 0 ? 1 : 0, {}, false});
  }
  // Up to 2 hours, 12 pixels a minute.
  for (int m = 6; m <= 120; ++m) {
    int e = 300 + (m - 5) * 12;
    // Labels come every 5 minutes below the hour and every quarter of an hour from there on: 55
    // gives "55", 60 gives "1h", 75 gives "1h15", and 65 gets just a medium mark.
    bool labelled = (m < 60 && m % 5 == 0) || (m >= 60 && m % 15 == 0);
    if (labelled) {
      QString text = m < 60        ? QString::number(m)
                     : m % 60 == 0 ? QStringLiteral("%1h").arg(m / 60)
                                   : QStringLiteral("%1h%2").arg(m / 60).arg(m % 60);
      marks.append({e, 2, text, m % 60 == 0});
    } else {
      marks.append({e, m % 5 == 0 ? 1 : 0, {}, false});
    }
  }
  // Up to 12 hours, 30 seconds a pixel: marks every 5 minutes.
  for (int e = 1690; e <= 2880; e += 10) {
    // Two pixels a minute from the second hour on: 1690 is 125 minutes, and 1800 is 180 minutes,
    // labelled "3h".
    int minutes = 120 + (e - 1680) / 2;
    if (minutes % 60 == 0)
      marks.append({e, 2, QStringLiteral("%1h").arg(minutes / 60), true});
    else
      marks.append({e, minutes % 15 == 0 ? 1 : 0, {}, false});
  }
  return marks;
}

void tapeBackground(QPainter &p, const QRectF &r) {
  QLinearGradient tape(0, r.top(), 0, r.bottom());
  tape.setColorAt(0, QColor(0x1f, 0x21, 0x24));
  tape.setColorAt(0.18, QColor(0x3b, 0x3e, 0x44));
  tape.setColorAt(0.5, QColor(0x30, 0x33, 0x38));
  tape.setColorAt(1, QColor(0x16, 0x17, 0x19));
  p.fillRect(r, tape);
}

// The parts of the tape before zero and past twelve hours: darker, with a light hatching.
void outOfRange(QPainter &p, const QRectF &r) {
  p.save();
  p.setClipRect(r);
  p.fillRect(r, withAlpha(Qt::black, 0.38));
  p.setPen(QPen(withAlpha(Qt::white, 0.05), 1.5));
  // The diagonals rise at 45 degrees, 6 pixels apart. Starting one height to the left fills the
  // lower left corner too, and the clip cuts off what sticks out.
  for (double x = r.left() - r.height(); x < r.right(); x += 6)
    p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
  p.restore();
}

} // namespace

QImage regleTemps() {
  // Beyond the last mark the tape goes on for the part of the window right of the marker. The
  // window is therefore still filled when the end of the ruler stands under the marker at
  // kRulerZero.
  const int width = kRulerZero + kRulerLength + (kWindowWidth - kRulerZero);
  QImage img = canvas(width, 32);
  Painter p(&img);
  tapeBackground(p, QRectF(0, 0, width, 32));
  // The three scales are told apart by a faint tint.
  p.fillRect(QRectF(kRulerZero, 0, 300, 32), withAlpha(QColor(0x4f, 0xa8, 0xff), 0.05));
  // The third scale, from 2 to 12 hours. The middle scale has no tint and keeps the plain tape.
  p.fillRect(QRectF(kRulerZero + 1680, 0, 1200, 32), withAlpha(QColor(0xff, 0xb0, 0x4f), 0.04));
  outOfRange(p, QRectF(0, 0, kRulerZero, 32));
  outOfRange(p, QRectF(kRulerZero + kRulerLength + 1, 0, width, 32));

  const int heights[3] = {4, 7, 11};
  const double alphas[3] = {0.4, 0.66, 0.92};
  // Marks are one pixel wide and must stay sharp, so smoothing is off until the text is drawn.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const Mark &m : rulerMarks()) {
    const int x = kRulerZero + m.e;
    p.fillRect(QRect(x, 32 - heights[m.kind], 1, heights[m.kind]), withAlpha(QColor(0xf0, 0xf0, 0xf0), alphas[m.kind]));
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  // A second pass, so that labels lie over the marks.
  for (const Mark &m : rulerMarks()) {
    if (m.label.isEmpty())
      continue;
    QFont f = font(m.hour ? 10 : 9, true);
    p.setFont(f);
    const double w = QFontMetricsF(f).horizontalAdvance(m.label);
    // Centres the text on the middle of the one-pixel mark, hence the added half.
    const double x = kRulerZero + m.e + 0.5 - w / 2;
    // A dark copy one pixel lower goes first and acts as the label's shadow.
    p.setPen(withAlpha(Qt::black, 0.55));
    p.drawText(QPointF(x, 18.6), m.label);
    p.setPen(m.hour ? QColor(0xff, 0xff, 0xff) : QColor(0xd2, 0xd5, 0xda));
    p.drawText(QPointF(x, 17.6), m.label);
  }
  return img;
}

// The ruler at half scale, with its own sparser marks because those of regleTemps would crowd
// together.
QImage miniRegleTemps() {
  const int width = 1540;
  QImage img = canvas(width, 16);
  Painter p(&img);
  tapeBackground(p, QRectF(0, 0, width, 16));
  outOfRange(p, QRectF(0, 0, kMiniRulerZero, 16));
  outOfRange(p, QRectF(kMiniRulerZero + kRulerLength / 2 + 1, 0, width, 16));
  // Offsets are those of the large ruler, halved. The marks below have even offsets, so the
  // integer division loses nothing.
  auto xOf = [](int e) { return kMiniRulerZero + e / 2; };
  struct MiniMark {
    int e;
    QString label;
  };
  QList<MiniMark> marks;
  for (int e = 0; e <= 300; e += 30)
    marks.append({e, e % 60 == 0 ? QString::number(e / 60) : QString()});
  // A mark every 5 minutes is 30 pixels apart here; the labels are thinned to the tens of minutes,
  // 1h, 1h30 and 2h.
  for (int m = 10; m <= 120; m += 5) {
    QString label;
    if (m < 60 && m % 10 == 0)
      label = QString::number(m);
    else if (m == 60 || m == 120)
      label = QStringLiteral("%1h").arg(m / 60);
    else if (m == 90)
      label = QStringLiteral("1h30");
    marks.append({300 + (m - 5) * 12, label});
  }
  // Steps of 30 are 15 minutes: 1710 is 135 minutes, and 1800 is the first labelled one, "3h".
  for (int e = 1710; e <= 2880; e += 30) {
    int minutes = 120 + (e - 1680) / 2;
    marks.append({e, minutes % 60 == 0 ? QStringLiteral("%1h").arg(minutes / 60) : QString()});
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const MiniMark &m : marks) {
    // The label decides the look: marks with text are taller and brighter.
    int h = m.label.isEmpty() ? 3 : 5;
    p.fillRect(QRect(xOf(m.e), 16 - h, 1, h), withAlpha(QColor(0xf0, 0xf0, 0xf0), m.label.isEmpty() ? 0.5 : 0.9));
  }
  p.setRenderHint(QPainter::Antialiasing, true);
  QFont f = font(7.5, true);
  p.setFont(f);
  for (const MiniMark &m : marks) {
    if (m.label.isEmpty())
      continue;
    double w = QFontMetricsF(f).horizontalAdvance(m.label);
    p.setPen(QColor(0xe4, 0xe6, 0xea));
    p.drawText(QPointF(xOf(m.e) + 0.5 - w / 2, 9.5), m.label);
  }
  return img;
}

namespace {

// The marker and the curved-drum shading laid over a ruler window.
QImage rulerOverlay(int width, int height, int markerX, double edge) {
  // Built on a transparent canvas, so the ruler shows through wherever the shading is thin.
  QImage img = canvas(width, height);
  Painter p(&img);
  QLinearGradient left(0, 0, edge, 0);
  left.setColorAt(0, withAlpha(Qt::black, 0.78));
  left.setColorAt(0.35, withAlpha(Qt::black, 0.38));
  left.setColorAt(1, withAlpha(Qt::black, 0));
  p.fillRect(QRectF(0, 0, edge, height), left);
  // Runs from the right border inwards, mirroring the left side with the same stops.
  QLinearGradient right(width, 0, width - edge, 0);
  right.setColorAt(0, withAlpha(Qt::black, 0.78));
  right.setColorAt(0.35, withAlpha(Qt::black, 0.38));
  right.setColorAt(1, withAlpha(Qt::black, 0));
  p.fillRect(QRectF(width - edge, 0, edge, height), right);
  // Gloss on the upper part, a dark lower edge.
  QLinearGradient gloss(0, 0, 0, height * 0.42);
  gloss.setColorAt(0, withAlpha(Qt::white, 0.13));
  gloss.setColorAt(1, withAlpha(Qt::white, 0));
  p.fillRect(QRectF(0, 1, width, height * 0.42), gloss);
  p.fillRect(QRectF(0, 0, width, 1), withAlpha(Qt::black, 0.35));
  p.fillRect(QRectF(0, height - 1, width, 1), withAlpha(Qt::black, 0.55));

  // The marker: a red line with a soft glow and two small pointers.
  const QColor red(0xff, 0x3b, 0x2f);
  p.setRenderHint(QPainter::Antialiasing, false);
  // The glow fills one faint column on each side of the line; smoothing is off so that the three
  // columns stay separate.
  p.fillRect(QRect(markerX - 1, 0, 1, height), withAlpha(red, 0.28));
  p.fillRect(QRect(markerX + 1, 0, 1, height), withAlpha(red, 0.28));
  p.fillRect(QRect(markerX, 0, 1, height), red);
  p.setRenderHint(QPainter::Antialiasing, true);
  const double mid = markerX + 0.5;
  // The pointers are 4.5 pixels high on the ruler of 32 and 3 on the one of 16.
  const double size = height >= 24 ? 4.5 : 3.0;
  p.setPen(Qt::NoPen);
  p.setBrush(red);
  QPolygonF top, bottom;
  top << QPointF(mid - size, 0) << QPointF(mid + size, 0) << QPointF(mid, size);
  bottom << QPointF(mid - size, height) << QPointF(mid + size, height) << QPointF(mid, height - size);
  p.drawPolygon(top);
  p.drawPolygon(bottom);
  return img;
}

} // namespace

// The marker sits at kRulerZero, so a ruler drawn without offset has its zero mark right under the
// line.
QImage masqueRegle() { return rulerOverlay(kWindowWidth, 32, kRulerZero, 46); }

// Lines up with miniRegleTemps in the same way, through kMiniRulerZero.
QImage miniMasqueRegle() { return rulerOverlay(100, 16, kMiniRulerZero, 20); }

QImage regleAlarme1() {
  QImage img = canvas(kWindowWidth, 32);
  Painter p(&img);
  QLinearGradient band(0, 0, 0, 32);
  band.setColorAt(0, QColor(0x7a, 0x14, 0x0c));
  band.setColorAt(0.2, QColor(0xe8, 0x4a, 0x2c));
  band.setColorAt(0.55, QColor(0xd2, 0x35, 0x1f));
  band.setColorAt(1, QColor(0x5c, 0x0d, 0x07));
  p.fillRect(img.rect(), band);
  // A row of bells, the middle one bright.
  p.setPen(Qt::NoPen);
  // Seven bells 30 pixels apart, the middle one centred on the marker's column. Each is painted
  // twice, first as a dark copy one pixel lower.
  for (int i = -3; i <= 3; ++i) {
    const double cx = kRulerZero + 0.5 + i * 30;
    const double size = i == 0 ? 22 : 14;
    QRectF box(cx - size / 2, 16 - size / 2, size, size);
    p.setBrush(withAlpha(Qt::black, 0.3));
    p.drawPath(bellPath(box.translated(0, 1)));
    p.setBrush(withAlpha(QColor(0xff, 0xf3, 0xd6), i == 0 ? 0.97 : 0.35));
    p.drawPath(bellPath(box));
  }
  // An image accepts one active painter at a time, so this one must end before the next begins.
  p.end();
  // The same drum shading as the ruler, without the marker line.
  QImage shade = rulerOverlay(kWindowWidth, 32, -10, 46);
  Painter q(&img);
  q.drawImage(0, 0, shade);
  return img;
}

} // namespace art
