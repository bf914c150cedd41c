// The skins: colour tables, the background, and the control pictures cut from the catalogue's
// sheets, made once by the set-up and kept for the run.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"
#include "mainwindow/Catalogue.h"

#include <QPainter>

namespace {

// A new picture of the given size, transparent, ready to take a masked picture.
QImage newPicture(int width, int height) {
  QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

// The cell of a sheet at (x, y), of the given size.
QImage cell(const QImage &sheet, int x, int y, int width, int height) {
  QImage img = newPicture(width, height);
  QPainter p(&img);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(0, 0), sheet, QRect(x, y, width, height));
  return img;
}

// A square of one colour, shaped by a mask cell.
QImage colourUnderMask(const QColor &colour, const QImage &mask) {
  QImage square(mask.size(), QImage::Format_ARGB32_Premultiplied);
  square.fill(colour);
  return Catalogue::withMask(square, mask);
}

// Lays the background under a control, then the picture over it.
void showOn(platform::Canvas *canvas, const QImage &picture) {
  QPainter p(&canvas->Graphics());
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(0, 0), Globals.Fond, canvas->geometry());
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.drawImage(QPoint(0, 0), picture);
  p.end();
  canvas->Refresh();
}

} // namespace

int Tocsinet::SkinIndex() const { return qBound(0, Globals.Skin, 2); }

void Tocsinet::MakeSkinColours() {
  CounterColor = {QColor(0xF9F9F9), QColor(0x333333), QColor(0x191919)};
  ListNameColor = {QColor(0xB3B3B3), QColor(0x323232), QColor(0x191919)};
  BackdropColor = {QColor(0x191919), QColor(0x4C4C4C), QColor(0x333333)};
  IconColor = {QColor(0xE6E6E6), QColor(0x323232), QColor(0x191919)};
}

void Tocsinet::MakeLogo() {
  Globals.Logo64 = newPicture(64, 64);
  QPainter p(&Globals.Logo64);
  // The catalogue's icon carries its mask (Icone64Masque) already.
  p.drawImage(0, 0, Catalogue::Icone64());
}

void Tocsinet::MakeBackdrop() {
  const int skin = SkinIndex();
  const QImage &background = skin == 1   ? Catalogue::FondWhite()
                             : skin == 2 ? Catalogue::FondSteel()
                                         : Catalogue::FondBlack();
  Globals.Fond = QImage(face()->size(), QImage::Format_ARGB32_Premultiplied);
  Globals.Fond.fill(BackdropColor[skin]);
  {
    QPainter p(&Globals.Fond);
    p.drawImage(0, 0, background);
  }
  QPalette pal = face()->palette();
  pal.setBrush(QPalette::Window, QBrush(Globals.Fond));
  face()->setPalette(pal);
  face()->update();
}

void Tocsinet::MakeSmallIcons() {
  const QColor colour = IconColor[SkinIndex()];
  const QImage &icons = Catalogue::PetitesIcones();
  for (int i = 0; i < 2; ++i) {
    BtnHP[i] = colourUnderMask(colour, cell(icons, 0, 18 * i, 18, 18));
    BtnSL[i] = colourUnderMask(colour, cell(icons, 0, 18 * (i + 4), 18, 18));
  }
}

void Tocsinet::MakeSkinPictures() {
  MakeFacePictures();
  MakeFullScreenButtons();
}

void Tocsinet::MakeFacePictures() {
  MakeBackdrop();

  LigneRepere = newPicture(face()->width(), 32);
  {
    QPainter p(&LigneRepere);
    // The catalogue's overlay carries its mask (MasqueRegleMasque) already.
    p.drawImage(0, 0, Catalogue::MasqueRegle());
  }

  // Small circular buttons: rows normal, lit, mask, hit shape; the hit shape keeps no mask.
  const QImage &buttons = Catalogue::Boutons();
  for (int i = 0; i < 5; ++i) {
    const QImage mask = cell(buttons, 21 * i, 42, 21, 21);
    Btn[i][0] = Catalogue::withMask(cell(buttons, 21 * i, 0, 21, 21), mask);
    Btn[i][1] = Catalogue::withMask(cell(buttons, 21 * i, 21, 21, 21), mask);
    Btn[i][2] = cell(buttons, 21 * i, 63, 21, 21);
  }

  // Display-mode lights, all shaped by the cell at x 55.
  const QImage &leds = Catalogue::Leds();
  const QImage ledMask = cell(leds, 55, 0, 11, 11);
  for (int i = 0; i < 6; ++i)
    BtnLeds[i] = Catalogue::withMask(cell(leds, 11 * i, 0, 11, 11), ledMask);

  MakeSmallIcons();
}

void Tocsinet::MakeFullScreenButtons() {
  // Large circular buttons: every hit shape is the mask cell of column 0.
  const QImage &big = Catalogue::BigBoutons();
  for (int i = 0; i < 5; ++i) {
    const QImage mask = cell(big, 101 * i, 202, 101, 101);
    Globals.BigBtn[i][0] = Catalogue::withMask(cell(big, 101 * i, 0, 101, 101), mask);
    Globals.BigBtn[i][1] = Catalogue::withMask(cell(big, 101 * i, 101, 101, 101), mask);
    Globals.BigBtn[i][2] = cell(big, 0, 202, 101, 101);
  }
}

void Tocsinet::ShowSkinPictures() {
  {
    QPainter p(&Regle()->Graphics());
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), Catalogue::RegleTemps(), QRect(int(-ox), 0, face()->width(), 32));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(0, 0, LigneRepere);
  }
  Regle()->Refresh();

  showOn(Pause(), Btn[4][0]);
  showOn(Start1(), Btn[2][Etat == StopwatchRunning ? 1 : 0]);
  showOn(Start2(), Btn[3][Etat == CountdownRunning ? 1 : 0]);
  showOn(Stop(), Btn[1][Etat == Idle ? 1 : 0]);
  if (Globals.ShowLoudspeakerIcon)
    showOn(CanvasHP(), BtnHP[0]);
  if (Globals.ShowSequencesIcon)
    showOn(CanvasSequences(), BtnSL[0]);
  static const int ledOfMode[] = {0, 1, 3, 2, 4};
  if (DisplayMode >= 0 && DisplayMode < 5)
    showOn(CanvasLeds(), BtnLeds[ledOfMode[DisplayMode]]);
}
