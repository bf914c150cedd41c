// Hot keys on X11: passive key grabs on the root window, made on Qt's own connection to the X server,
// and a native event filter that takes the grabbed presses before Qt sees them.

#include "platform/HotKey.h"
#include "platform/KeyboardLayout.h"
#include "platform/System.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <xcb/xcb.h>

namespace platform {

namespace {

// Carbon modifier bits (see HotKey.h).
constexpr int kCmd = 0x0100, kShift = 0x0200, kOption = 0x0800, kControl = 0x1000;

constexpr xcb_keysym_t kNumLock = 0xff7f, kAltL = 0xffe9, kSuperL = 0xffeb;

class X11HotKeyGrabber : public HotKeyGrabber, public QAbstractNativeEventFilter {
public:
  bool grab(int macCode, int macModifiers) override {
    if (!connect())
      return false;
    const int keycode = xKeycode(macCode);
    if (keycode < 0)
      return false;
    const uint16_t mods = xModifiers(macModifiers);
    bool granted = true;
    // Without owner events: while the grab holds, the press and its release come to the root window
    // even when a window of this program has the focus, so that every press is seen as a new one.
    for (uint16_t locks : lockCombinations()) {
      xcb_void_cookie_t cookie = xcb_grab_key_checked(c_, 0, root_, mods | locks, xcb_keycode_t(keycode),
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
      if (xcb_generic_error_t *error = xcb_request_check(c_, cookie)) {
        free(error);
        granted = false;
      }
    }
    // A key held by another program in any one combination is refused whole.
    if (!granted)
      ungrab(macCode, macModifiers);
    return granted;
  }

  void ungrab(int macCode, int macModifiers) override {
    if (!c_)
      return;
    const int keycode = xKeycode(macCode);
    if (keycode < 0)
      return;
    const uint16_t mods = xModifiers(macModifiers);
    for (uint16_t locks : lockCombinations())
      xcb_ungrab_key(c_, xcb_keycode_t(keycode), root_, mods | locks);
    xcb_flush(c_);
  }

  bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
    if (eventType != "xcb_generic_event_t")
      return false;
    auto *event = static_cast<xcb_generic_event_t *>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY) {
      masksKnown_ = false;
      return false;
    }
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
      return false;
    auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
    // A release ends a held key wherever it is reported, so that no key stays "down".
    if (type == XCB_KEY_RELEASE) {
      down_.remove(key->detail);
      return key->event == root_;
    }
    if (key->event != root_)
      return false;
    // A held key repeats its press; the hot key acts once per press.
    if (down_.contains(key->detail))
      return true;
    down_.insert(key->detail);
    const int macCode = KeyboardLayout::macKeyCodeFromEvdev(int(key->detail) - 8);
    const int macModifiers = carbonModifiers(key->state);
    // The handler may wait or open a window: it runs after the X event has been dealt with.
    QTimer::singleShot(0, qApp, [macCode, macModifiers] { pressHotKey(macCode, macModifiers); });
    return true;
  }

private:
  bool connect() {
    if (c_)
      return true;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) {
      if (!reported_)
        DebugLog(QStringLiteral("Global hot keys are not available: the program does not run on an X server."));
      reported_ = true;
      return false;
    }
    c_ = x11->connection();
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Qt closes its connection with the application; registrations released later (at the end of
    // the program) have nothing left to release: the server dropped our grabs with the connection.
    QObject::connect(qApp, &QObject::destroyed, [this] {
      c_ = nullptr;
      down_.clear();
    });
    return true;
  }

  static int xKeycode(int macCode) {
    const int evdev = KeyboardLayout::evdevFromMacKeyCode(macCode);
    return evdev < 0 ? -1 : evdev + 8;
  }

  uint16_t xModifiers(int macModifiers) {
    learnMasks();
    const int m = hotKeyModifiers(macModifiers);
    uint16_t x = 0;
    if (m & kCmd)
      x |= XCB_MOD_MASK_CONTROL;
    if (m & kShift)
      x |= XCB_MOD_MASK_SHIFT;
    if (m & kOption)
      x |= alt_;
    if (m & kControl)
      x |= super_;
    return x;
  }

  int carbonModifiers(uint16_t state) {
    learnMasks();
    int m = 0;
    if (state & XCB_MOD_MASK_CONTROL)
      m |= kCmd;
    if (state & XCB_MOD_MASK_SHIFT)
      m |= kShift;
    if (state & alt_)
      m |= kOption;
    if (state & super_)
      m |= kControl;
    return m;
  }

  QList<uint16_t> lockCombinations() {
    learnMasks();
    return {0, XCB_MOD_MASK_LOCK, numLock_, uint16_t(XCB_MOD_MASK_LOCK | numLock_)};
  }

  // Which modifier bits Num Lock, Alt and Super sit on in the server's modifier map (usually Mod2,
  // Mod1 and Mod4).
  void learnMasks() {
    if (masksKnown_ || !c_)
      return;
    masksKnown_ = true;
    numLock_ = XCB_MOD_MASK_2;
    alt_ = XCB_MOD_MASK_1;
    super_ = XCB_MOD_MASK_4;
    const xcb_setup_t *setup = xcb_get_setup(c_);
    const int first = setup->min_keycode, count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map =
        xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, xcb_keycode_t(first), uint8_t(count)), nullptr);
    xcb_get_modifier_mapping_reply_t *mods = xcb_get_modifier_mapping_reply(c_, xcb_get_modifier_mapping(c_), nullptr);
    if (map && mods) {
      const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(map);
      const int perKey = map->keysyms_per_keycode;
      const xcb_keycode_t *modKeys = xcb_get_modifier_mapping_keycodes(mods);
      const int perMod = mods->keycodes_per_modifier;
      auto maskOf = [&](xcb_keysym_t sym, uint16_t fallback) -> uint16_t {
        for (int i = 0; i < 8 * perMod; ++i) {
          const int kc = modKeys[i];
          if (kc < first || kc >= first + count)
            continue;
          for (int j = 0; j < perKey; ++j)
            if (syms[(kc - first) * perKey + j] == sym)
              return uint16_t(1u << (i / perMod));
        }
        return fallback;
      };
      numLock_ = maskOf(kNumLock, numLock_);
      alt_ = maskOf(kAltL, alt_);
      super_ = maskOf(kSuperL, super_);
    }
    free(map);
    free(mods);
  }

  xcb_connection_t *c_ = nullptr;
  xcb_window_t root_ = 0;
  bool reported_ = false;
  bool masksKnown_ = false;
  uint16_t numLock_ = XCB_MOD_MASK_2, alt_ = XCB_MOD_MASK_1, super_ = XCB_MOD_MASK_4;
  QSet<uint8_t> down_;
};

} // namespace

HotKeyGrabber &x11HotKeyGrabber() {
  static X11HotKeyGrabber grabber;
  return grabber;
}

} // namespace platform
