#include "platform/KeyboardLayout.h"

#include <QGuiApplication>
#include <QHash>
#include <QStringList>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

namespace platform::KeyboardLayout {

int evdevFromMacKeyCode(int macCode) {
  // Index: Mac virtual key code 0..127; value: evdev code at the same place, -1 for none.
  // clang-format off
  static constexpr short kTable[128] = {
      30,  31,  32,  33,  35,  34,  44,  45,  46,  47,  86,  48,  16,  17,  18,  19,  // 0x00 A S D F H G Z X C V § B Q W E R
      21,  20,  2,   3,   4,   5,   7,   6,   13,  10,  8,   12,  9,   11,  27,  24,  // 0x10 Y T 1 2 3 4 6 5 = 9 7 - 8 0 ] O
      22,  26,  23,  25,  28,  38,  36,  40,  37,  39,  43,  51,  53,  49,  50,  52,  // 0x20 U [ I P return L J ' K ; \ , / N M .
      15,  57,  41,  14,  96,  1,   126, 125, 42,  58,  56,  29,  54,  100, 97,  -1,  // 0x30 tab space ` backspace enter esc, modifiers
      187, 83,  -1,  55,  -1,  78,  -1,  69,  115, 114, 113, 98,  96,  -1,  74,  188, // 0x40 F17, keypad, volume keys, F18
      189, 117, 82,  79,  80,  81,  75,  76,  77,  71,  190, 72,  73,  124, 89,  121, // 0x50 F19, keypad, F20, Japanese keys
      63,  64,  65,  61,  66,  67,  -1,  87,  -1,  183, 186, 184, -1,  68,  127, 88,  // 0x60 F5 F6 F7 F3 F8 F9 - F11 - F13 F16 F14 - F10 menu F12
      -1,  185, 110, 102, 104, 111, 62,  107, 60,  109, 59,  105, 106, 108, 103, -1,  // 0x70 - F15 help home pgup del F4 end F2 pgdn F1 arrows
  };
  // clang-format on
  return macCode >= 0 && macCode < 128 ? kTable[macCode] : -1;
}

int macKeyCodeFromEvdev(int evdevCode) {
  if (evdevCode < 0)
    return -1;
  // The keypad's Enter sits at two Mac codes; the one with the keypad's label wins.
  if (evdevCode == 96)
    return 0x4C;
  for (int mac = 0; mac < 128; ++mac)
    if (evdevFromMacKeyCode(mac) == evdevCode)
      return mac;
  return -1;
}

bool isModifierKey(int qtKey) {
  switch (qtKey) {
  case Qt::Key_Shift:
  case Qt::Key_Control:
  case Qt::Key_Alt:
  case Qt::Key_AltGr:
  case Qt::Key_Meta:
  case Qt::Key_Super_L:
  case Qt::Key_Super_R:
  case Qt::Key_Hyper_L:
  case Qt::Key_Hyper_R:
  case Qt::Key_CapsLock:
  case Qt::Key_NumLock:
  case Qt::Key_ScrollLock:
  case Qt::Key_Mode_switch:
    return true;
  default:
    return false;
  }
}

struct XkbLayout::Data {
  xkb_context *context = nullptr;
  xkb_keymap *keymap = nullptr;
  xkb_state *state = nullptr;
};

XkbLayout::XkbLayout(const QString &layout, const QString &variant, const QString &model, const QString &rules,
                     const QString &options)
    : d(new Data) {
  d->context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (!d->context)
    return;
  const QByteArray r = rules.toUtf8(), m = model.toUtf8(), l = layout.toUtf8(), v = variant.toUtf8(),
                   o = options.toUtf8();
  auto orNull = [](const QByteArray &b) { return b.isEmpty() ? nullptr : b.constData(); };
  const xkb_rule_names names{orNull(r), orNull(m), orNull(l), orNull(v), orNull(o)};
  d->keymap = xkb_keymap_new_from_names(d->context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (d->keymap)
    d->state = xkb_state_new(d->keymap);
}

XkbLayout::~XkbLayout() {
  if (d->state)
    xkb_state_unref(d->state);
  if (d->keymap)
    xkb_keymap_unref(d->keymap);
  if (d->context)
    xkb_context_unref(d->context);
}

bool XkbLayout::isValid() const { return d->state != nullptr; }

QString XkbLayout::text(int evdevCode) {
  if (!d->state || evdevCode < 0)
    return QString();
  const xkb_keycode_t key = xkb_keycode_t(evdevCode + 8);
  const xkb_keysym_t sym = xkb_state_key_get_one_sym(d->state, key);
  // Dead keys type nothing by themselves; show the accent they stand for.
  static const QHash<xkb_keysym_t, char16_t> deadKeys{
      {XKB_KEY_dead_grave, u'`'},         {XKB_KEY_dead_acute, u'\u00B4'},     {XKB_KEY_dead_circumflex, u'^'},
      {XKB_KEY_dead_tilde, u'~'},         {XKB_KEY_dead_diaeresis, u'\u00A8'}, {XKB_KEY_dead_cedilla, u'\u00B8'},
      {XKB_KEY_dead_abovering, u'\u00B0'}};
  if (auto it = deadKeys.constFind(sym); it != deadKeys.constEnd())
    return QString(QChar(*it));
  const char32_t c = xkb_keysym_to_utf32(sym);
  if (c == 0)
    return QString();
  return QString::fromUcs4(&c, 1);
}

namespace {

Layout *installed = nullptr;

// The XKB names the X server was started or last configured with: rules, model, layout, variant and
// options, separated by NUL bytes in a property of the root window. Empty without an X display.
QStringList serverNames() {
  auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t *c = x11 ? x11->connection() : nullptr;
  if (!c)
    return {};
  static const char kName[] = "_XKB_RULES_NAMES";
  xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof kName - 1, kName), nullptr);
  if (!atom)
    return {};
  const xcb_atom_t property = atom->atom;
  free(atom);
  if (property == XCB_ATOM_NONE)
    return {};
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_get_property_reply_t *reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, property, XCB_ATOM_STRING, 0, 1024), nullptr);
  if (!reply)
    return {};
  const QByteArray bytes(static_cast<const char *>(xcb_get_property_value(reply)),
                         xcb_get_property_value_length(reply));
  free(reply);
  QStringList names;
  for (const QByteArray &part : bytes.split('\0'))
    names.append(QString::fromUtf8(part));
  while (names.size() < 5)
    names.append(QString());
  return names;
}

class DesktopLayout : public Layout {
public:
  QString text(int evdevCode) override {
    QStringList names = serverNames();
    if (names.isEmpty())
      names = QStringList(5);
    // Of several layouts ("us,de") the first is the one the keyboard starts with.
    names[2] = names[2].section(u',', 0, 0);
    names[3] = names[3].section(u',', 0, 0);
    const QString key = names.join(u'\n');
    if (!layout_ || key != key_) {
      layout_ = std::make_unique<XkbLayout>(names[2], names[3], names[1], names[0], names[4]);
      key_ = key;
    }
    return layout_->text(evdevCode);
  }

private:
  std::unique_ptr<XkbLayout> layout_;
  QString key_;
};

} // namespace

Layout &current() {
  static DesktopLayout desktop;
  return installed ? *installed : desktop;
}

void setCurrent(Layout *layout) { installed = layout; }

} // namespace platform::KeyboardLayout
