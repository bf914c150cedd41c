#include "app/App.h"

#include "mainwindow/Tocsinet.h"
#include "platform/Termination.h"

App::App(int &argc, char **argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Tocsinet"));
  setApplicationVersion(shortVersion());
  setDesktopFileName(QStringLiteral("tocsinet"));
  // Closing the main window hides it unless the program quits; the window decides.
  setQuitOnLastWindowClosed(false);
}

App::~App() = default;

App *App::instance() { return qobject_cast<App *>(QCoreApplication::instance()); }

QString App::shortVersion() { return QStringLiteral(TOCSINET_VERSION); }

void App::startUp() {
  // A session that ends or a terminal's Ctrl+C quits as the Quit command does.
  platform::onTerminationRequest([this] { _App_Quit_Action(); });
  Event_Open();
  Tocsinet::instance();
}
