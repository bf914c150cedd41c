// Draws every picture of the program: the bundle's Resources pictures (named as the program's
// picture catalogue asks for them) and the desktop icons.
//
//   tocsinet-artwork <resources folder> <icons folder>
//
// Masked pictures are written as two files, the picture and its mask (black where the picture
// shows). Runs without a display.
#include "Art.h"
#include "Pieces.h"

#include <cstdio>
#include <QGuiApplication>

using namespace art;

namespace {

void masked(const QImage &withAlpha, const QString &folder, const QString &name, const QString &maskName) {
  const Split s = split(withAlpha);
  save(s.picture, folder, name);
  save(s.mask, folder, maskName);
}

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <resources folder> <icons folder>\n", argv[0]);
    return 2;
  }
  const QString res = QString::fromLocal8Bit(argv[1]);
  const QString icons = QString::fromLocal8Bit(argv[2]);

  // Main window.
  save(fond(0), res, "FondBlack");
  save(fond(1), res, "FondWhite");
  save(fond(2), res, "FondSteel");
  save(boutons(), res, "Boutons");
  save(bigBoutons(), res, "BigBoutons");
  save(leds(), res, "Leds");
  save(petitesIcones(), res, "PetitesIcones");
  save(regleTemps().convertToFormat(QImage::Format_RGB32), res, "RegleTemps");
  save(regleAlarme1().convertToFormat(QImage::Format_RGB32), res, "RegleAlarme1");
  masked(masqueRegle(), res, "MasqueRegle", "MasqueRegleMasque");
  save(popupPetitTriangleMask(), res, "PopupPetitTriangleMask");

  // Icons and logos.
  masked(appIcon(48), res, "Icone48", "Icone48Masque");
  masked(appIcon(64), res, "Icone64", "Icone64Masque");
  masked(appIcon(128), res, "Icone128", "Icone128Masque");
  save(dockIcon(), res, "DockIcon");
  masked(toolLogo(), res, "ToolLogo", "ToolLogoMask");

  // Remaining-time bar and full-screen window.
  masked(remainingTimeBar(), res, "RemainingTimeBar2", "RemainingTimeBar2Mask");
  masked(closeBox(), res, "Close", "CloseMask");
  {
    const Split filled = split(gauge(true));
    const Split empty = split(gauge(false));
    save(filled.picture, res, "Bar2a");
    save(empty.picture, res, "Bar2b");
    save(filled.mask, res, "Bar2Mask");
  }
  save(exitButton(false), res, "BtnExit");
  save(exitButton(true), res, "BtnExitOn");

  // List windows.
  masked(header(0), res, "Presets", "PresetsMask");
  masked(header(1), res, "Sequence", "SequenceMask");
  masked(header(2), res, "Rezudev", "RezudevMask");
  masked(popupTriangle(), res, "PopupTriangle", "PopupTriangleMask");
  save(smallGlyph(0), res, "plus");
  save(smallGlyph(1), res, "moins");
  save(smallGlyph(2), res, "up");
  save(smallGlyph(3), res, "down");

  // Tray icon.
  save(statusItemStrip(1), res, "BtnStatusItem20");
  save(statusItemStrip(0), res, "BtnStatusItem20a");
  save(miniRegleTemps().convertToFormat(QImage::Format_RGB32), res, "MiniRegleTemps");
  masked(miniMasqueRegle(), res, "MiniMasqueRegle", "MiniMasqueRegleMasque");

  // Desktop icons.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    save(appIcon(size), QStringLiteral("%1/hicolor/%2x%2/apps").arg(icons).arg(size), "tocsinet");
  return 0;
}
