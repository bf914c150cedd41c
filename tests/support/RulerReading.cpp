/*
 * Reads the ruler by redrawing it at every offset from 0 to kRulerLength and comparing each
 * drawing with the screenshot. The offset with the smallest sum of colour differences wins, and
 * Tocsinet::RulerSeconds turns it into seconds.
 */
#include "support/RulerReading.h"

#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"

#include <limits>
#include <QPainter>

namespace testing_support {

namespace {

int distance(QRgb a, QRgb b) {
  return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

// The ruler as the program draws it at offset e: the slice of the ruler picture under the marker
// overlay.
QImage rulerAt(int e) {
  QImage out(Tocsinet::kWidth, 32, QImage::Format_ARGB32);
  QPainter p(&out);
  // A new QImage holds undefined pixels, so the slice must replace them outright; the overlay is
  // then blended on top.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(0, 0), Catalogue::RegleTemps(), QRect(e, 0, Tocsinet::kWidth, 32));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(0, 0, Catalogue::MasqueRegle());
  return out;
}

} // namespace

int rulerSeconds(const QImage &screenshot, QPoint faceTopLeft) {
  const QImage shown =
      screenshot.convertToFormat(QImage::Format_ARGB32).copy(faceTopLeft.x(), faceTopLeft.y(), Tocsinet::kWidth, 32);
  int best = -1;
  qint64 bestDiff = std::numeric_limits<qint64>::max();
  for (int e = 0; e <= Tocsinet::kRulerLength; ++e) {
    const QImage expected = rulerAt(e);
    qint64 diff = 0;
    // Every second row and column is enough to compare. A candidate is given up after the row in
    // which its sum reaches the best so far.
    for (int y = 1; y < 32 && diff < bestDiff; y += 2)
      for (int x = 0; x < Tocsinet::kWidth; x += 2)
        diff += distance(shown.pixel(x, y), expected.pixel(x, y));
    // On a tie the smaller offset stays.
    if (diff < bestDiff) {
      bestDiff = diff;
      best = e;
    }
  }
  return int(Tocsinet::RulerSeconds(best));
}

} // namespace testing_support
