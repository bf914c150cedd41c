// Pictures of the other windows: the remaining-time bar, the full-screen exit button, the list
// windows' headers and small buttons, and the tray icon strips.
#include "Art.h"
#include "Pieces.h"

#include <cmath>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

// Paints back to front: shadow, dark rim, metal body, texture and gloss, then the groove. The
// panel leaves 4 pixels free at the sides and bottom and 3 at the top, which is the room its
// shadow has.
QImage remainingTimeBar() {
  QImage img = canvas(300, 88);
  Painter p(&img);
  const QRectF panel(4, 3, 292, 81);
  softRectShadow(p, panel.translated(0, 1.5), 13, 3.5, 0.35);
  // Brushed aluminium, mid-grey so that both the light and the dark counter colours read on it.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4a, 0x4d, 0x52));
  p.drawRoundedRect(panel, 13, 13);
  QLinearGradient metal(0, panel.top(), 0, panel.bottom());
  metal.setColorAt(0, QColor(0xa6, 0xab, 0xb1));
  metal.setColorAt(0.5, QColor(0x8e, 0x93, 0x99));
  metal.setColorAt(1, QColor(0x78, 0x7d, 0x83));
  // Insetting by 1 and taking the radius from 13 to 12 keeps the corners concentric, so the dark
  // shape beneath shows as an even one-pixel rim.
  const QRectF body = panel.adjusted(1, 1, -1, -1);
  p.setBrush(metal);
  p.drawRoundedRect(body, 12, 12);
  p.save();
  QPainterPath clip;
  clip.addRoundedRect(body, 12, 12);
  // The texture and the gloss rectangles have square corners; without this clip they would spill
  // over the rounded ones. The restore below removes it.
  p.setClipPath(clip);
  brushed(p, body, 0xba7, {700, 30, 170, 0.03, 0.07, 0.7, 0.5});
  QLinearGradient gloss(0, body.top(), 0, body.top() + 30);
  gloss.setColorAt(0, withAlpha(Qt::white, 0.28));
  gloss.setColorAt(1, withAlpha(Qt::white, 0));
  p.fillRect(QRectF(body.left(), body.top(), body.width(), 30), gloss);
  p.fillRect(QRectF(body.left(), body.top(), body.width(), 1), withAlpha(Qt::white, 0.45));
  // The groove the gauge sits in (the gauge itself is 272 x 20 at 14, 54).
  p.setBrush(withAlpha(Qt::black, 0.16));
  // Two offset fills make the groove look sunken. The dark one spans y 53.5 to 75.5 and the light
  // one 55 to 76.5, so dark alone shows at the top edge and light alone at the bottom.
  p.drawRoundedRect(QRectF(12, 53.5, 276, 22), 11, 11);
  p.setBrush(withAlpha(Qt::white, 0.22));
  p.drawRoundedRect(QRectF(12, 55, 276, 21.5), 11, 11);
  p.restore();
  return img;
}

// The darker disc is 0.9 wider in radius than the face and forms its rim. At 6.3 around 6.5 it
// stays just inside the 13-pixel canvas.
QImage closeBox() {
  QImage img = canvas(13, 13);
  Painter p(&img);
  const QPointF c(6.5, 6.5);
  p.setPen(Qt::NoPen);
  p.setBrush(withAlpha(QColor(0x1c, 0x1d, 0x20), 0.85));
  p.drawEllipse(c, 6.3, 6.3);
  QLinearGradient face(0, 1, 0, 12);
  face.setColorAt(0, QColor(0x5c, 0x60, 0x66));
  face.setColorAt(1, QColor(0x36, 0x39, 0x3e));
  p.setBrush(face);
  p.drawEllipse(c, 5.4, 5.4);
  p.setPen(QPen(QColor(0xf2, 0xf2, 0xf2), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.4, 4.4), QPointF(8.6, 8.6));
  p.drawLine(QPointF(8.6, 4.4), QPointF(4.4, 8.6));
  return img;
}

// Both states must keep the same outline, a track of radius 8: main writes only the filled gauge's
// mask and uses it for the two pictures. A change of shape in one branch has to be repeated in the
// other.
QImage gauge(bool filled) {
  QImage img = canvas(272, 20);
  Painter p(&img);
  const QRectF track(1, 2, 270, 16);
  p.setPen(Qt::NoPen);
  if (filled) {
    QLinearGradient fill(0, track.top(), 0, track.bottom());
    fill.setColorAt(0, QColor(0x8c, 0xd3, 0xff));
    fill.setColorAt(0.5, QColor(0x2f, 0x8f, 0xe6));
    fill.setColorAt(1, QColor(0x16, 0x5c, 0xb0));
    p.setBrush(QColor(0x0f, 0x3e, 0x7a));
    p.drawRoundedRect(track, 8, 8);
    p.setBrush(fill);
    p.drawRoundedRect(track.adjusted(0.8, 0.8, -0.8, -0.8), 7.2, 7.2);
    QLinearGradient shine(0, track.top(), 0, track.center().y());
    shine.setColorAt(0, withAlpha(Qt::white, 0.55));
    shine.setColorAt(1, withAlpha(Qt::white, 0.05));
    p.setBrush(shine);
    p.drawRoundedRect(QRectF(track.left() + 3, track.top() + 1.3, track.width() - 6, 6.5), 3.2, 3.2);
  } else {
    p.setBrush(QColor(0x2b, 0x2d, 0x31));
    p.drawRoundedRect(track, 8, 8);
    QLinearGradient well(0, track.top(), 0, track.bottom());
    well.setColorAt(0, QColor(0x26, 0x28, 0x2b));
    well.setColorAt(1, QColor(0x4a, 0x4d, 0x52));
    p.setBrush(well);
    p.drawRoundedRect(track.adjusted(0.8, 0.8, -0.8, -0.8), 7.2, 7.2);
    // The shade runs from y 2 to 7. Past its last stop a gradient repeats the end colour, here
    // transparent, so filling the whole well darkens only its upper part.
    QLinearGradient inner(0, track.top(), 0, track.top() + 5);
    inner.setColorAt(0, withAlpha(Qt::black, 0.45));
    inner.setColorAt(1, withAlpha(Qt::black, 0));
    p.setBrush(inner);
    p.drawRoundedRect(track.adjusted(0.8, 0.8, -0.8, -0.8), 7.2, 7.2);
  }
  return img;
}

// Hovering changes colours only. The geometry is shared, so nothing shifts when one picture
// replaces the other.
QImage exitButton(bool hover) {
  QImage img = canvas(48, 48);
  Painter p(&img);
  const QPointF c(24, 24);
  p.setPen(QPen(hover ? QColor(0xe6, 0xe6, 0xe6) : QColor(0x6a, 0x6a, 0x6a), 2));
  // The centre of the glow sits 8 above the button's, which lights it from the top. The lowest
  // point of the disc is 29 away, beyond the radius of 26, and so takes the plain outer colour.
  QRadialGradient fill(c + QPointF(0, -8), 26);
  fill.setColorAt(0, hover ? QColor(0x5a, 0x5a, 0x5a) : QColor(0x32, 0x32, 0x32));
  fill.setColorAt(1, hover ? QColor(0x2e, 0x2e, 0x2e) : QColor(0x16, 0x16, 0x16));
  p.setBrush(fill);
  p.drawEllipse(c, 21, 21);
  // Four arrows pointing inwards: leave full screen.
  p.setPen(QPen(hover ? QColor(0xff, 0xff, 0xff) : QColor(0xa8, 0xa8, 0xa8), 2.4, Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  // One arrow is drawn in the upper left, its tip at (-4, -4) from the centre, and turned by 0,
  // 90, 180 and 270 degrees. Save and restore keep the turns from adding up.
  for (int q = 0; q < 4; ++q) {
    p.save();
    p.translate(c);
    p.rotate(q * 90);
    p.drawLine(QPointF(-11, -11), QPointF(-4, -4));
    QPolygonF head;
    head << QPointF(-9, -4) << QPointF(-4, -4) << QPointF(-4, -9);
    p.drawPolyline(head);
    p.restore();
  }
  return img;
}

namespace {

// A small stopwatch, used in the headers.
void stopwatch(QPainter &p, QPointF c, double r, const QColor &accent) {
  // Nearly every size is a fraction of r, so one drawing serves radii 8, 14 and 19. The crown
  // rises 1.32 r above c, and callers need to leave that much room. The caller's pen and brush
  // come back at the end.
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4b, 0x50, 0x57));
  p.drawRoundedRect(QRectF(c.x() - r * 0.2, c.y() - r * 1.32, r * 0.4, r * 0.3), r * 0.06, r * 0.06);
  p.drawRoundedRect(QRectF(c.x() - r * 0.08, c.y() - r * 1.12, r * 0.16, r * 0.2), 1, 1);
  QLinearGradient ring(0, c.y() - r, 0, c.y() + r);
  ring.setColorAt(0, QColor(0xd9, 0xdd, 0xe2));
  ring.setColorAt(1, QColor(0x6d, 0x73, 0x7b));
  p.setBrush(ring);
  p.drawEllipse(c, r, r);
  QRadialGradient dial(c + QPointF(0, -r * 0.3), r);
  dial.setColorAt(0, Qt::white);
  dial.setColorAt(1, QColor(0xe4, 0xe7, 0xeb));
  p.setBrush(dial);
  p.drawEllipse(c, r * 0.82, r * 0.82);
  QPainterPath sector;
  sector.moveTo(c);
  // Qt measures from three o'clock and counts anticlockwise: 90 is twelve o'clock and -100 sweeps
  // clockwise to just past three. The hand below uses the same 100 degrees, so it lies on the
  // sector's edge; change both together.
  sector.arcTo(QRectF(c.x() - r * 0.7, c.y() - r * 0.7, r * 1.4, r * 1.4), 90, -100);
  sector.closeSubpath();
  p.setBrush(withAlpha(accent, 0.85));
  p.drawPath(sector);
  // The minimum matters for the small cards: radius 8 would give a line of 0.72, too thin to read,
  // while 19 gives 1.71.
  p.setPen(QPen(QColor(0x2a, 0x2d, 0x32), qMax(1.2, r * 0.09), Qt::SolidLine, Qt::RoundCap));
  const double a = qDegreesToRadians(100.0);
  p.drawLine(c, c + QPointF(std::sin(a) * r * 0.66, -std::cos(a) * r * 0.66));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2a, 0x2d, 0x32));
  p.drawEllipse(c, r * 0.1, r * 0.1);
  p.restore();
}

// Fades a header picture in from its left edge.
void fadeIn(QImage &img, double from, double to) {
  QPainter p(&img);
  // DestinationIn multiplies what is already in the image by the alpha of the fill, so the black
  // itself never shows. Pixels left of from are cleared and those right of to stay as they were.
  p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
  QLinearGradient fade(from, 0, to, 0);
  fade.setColorAt(0, withAlpha(Qt::black, 0));
  fade.setColorAt(1, withAlpha(Qt::black, 1));
  p.fillRect(img.rect(), fade);
}

} // namespace

QImage header(int which) {
  const int width = which == 2 ? 150 : 158;
  QImage img = canvas(width, 52);
  Painter p(&img);
  const QColor blue(0x2f, 0x8f, 0xe6), orange(0xff, 0x8a, 0x2e), green(0x2f, 0xb8, 0x4f);
  if (which == 0) {
    // Presets: three preset cards, each a small timer and a length.
    const char *lengths[] = {"05:00", "15:00", "45:00"};
    for (int i = 0; i < 3; ++i) {
      // Cards start at x 4.5, 55.5 and 106.5, 5 pixels apart. The half pixels put the one-pixel
      // border on whole pixels, which keeps it sharp.
      QRectF card(width - 153.5 + i * 51, 7.5, 46, 38);
      softRectShadow(p, card.translated(0, 1.5), 6, 2.5, 0.18);
      QLinearGradient fill(0, card.top(), 0, card.bottom());
      fill.setColorAt(0, QColor(0xff, 0xff, 0xff));
      fill.setColorAt(1, QColor(0xe6, 0xe9, 0xed));
      p.setPen(QPen(QColor(0xb5, 0xbb, 0xc3), 1));
      p.setBrush(fill);
      p.drawRoundedRect(card, 6, 6);
      stopwatch(p, QPointF(card.center().x(), card.top() + 14), 8, i == 2 ? orange : blue);
      p.setFont(font(9, true));
      p.setPen(QColor(0x3a, 0x3e, 0x44));
      const QString text = QString::fromLatin1(lengths[i]);
      // This overload takes the left end of the baseline, so half the measured width is subtracted
      // to centre the text. The font has to be set before measuring.
      p.drawText(QPointF(card.center().x() - QFontMetricsF(p.font()).horizontalAdvance(text) / 2, card.bottom() - 5),
                 text);
    }
    // An image accepts one active painter at a time, and fadeIn opens its own, so this one must
    // end first. The other branches do the same.
    p.end();
    fadeIn(img, 0, 40);
  } else if (which == 1) {
    // Sequences: timers chained one after the other.
    const QColor accents[] = {green, blue, orange};
    for (int i = 0; i < 3; ++i) {
      // Centres fall at x 32, 82 and 132. With radius 14 the rims leave 22 pixels between them,
      // and the arrow uses the middle 16, from 17 to 33 past the centre.
      QPointF c(width - 126 + i * 50, 28);
      if (i < 2) {
        p.setPen(QPen(QColor(0x8a, 0x91, 0x9a), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(c + QPointF(17, 0), c + QPointF(33, 0));
        QPolygonF head;
        head << c + QPointF(29, -4) << c + QPointF(33.5, 0) << c + QPointF(29, 4);
        p.drawPolyline(head);
      }
      softShadow(p, c + QPointF(0, 1.5), 14, 2.5, 0.2);
      stopwatch(p, c, 14, accents[i]);
    }
    p.end();
    fadeIn(img, 0, 36);
  } else {
    // Stopwatch lists: a stopwatch beside the lines of a list.
    for (int i = 0; i < 4; ++i) {
      // Rows start at y 12, 21.5, 31 and 40.5. The longest bar ends at x 90, clear of the
      // stopwatch, whose rim begins at 101.
      double y = 12 + i * 9.5;
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xa9, 0xb1, 0xbb));
      p.drawRoundedRect(QRectF(8, y, 22, 4.5), 2.2, 2.2);
      p.setBrush(QColor(0xc7, 0xcd, 0xd5));
      p.drawRoundedRect(QRectF(34, y, 56 - i * 6, 4.5), 2.2, 2.2);
      p.setBrush(i == 0 ? blue : QColor(0xb9, 0xc0, 0xc9));
      p.drawEllipse(QPointF(3, y + 2.25), 2.2, 2.2);
    }
    softShadow(p, QPointF(width - 30, 29.5), 19, 3, 0.22);
    stopwatch(p, QPointF(width - 30, 28), 19, blue);
    p.end();
    fadeIn(img, 0, 30);
  }
  return img;
}

QImage smallGlyph(int which) {
  QImage img = canvas(12, 12);
  Painter p(&img);
  const QColor ink(0x3c, 0x40, 0x46);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  switch (which) {
  case 0: // plus
    p.drawRoundedRect(QRectF(1.5, 5, 9, 2), 0.6, 0.6);
    p.drawRoundedRect(QRectF(5, 1.5, 2, 9), 0.6, 0.6);
    break;
  case 1: // moins
    p.drawRoundedRect(QRectF(1.5, 5, 9, 2), 0.6, 0.6);
    break;
  // The braces give tri its own scope; without them the jump to the default label would cross its
  // initialisation, which C++ rejects.
  case 2: { // up
    QPolygonF tri;
    tri << QPointF(6, 2.5) << QPointF(10.5, 9) << QPointF(1.5, 9);
    p.drawPolygon(tri);
    break;
  }
  default: { // down
    QPolygonF tri;
    tri << QPointF(1.5, 3) << QPointF(10.5, 3) << QPointF(6, 9.5);
    p.drawPolygon(tri);
    break;
  }
  }
  return img;
}

QImage popupTriangle() {
  QImage img = canvas(9, 9);
  Painter p(&img);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x4a, 0x4e, 0x55));
  QPolygonF tri;
  tri << QPointF(0.8, 2.5) << QPointF(8.2, 2.5) << QPointF(4.5, 7.0);
  p.drawPolygon(tri);
  return img;
}

// Set 1 is the alarm clock and set 0 a larger plain dial. Five 20-pixel frames fill x 0 to 99 and
// one mask follows at 100. That mask serves all five, so the outer shape must not depend on the
// state.
QImage statusItemStrip(int iconSet) {
  // Frames: 0 the dim phase of the pause blink, 1 idle, 2 stopwatch, 3 countdown, 4 paused.
  const QColor faces[5] = {QColor(0x6b, 0x6f, 0x75), QColor(0xd6, 0xd9, 0xdd), QColor(0x3d, 0x9b, 0xff),
                           QColor(0x3c, 0xc8, 0x5a), QColor(0xff, 0xae, 0x2a)};
  QImage sheet(120, 20, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QImage shape;
  for (int state = 0; state < 5; ++state) {
    QImage frame = canvas(20, 20);
    Painter p(&frame);
    // The belled clock is lower and smaller to make room: its bells reach up to about y 1.8 and
    // its case down to 18.2.
    const QPointF c(10, iconSet == 0 ? 10 : 11);
    const double r = iconSet == 0 ? 8.6 : 7.2;
    if (iconSet == 1) {
      // A small alarm clock: two bells above the round case.
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x2a, 0x2c, 0x30));
      for (int side : {-1, 1}) {
        p.save();
        p.translate(c + QPointF(side * 5.6, -5.6));
        p.rotate(side * 45);
        // Chord angles are in sixteenths of a degree, so this is the upper half of a disc. The
        // 45-degree turn tips it outwards, flat side towards the case.
        p.drawChord(QRectF(-3.6, -3.6, 7.2, 7.2), 0, 180 * 16);
        p.restore();
      }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x24, 0x28));
    p.drawEllipse(c, r, r);
    QLinearGradient face(0, c.y() - r, 0, c.y() + r);
    face.setColorAt(0, faces[state].lighter(125));
    face.setColorAt(1, faces[state].darker(115));
    p.setBrush(face);
    p.drawEllipse(c, r - 1.3, r - 1.3);
    // The idle face is pale and needs dark hands; the other faces take white.
    const QColor ink = state == 1 ? QColor(0x2a, 0x2c, 0x30) : QColor(Qt::white);
    if (state == 4) {
      p.setBrush(ink);
      p.drawRect(QRectF(c.x() - 2.6, c.y() - 2.8, 1.9, 5.6));
      p.drawRect(QRectF(c.x() + 0.7, c.y() - 2.8, 1.9, 5.6));
    } else {
      p.setPen(QPen(ink, 1.5, Qt::SolidLine, Qt::RoundCap));
      // The hands shrink with the dial: 5.4 up and 4.8 across for radius 8.6, 4 and 3.4 for 7.2.
      // Their round caps stay within the face.
      p.drawLine(c, c + QPointF(0, -(r - 3.2)));
      p.drawLine(c, c + QPointF(r - 3.8, r * 0.05 - 0.2));
    }
    // Drawing has to be finished before the frame is read for the sheet and the mask.
    p.end();
    place(sheet, 20 * state, 0, split(frame, QColor(0x22, 0x24, 0x28)).picture);
    if (state == 1)
      shape = maskOf(frame);
  }
  place(sheet, 100, 0, shape);
  return sheet;
}

} // namespace art
