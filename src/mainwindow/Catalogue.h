#pragma once

#include <memory>
#include <QIcon>
#include <QImage>

namespace platform {
class Sound;
}

// The program's fixed pictures and sounds, files of the bundle's Resources folder, each reached
// through an accessor named as its file. An accessor loads its file on first use and hands every
// caller the same object for the rest of the run.
//
// Pictures come as ARGB images. A masked picture carries its mask as transparency: where the mask
// file is black the picture shows, where it is white it does not, grey lets it show partly. A
// picture that cannot be read is never an error for the caller: the accessor answers a transparent
// picture of the expected size (and says so once in the debug log), and looks for the file again at
// the next call. A sound is tried once per run; one that cannot be opened stays nullptr.
namespace Catalogue {

// ---- Sounds
std::shared_ptr<platform::Sound> Sonnerie(); // the built-in ringing, the default alarm sound
std::shared_ptr<platform::Sound> Bop();      // the beep of the last seconds of a countdown
std::shared_ptr<platform::Sound> Bouton();   // the click of a global hot key
std::shared_ptr<platform::Sound> Tick3();    // the interface click
std::shared_ptr<platform::Sound> Tick();     // the ruler snapping onto a mark
std::shared_ptr<platform::Sound> TicTac();   // the tick-tock loop while a count runs

// ---- Pictures with a mask (the mask accessor is applied at load)
const QImage &Bar2a();             // 272 x 20, the filled gauge of the remaining-time bar (Bar2Mask)
const QImage &Bar2b();             // 272 x 20, the empty gauge (Bar2Mask)
const QImage &Close();             // 13 x 13, the bar's close box (CloseMask)
const QImage &Icone48();           // the program icon (Icone48Masque)
const QImage &Icone64();           // (Icone64Masque)
const QImage &Icone128();          // (Icone128Masque)
const QImage &MasqueRegle();       // 215 x 32, the ruler overlay (MasqueRegleMasque)
const QImage &MiniMasqueRegle();   // 100 x 16, the tray ruler overlay (MiniMasqueRegleMasque)
const QImage &ToolLogo();          // 146 x 20, the about box's second logo (ToolLogoMask)
const QImage &PopupTriangle();     // 9 x 9, the pop-up triangle of list cells (PopupTriangleMask)
const QImage &RemainingTimeBar2(); // 300 x 88, the remaining-time bar (RemainingTimeBar2Mask)
const QImage &Presets();           // 158 x 52, the presets sheet's header (PresetsMask)
const QImage &Sequence();          // 158 x 52, the sequences sheet's header (SequenceMask)
const QImage &Rezudev();           // 150 x 52, the stopwatch window's header (RezudevMask)

// ---- The masks themselves (black shows, white hides)
const QImage &Bar2Mask();
const QImage &CloseMask();
const QImage &Icone48Masque();
const QImage &Icone64Masque();
const QImage &Icone128Masque();
const QImage &MasqueRegleMasque();
const QImage &MiniMasqueRegleMasque();
const QImage &ToolLogoMask();
const QImage &PopupTriangleMask();
const QImage &RemainingTimeBar2Mask();
const QImage &PresetsMask();
const QImage &SequenceMask();
const QImage &RezudevMask();

// ---- Pictures without a mask
const QImage &BigBoutons();    // 505 x 303: the full-screen buttons, 101-pixel cells (normal, lit, mask)
const QImage &Boutons();       // 105 x 84: the main window's buttons, 21-pixel cells (normal, lit, mask, hit shape)
const QImage &Leds();          // 66 x 11: five lights and, at x 55, their mask
const QImage &PetitesIcones(); // 18 x 108: icon masks (loudspeaker on/off, tick-tock on/off, sequences normal/pressed)
const QImage &FondBlack();     // 215 x 84, the backgrounds of the three skins
const QImage &FondWhite();
const QImage &FondSteel();
const QImage &DockIcon();               // 512 x 128: the taskbar tile of skins 0 to 2, then its mask
const QImage &RegleTemps();             // 3095 x 32: the time ruler; ruler position e lies at x = 107 + e
const QImage &RegleAlarme1();           // 215 x 32: the flashing ruler's other phase
const QImage &PopupPetitTriangleMask(); // 7 x 4: a small pop-up triangle, used as a mask
const QImage &BtnExit();                // 48 x 48: the full-screen window's exit button
const QImage &BtnExitOn();              // 48 x 48: the same under the pointer
const QImage &BtnStatusItem20();        // 120 x 20: tray icon frames 0 to 4 and their mask (icon set 2)
const QImage &BtnStatusItem20a();       // 120 x 20: the same for icon set 1
const QImage &MiniRegleTemps();         // 1540 x 16: the tray's ruler at half scale; position e at x = 50 + e / 2
const QImage &down();                   // 12 x 12 button icons of the list windows
const QImage &up();
const QImage &moins();
const QImage &plus();

// ---- Helpers

// A copy of picture whose transparency comes from mask (a mask picture: black shows, white hides),
// laid at (0, 0); the picture's own transparency is kept where the mask lets it show.
QImage withMask(const QImage &picture, const QImage &mask);

// The program's icon at the desktop sizes, for windows and the taskbar.
QIcon programIcon();
// Its sizes up to 64 pixels, those a window's frame draws. The main window is first shown with
// these and gets the whole icon once it is on screen: handing the X server and the window manager
// the large sizes (a third of a megabyte) would delay its first frame by milliseconds.
QIcon programIconForFrames();
// Starts reading the icon's files on threads of their own (the frames' sizes apart from the large
// ones); the next programIcon() or programIconForFrames() takes them, once they are read. The start-up reads them while
// it connects to the session bus and builds the window.
void startReadingProgramIcon();

// Forgets every loaded picture and sound (between tests). The next call of an accessor loads anew.
void unloadAll();

} // namespace Catalogue
