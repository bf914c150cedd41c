// Every picture the artwork generator makes, by group.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>

namespace art {

// ---- Main window (MainWindowArt.cpp)
constexpr int kRulerZero = 107;    // x of the zero mark under the marker line
constexpr int kRulerLength = 2880; // pixels of 12 hours
constexpr int kWindowWidth = 215;
constexpr int kMiniRulerZero = 50;
QImage fond(int skin);           // 215 x 84
QImage boutons();                // 105 x 84 sheet: normal, lit, mask, hit shape
QImage bigBoutons();             // 505 x 303 sheet: normal, lit, mask
QImage leds();                   // 66 x 11: five lights and their mask
QImage petitesIcones();          // 18 x 108 column of icon masks
QImage regleTemps();             // the time ruler strip, 32 high
QImage regleAlarme1();           // 215 x 32, the flashing ruler's other phase
QImage masqueRegle();            // 215 x 32 overlay, with transparency
QImage popupPetitTriangleMask(); // 7 x 4
QImage miniRegleTemps();         // 1540 x 16
QImage miniMasqueRegle();        // 100 x 16 overlay, with transparency

// ---- Icons and logos (IconArt.cpp)
// The program's icon at any size, with transparency.
QImage appIcon(int size);
QImage dockIcon(); // 512 x 128: three skin tiles and their mask
QImage toolLogo(); // 146 x 20, with transparency
QPainterPath bellPath(const QRectF &box);

// ---- Other windows (WindowArt.cpp)
QImage remainingTimeBar();           // 300 x 88, with transparency
QImage closeBox();                   // 13 x 13, with transparency
QImage gauge(bool filled);           // 272 x 20, with transparency
QImage exitButton(bool hover);       // 48 x 48, with transparency
QImage header(int which);            // 0 presets 158 x 52, 1 sequence 158 x 52, 2 stopwatches 150 x 52
QImage smallGlyph(int which);        // 0 plus, 1 moins, 2 up, 3 down: 12 x 12 with transparency
QImage popupTriangle();              // 9 x 9, with transparency
QImage statusItemStrip(int iconSet); // 120 x 20: five frames and their mask

} // namespace art
