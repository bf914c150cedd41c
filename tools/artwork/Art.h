// Shared drawing helpers of the artwork generator.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace art {

// A new picture with an alpha channel, filled with the given colour (transparent by default).
QImage canvas(int width, int height, const QColor &fill = Qt::transparent);

// A picture with transparency split into the two files of a masked picture: an opaque picture (the
// colours, unaffected by the transparency) and its mask (black where the picture shows, white where
// it does not, grey for partial cover).
struct Split {
  QImage picture;
  QImage mask;
};
Split split(const QImage &withAlpha, const QColor &behind = Qt::white);
// The mask half alone.
QImage maskOf(const QImage &withAlpha);
// Copies source into target at (x, y) without blending.
void place(QImage &target, int x, int y, const QImage &source);

// A painter with anti-aliasing switched on.
class Painter : public QPainter {
public:
  explicit Painter(QPaintDevice *device);
};

// The sans-serif family of the generated pictures, at a pixel size.
QFont font(double pixelSize, bool bold = false);

QColor mix(const QColor &a, const QColor &b, double t);
QColor withAlpha(QColor c, double alpha);

// A small deterministic random generator, so that every build makes the same pixels.
class Random {
public:
  explicit Random(quint32 seed) : state_(seed) {}
  quint32 next();
  double uniform(); // [0, 1)
private:
  quint32 state_;
};

// Soft round shadow: a disc of radius r at centre c, fading out over spread pixels.
void softShadow(QPainter &p, QPointF centre, double radius, double spread, double opacity);
// Soft rounded-rectangle shadow.
void softRectShadow(QPainter &p, const QRectF &rect, double radius, double spread, double opacity);

// Brushed-metal grain over an area: thin horizontal streaks, lighter and darker, fading at both ends.
struct Grain {
  int count;
  double minLength, maxLength;
  double minAlpha, maxAlpha;
  double thickness;
  double lightShare; // share of the streaks that are lighter
};
void brushed(QPainter &p, const QRectF &area, quint32 seed, const Grain &grain);

// Writes a PNG into folder/name.png; exits the program with a message when it cannot.
void save(const QImage &image, const QString &folder, const QString &name);

} // namespace art
