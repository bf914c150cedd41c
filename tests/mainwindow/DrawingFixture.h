#pragma once

#include "displays/WindowFullScreen.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "mainwindow/Tocsinet.h"
#include "support/FakeTime.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>

namespace drawing_test {

// Two pictures show the same pixels: their premultiplied colours differ by at most `tolerance` in
// any channel (text edges may differ by a step of anti-aliasing; large glyphs by a little more).
inline bool samePixels(const QImage &a, const QImage &b, int tolerance = 2) {
  if (a.size() != b.size())
    return false;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int j = 0; j < x.height(); ++j)
    for (int i = 0; i < x.width(); ++i) {
      const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
      if (qAbs(qAlpha(p) - qAlpha(q)) > tolerance || qAbs(qRed(p) - qRed(q)) > tolerance ||
          qAbs(qGreen(p) - qGreen(q)) > tolerance || qAbs(qBlue(p) - qBlue(q)) > tolerance)
        return false;
    }
  return true;
}

// The background under a canvas of the main window, as a picture of the canvas's size.
inline QImage background(const platform::Canvas *c) {
  QImage img(c->size(), QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.drawImage(QPoint(0, 0), Globals.Fond, c->geometry());
  return img;
}

inline QImage withPicture(QImage img, const QImage &picture, QPoint at = {0, 0}) {
  QPainter p(&img);
  p.drawImage(at, picture);
  return img;
}

// A text drawn in a font at (x, baseline).
inline QImage withText(QImage img, const QFont &font, const QColor &colour, int x, int baseline, const QString &text) {
  QPainter p(&img);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QPoint(x, baseline), text);
  return img;
}

inline double widthOf(const QFont &font, const QString &text) { return QFontMetricsF(font).horizontalAdvance(text); }

// The fonts of the drawings: the counters' digits, and the other texts.
inline QFont digits(int pixelSize) { return Tocsinet::CounterFont(pixelSize); }
inline QFont plain(int pixelSize) { return Tocsinet::DrawingFont(pixelSize); }

// A fresh main window built offscreen on the fake clock, with English number formats; the
// full-screen window and the remaining-time bar are destroyed afterwards.
class Drawing : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void TearDown() override {
    if (WindowFullScreen *fs = WindowFullScreen::existing()) {
      fs->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    WindowRemainingTimeBar::destroyInstance();
    Tocsinet::destroyInstance();
    resetGlobals();
    QLocale::setDefault(savedLocale_);
  }
  Tocsinet &window() { return Tocsinet::instance(); }
  testing_support::FakeTime time;

private:
  QLocale savedLocale_;
};

} // namespace drawing_test
