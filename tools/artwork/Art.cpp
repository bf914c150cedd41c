/*
 * Supplies the artwork code with its common tools: canvases, the split of a translucent picture
 * into colours and a mask, fonts, colour mixing, shadows, metal grain and the PNG writer. A
 * picture is typically painted through Painter on a canvas, turned into a mask when its
 * transparency has to travel separately, and copied into a sheet with place. The grain draws its
 * numbers from a seeded generator, so equal arguments give equal streaks.
 */
#include "Art.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <QDir>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QRadialGradient>

namespace art {

QImage canvas(int width, int height, const QColor &fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

Split split(const QImage &withAlpha, const QColor &behind) {
  // The format without premultiplication matters: a half-transparent pixel then yields its real
  // colour, not one already darkened by its alpha.
  QImage source = withAlpha.convertToFormat(QImage::Format_ARGB32);
  Split out{QImage(source.size(), QImage::Format_RGB32), QImage(source.size(), QImage::Format_RGB32)};
  for (int y = 0; y < source.height(); ++y) {
    const QRgb *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
    QRgb *pic = reinterpret_cast<QRgb *>(out.picture.scanLine(y));
    QRgb *mask = reinterpret_cast<QRgb *>(out.mask.scanLine(y));
    for (int x = 0; x < source.width(); ++x) {
      int a = qAlpha(in[x]);
      // A fully transparent pixel has no colour worth keeping and takes behind. Others keep their
      // colour, so alpha 64 becomes mask grey 191.
      pic[x] = a == 0 ? behind.rgb() : qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
      int g = 255 - a;
      mask[x] = qRgb(g, g, g);
    }
  }
  return out;
}

QImage maskOf(const QImage &withAlpha) { return split(withAlpha).mask; }

void place(QImage &target, int x, int y, const QImage &source) {
  QPainter p(&target);
  // Source mode overwrites the target's pixels, alpha included, where the default mode would
  // blend.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x, y, source);
}

Painter::Painter(QPaintDevice *device) : QPainter(device) {
  setRenderHint(QPainter::Antialiasing);
  setRenderHint(QPainter::TextAntialiasing);
  setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont font(double pixelSize, bool bold) {
  // Picked on the first call and kept: the first wanted family that is installed, or else the
  // system's general font.
  static const QString family = [] {
    const QStringList families = QFontDatabase::families();
    for (const char *wanted : {"DejaVu Sans", "Liberation Sans", "Noto Sans", "Cantarell"})
      if (families.contains(QLatin1String(wanted)))
        return QString::fromLatin1(wanted);
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }();
  QFont f(family);
  // Sizes are whole pixels, so 7.5 becomes 8, and the floor of 1 avoids a size Qt rejects.
  f.setPixelSize(qMax(1, int(std::lround(pixelSize))));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

QColor mix(const QColor &a, const QColor &b, double t) {
  auto lerp = [t](double x, double y) { return x + (y - x) * t; };
  return QColor::fromRgbF(float(lerp(a.redF(), b.redF())), float(lerp(a.greenF(), b.greenF())),
                          float(lerp(a.blueF(), b.blueF())), float(lerp(a.alphaF(), b.alphaF())));
}

QColor withAlpha(QColor c, double alpha) {
  c.setAlphaF(float(alpha));
  return c;
}

// A state of zero would stay zero for good, so the seed must not be zero.
quint32 Random::next() {
  // xorshift32
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// The upper 24 bits over 2^24: the largest result is 16777215/16777216, just below 1.
double Random::uniform() { return (next() >> 8) / double(1u << 24); }

void softShadow(QPainter &p, QPointF centre, double radius, double spread, double opacity) {
  QRadialGradient g(centre, radius + spread);
  // The place of the disc's edge along the gradient: radius 9 and spread 1 give 0.9, so the fading
  // starts at 0.82, slightly inside the edge.
  double inner = radius / (radius + spread);
  g.setColorAt(0, withAlpha(Qt::black, opacity));
  g.setColorAt(qMax(0.0, inner - 0.08), withAlpha(Qt::black, opacity));
  g.setColorAt(1, withAlpha(Qt::black, 0));
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius + spread, radius + spread);
  p.restore();
}

void softRectShadow(QPainter &p, const QRectF &rect, double radius, double spread, double opacity) {
  // Concentric rounded rectangles, each adding a little darkness, approximate a blurred shadow.
  p.save();
  p.setPen(Qt::NoPen);
  const int steps = qMax(2, int(std::ceil(spread * 2)));
  for (int i = 0; i < steps; ++i) {
    double t = double(i) / steps;
    // The layers shrink from the full spread towards the rectangle, so the middle gathers more of
    // them than the rim.
    double grow = spread * (1 - t);
    QColor c = withAlpha(Qt::black, opacity / steps * 1.6);
    p.setBrush(c);
    p.drawRoundedRect(rect.adjusted(-grow, -grow, grow, grow), radius + grow, radius + grow);
  }
  p.restore();
}

void brushed(QPainter &p, const QRectF &area, quint32 seed, const Grain &grain) {
  Random rnd(seed);
  // Each streak takes six random numbers in a fixed order; adding or moving a call changes the
  // streaks that follow.
  for (int i = 0; i < grain.count; ++i) {
    const double y = area.top() + rnd.uniform() * area.height();
    const double len = grain.minLength + rnd.uniform() * (grain.maxLength - grain.minLength);
    // Starting up to half a length left of the area lets streaks cross its left edge. They can
    // also run past the right one, so clipping is left to the caller.
    const double x = area.left() - len / 2 + rnd.uniform() * area.width();
    const QColor c = rnd.uniform() < grain.lightShare ? QColor(Qt::white) : QColor(Qt::black);
    const double a = grain.minAlpha + rnd.uniform() * (grain.maxAlpha - grain.minAlpha);
    QLinearGradient streak(x, 0, x + len, 0);
    streak.setColorAt(0, withAlpha(c, 0));
    streak.setColorAt(0.5, withAlpha(c, a));
    streak.setColorAt(1, withAlpha(c, 0));
    p.fillRect(QRectF(x, y, len, grain.thickness * (0.7 + rnd.uniform() * 0.6)), streak);
  }
}

void save(const QImage &image, const QString &folder, const QString &name) {
  QDir().mkpath(folder);
  const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

} // namespace art
