#pragma once

#include <memory>
#include <QObject>
#include <QPointer>

class QLabel;
class QAbstractButton;
namespace platform {
class LircClient;
class Timer;
} // namespace platform

// The remote control, through the LIRC daemon. Plus and Minus change the chosen length by 30 s and
// Right and Left by 2 min (held, they repeat); Play starts a countdown or pauses and resumes, held it
// starts a stopwatch or stops; Menu stops, held it toggles the full-screen counter. The buttons act
// only while the program is in front, unless exclusive mode is on. One listener, kept in
// Localizations::AR.
//
// LIRC tells presses and their repeats, not releases: a button is released when its lines stop
// for kReleaseMs, and Play, Menu, Right and Left are held when their lines go on for kHoldMs.
//
// When the daemon goes away (restarted, stopped), a listener that was listening connects again,
// after 1 s, then 2, 4... up to kMaxRetryMs between tries; meanwhile the Remote tab says so.
class vxAppleRemote : public QObject {
  Q_OBJECT
public:
  enum RemoteButton : int {
    RemoteButtonPlus = 0,
    RemoteButtonMinus = 1,
    RemoteButtonMenu = 2,
    RemoteButtonPlay = 3,
    RemoteButtonRight = 4,
    RemoteButtonLeft = 5,
    RemoteButtonRightHold = 6,
    RemoteButtonLeftHold = 7,
    RemoteButtonMenuHold = 8,
    RemoteButtonPlaySleep = 9,
    RemoteButtonControlSwitched = 10
  };
  static constexpr int kReleaseMs = 250;
  static constexpr int kHoldMs = 500;
  static constexpr int kFirstRetryMs = 1000;
  static constexpr int kMaxRetryMs = 30000;

  vxAppleRemote();
  ~vxAppleRemote() override;

  bool isRemoteAvailable() const;
  void startListening();
  void stopListening();
  bool isListening() const;
  // The daemon went away while listening: the listener tries to connect again.
  bool isReconnecting() const;
  bool isOpenInExclusiveMode = false;

  // A button went down or up.
  void ButtonPressed(int code, bool down);
  // A line from the daemon: the button's LIRC name and its repeat count. Names that are no button
  // of ours are ignored.
  void LircButton(const QString &name, int repeat);
  // The name shown for a button code ("?" for an unknown one).
  static QString ButtonName(int code);
  // The button code of a LIRC key name, or -1.
  static int ButtonCode(const QString &lircName);

  // The label that shows each pressed button's name for two seconds while the preferences window is
  // open (its LabelRemoteButton). The label may go away at any time.
  static void setButtonLabel(QLabel *label);

  // The preferences window's Listen button (its caption shows whether the listener runs) and its
  // exclusive-mode box, and the set-up's start at launch.
  static void PushButtonRemoteListen_Action(QAbstractButton *button);
  static void CheckBoxRemoteExclusiveMode_Action(bool checked);
  static void StartListeningAtLaunch();

private:
  void release();
  void showLength(int seconds);
  void daemonGone();
  void reconnect();
  void showState();

  std::unique_ptr<platform::LircClient> client_;
  std::unique_ptr<platform::Timer> releaseTimer_;
  std::unique_ptr<platform::Timer> labelTimer_;
  std::unique_ptr<platform::Timer> retryTimer_;
  bool wanted_ = false; // listening was asked for and not stopped
  int retryMs_ = kFirstRetryMs;
  int pending_ = -1;      // the button whose lines are coming
  qint64 pressedAt_ = 0;  // clock ms of its first line
  bool holdSent_ = false; // its hold has been sent
};
