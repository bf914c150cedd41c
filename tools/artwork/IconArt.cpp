// The program's icon (a twin-bell alarm clock whose face shows a countdown), the taskbar tiles and
// the small logo of the about box.
#include "Art.h"
#include "Pieces.h"

#include <cmath>
#include <QConicalGradient>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

// The points are fractions of the box b, with (0, 0) at its top left, so the bell stretches to any
// box. The outline climbs the left side and comes down the right as its mirror image about x =
// 0.50, then a knob and a clapper are added.
QPainterPath bellPath(const QRectF &b) {
  auto pt = [&b](double x, double y) { return QPointF(b.left() + x * b.width(), b.top() + y * b.height()); };
  QPainterPath path;
  path.moveTo(pt(0.06, 0.80));
  path.cubicTo(pt(0.19, 0.74), pt(0.18, 0.56), pt(0.22, 0.40));
  path.cubicTo(pt(0.26, 0.19), pt(0.39, 0.12), pt(0.50, 0.12));
  path.cubicTo(pt(0.61, 0.12), pt(0.74, 0.19), pt(0.78, 0.40));
  path.cubicTo(pt(0.82, 0.56), pt(0.81, 0.74), pt(0.94, 0.80));
  path.lineTo(pt(0.94, 0.84));
  path.quadTo(pt(0.50, 0.90), pt(0.06, 0.84));
  path.closeSubpath();
  path.addEllipse(pt(0.50, 0.08), b.width() * 0.07, b.height() * 0.06);
  path.addEllipse(pt(0.50, 0.91), b.width() * 0.09, b.height() * 0.08);
  // The knob and the clapper overlap the body. Under the path's default odd-even filling those
  // overlaps would show as holes, so the shapes are merged into one outline.
  return path.simplified();
}

namespace {

// One bell of the alarm clock: a chrome dome seen from the side, tilted outwards.
void dome(QPainter &p, QPointF base, double radius, double angleDeg) {
  // The origin moves to the middle of the flat side and is then turned, so the bell can be drawn
  // upright in its own coordinates. The saved state gives the caller its own transform back for
  // the next bell.
  p.save();
  p.translate(base);
  p.rotate(angleDeg);
  QPainterPath shape;
  shape.moveTo(-radius, 0);
  // Qt counts angles anticlockwise from three o'clock: starting at 180 and sweeping -180 goes from
  // the left end over the top to the right end.
  shape.arcTo(QRectF(-radius, -radius, 2 * radius, 2 * radius), 180, -180);
  shape.closeSubpath();
  QLinearGradient chrome(-radius, 0, radius, 0);
  chrome.setColorAt(0, QColor(0x8a, 0x90, 0x98));
  chrome.setColorAt(0.3, QColor(0xf4, 0xf6, 0xf8));
  chrome.setColorAt(0.55, QColor(0xc3, 0xc8, 0xcf));
  chrome.setColorAt(1, QColor(0x55, 0x5a, 0x61));
  p.setPen(QPen(QColor(0x3a, 0x3d, 0x42), radius * 0.06));
  p.setBrush(chrome);
  p.drawPath(shape);
  // The knob that holds the bell.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4a, 0x4e, 0x54));
  p.drawRoundedRect(QRectF(-radius * 0.12, -radius * 1.18, radius * 0.24, radius * 0.22), radius * 0.05, radius * 0.05);
  p.restore();
}

} // namespace

QImage appIcon(int size) {
  QImage img = canvas(size, size);
  Painter p(&img);
  // The drawing below uses a grid of 256 units whatever the size. At 24 pixels a unit is about
  // 0.09 pixel, so a hand 8 units wide would cover 0.75 pixel; the small variant's 14 units cover
  // 1.3. This is why small icons get thicker strokes and lose details.
  p.scale(size / 256.0, size / 256.0);
  const bool small = size <= 24;
  const bool tiny = size <= 16;
  // The centre lies below the middle of the grid: with a body of 94 the case spans y 50 to 238,
  // which leaves the top for the bells and the hammer.
  const QPointF centre(128, 144);
  const double body = small ? 100 : 94;

  if (!small) {
    // Shadow on the ground.
    QRadialGradient ground(QPointF(128, 244), 90);
    ground.setColorAt(0, withAlpha(Qt::black, 0.35));
    ground.setColorAt(1, withAlpha(Qt::black, 0));
    p.save();
    p.scale(1, 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawEllipse(QPointF(128, 244 / 0.16), 100, 100);
    p.restore();
    // Feet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x33, 0x36, 0x3b));
    // The sign mirrors the foot about x = 128, so its first corner falls at 76 on the left and 180
    // on the right.
    for (int side : {-1, 1}) {
      QPolygonF foot;
      foot << QPointF(128 + side * 52, 214) << QPointF(128 + side * 70, 236) << QPointF(128 + side * 82, 236)
           << QPointF(128 + side * 74, 206);
      p.drawPolygon(foot);
    }
  }

  // The two bells and the hammer between them.
  const double bellRadius = tiny ? 46 : 42;
  for (int side : {-1, 1}) {
    // Clock angles are measured from twelve, hence sine for x and negative cosine for y, which
    // grows downwards. With a body of 94 the right bell stands at about (190.5, 79.3), 4 units
    // inside the case. The case is painted later and covers that foot, so the bells must come
    // first.
    double a = qDegreesToRadians(side * 44.0);
    QPointF base = centre + QPointF(std::sin(a) * (body - 4), -std::cos(a) * (body - 4));
    dome(p, base, bellRadius, side * 44.0);
  }
  if (!small) {
    p.setPen(QPen(QColor(0x3a, 0x3d, 0x42), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(128, centre.y() - body + 2), QPointF(128, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x3d, 0x42));
    p.drawEllipse(QPointF(128, 27), 9, 9);
  }

  // Case: a red enamelled ring.
  QLinearGradient ring(0, centre.y() - body, 0, centre.y() + body);
  ring.setColorAt(0, QColor(0xff, 0x6b, 0x57));
  ring.setColorAt(0.5, QColor(0xe0, 0x33, 0x25));
  ring.setColorAt(1, QColor(0x8e, 0x16, 0x0e));
  p.setPen(QPen(QColor(0x6a, 0x10, 0x0a), small ? 6 : 3));
  p.setBrush(ring);
  p.drawEllipse(centre, body, body);

  // Face.
  const double face = small ? body - 20 : body - 16;
  QLinearGradient bezel(0, centre.y() - face - 4, 0, centre.y() + face + 4);
  bezel.setColorAt(0, QColor(0x70, 0x12, 0x0b));
  bezel.setColorAt(1, QColor(0xff, 0x9a, 0x8a));
  p.setPen(Qt::NoPen);
  p.setBrush(bezel);
  p.drawEllipse(centre, face + 4, face + 4);
  QRadialGradient dial(centre + QPointF(0, -face * 0.3), face * 1.3);
  dial.setColorAt(0, QColor(0xff, 0xff, 0xff));
  dial.setColorAt(0.7, QColor(0xf2, 0xf3, 0xf5));
  dial.setColorAt(1, QColor(0xd6, 0xd9, 0xde));
  p.setBrush(dial);
  p.drawEllipse(centre, face, face);

  // The countdown: a sector from twelve o'clock to the hand.
  const double sweep = 125;
  QPainterPath sector;
  const double sr = face * 0.86;
  sector.moveTo(centre);
  // From 90 degrees, which is twelve o'clock, a negative sweep runs clockwise.
  sector.arcTo(QRectF(centre.x() - sr, centre.y() - sr, 2 * sr, 2 * sr), 90, -sweep);
  sector.closeSubpath();
  QConicalGradient warm(centre, 90);
  warm.setColorAt(0, QColor(0xff, 0x7d, 0x2e));
  // A conical gradient runs anticlockwise from its start angle, so the clockwise sector occupies
  // its end: from 1 - 125/360 = 0.653 at the hand to 1 at twelve o'clock. The stop at 0 lies
  // outside the sector.
  warm.setColorAt(1 - sweep / 360.0, QColor(0xff, 0xb0, 0x3a));
  warm.setColorAt(1, QColor(0xff, 0x7d, 0x2e));
  p.setBrush(warm);
  p.drawPath(sector);

  if (!small) {
    // Hour marks.
    for (int i = 0; i < 12; ++i) {
      const double a = qDegreesToRadians(i * 30.0);
      const bool quarter = i % 3 == 0;
      const double outer = face - 6, inner = face - (quarter ? 20 : 14);
      p.setPen(QPen(QColor(0x2d, 0x30, 0x35), quarter ? 6 : 3.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(centre + QPointF(std::sin(a) * inner, -std::cos(a) * inner),
                 centre + QPointF(std::sin(a) * outer, -std::cos(a) * outer));
    }
  }

  // The hand at the end of the countdown, and its cap.
  const double ha = qDegreesToRadians(sweep);
  p.setPen(QPen(QColor(0x22, 0x24, 0x28), small ? 14 : 8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, centre + QPointF(std::sin(ha) * face * 0.8, -std::cos(ha) * face * 0.8));
  p.setPen(QPen(QColor(0x22, 0x24, 0x28), small ? 14 : 8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, centre + QPointF(0, -face * 0.62));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x22, 0x24, 0x28));
  p.drawEllipse(centre, small ? 14 : 11, small ? 14 : 11);
  p.setBrush(QColor(0xe0, 0x33, 0x25));
  p.drawEllipse(centre, small ? 6 : 5, small ? 6 : 5);

  // Glass reflection.
  if (!tiny) {
    QPainterPath glass;
    glass.addEllipse(QRectF(centre.x() - face * 0.8, centre.y() - face * 0.95, face * 1.6, face * 1.0));
    QPainterPath faceClip;
    faceClip.addEllipse(centre, face, face);
    QLinearGradient shine(0, centre.y() - face, 0, centre.y());
    shine.setColorAt(0, withAlpha(Qt::white, 0.55));
    shine.setColorAt(1, withAlpha(Qt::white, 0));
    p.setBrush(shine);
    p.drawPath(glass.intersected(faceClip));
  }
  return img;
}

// Builds a row of four cells of 128 pixels: one opaque tile for each of the three skins, then at x
// = 384 the mask they share.
QImage dockIcon() {
  QImage sheet(512, 128, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  const QRectF tile(4, 4, 120, 120);
  const double radius = 26;
  struct TileLook {
    QColor top, bottom, border, emblem;
    double brushed;
  };
  // The index is the skin number, in the same order as skinLook: dark, white, steel. The emblem is
  // a faint white on the dark tile and a faint black on the others. The last value merely switches
  // the grain on when it is above zero.
  const TileLook looks[3] = {
      {QColor(0x3c, 0x3f, 0x44), QColor(0x12, 0x13, 0x15), QColor(0x5a, 0x5d, 0x63), withAlpha(Qt::white, 0.16), 0},
      {QColor(0xff, 0xff, 0xff), QColor(0xdc, 0xdd, 0xe0), QColor(0xb4, 0xb6, 0xba), withAlpha(Qt::black, 0.1), 0},
      {QColor(0xd3, 0xd8, 0xdd), QColor(0x98, 0x9f, 0xa7), QColor(0x7a, 0x80, 0x88), withAlpha(Qt::black, 0.12), 1}};
  for (int skin = 0; skin < 3; ++skin) {
    const TileLook &look = looks[skin];
    // The sheet has no alpha channel, so the frame starts opaque in the tile's lower colour and
    // the smoothed corners blend into that.
    QImage frame = canvas(128, 128, look.bottom);
    Painter p(&frame);
    p.setPen(Qt::NoPen);
    p.setBrush(look.border);
    p.drawRoundedRect(tile, radius, radius);
    QLinearGradient fill(0, tile.top(), 0, tile.bottom());
    fill.setColorAt(0, look.top);
    fill.setColorAt(1, look.bottom);
    p.setBrush(fill);
    p.drawRoundedRect(tile.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
    QPainterPath clip;
    clip.addRoundedRect(tile.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
    // Holds the grain and the gloss inside the fill, leaving the border of 1.5 pixels untouched.
    p.setClipPath(clip);
    if (look.brushed > 0)
      brushed(p, QRectF(0, 0, 128, 128), 0xd0c + skin, {500, 20, 110, 0.05, 0.1, 0.8, 0.5});
    // The program's bell, faint, above the time.
    p.setBrush(look.emblem);
    p.drawPath(bellPath(QRectF(44, 12, 40, 40)));
    // Gloss over the upper half.
    QLinearGradient gloss(0, tile.top(), 0, tile.top() + 56);
    gloss.setColorAt(0, withAlpha(Qt::white, skin == 0 ? 0.16 : 0.35));
    gloss.setColorAt(1, withAlpha(Qt::white, 0));
    p.fillRect(QRectF(tile.left(), tile.top(), tile.width(), 56), gloss);
    p.end();
    place(sheet, 128 * skin, 0, frame.convertToFormat(QImage::Format_RGB32));
  }
  // Only the alpha of this drawing counts: maskOf turns the covered part black and the rest white.
  // The tile and radius must equal those of the frames, or the mask would not fit their outline.
  QImage mask = canvas(128, 128);
  {
    Painter p(&mask);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(tile, radius, radius);
  }
  place(sheet, 384, 0, maskOf(mask));
  return sheet;
}

QImage toolLogo() {
  QImage img = canvas(146, 20);
  Painter p(&img);
  QLinearGradient red(0, 2, 0, 18);
  red.setColorAt(0, QColor(0xff, 0x6b, 0x57));
  red.setColorAt(1, QColor(0xb8, 0x22, 0x17));
  p.setPen(Qt::NoPen);
  p.setBrush(red);
  p.drawPath(bellPath(QRectF(1, 1, 18, 18)));
  QFont f = font(14, true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
  p.setFont(f);
  QLinearGradient ink(0, 3, 0, 17);
  ink.setColorAt(0, QColor(0x55, 0x58, 0x5e));
  ink.setColorAt(1, QColor(0x1d, 0x1f, 0x22));
  // Text is painted with the pen, so a pen made from the gradient shades the letters from y 3 down
  // to 17. The 15.5 below is the baseline, not the top of the text.
  p.setPen(QPen(QBrush(ink), 1));
  p.drawText(QPointF(25, 15.5), QStringLiteral("TOCSINET"));
  return img;
}

} // namespace art
