#pragma once

#include <functional>
#include <QString>

namespace platform {

// System-wide hot keys. A key is named as it is stored: a Mac virtual key code and a Carbon
// modifier mask (Command, Shift, Option, Control; their right-hand bits count as the left ones, and
// Caps Lock is ignored). The real grabber grabs the key on the X root window once for every
// combination of Num Lock and Caps Lock, so that it works with either on.
class HotKeyGrabber {
public:
  virtual ~HotKeyGrabber() = default;
  // Grabs the key; false when the system refuses it (another program holds it, no X server, no
  // such key on this keyboard).
  virtual bool grab(int macCode, int macModifiers) = 0;
  // Releases a key this program grabbed; a key it does not hold is left alone.
  virtual void ungrab(int macCode, int macModifiers) = 0;

  // The grabber in use; the X11 one unless a test installed another.
  static HotKeyGrabber &current();
  // Installs a grabber (nullptr restores the real one). The caller keeps ownership.
  static void setCurrent(HotKeyGrabber *grabber);
};

// One registration, as the program's hot-key objects hold it. Destroying it, or adding another key,
// releases what it held.
class HotKey {
public:
  HotKey() = default;
  ~HotKey();
  HotKey(const HotKey &) = delete;
  HotKey &operator=(const HotKey &) = delete;

  // Registers the key under the id handed back to the press handler. LastError() is 0 when the
  // system accepted it. The signature is kept only for the caller's bookkeeping.
  void AddKey(int macCode, int macModifiers, quint32 signature, int id);
  // Withdraws the registration; does nothing when there is none.
  void RemoveKey();
  int LastError() const { return lastError_; }
  bool isRegistered() const { return registered_; }
  int id() const { return id_; }
  // Whether this registration holds the key (modifiers as hotKeyModifiers gives them).
  bool matches(int macCode, int modifiers) const { return registered_ && code_ == macCode && modifiers_ == modifiers; }

private:
  bool registered_ = false;
  int code_ = -1;
  int modifiers_ = 0;
  int id_ = -1;
  int lastError_ = 0;
};

// The modifiers a grab tells apart: Command, Shift, Option and Control, right-hand bits folded in.
int hotKeyModifiers(int macModifiers);

// Called with the id of a registered hot key when it is pressed.
using HotKeyHandler = std::function<void(int id)>;
void setHotKeyHandler(HotKeyHandler handler);
// Hands a press of this key to the handler when a registration holds it (grabbers call it; tests
// press keys with it). Answers whether a registration held the key.
bool pressHotKey(int macCode, int macModifiers);

// The four-character code of a signature ("Vxtc"), first letter in the highest byte.
quint32 fourCharCode(const char (&text)[5]);

} // namespace platform
