#pragma once

#include <functional>
#include <QObject>

class QImage;
class QString;
class QWidget;
namespace platform {
class Canvas;
class Timer;
} // namespace platform

// The windows and services that show the main window's count elsewhere live above it: the
// full-screen counter and the remaining-time bar, which the main window draws into; the minute flash
// and the screen cover of the visual alarm; the tray item; the sleep guard. The main window reaches
// them only through what is declared here: interfaces that they implement, the links to them that the
// application object sets when it is built, and the signals of events(), which the services connect
// to. Without links (the main window alone) nothing mirrors the count and no signal is heard.
namespace CountViews {

// The full-screen counter: the main window draws the chosen length, the counter, the info line and
// the four big buttons into it.
class FullScreen {
public:
  virtual QWidget *widget() = 0;
  virtual platform::Canvas *Pause() const = 0;
  virtual platform::Canvas *Start1() const = 0;
  virtual platform::Canvas *Start2() const = 0;
  virtual platform::Canvas *Stop() const = 0;
  virtual platform::Canvas *CanvasTextTimer() const = 0;
  virtual platform::Canvas *CanvasTextInfos() const = 0;
  // Closes the window when it fires (the alarm's automatic close sets its mode).
  virtual platform::Timer &TimerQuit() = 0;
  virtual void ShowDelai(const QString &text) = 0;

protected:
  ~FullScreen() = default;
};

// The floating remaining-time bar: the main window draws its texts into Graphics() and the gauge,
// close box and tick-tock switch into its canvases; TimerClose fades it out.
class RemainingTimeBar {
public:
  virtual QWidget *widget() = 0;
  virtual QImage &Graphics() = 0;
  virtual platform::Canvas *CanvasBar() const = 0;
  virtual platform::Canvas *CanvasClose() const = 0;
  virtual platform::Canvas *CanvasTicTac() const = 0;
  virtual platform::Timer &TimerClose() = 0;
  virtual void UpdateNow() = 0;
  virtual void HideForSheet() = 0;
  virtual void ShowAfterSheet() = 0;

protected:
  ~RemainingTimeBar() = default;
};

// The tray item: its image follows the count, its items the run state.
class Tray {
public:
  // Makes the item with its menu; without tray icons on the desktop nothing is made.
  virtual void Init() = 0;
  // The item has been made; a tray host shows it.
  virtual bool Exists() const = 0;
  virtual bool Available() const = 0;
  virtual void DisplayIcon(int state) = 0;
  virtual void DisplayCounter(const QString &text, int state, bool onlyIfRunning) = 0;
  virtual void DisplayBar(int state, bool onlyIfRunning) = 0;
  virtual void DisplayRegle(int state, bool onlyIfRunning) = 0;
  virtual void SetItemEnabled(int index, bool enabled) = 0;
  virtual void SetItemState(int index, int state) = 0;
  virtual void ShowPresetsLength() = 0;
  virtual void AddSubMenuPresets() = 0;

protected:
  ~Tray() = default;
};

struct Links {
  // The full-screen counter when it is open; with `open`, built and opened first when it is not.
  std::function<FullScreen *(bool open)> fullScreen;
  // The remaining-time bar when it was built; with `make`, built first when it was not.
  std::function<RemainingTimeBar *(bool make)> remainingTimeBar;
  Tray *tray = nullptr;
};

void setLinks(Links links);

FullScreen *fullScreen();
FullScreen *openFullScreen();
RemainingTimeBar *remainingTimeBar();
RemainingTimeBar *makeRemainingTimeBar();
// The tray item, or null when none is linked.
Tray *tray();

// What the main window tells the services without waiting for an answer. Each is emitted where the
// main window did the thing itself, so the order of what happens stays as it was.
class Events : public QObject {
  Q_OBJECT
signals:
  // A count starts (before anything of the previous one is cleared), or stops.
  void countStarting(bool stopwatch);
  void countStopping();
  // A minute mark of the last five minutes of a countdown.
  void flashScreen();
  // A phase of the screen-cover visual alarms.
  void coverScreen();
  // The main window came to the front: a screen cover stays above it.
  void broughtToFront();
};

Events &events();

} // namespace CountViews
