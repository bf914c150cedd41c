#include "app/App.h"
#include "app/Menu.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "platform/ScriptingBus.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  // Debian's GStreamer media backend lacks decoders; the ffmpeg one plays every alarm-sound format.
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
  // Placing the window, keeping it on top, its opacity and global hot keys need X11.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "xcb");

  resetGlobals();
  int status = 0;
  {
    App app(argc, argv);
    // One program runs for the user's folders: a second start brings the first one forward and ends
    // here, before it has read or written any of them. The lock is held until the process ends,
    // after the last file is written.
    if (App::claimFolders(status)) {
      // The interface language follows the user's locale; every window is built after this.
      Localizations::installTranslations();
      // The main window opens with its whole set-up, its placing and the offer to resume.
      Tocsinet::OpenWithWholeSetUp = true;
      app.startUp();
      status = App::run();
      platform::ScriptingBus::stop();
      Tocsinet::destroyInstance();
      Menu::destroyInstance();
      // The alarm sound, the program's own sounds, window groups and other objects the globals hold
      // belong to the media and window frameworks: they go while the application object and the
      // frameworks still stand, whatever order the frameworks' own clean-up takes.
      resetGlobals();
      Catalogue::unloadAll();
    }
  }
  // Everything the program keeps has been written and its own objects are gone. The media
  // framework's sound-server threads are left to the system rather than to the static destructors,
  // whose order against those threads is not ours to choose (an abort in the sound-server client was
  // seen there at the end of a run).
  std::fflush(nullptr);
  std::_Exit(status);
}
