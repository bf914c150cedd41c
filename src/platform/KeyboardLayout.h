#pragma once

#include <memory>
#include <QString>

// The stored hot keys use Mac virtual key codes, which name a key by its place on the keyboard. This
// maps them to the Linux (evdev) key codes of the same places, and tells what a key types in the
// current keyboard layout.
namespace platform::KeyboardLayout {

// The evdev key code at the place of a Mac virtual key code, or -1 when Linux has no such key.
// (An XKB key code is the evdev code + 8.)
int evdevFromMacKeyCode(int macCode);
// The Mac virtual key code at the place of an evdev key code, or -1 when the Mac keyboard has no key
// there.
int macKeyCodeFromEvdev(int evdevCode);

// Whether a Qt key is a modifier or lock key (Shift, Ctrl, Alt, Meta, Caps Lock...), which types
// nothing by itself.
bool isModifierKey(int qtKey);

// What the keys type in a keyboard layout.
class Layout {
public:
  virtual ~Layout() = default;
  // The text that the key with this evdev code types without modifiers; empty when none.
  virtual QString text(int evdevCode) = 0;
};

// A layout compiled by xkbcommon from its XKB names (for instance layout "fr", variant "");
// empty names take xkbcommon's defaults (the XKB_DEFAULT_* variables, else "us"). When the XKB data
// cannot be found, every key types nothing.
class XkbLayout : public Layout {
public:
  explicit XkbLayout(const QString &layout = {}, const QString &variant = {}, const QString &model = {},
                     const QString &rules = {}, const QString &options = {});
  ~XkbLayout() override;
  bool isValid() const;
  QString text(int evdevCode) override;

private:
  struct Data;
  std::unique_ptr<Data> d;
};

// The layout of the user's desktop: the first layout that the X server is configured with, read
// again at each call; without an X display, xkbcommon's default layout.
Layout &current();
// Installs a layout (nullptr restores the desktop's). The caller keeps ownership.
void setCurrent(Layout *layout);

} // namespace platform::KeyboardLayout
