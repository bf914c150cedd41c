#include "platform/HotKey.h"

#include <QList>

namespace platform {

namespace {

HotKeyGrabber *installed = nullptr;
HotKeyHandler handler;
// Never destroyed: registrations held in shared state may go after the other statics of the program.
QList<HotKey *> &registrations() {
  static auto *list = new QList<HotKey *>;
  return *list;
}

// Carbon modifier bits.
constexpr int kCmd = 0x0100, kShift = 0x0200, kOption = 0x0800, kControl = 0x1000;
constexpr int kRightShift = 0x2000, kRightOption = 0x4000, kRightControl = 0x8000;

} // namespace

HotKeyGrabber &x11HotKeyGrabber(); // X11HotKeyGrabber.cpp

HotKeyGrabber &HotKeyGrabber::current() { return installed ? *installed : x11HotKeyGrabber(); }

void HotKeyGrabber::setCurrent(HotKeyGrabber *grabber) { installed = grabber; }

int hotKeyModifiers(int m) {
  int out = m & (kCmd | kShift | kOption | kControl);
  if (m & kRightShift)
    out |= kShift;
  if (m & kRightOption)
    out |= kOption;
  if (m & kRightControl)
    out |= kControl;
  return out;
}

HotKey::~HotKey() { RemoveKey(); }

void HotKey::AddKey(int macCode, int macModifiers, quint32, int id) {
  RemoveKey();
  code_ = macCode;
  modifiers_ = hotKeyModifiers(macModifiers);
  id_ = id;
  registered_ = macCode >= 0 && HotKeyGrabber::current().grab(code_, modifiers_);
  lastError_ = registered_ ? 0 : -9878; // the Carbon "hot key exists" error
  if (registered_)
    registrations().append(this);
}

void HotKey::RemoveKey() {
  if (!registered_)
    return;
  registered_ = false;
  registrations().removeAll(this);
  // Another registration of the same key (two hot keys given one shortcut) keeps the grab.
  for (const HotKey *other : std::as_const(registrations()))
    if (other->matches(code_, modifiers_))
      return;
  HotKeyGrabber::current().ungrab(code_, modifiers_);
}

void setHotKeyHandler(HotKeyHandler h) { handler = std::move(h); }

bool pressHotKey(int macCode, int macModifiers) {
  const int mods = hotKeyModifiers(macModifiers);
  int id = -1;
  for (const HotKey *k : std::as_const(registrations()))
    if (k->matches(macCode, mods)) {
      id = k->id();
      break;
    }
  if (id < 0)
    return false;
  if (handler)
    handler(id);
  return true;
}

quint32 fourCharCode(const char (&text)[5]) {
  return quint32(quint8(text[0])) << 24 | quint32(quint8(text[1])) << 16 | quint32(quint8(text[2])) << 8 |
         quint32(quint8(text[3]));
}

} // namespace platform
