/*
 * Checks the picture and sound accessors of Catalogue against the files in the bundle: sizes, mask
 * transparency, the pixel positions that sheets and rulers must keep, and what comes back when a
 * file is missing or unreadable. A table of accessor pointers drives the general picture tests,
 * while the others look at single pixels. The failure tests fill a temporary folder through
 * PartialBundle and then redirect the bundle to it with BundleAt. The catalogue is state shared by
 * the whole process, so the fixture unloads it before and after each test, and BundleAt does so
 * whenever the folder changes.
 */
#include "mainwindow/Catalogue.h"
#include "platform/Folders.h"
#include "platform/Sound.h"
#include "support/Fakes.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using Accessor = const QImage &(*)();

// The name doubles as the file name without its .png ending and as the trace label of a failure,
// so it must match both the accessor and the file.
struct Entry {
  const char *name;
  Accessor picture;
  QSize size;
  Accessor mask; // the mask the accessor applies, or nullptr
};

// Every picture of the catalogue, with the size the drawing code relies on.
const Entry kPictures[] = {
    {"Bar2a", Catalogue::Bar2a, {272, 20}, Catalogue::Bar2Mask},
    {"Bar2b", Catalogue::Bar2b, {272, 20}, Catalogue::Bar2Mask},
    {"Close", Catalogue::Close, {13, 13}, Catalogue::CloseMask},
    {"Icone48", Catalogue::Icone48, {48, 48}, Catalogue::Icone48Masque},
    {"Icone64", Catalogue::Icone64, {64, 64}, Catalogue::Icone64Masque},
    {"Icone128", Catalogue::Icone128, {128, 128}, Catalogue::Icone128Masque},
    {"MasqueRegle", Catalogue::MasqueRegle, {215, 32}, Catalogue::MasqueRegleMasque},
    {"MiniMasqueRegle", Catalogue::MiniMasqueRegle, {100, 16}, Catalogue::MiniMasqueRegleMasque},
    {"ToolLogo", Catalogue::ToolLogo, {146, 20}, Catalogue::ToolLogoMask},
    {"PopupTriangle", Catalogue::PopupTriangle, {9, 9}, Catalogue::PopupTriangleMask},
    {"RemainingTimeBar2", Catalogue::RemainingTimeBar2, {300, 88}, Catalogue::RemainingTimeBar2Mask},
    {"Presets", Catalogue::Presets, {158, 52}, Catalogue::PresetsMask},
    {"Sequence", Catalogue::Sequence, {158, 52}, Catalogue::SequenceMask},
    {"Rezudev", Catalogue::Rezudev, {150, 52}, Catalogue::RezudevMask},
    {"Bar2Mask", Catalogue::Bar2Mask, {272, 20}, nullptr},
    {"CloseMask", Catalogue::CloseMask, {13, 13}, nullptr},
    {"Icone48Masque", Catalogue::Icone48Masque, {48, 48}, nullptr},
    {"Icone64Masque", Catalogue::Icone64Masque, {64, 64}, nullptr},
    {"Icone128Masque", Catalogue::Icone128Masque, {128, 128}, nullptr},
    {"MasqueRegleMasque", Catalogue::MasqueRegleMasque, {215, 32}, nullptr},
    {"MiniMasqueRegleMasque", Catalogue::MiniMasqueRegleMasque, {100, 16}, nullptr},
    {"ToolLogoMask", Catalogue::ToolLogoMask, {146, 20}, nullptr},
    {"PopupTriangleMask", Catalogue::PopupTriangleMask, {9, 9}, nullptr},
    {"RemainingTimeBar2Mask", Catalogue::RemainingTimeBar2Mask, {300, 88}, nullptr},
    {"PresetsMask", Catalogue::PresetsMask, {158, 52}, nullptr},
    {"SequenceMask", Catalogue::SequenceMask, {158, 52}, nullptr},
    {"RezudevMask", Catalogue::RezudevMask, {150, 52}, nullptr},
    {"BigBoutons", Catalogue::BigBoutons, {505, 303}, nullptr},
    {"Boutons", Catalogue::Boutons, {105, 84}, nullptr},
    {"Leds", Catalogue::Leds, {66, 11}, nullptr},
    {"PetitesIcones", Catalogue::PetitesIcones, {18, 108}, nullptr},
    {"FondBlack", Catalogue::FondBlack, {215, 84}, nullptr},
    {"FondWhite", Catalogue::FondWhite, {215, 84}, nullptr},
    {"FondSteel", Catalogue::FondSteel, {215, 84}, nullptr},
    {"DockIcon", Catalogue::DockIcon, {512, 128}, nullptr},
    {"RegleTemps", Catalogue::RegleTemps, {3095, 32}, nullptr},
    {"RegleAlarme1", Catalogue::RegleAlarme1, {215, 32}, nullptr},
    {"PopupPetitTriangleMask", Catalogue::PopupPetitTriangleMask, {7, 4}, nullptr},
    {"BtnExit", Catalogue::BtnExit, {48, 48}, nullptr},
    {"BtnExitOn", Catalogue::BtnExitOn, {48, 48}, nullptr},
    {"BtnStatusItem20", Catalogue::BtnStatusItem20, {120, 20}, nullptr},
    {"BtnStatusItem20a", Catalogue::BtnStatusItem20a, {120, 20}, nullptr},
    {"MiniRegleTemps", Catalogue::MiniRegleTemps, {1540, 16}, nullptr},
    {"down", Catalogue::down, {12, 12}, nullptr},
    {"up", Catalogue::up, {12, 12}, nullptr},
    {"moins", Catalogue::moins, {12, 12}, nullptr},
    {"plus", Catalogue::plus, {12, 12}, nullptr},
};

// The alpha byte is cut off before the comparison, so a transparent pixel with white colour
// channels still counts as white.
bool white(QRgb p) { return (p & 0xffffff) == 0xffffff; }
// The three channels together must stay below 60: (19, 19, 19) sums to 57 and is black, (20, 20,
// 20) is not.
bool black(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 60; }
int brightness(QRgb p) { return (qRed(p) + qGreen(p) + qBlue(p)) / 3; }

// Points the bundle at another folder for the life of the object, with a fresh catalogue.
class BundleAt {
public:
  // The old value is saved before the variable is overwritten. The unload comes after the change,
  // so the next accessor call reads from the new folder instead of returning a picture kept from
  // the old one.
  explicit BundleAt(const QString &folder) : saved_(qgetenv("TOCSINET_DATA_DIR")) {
    qputenv("TOCSINET_DATA_DIR", folder.toLocal8Bit());
    Catalogue::unloadAll();
  }
  ~BundleAt() {
    qputenv("TOCSINET_DATA_DIR", saved_);
    Catalogue::unloadAll();
  }

private:
  QByteArray saved_;
};

// A bundle in a temporary folder holding copies of some of the real bundle's files.
class PartialBundle {
public:
  // The real folder is looked up here, so a PartialBundle must be created before the BundleAt that
  // points at it. In the other order, copy() would search for its sources in the temporary folder.
  PartialBundle() : real_(platform::Folders::bundleResources()) { QDir().mkpath(dir_.path() + "/Resources"); }
  // The file name is simply appended to both folders, so each of them has to end with a slash.
  void copy(const QString &file) { QFile::copy(real_ + file, resources() + file); }
  QString resources() const { return dir_.path() + "/Resources/"; }
  QString path() const { return dir_.path(); }

private:
  QString real_;
  // Deletes the folder and everything copied into it when the object goes.
  QTemporaryDir dir_;
};

// Opens every file that exists and counts the attempts.
class RecordingSounds : public platform::SoundFactory {
public:
  // Plays nothing and only remembers its path, which is what the tests compare.
  class FakeSound : public platform::Sound {
  public:
    explicit FakeSound(QString path) : path_(std::move(path)) {}
    void Play() override {}
    void PlayLooping() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    void setVolume(int) override {}
    int Volume() const override { return 100; }
    QString path() const override { return path_; }

  private:
    QString path_;
  };
  // The object is the current factory for its own lifetime. Its destructor sets nullptr and not an
  // earlier factory, so two of these cannot be nested.
  RecordingSounds() { platform::SoundFactory::setCurrent(this); }
  ~RecordingSounds() override { platform::SoundFactory::setCurrent(nullptr); }
  std::shared_ptr<platform::Sound> open(const QString &path) override {
    // Recorded before the existence check, so that failed attempts count as well.
    opened << path;
    return QFile::exists(path) ? std::make_shared<FakeSound>(path) : nullptr;
  }
  QStringList opened;
};

class CatalogueTest : public ::testing::Test {
protected:
  void SetUp() override { Catalogue::unloadAll(); }
  void TearDown() override { Catalogue::unloadAll(); }
};

} // namespace

TEST_F(CatalogueTest, EveryPictureLoadsAtItsSizeAndStaysTheSameObject) {
  // Created before the first load, so that a message from any accessor in the loop is caught; a
  // complete bundle must log nothing.
  testing_support::LogCapture log;
  for (const Entry &e : kPictures) {
    SCOPED_TRACE(e.name);
    // Checked first because a missing picture is replaced by a transparent one of the right size,
    // which the size check below would accept.
    ASSERT_TRUE(QFile::exists(platform::Folders::bundleResources() + e.name + ".png"));
    const QImage &first = e.picture();
    EXPECT_EQ(first.size(), e.size);
    // Compares addresses, not contents: a reload into a second object would fail here even with
    // identical pixels.
    EXPECT_EQ(&e.picture(), &first);
    EXPECT_EQ(e.picture().cacheKey(), first.cacheKey());
  }
  EXPECT_TRUE(log.debug.isEmpty()) << log.debug.join('\n').toStdString();
}

TEST_F(CatalogueTest, MaskedPicturesCarryTheirMaskAsTransparency) {
  for (const Entry &e : kPictures) {
    if (!e.mask)
      continue;
    SCOPED_TRACE(e.name);
    // Both images are brought to the same 32-bit format, so that alpha and grey are read alike
    // however each was stored.
    const QImage picture = e.picture().convertToFormat(QImage::Format_ARGB32);
    const QImage mask = e.mask().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(picture.size(), mask.size());
    int shown = 0, hidden = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        // Black in the mask means opaque and white means transparent: grey 0 expects alpha 255,
        // grey 128 expects 127 and grey 255 expects 0.
        const int expected = 255 - qGray(mask.pixel(x, y));
        // The tolerance of 1 absorbs rounding. An assertion ends the test at the first wrong pixel
        // instead of reporting thousands of them.
        ASSERT_NEAR(qAlpha(picture.pixel(x, y)), expected, 1) << x << "," << y;
        // Each comparison adds 0 or 1. Pixels under a partial grey count as neither shown nor
        // hidden.
        shown += expected == 255;
        hidden += expected == 0;
      }
    // Every mask both shows and hides part of its picture.
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);
  }
}

TEST_F(CatalogueTest, SheetsHoldTheirCellsWhereTheDrawingReadsThem) {
  // Buttons: the mask row and the hit-shape row are white around the face and black at its centre.
  const QImage &buttons = Catalogue::Boutons();
  // Five cells of 21 pixels make the width of 105, and four rows of 21 make the height of 84.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // The third and fourth rows start at y 42 and 63. For i = 2 in the row at 42, the samples are
    // the corners (42, 42) and (62, 62) and the centre (52, 52).
    for (int row : {42, 63}) {
      EXPECT_TRUE(white(buttons.pixel(21 * i, row)));
      EXPECT_TRUE(white(buttons.pixel(21 * i + 20, row + 20)));
      EXPECT_TRUE(black(buttons.pixel(21 * i + 10, row + 10)));
    }
    // The lit picture differs from the normal one.
    EXPECT_NE(buttons.copy(21 * i, 0, 21, 21), buttons.copy(21 * i, 21, 21, 21));
  }
  const QImage &big = Catalogue::BigBoutons();
  // The same layout with cells of 101 pixels: 5 * 101 = 505 wide and 3 * 101 = 303 high, so the
  // mask row runs from y 202 to 302.
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(white(big.pixel(101 * i, 202)));
    EXPECT_TRUE(white(big.pixel(101 * i + 100, 302)));
    EXPECT_TRUE(black(big.pixel(101 * i + 50, 252)));
  }
  // Lights: the cell at x 55 is the mask of every light.
  const QImage &leds = Catalogue::Leds();
  // Six cells of 11 pixels fill the width of 66. The last starts at 55 and has its centre at (60,
  // 5).
  EXPECT_TRUE(white(leds.pixel(55, 0)));
  EXPECT_TRUE(black(leds.pixel(60, 5)));
  // Small icons: mask cells, white at the corners with something black in each used row.
  const QImage &icons = Catalogue::PetitesIcones();
  // Six cells of 18 pixels fill the height of 108; cells 2 and 3 are not examined.
  for (int row : {0, 1, 4, 5}) {
    SCOPED_TRACE(row);
    // Only the lower left corner is sampled, for example y 89 for row 4. Row 5 is excused from
    // this check but must still contain black.
    EXPECT_TRUE(white(icons.pixel(0, 18 * row + 17)) || row == 5);
    bool any = false;
    for (int y = 18 * row; y < 18 * row + 18; ++y)
      for (int x = 0; x < 18; ++x)
        any = any || black(icons.pixel(x, y));
    EXPECT_TRUE(any);
  }
  // Cells 0 and 1 must differ, and so must cells 4 and 5, which start at 4 * 18 = 72 and 5 * 18 =
  // 90.
  EXPECT_NE(icons.copy(0, 0, 18, 18), icons.copy(0, 18, 18, 18));
  EXPECT_NE(icons.copy(0, 72, 18, 18), icons.copy(0, 90, 18, 18));
  // Taskbar tile: the mask is the fourth frame, black in the middle, white at its corners.
  const QImage &dock = Catalogue::DockIcon();
  // Frames are 128 pixels wide, so the fourth starts at 3 * 128 = 384 and its centre column is 384
  // + 64 = 448.
  EXPECT_TRUE(white(dock.pixel(384, 0)));
  EXPECT_TRUE(black(dock.pixel(448, 64)));
  // Tray icons: frame 5 is the mask of the five state frames.
  for (Accessor strip : {Catalogue::BtnStatusItem20, Catalogue::BtnStatusItem20a}) {
    // Counting from 0, frame 5 starts at 5 * 20 = 100. The samples are its lower left corner and a
    // point near its middle.
    EXPECT_TRUE(white(strip().pixel(100, 19)));
    EXPECT_TRUE(black(strip().pixel(110, 11)));
  }
}

TEST_F(CatalogueTest, RulersPutTheirZeroMarkUnderTheMarker) {
  // At offset 0 the ruler shows its zero mark under the overlay's marker line.
  const QImage &ruler = Catalogue::RegleTemps();
  const QImage &overlay = Catalogue::MasqueRegle();
  EXPECT_GE(ruler.width(), 2880 + 215); // twelve hours past the marker, and a window's width
  // The scan along row 16 looks for an opaque, strongly red pixel with little green. It keeps the
  // last match, so a line several pixels wide yields its rightmost column, and -1 means none was
  // found.
  int marker = -1;
  for (int x = 0; x < overlay.width(); ++x)
    if (qAlpha(overlay.pixel(x, 16)) == 255 && qRed(overlay.pixel(x, 16)) > 200 && qGreen(overlay.pixel(x, 16)) < 100)
      marker = x;
  // Stops the test here, because the marker is used as a column below and -1 would read outside
  // the ruler.
  ASSERT_GE(marker, 0);
  // A mark is a bright column rising from the ruler's lower edge; the zero mark is the tallest kind.
  EXPECT_GT(brightness(ruler.pixel(marker, 30)), brightness(ruler.pixel(marker + 5, 30)) + 60);
  // Row 23 is tested as well as row 30 so that a mark too short to reach it fails. The column 5
  // pixels away serves as the background to compare with.
  EXPECT_GT(brightness(ruler.pixel(marker, 23)), brightness(ruler.pixel(marker + 5, 23)) + 60);
  // Twelve hours lie 2880 pixels further.
  EXPECT_GT(brightness(ruler.pixel(marker + 2880, 23)), brightness(ruler.pixel(marker + 2875, 23)) + 60);
  // The tray's ruler: zero 50 pixels from its left edge at half scale, its overlay's marker in the
  // middle of its 100 pixels.
  const QImage &mini = Catalogue::MiniRegleTemps();
  // At half scale twelve hours take 2880 / 2 = 1440 pixels, and the background is sampled 3 pixels
  // away.
  EXPECT_GT(brightness(mini.pixel(50, 14)), brightness(mini.pixel(53, 14)) + 60);
  EXPECT_GT(brightness(mini.pixel(50 + 1440, 14)), brightness(mini.pixel(53 + 1440, 14)) + 60);
  const QImage &miniOverlay = Catalogue::MiniMasqueRegle();
  // The overlay is opaque on its marker and fully transparent at column 30, where the ruler below
  // shows through.
  EXPECT_EQ(qAlpha(miniOverlay.pixel(50, 8)), 255);
  EXPECT_EQ(qAlpha(miniOverlay.pixel(30, 8)), 0);
}

TEST_F(CatalogueTest, MaskSharedByTwoPicturesIsLoadedOnce) {
  const QImage &a = Catalogue::Bar2a();
  // Taken after Bar2a has brought in its mask. A QImage gets a new key when its data is replaced,
  // so the same key after Bar2b means that the mask was not read again.
  const qint64 mask = Catalogue::Bar2Mask().cacheKey();
  const QImage &b = Catalogue::Bar2b();
  EXPECT_EQ(Catalogue::Bar2Mask().cacheKey(), mask);
  // Both gauges are shaped by the same mask.
  for (QPoint p : {QPoint(0, 0), QPoint(136, 10), QPoint(271, 19)})
    EXPECT_EQ(qAlpha(a.pixel(p)), qAlpha(b.pixel(p)));
}

TEST_F(CatalogueTest, MissingPictureStandsInTransparentLogsOnceAndLoadsWhenItAppears) {
  PartialBundle bundle;
  // Declared after the bundle and therefore destroyed before it: the variable is restored while
  // the temporary folder still exists.
  BundleAt at(bundle.path());
  testing_support::LogCapture log;
  const QImage &first = Catalogue::DockIcon();
  EXPECT_EQ(first.size(), QSize(512, 128));
  EXPECT_EQ(qAlpha(first.pixel(64, 64)), 0);
  Catalogue::DockIcon();
  // An assertion, because the next line indexes the list. The two calls above must have produced a
  // single message.
  ASSERT_EQ(log.debug.size(), 1);
  EXPECT_TRUE(log.debug[0].contains("DockIcon"));
  // Once the file is there, the next call loads it.
  bundle.copy("DockIcon.png");
  const QImage &loaded = Catalogue::DockIcon();
  EXPECT_EQ(qAlpha(loaded.pixel(64, 64)), 255);
  EXPECT_EQ(log.debug.size(), 1);
}

TEST_F(CatalogueTest, UnreadablePictureAndMissingFolderStandIn) {
  PartialBundle bundle;
  {
    // The inner block closes the file, so its bytes are on disk before the catalogue reads it. The
    // file exists under the right name but cannot be decoded as a picture.
    QFile junk(bundle.resources() + "Leds.png");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
  }
  {
    BundleAt at(bundle.path());
    testing_support::LogCapture log;
    EXPECT_EQ(Catalogue::Leds().size(), QSize(66, 11));
    EXPECT_EQ(log.debug.size(), 1);
  }
  // The folder "none" is never created, so here the whole folder is absent and not just one file.
  BundleAt nowhere(bundle.path() + "/none");
  EXPECT_EQ(Catalogue::Boutons().size(), QSize(105, 84));
  EXPECT_EQ(qAlpha(Catalogue::Boutons().pixel(10, 10)), 0);
}

TEST_F(CatalogueTest, MaskLoadedAloneIsTheOneTheMaskedPictureUses) {
  // The reverse order of the shared mask test: the mask is loaded through its own accessor first,
  // and loading the picture must not replace it.
  const qint64 mask = Catalogue::Icone48Masque().cacheKey();
  const QImage &icon = Catalogue::Icone48();
  EXPECT_EQ(Catalogue::Icone48Masque().cacheKey(), mask);
  EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
}

TEST_F(CatalogueTest, PictureWithoutItsMaskShowsWhole) {
  PartialBundle bundle;
  // CloseMask.png is left out on purpose, so the picture is found and its mask is not.
  bundle.copy("Close.png");
  BundleAt at(bundle.path());
  testing_support::LogCapture log;
  const QImage &close = Catalogue::Close();
  EXPECT_EQ(close.size(), QSize(13, 13));
  EXPECT_EQ(qAlpha(close.pixel(0, 0)), 255);
  // One message, and it names the mask: the picture itself loaded normally.
  ASSERT_EQ(log.debug.size(), 1);
  EXPECT_TRUE(log.debug[0].contains("CloseMask"));
}

TEST_F(CatalogueTest, GreyMaskLetsThePictureShowPartly) {
  QImage picture(3, 1, QImage::Format_RGB32);
  picture.fill(QColor(200, 10, 10));
  QImage mask(3, 1, QImage::Format_RGB32);
  // One pixel each for black, middle grey and white covers both ends of the mask's range and a
  // value between them.
  mask.setPixel(0, 0, qRgb(0, 0, 0));
  mask.setPixel(1, 0, qRgb(128, 128, 128));
  mask.setPixel(2, 0, qRgb(255, 255, 255));
  const QImage out = Catalogue::withMask(picture, mask).convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(out.pixel(0, 0), qRgba(200, 10, 10, 255));
  // 255 - 128 = 127, give or take rounding.
  EXPECT_NEAR(qAlpha(out.pixel(1, 0)), 127, 1);
  // Only alpha is compared, since the colour of a fully transparent pixel has no visible meaning.
  EXPECT_EQ(qAlpha(out.pixel(2, 0)), 0);
}

TEST_F(CatalogueTest, SoundsAreTriedOnceAndShared) {
  PartialBundle bundle;
  bundle.copy("Tick3.wav");
  BundleAt at(bundle.path());
  RecordingSounds sounds;
  testing_support::LogCapture log;
  auto click = Catalogue::Tick3();
  ASSERT_NE(click, nullptr);
  // Comparing shared pointers compares addresses, so the very same sound object must come back.
  EXPECT_EQ(Catalogue::Tick3(), click);
  EXPECT_EQ(click->path(), bundle.resources() + "Tick3.wav");
  // A missing sound stays missing for the run, even once the file is there.
  EXPECT_EQ(Catalogue::Tick(), nullptr);
  // Sounds differ from pictures here: a missing picture is loaded once its file appears, a missing
  // sound is not tried again.
  bundle.copy("Tick.wav");
  EXPECT_EQ(Catalogue::Tick(), nullptr);
  // Four calls lead to two attempts, one for Tick3 and one for Tick, because success and failure
  // are both remembered.
  EXPECT_EQ(sounds.opened.size(), 2);
  EXPECT_EQ(log.debug.size(), 1);
}

TEST_F(CatalogueTest, EverySoundOfTheBundleOpens) {
  RecordingSounds sounds;
  using SoundAccessor = std::shared_ptr<platform::Sound> (*)();
  const std::pair<const char *, SoundAccessor> table[] = {
      {"Sonnerie", Catalogue::Sonnerie}, {"Bop", Catalogue::Bop},   {"Bouton", Catalogue::Bouton},
      {"Tick3", Catalogue::Tick3},       {"Tick", Catalogue::Tick}, {"TicTac", Catalogue::TicTac}};
  for (const auto &[name, accessor] : table) {
    SCOPED_TRACE(name);
    auto sound = accessor();
    // The recording factory returns a sound only for a file that exists, so a result that is not
    // null shows the file is in the bundle.
    ASSERT_NE(sound, nullptr);
    // The slash ties the match to the whole file name and not just its ending.
    EXPECT_TRUE(sound->path().endsWith(QStringLiteral("/%1.wav").arg(name)));
  }
}

// The bundle's sound files: 16-bit PCM, silent at both ends (so a loop never clicks at its seam),
// never clipped.
TEST_F(CatalogueTest, BundleSoundFilesStartAndEndSilentWithHeadroom) {
  QStringList files;
  for (const char *name : {"Sonnerie", "Bop", "Bouton", "Tick3", "Tick", "TicTac"})
    files << platform::Folders::bundleResources() + name + ".wav";
  const QDir alarms(platform::Folders::bundleSounds());
  for (const QString &f : alarms.entryList({"*.wav"}, QDir::Files))
    files << alarms.filePath(f);
  // Six named files and five from the alarms folder. Without the count, an empty folder would pass
  // unnoticed.
  EXPECT_EQ(files.size(), 11);
  for (const QString &path : files) {
    SCOPED_TRACE(path.toStdString());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // A plain PCM header takes 12 bytes for RIFF and WAVE, 24 for the format chunk and 8 for the
    // data chunk's own header: 44 in all. The samples are read from there on, so a file with
    // further chunks before its data does not fit this test.
    ASSERT_GT(bytes.size(), 44);
    ASSERT_TRUE(bytes.startsWith("RIFF") && bytes.mid(8, 8) == "WAVEfmt ");
    // The format fields start at byte 20. Read as 16-bit words, index 7 lies at byte 20 + 14 = 34.
    // Reading them in place needs a little-endian machine, the byte order of the file.
    const auto *fmt = reinterpret_cast<const quint16 *>(bytes.constData() + 20);
    EXPECT_EQ(fmt[0], 1);  // PCM
    EXPECT_EQ(fmt[7], 16); // bits per sample
    const auto *s = reinterpret_cast<const qint16 *>(bytes.constData() + 44);
    // Counts 16-bit values over all channels, not moments in time.
    const qsizetype n = (bytes.size() - 44) / 2;
    EXPECT_EQ(s[0], 0);
    EXPECT_EQ(s[n - 1], 0);
    int peak = 0;
    // Each sample is widened to int before its absolute value is taken, so that -32768 becomes
    // 32768 without overflowing.
    for (qsizetype i = 0; i < n; ++i)
      peak = qMax(peak, qAbs(int(s[i])));
    // The peak must stay below 31128 and exceed 1638, so a file can be neither close to full scale
    // nor almost silent.
    EXPECT_LT(peak, 32767 * 95 / 100);
    EXPECT_GT(peak, 32767 / 20);
  }
  // The tick-tock: exactly two seconds (one tick, one tock), its last tenth of a second silent.
  QFile f(platform::Folders::bundleResources() + "TicTac.wav");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  const qsizetype n = (bytes.size() - 44) / 2;
  // 88200 values are two seconds of a single channel at 44100 samples a second.
  EXPECT_EQ(n, 2 * 44100);
  const auto *s = reinterpret_cast<const qint16 *>(bytes.constData() + 44);
  // 4410 values make a tenth of a second; deviations of up to 2 steps from zero are accepted.
  for (qsizetype i = n - 4410; i < n; ++i)
    ASSERT_LE(qAbs(int(s[i])), 2) << i;
}

TEST_F(CatalogueTest, ProgramIconHasTheDesktopSizes) {
  const QIcon icon = Catalogue::programIcon();
  ASSERT_FALSE(icon.isNull());
  // QIcon does not enlarge a picture to the requested size, so an exact match means that the icon
  // holds one at least that large.
  for (int size : {16, 32, 48, 128, 256})
    EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
}
