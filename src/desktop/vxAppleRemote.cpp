/*
 * Turns the key lines a LIRC daemon sends into presses, holds and releases, and runs the program's
 * countdown commands from them. LircButton maps a key name to a button code and keeps the button
 * in progress in pending_; each of its lines restarts a timer, and release() ends the press when
 * that timer runs out. Both pass their results to ButtonPressed, which decides whether and how to
 * act. A lost connection is retried with growing waits as long as wanted_ is set. The static
 * actions create and stop the listener kept in Localizations::AR.
 */
#include "desktop/vxAppleRemote.h"

#include "desktop/MenuCommands.h"
#include "displays/WindowBlackScreen.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/Clock.h"
#include "platform/FrontProgram.h"
#include "platform/LircClient.h"
#include "platform/System.h"
#include "platform/Timer.h"

#include <QAbstractButton>
#include <QHash>
#include <QLabel>
#include <QTimer>

namespace {

// Shared by all listeners, so it outlives a replaced one; the QPointer turns null when the label
// is destroyed, which is why each use tests it first.
QPointer<QLabel> buttonLabel;

// The listener whose state the Remote tab shows.
vxAppleRemote *current() { return Localizations::AR.get(); }

// These buttons have a second meaning when held, so their first line cannot be acted on yet; the
// others act at once.
bool holdable(int code) {
  return code == vxAppleRemote::RemoteButtonPlay || code == vxAppleRemote::RemoteButtonMenu ||
         code == vxAppleRemote::RemoteButtonRight || code == vxAppleRemote::RemoteButtonLeft;
}

// Expects a code that holdable() accepts: anything else would come out as the Left hold.
int holdCode(int code) {
  switch (code) {
  case vxAppleRemote::RemoteButtonPlay:
    return vxAppleRemote::RemoteButtonPlaySleep;
  case vxAppleRemote::RemoteButtonMenu:
    return vxAppleRemote::RemoteButtonMenuHold;
  case vxAppleRemote::RemoteButtonRight:
    return vxAppleRemote::RemoteButtonRightHold;
  default:
    return vxAppleRemote::RemoteButtonLeftHold;
  }
}

void closeScreenCover() {
  if (WindowBlackScreen *cover = WindowBlackScreen::existing())
    cover->close();
}

} // namespace

// The timers are made stopped (mode 0) and are set going by setMode(1) when there is something to
// wait for.
vxAppleRemote::vxAppleRemote()
    : client_(std::make_unique<platform::LircClient>()),
      releaseTimer_(std::make_unique<platform::Timer>(QStringLiteral("RemoteRelease"), 0, kReleaseMs,
                                                      [this](platform::Timer &) { release(); })),
      labelTimer_(std::make_unique<platform::Timer>(QStringLiteral("RemoteLabel"), 0, 2000,
                                                    [this](platform::Timer &) { showState(); })),
      retryTimer_(std::make_unique<platform::Timer>(QStringLiteral("RemoteRetry"), 0, kFirstRetryMs,
                                                    [this](platform::Timer &) { reconnect(); })) {
  connect(client_.get(), &platform::LircClient::button, this, &vxAppleRemote::LircButton);
  connect(client_.get(), &platform::LircClient::disconnected, this, &vxAppleRemote::daemonGone);
}

// Defined here because the header only forward-declares LircClient and Timer, and unique_ptr needs
// the complete types to delete them.
vxAppleRemote::~vxAppleRemote() = default;

bool vxAppleRemote::isRemoteAvailable() const { return client_->isListening() || platform::LircClient::isAvailable(); }

void vxAppleRemote::startListening() {
  // A failed first start leaves wanted_ false, so only a connection that once worked is retried.
  wanted_ = client_->start();
  retryTimer_->setMode(0);
  retryMs_ = kFirstRetryMs;
}

void vxAppleRemote::stopListening() {
  // Cleared before the client is stopped, so that a disconnected signal arriving from then on
  // makes daemonGone return instead of starting the retries.
  wanted_ = false;
  retryTimer_->setMode(0);
  client_->stop();
  releaseTimer_->setMode(0);
  // The press in progress is dropped, not released: a short Play still waiting for its release
  // does nothing.
  pending_ = -1;
  showState();
}

bool vxAppleRemote::isListening() const { return client_->isListening(); }

bool vxAppleRemote::isReconnecting() const { return wanted_ && !client_->isListening(); }

void vxAppleRemote::daemonGone() {
  if (!wanted_)
    return;
  client_->stop();
  // No more lines can come, so the press ends now; a short press of a holdable button still acts
  // here.
  if (pending_ >= 0)
    release();
  platform::DebugLog(QStringLiteral("The remote control's daemon went away; connecting again"));
  retryMs_ = kFirstRetryMs;
  retryTimer_->setPeriod(retryMs_);
  retryTimer_->setMode(1);
  showState();
}

void vxAppleRemote::reconnect() {
  if (!wanted_)
    return;
  if (client_->start()) {
    platform::DebugLog(QStringLiteral("The remote control's daemon is back"));
    retryMs_ = kFirstRetryMs;
    showState();
    return;
  }
  // With failures in a row the waits run 1000, 2000, 4000, 8000, 16000 and then 30000 ms, as 32000
  // is cut to the maximum.
  retryMs_ = qMin(retryMs_ * 2, int(kMaxRetryMs));
  retryTimer_->setPeriod(retryMs_);
  retryTimer_->setMode(1);
}

// The Remote tab's label: "Reconnecting…" while the daemon is away, else empty (a pressed button's
// name shows there for two seconds).
void vxAppleRemote::showState() {
  // Only the listener in Localizations::AR may write the label; a replaced one must not overwrite
  // its successor's state.
  if (!buttonLabel || current() != this)
    return;
  buttonLabel->setText(isReconnecting() ? Localizations::Txt_RemoteReconnecting() : QString());
}

int vxAppleRemote::ButtonCode(const QString &name) {
  static const QHash<QString, int> kButtons{
      {QStringLiteral("KEY_VOLUMEUP"), RemoteButtonPlus},     {QStringLiteral("KEY_UP"), RemoteButtonPlus},
      {QStringLiteral("KEY_CHANNELUP"), RemoteButtonPlus},    {QStringLiteral("KEY_VOLUMEDOWN"), RemoteButtonMinus},
      {QStringLiteral("KEY_DOWN"), RemoteButtonMinus},        {QStringLiteral("KEY_CHANNELDOWN"), RemoteButtonMinus},
      {QStringLiteral("KEY_MENU"), RemoteButtonMenu},         {QStringLiteral("KEY_STOP"), RemoteButtonMenu},
      {QStringLiteral("KEY_PLAY"), RemoteButtonPlay},         {QStringLiteral("KEY_PLAYPAUSE"), RemoteButtonPlay},
      {QStringLiteral("KEY_PAUSE"), RemoteButtonPlay},        {QStringLiteral("KEY_OK"), RemoteButtonPlay},
      {QStringLiteral("KEY_ENTER"), RemoteButtonPlay},        {QStringLiteral("KEY_RIGHT"), RemoteButtonRight},
      {QStringLiteral("KEY_NEXT"), RemoteButtonRight},        {QStringLiteral("KEY_NEXTSONG"), RemoteButtonRight},
      {QStringLiteral("KEY_FASTFORWARD"), RemoteButtonRight}, {QStringLiteral("KEY_LEFT"), RemoteButtonLeft},
      {QStringLiteral("KEY_PREVIOUS"), RemoteButtonLeft},     {QStringLiteral("KEY_PREVIOUSSONG"), RemoteButtonLeft},
      {QStringLiteral("KEY_REWIND"), RemoteButtonLeft},
  };
  // The name is matched in any letter case. Several keys share a code, so LircButton sees them as
  // the same button.
  return kButtons.value(name.toUpper(), -1);
}

QString vxAppleRemote::ButtonName(int code) {
  // Indexed by RemoteButton, so the order must follow the enum and its last value must stay the
  // upper bound.
  static const char *const kNames[] = {"Plus",       "Minus",     "Menu",      "Play",       "Right",           "Left",
                                       "Right hold", "Left hold", "Menu hold", "Play sleep", "Control switched"};
  return code >= 0 && code <= RemoteButtonControlSwitched ? QLatin1String(kNames[code]) : QStringLiteral("?");
}

void vxAppleRemote::LircButton(const QString &name, int repeat) {
  const int code = ButtonCode(name);
  if (code < 0)
    return;
  const qint64 now = platform::Clock::Msecs();
  // The change of code also catches a press whose first line was missed. A repeat of 0 for the
  // same code is a second quick press, which ends the first.
  if (repeat == 0 || code != pending_) {
    // A new press; the button before it, if its lines were still coming, is released first.
    if (pending_ >= 0)
      release();
    pending_ = code;
    pressedAt_ = now;
    holdSent_ = false;
    if (!holdable(code))
      ButtonPressed(code, true);
  } else if (!holdable(code)) {
    // Plus, Minus and the others that repeat act again at each repeat.
    ButtonPressed(code, true);
  } else if (!holdSent_ && now - pressedAt_ >= kHoldMs) {
    // Sends the hold once, however long the lines go on. Play with lines up to 300 ms stays a
    // short press, sent about 250 ms after the last one; a line at 500 ms or later sends the hold.
    holdSent_ = true;
    ButtonPressed(holdCode(code), true);
  }
  releaseTimer_->setMode(1);
}

void vxAppleRemote::release() {
  releaseTimer_->setMode(0);
  // Emptied before any command runs, so that a second call finds -1 and cannot release the same
  // press twice.
  const int code = std::exchange(pending_, -1);
  if (code < 0)
    return;
  if (!holdable(code)) {
    ButtonPressed(code, false);
  } else if (holdSent_) {
    ButtonPressed(holdCode(code), false);
  } else {
    // A short press of a button that can be held: known only once its lines stopped.
    ButtonPressed(code, true);
    ButtonPressed(code, false);
  }
}

void vxAppleRemote::showLength(int seconds) { MainWindowCommands::SetChosenLength(seconds); }

void vxAppleRemote::ButtonPressed(int code, bool down) {
  if (!platform::FrontProgram::ownInFront() && !Globals.RemoteExclusiveMode)
    return;
  const int length = MainWindowCommands::ChosenLength();
  // While a modal window is up (the preferences among them) the buttons only show their names.
  switch (MenuCommands::CommandsRefused() ? -1 : code) {
  case RemoteButtonPlus:
    // A step that would pass the maximum is not taken at all, rather than cut to it. The release
    // writes the current length back unchanged.
    showLength(down && length <= MainWindowCommands::kMaxSeconds - 30 ? length + 30 : length);
    break;
  case RemoteButtonMinus:
    // Going down stops at zero: 45 becomes 15, and 20 becomes 0.
    showLength(down ? (length >= 30 ? length - 30 : 0) : length);
    break;
  case RemoteButtonRight:
    showLength(down && length <= MainWindowCommands::kMaxSeconds - 120 ? length + 120 : length);
    break;
  case RemoteButtonLeft:
    showLength(down ? (length >= 120 ? length - 120 : 0) : length);
    break;
  case RemoteButtonMenu:
    if (!down)
      break;
    closeScreenCover();
    if (MainWindowCommands::Remaining() > 0)
      MainWindowCommands::Stop(QString());
    else if (QWidget *main = UpperLayers::mainWindow())
      main->show();
    break;
  case RemoteButtonMenuHold:
    if (!down)
      break;
    closeScreenCover();
    MainWindowCommands::ToggleFullScreen();
    break;
  case RemoteButtonPlay:
    if (!down)
      break;
    if (MainWindowCommands::Remaining() == 0)
      MainWindowCommands::Start(false);
    else
      MainWindowCommands::Pause(false);
    break;
  case RemoteButtonPlaySleep:
    if (!down)
      break;
    if (MainWindowCommands::Remaining() == 0)
      MainWindowCommands::Start(true);
    else
      MainWindowCommands::Stop(QString());
    break;
  default:
    break;
  }
  // The preferences window shows the button's name for two seconds after the last press.
  if (code != RemoteButtonControlSwitched && Globals.PrefsOpen && down && buttonLabel) {
    // Uses code itself, not the -1 the switch may have been given, so the name shows even while
    // commands are refused.
    buttonLabel->setText(ButtonName(code));
    labelTimer_->setMode(1);
  }
}

void vxAppleRemote::setButtonLabel(QLabel *label) {
  buttonLabel = label;
  // After the window's own opening has emptied the label.
  QTimer::singleShot(0, label, [] {
    // Looked up when the call runs, so a listener made or replaced in the meantime is the one that
    // reports.
    if (vxAppleRemote *remote = current())
      remote->showState();
  });
}

void vxAppleRemote::PushButtonRemoteListen_Action(QAbstractButton *button) {
  // The caption serves as the state: anything but the Listen text means running. Without a button
  // the call can only start.
  if (button && button->text() != Localizations::Txt_RemoteListen()) {
    if (Localizations::AR)
      Localizations::AR->stopListening();
    button->setText(Localizations::Txt_RemoteListen());
    Globals.RemoteListening = false;
    return;
  }
  // A fresh listener replaces the one before, stopped or not; after a stop the old object stays in
  // AR until then.
  Localizations::AR = std::make_shared<vxAppleRemote>();
  vxAppleRemote &remote = *Localizations::AR;
  remote.startListening();
  if (remote.isListening()) {
    remote.isOpenInExclusiveMode = Globals.RemoteExclusiveMode;
    if (button)
      button->setText(Localizations::Txt_Stop());
    Globals.RemoteListening = true;
  } else {
    vxMethodes::vxDialogBox(Localizations::Txt_RemoteDriverNotFound(), QString(), Localizations::Txt_Ok(), QString(),
                            QString(), vxMethodes::IconCaution);
  }
}

void vxAppleRemote::CheckBoxRemoteExclusiveMode_Action(bool checked) {
  if (!Localizations::AR)
    return;
  // ButtonPressed reads the global flag; the listener's own copy is kept equal to it.
  Globals.RemoteExclusiveMode = checked;
  Localizations::AR->isOpenInExclusiveMode = checked;
}

// With no button there is no caption to change, but a failed start shows the same message box.
void vxAppleRemote::StartListeningAtLaunch() { PushButtonRemoteListen_Action(nullptr); }
