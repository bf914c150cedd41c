#include "mainwindow/Catalogue.h"

#include "platform/Folders.h"
#include "platform/Sound.h"
#include "platform/System.h"

#include <future>
#include <limits>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

namespace Catalogue {

namespace {

// One picture and its loading state. Accessors return references to cache or standIn, so slots
// have to live as long as those references, which is why they are static objects.
struct PictureSlot {
  PictureSlot(const char *n, QSize s, PictureSlot *m) : name(n), size(s), mask(m) {}
  const char *name;
  QSize size;        // the size the drawing code expects, for the stand-in of a missing file
  PictureSlot *mask; // applied once, when the picture loads
  QImage cache;      // empty until the file has loaded
  QImage standIn;    // transparent picture of the expected size, handed out while the file is missing
  // Loading is tried again at each call while the file is missing; this keeps the log to one
  // message.
  bool reported = false;
};

// One sound and its loading state. Unlike a picture, a sound that failed to open is not tried
// again until unloadAll clears the slot.
struct SoundSlot {
  explicit SoundSlot(const char *n, bool c = false) : name(n), clicks(c) {}
  const char *name;
  bool clicks; // clicks between silences, played from the sound server's cache
  // Tells "not asked for yet" from "asked for and failed", since the pointer is null in both
  // cases.
  bool tried = false;
  std::shared_ptr<platform::Sound> sound;
};

// The masks first: the masked pictures below point at them.
PictureSlot sBar2Mask{"Bar2Mask", {272, 20}, nullptr};
PictureSlot sCloseMask{"CloseMask", {13, 13}, nullptr};
PictureSlot sIcone48Masque{"Icone48Masque", {48, 48}, nullptr};
PictureSlot sIcone64Masque{"Icone64Masque", {64, 64}, nullptr};
PictureSlot sIcone128Masque{"Icone128Masque", {128, 128}, nullptr};
PictureSlot sMasqueRegleMasque{"MasqueRegleMasque", {215, 32}, nullptr};
PictureSlot sMiniMasqueRegleMasque{"MiniMasqueRegleMasque", {100, 16}, nullptr};
PictureSlot sToolLogoMask{"ToolLogoMask", {146, 20}, nullptr};
PictureSlot sPopupTriangleMask{"PopupTriangleMask", {9, 9}, nullptr};
PictureSlot sRemainingTimeBar2Mask{"RemainingTimeBar2Mask", {300, 88}, nullptr};
PictureSlot sPresetsMask{"PresetsMask", {158, 52}, nullptr};
PictureSlot sSequenceMask{"SequenceMask", {158, 52}, nullptr};
PictureSlot sRezudevMask{"RezudevMask", {150, 52}, nullptr};

// Each picture in this group has the same expected size as the mask it points at.
PictureSlot sBar2a{"Bar2a", {272, 20}, &sBar2Mask};
PictureSlot sBar2b{"Bar2b", {272, 20}, &sBar2Mask};
PictureSlot sClose{"Close", {13, 13}, &sCloseMask};
PictureSlot sIcone48{"Icone48", {48, 48}, &sIcone48Masque};
PictureSlot sIcone64{"Icone64", {64, 64}, &sIcone64Masque};
PictureSlot sIcone128{"Icone128", {128, 128}, &sIcone128Masque};
PictureSlot sMasqueRegle{"MasqueRegle", {215, 32}, &sMasqueRegleMasque};
PictureSlot sMiniMasqueRegle{"MiniMasqueRegle", {100, 16}, &sMiniMasqueRegleMasque};
PictureSlot sToolLogo{"ToolLogo", {146, 20}, &sToolLogoMask};
PictureSlot sPopupTriangle{"PopupTriangle", {9, 9}, &sPopupTriangleMask};
PictureSlot sRemainingTimeBar2{"RemainingTimeBar2", {300, 88}, &sRemainingTimeBar2Mask};
PictureSlot sPresets{"Presets", {158, 52}, &sPresetsMask};
PictureSlot sSequence{"Sequence", {158, 52}, &sSequenceMask};
PictureSlot sRezudev{"Rezudev", {150, 52}, &sRezudevMask};

PictureSlot sBigBoutons{"BigBoutons", {505, 303}, nullptr};
PictureSlot sBoutons{"Boutons", {105, 84}, nullptr};
PictureSlot sLeds{"Leds", {66, 11}, nullptr};
PictureSlot sPetitesIcones{"PetitesIcones", {18, 108}, nullptr};
PictureSlot sFondBlack{"FondBlack", {215, 84}, nullptr};
PictureSlot sFondWhite{"FondWhite", {215, 84}, nullptr};
PictureSlot sFondSteel{"FondSteel", {215, 84}, nullptr};
PictureSlot sDockIcon{"DockIcon", {512, 128}, nullptr};
PictureSlot sRegleTemps{"RegleTemps", {3095, 32}, nullptr};
PictureSlot sRegleAlarme1{"RegleAlarme1", {215, 32}, nullptr};
PictureSlot sPopupPetitTriangleMask{"PopupPetitTriangleMask", {7, 4}, nullptr};
PictureSlot sBtnExit{"BtnExit", {48, 48}, nullptr};
PictureSlot sBtnExitOn{"BtnExitOn", {48, 48}, nullptr};
PictureSlot sBtnStatusItem20{"BtnStatusItem20", {120, 20}, nullptr};
PictureSlot sBtnStatusItem20a{"BtnStatusItem20a", {120, 20}, nullptr};
PictureSlot sMiniRegleTemps{"MiniRegleTemps", {1540, 16}, nullptr};
PictureSlot sdown{"down", {12, 12}, nullptr};
PictureSlot sup{"up", {12, 12}, nullptr};
PictureSlot smoins{"moins", {12, 12}, nullptr};
PictureSlot splus{"plus", {12, 12}, nullptr};

// unloadAll walks this list, so a new slot has to be added here too, or its picture would stay in
// memory after the unloading.
PictureSlot *const allPictures[] = {&sBar2Mask,
                                    &sCloseMask,
                                    &sIcone48Masque,
                                    &sIcone64Masque,
                                    &sIcone128Masque,
                                    &sMasqueRegleMasque,
                                    &sMiniMasqueRegleMasque,
                                    &sToolLogoMask,
                                    &sPopupTriangleMask,
                                    &sRemainingTimeBar2Mask,
                                    &sPresetsMask,
                                    &sSequenceMask,
                                    &sRezudevMask,
                                    &sBar2a,
                                    &sBar2b,
                                    &sClose,
                                    &sIcone48,
                                    &sIcone64,
                                    &sIcone128,
                                    &sMasqueRegle,
                                    &sMiniMasqueRegle,
                                    &sToolLogo,
                                    &sPopupTriangle,
                                    &sRemainingTimeBar2,
                                    &sPresets,
                                    &sSequence,
                                    &sRezudev,
                                    &sBigBoutons,
                                    &sBoutons,
                                    &sLeds,
                                    &sPetitesIcones,
                                    &sFondBlack,
                                    &sFondWhite,
                                    &sFondSteel,
                                    &sDockIcon,
                                    &sRegleTemps,
                                    &sRegleAlarme1,
                                    &sPopupPetitTriangleMask,
                                    &sBtnExit,
                                    &sBtnExitOn,
                                    &sBtnStatusItem20,
                                    &sBtnStatusItem20a,
                                    &sMiniRegleTemps,
                                    &sdown,
                                    &sup,
                                    &smoins,
                                    &splus};

SoundSlot sSonnerie{"Sonnerie"};
SoundSlot sBop{"Bop"};
SoundSlot sBouton{"Bouton"};
SoundSlot sTick3{"Tick3"};
SoundSlot sTick{"Tick"};
// The one slot opened as a click track rather than as an ordinary sound.
SoundSlot sTicTac{"TicTac", true};

// Both releaseSounds and unloadAll walk this list; a sound left out would be released by neither.
SoundSlot *const allSounds[] = {&sSonnerie, &sBop, &sBouton, &sTick3, &sTick, &sTicTac};

// Leaves tried set, so a later request gets a null pointer instead of opening a sound while the
// application object is going away. A caller that still holds a shared pointer keeps its sound
// alive.
void releaseSounds() {
  for (SoundSlot *s : allSounds)
    s->sound.reset();
}

// Reads a PNG file of the program's own. The format is named and not guessed: guessing loads every
// image-format plug-in (SVG, JPEG...) to ask each whether it reads the file, which costs the start-up
// several milliseconds, while PNG is read by the toolkit itself. A file that is not a PNG after all
// is read as its contents say.
bool readPng(const QString &path, QImage &out, QString *problem = nullptr) {
  QImageReader png(path, "png");
  png.setAutoDetectImageFormat(false);
  if (png.read(&out))
    return true;
  // A fresh reader starts again from the beginning of the file. If it fails too, its error is the
  // one reported, not that of the PNG attempt.
  QImageReader any(path);
  if (any.read(&out))
    return true;
  if (problem)
    *problem = any.errorString();
  return false;
}

// The program icon's files at the desktop sizes: the sizes that window frames draw, and the large
// ones. The desktop icons are installed beside the bundle (<prefix>/share/icons next to
// <prefix>/share/tocsinet); the build tree has the same layout.
constexpr int kFrameIconSizes[] = {16, 22, 24, 32, 48, 64};
constexpr int kLargeIconSizes[] = {128, 256};

// Runs on the reading threads as well as on the caller's, so it touches no slot and builds QImage
// objects; pixmaps belong to the GUI thread. Absent or unreadable files are skipped, so the list
// can be shorter than the sizes, or empty.
template <size_t N> QList<QImage> readProgramIconFiles(const int (&sizes)[N]) {
  QList<QImage> images;
  // The parts are joined as they stand, so bundle() has to end with a slash.
  const QString themeDir = platform::Folders::bundle() + QStringLiteral("../icons/hicolor/");
  for (int size : sizes) {
    // Both markers take the same number: 48 gives "48x48/apps/tocsinet.png".
    const QString file = themeDir + QStringLiteral("%1x%1/apps/tocsinet.png").arg(size);
    QImage image;
    if (QFileInfo::exists(file) && readPng(file, image))
      images.append(image);
  }
  return images;
}

// The icon's files read on threads of their own while the start-up goes on (startReadingProgramIcon):
// the frames' sizes apart, so that the first window does not wait for the large ones.
std::future<QList<QImage>> frameIconBeingRead;
std::future<QList<QImage>> largeIconBeingRead;

const QImage &picture(PictureSlot &slot) {
  if (!slot.cache.isNull())
    return slot.cache;
  const QString folder = platform::Folders::bundleResources();
  const QString path = folder + QLatin1String(slot.name) + QStringLiteral(".png");
  QImage loaded;
  QString problem;
  if (!QFileInfo(folder).isDir()) {
    problem = QStringLiteral("no Resources folder");
  } else {
    readPng(path, loaded, &problem);
  }
  if (loaded.isNull()) {
    if (!slot.reported) {
      slot.reported = true;
      platform::DebugLog(QStringLiteral("Picture %1 not loaded (%2: %3); an empty %4 x %5 picture stands in")
                             .arg(QLatin1String(slot.name), path, problem)
                             .arg(slot.size.width())
                             .arg(slot.size.height()));
    }
    // Made once and kept in the slot, because the caller receives a reference that must outlive
    // this call.
    if (slot.standIn.isNull()) {
      slot.standIn = QImage(slot.size, QImage::Format_ARGB32_Premultiplied);
      slot.standIn.fill(Qt::transparent);
    }
    return slot.standIn;
  }
  loaded = loaded.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (slot.mask) {
    const QImage &mask = picture(*slot.mask);
    // Without its mask a picture shows whole: better than not at all. The mask's accessor has
    // already said why it is missing.
    if (!slot.mask->cache.isNull())
      loaded = withMask(loaded, mask);
  }
  // Kept after masking, so the pixel work is done once. A picture kept without its mask stays
  // whole until unloadAll, even if the mask's file appears meanwhile.
  slot.cache = loaded;
  return slot.cache;
}

// Opens the sound at the first request and returns the same shared object afterwards. Callers have
// to accept a null pointer, which stands for silence.
std::shared_ptr<platform::Sound> sound(SoundSlot &slot) {
  if (slot.tried)
    return slot.sound;
  // Set before opening, so a failure is logged once and later calls return at the top.
  slot.tried = true;
  // Sound objects belong to the media framework: they are released with the application object.
  static const bool cleanupRegistered = [] {
    // Qt runs this routine when the application object is destroyed. The static initialiser
    // registers it once, whichever sound is asked for first, and it covers all the slots.
    qAddPostRoutine(releaseSounds);
    return true;
  }();
  Q_UNUSED(cleanupRegistered);
  const QString folder = platform::Folders::bundleResources();
  const QString path = folder + QLatin1String(slot.name) + QStringLiteral(".wav");
  if (QFileInfo(folder).isDir())
    slot.sound = slot.clicks ? platform::openClickTrack(path) : platform::openSound(path);
  if (!slot.sound)
    platform::DebugLog(QStringLiteral("Sound %1 not loaded (%2); it stays silent").arg(QLatin1String(slot.name), path));
  return slot.sound;
}

} // namespace

// Nothing is opened until one of these is called, so the first call bears the cost of loading.
std::shared_ptr<platform::Sound> Sonnerie() { return sound(sSonnerie); }
std::shared_ptr<platform::Sound> Bop() { return sound(sBop); }
std::shared_ptr<platform::Sound> Bouton() { return sound(sBouton); }
std::shared_ptr<platform::Sound> Tick3() { return sound(sTick3); }
std::shared_ptr<platform::Sound> Tick() { return sound(sTick); }
std::shared_ptr<platform::Sound> TicTac() { return sound(sTicTac); }

// These come with their mask already applied; drawing code must not apply it a second time.
const QImage &Bar2a() { return picture(sBar2a); }
const QImage &Bar2b() { return picture(sBar2b); }
const QImage &Close() { return picture(sClose); }
const QImage &Icone48() { return picture(sIcone48); }
const QImage &Icone64() { return picture(sIcone64); }
const QImage &Icone128() { return picture(sIcone128); }
const QImage &MasqueRegle() { return picture(sMasqueRegle); }
const QImage &MiniMasqueRegle() { return picture(sMiniMasqueRegle); }
const QImage &ToolLogo() { return picture(sToolLogo); }
const QImage &PopupTriangle() { return picture(sPopupTriangle); }
const QImage &RemainingTimeBar2() { return picture(sRemainingTimeBar2); }
const QImage &Presets() { return picture(sPresets); }
const QImage &Sequence() { return picture(sSequence); }
const QImage &Rezudev() { return picture(sRezudev); }

// The masks are also handed out alone, from the same slots, so one used both ways is read once.
const QImage &Bar2Mask() { return picture(sBar2Mask); }
const QImage &CloseMask() { return picture(sCloseMask); }
const QImage &Icone48Masque() { return picture(sIcone48Masque); }
const QImage &Icone64Masque() { return picture(sIcone64Masque); }
const QImage &Icone128Masque() { return picture(sIcone128Masque); }
const QImage &MasqueRegleMasque() { return picture(sMasqueRegleMasque); }
const QImage &MiniMasqueRegleMasque() { return picture(sMiniMasqueRegleMasque); }
const QImage &ToolLogoMask() { return picture(sToolLogoMask); }
const QImage &PopupTriangleMask() { return picture(sPopupTriangleMask); }
const QImage &RemainingTimeBar2Mask() { return picture(sRemainingTimeBar2Mask); }
const QImage &PresetsMask() { return picture(sPresetsMask); }
const QImage &SequenceMask() { return picture(sSequenceMask); }
const QImage &RezudevMask() { return picture(sRezudevMask); }

const QImage &BigBoutons() { return picture(sBigBoutons); }
const QImage &Boutons() { return picture(sBoutons); }
const QImage &Leds() { return picture(sLeds); }
const QImage &PetitesIcones() { return picture(sPetitesIcones); }
const QImage &FondBlack() { return picture(sFondBlack); }
const QImage &FondWhite() { return picture(sFondWhite); }
const QImage &FondSteel() { return picture(sFondSteel); }
const QImage &DockIcon() { return picture(sDockIcon); }
const QImage &RegleTemps() { return picture(sRegleTemps); }
const QImage &RegleAlarme1() { return picture(sRegleAlarme1); }
const QImage &PopupPetitTriangleMask() { return picture(sPopupPetitTriangleMask); }
const QImage &BtnExit() { return picture(sBtnExit); }
const QImage &BtnExitOn() { return picture(sBtnExitOn); }
const QImage &BtnStatusItem20() { return picture(sBtnStatusItem20); }
const QImage &BtnStatusItem20a() { return picture(sBtnStatusItem20a); }
const QImage &MiniRegleTemps() { return picture(sMiniRegleTemps); }
const QImage &down() { return picture(sdown); }
const QImage &up() { return picture(sup); }
const QImage &moins() { return picture(smoins); }
const QImage &plus() { return picture(splus); }

// Turns the mask's darkness into opacity: black keeps a pixel, white hides it, and greys lie
// between. The picture's own alpha is multiplied in, so a pixel that was transparent stays so.
QImage withMask(const QImage &picture, const QImage &mask) {
  // Plain ARGB keeps colour apart from alpha, so alpha can change below without scaling the
  // colours.
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  const QImage m = mask.convertToFormat(QImage::Format_ARGB32);
  // Only the overlap is masked. Where the picture is larger than the mask, the pixels outside keep
  // their alpha.
  const int w = qMin(out.width(), m.width());
  const int h = qMin(out.height(), m.height());
  for (int y = 0; y < h; ++y) {
    // The conversion may share its pixels with the argument when the format already matches;
    // scanLine makes a separate copy before writing, so the caller's picture is unchanged.
    QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
    const QRgb *src = reinterpret_cast<const QRgb *>(m.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      // A transparent mask pixel counts as white: it hides.
      const int cover = (255 - qGray(src[x])) * qAlpha(src[x]) / 255;
      // An opaque mask pixel of grey 55 gives a cover of 200; a picture alpha of 128 then becomes
      // 128 * 200 / 255 = 100.
      dst[x] = qRgba(qRed(dst[x]), qGreen(dst[x]), qBlue(dst[x]), qAlpha(dst[x]) * cover / 255);
    }
  }
  return out.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Useful when called before the first icon request; without it the files are read during that
// request. The valid() tests keep a second call from starting another read while a result waits to
// be collected. The async policy forces a thread, where the default could put the work off until
// get().
void startReadingProgramIcon() {
  if (!frameIconBeingRead.valid())
    frameIconBeingRead = std::async(std::launch::async, [] { return readProgramIconFiles(kFrameIconSizes); });
  if (!largeIconBeingRead.valid())
    largeIconBeingRead = std::async(std::launch::async, [] { return readProgramIconFiles(kLargeIconSizes); });
}

namespace {

// The icon's files once read (kept: the window is given the icon twice at start).
QList<QImage> frameIconImages;
QList<QImage> largeIconImages;

// An empty list means not read yet. get() waits for a thread still at work and can be called once
// per future, so the result moves into the list that later calls use. If no file was found the
// list stays empty, and the next call looks on disk again.
template <size_t N>
const QList<QImage> &iconFiles(QList<QImage> &images, std::future<QList<QImage>> &beingRead, const int (&sizes)[N]) {
  if (images.isEmpty())
    images = beingRead.valid() ? beingRead.get() : readProgramIconFiles(sizes);
  return images;
}

// Builds the icon from the installed files, then from the desktop theme, then from the bundled
// pictures, going on to the next source when the last gave nothing.
QIcon programIconUpTo(int largest) {
  // A copy, so that adding the large images below does not lengthen the kept list of frame sizes.
  QList<QImage> images = iconFiles(frameIconImages, frameIconBeingRead, kFrameIconSizes);
  // The last frame size, 64, is the threshold, so the list must stay in ascending order. A limit
  // of 64 does not wait for the large files.
  if (largest > kFrameIconSizes[std::size(kFrameIconSizes) - 1])
    images += iconFiles(largeIconImages, largeIconBeingRead, kLargeIconSizes);
  QIcon icon;
  for (const QImage &image : std::as_const(images))
    if (image.width() <= largest)
      icon.addPixmap(QPixmap::fromImage(image));
  if (icon.isNull())
    icon = QIcon::fromTheme(QStringLiteral("tocsinet"));
  // All three pictures are loaded before the width test; with a limit of 64 the 128 one is then
  // left out.
  if (icon.isNull())
    for (const QImage *img : {&Icone48(), &Icone64(), &Icone128()})
      if (img->width() <= largest)
        icon.addPixmap(QPixmap::fromImage(*img));
  return icon;
}

} // namespace

// Takes every size, so it may wait for both reading threads.
QIcon programIcon() { return programIconUpTo(std::numeric_limits<int>::max()); }

// The limit equals the largest frame size; a higher one would make the first window wait for the
// large files.
QIcon programIconForFrames() { return programIconUpTo(64); }

// References handed out earlier see empty images after this, so drawing has to be over. A later
// request loads its file afresh.
void unloadAll() {
  frameIconImages.clear();
  largeIconImages.clear();
  for (PictureSlot *s : allPictures) {
    s->cache = QImage();
    s->standIn = QImage();
    // A file still missing is logged again after the unloading.
    s->reported = false;
  }
  for (SoundSlot *s : allSounds) {
    // Unlike releaseSounds, this lets the sound be opened again.
    s->tried = false;
    s->sound.reset();
  }
}

} // namespace Catalogue
