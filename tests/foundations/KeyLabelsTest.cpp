/*
 * Checks the text shown for a hot key, which is ModifierKeysText for the modifier mask followed by
 * KeyCodeText for the Mac key code. Keys with a fixed name are compared with Qt's own key sequence
 * text in several interface languages. The other keys take their label from the current keyboard
 * layout, reached through a table from Mac codes to evdev codes that is tested by itself. Language
 * and layout are both shared state, so the tests put them back when they are done.
 */
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "platform/KeyboardLayout.h"

#include <gtest/gtest.h>
#include <QKeySequence>

using namespace vxMethodes;

// Labels read as the desktop writes its key sequences, in the interface's language: a hot key shows
// as its menu shortcut would.
TEST(KeyLabels, ModifiersAndKeysAsTheDesktopWritesTheirSequences) {
  // Bits add up: 0x1900 is 0x1000 (Meta) + 0x0800 (Alt) + 0x0100 (Control). Meta and Alt each have
  // a second bit, 0x8000 and 0x4000, and setting both bits of a modifier, as 0xFF00 does, must
  // still name it once. The low byte adds nothing.
  const struct {
    int mask;
    Qt::KeyboardModifiers modifiers;
  } masks[] = {
      {0x0000, {}},
      {0x0100, Qt::ControlModifier},
      {0x0300, Qt::ControlModifier | Qt::ShiftModifier},
      {0x1900, Qt::MetaModifier | Qt::AltModifier | Qt::ControlModifier},
      {0x0400, {}}, // caps lock is ignored
      {0x2200, Qt::ShiftModifier},
      {0x8000, Qt::MetaModifier},
      {0x4000, Qt::AltModifier},
      {0x0A00, Qt::ShiftModifier | Qt::AltModifier},
      {0xFF00, Qt::ShiftModifier | Qt::MetaModifier | Qt::AltModifier | Qt::ControlModifier},
      {0x00FF, {}},
  };
  // Keypad keys carry KeypadModifier, so that the expected text tells them from the same key on
  // the main block.
  const struct {
    int code;
    QKeyCombination key;
  } keys[] = {
      {18, Qt::Key_1},         {29, Qt::Key_0},          {53, Qt::Key_Escape},   {122, Qt::Key_F1},
      {106, Qt::Key_F16},      {48, Qt::Key_Tab},        {49, Qt::Key_Space},    {36, Qt::Key_Return},
      {51, Qt::Key_Backspace}, {117, Qt::Key_Delete},    {123, Qt::Key_Left},    {126, Qt::Key_Up},
      {52, Qt::Key_Enter},     {119, Qt::Key_End},       {116, Qt::Key_PageUp},  {71, Qt::Key_Clear},
      {82, Qt::KeypadModifier | Qt::Key_0},              {76, Qt::KeypadModifier | Qt::Key_Enter},
      {67, Qt::KeypadModifier | Qt::Key_Asterisk},
  };
  for (const char *code : {"En", "Fr", "De"}) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(Localizations::loadLanguage(QLatin1String(code)));
    for (const auto &m : masks) {
      for (const auto &k : keys) {
        // The keypad modifier is merged with those of the mask to let Qt write a single sequence.
        // Joining the two halves can match it because Qt puts the keypad prefix last, right before
        // the key, where KeyCodeText supplies it.
        const QKeySequence expected(QKeyCombination(m.modifiers | k.key.keyboardModifiers(), k.key.key()));
        EXPECT_EQ(ModifierKeysText(m.mask) + KeyCodeText(k.code), expected.toString(QKeySequence::NativeText))
            << std::hex << m.mask << std::dec << " " << k.code;
      }
    }
    if (QLatin1String(code) == QLatin1String("De")) {
      EXPECT_EQ(ModifierKeysText(0x0900) + KeyCodeText(122), "Strg+Alt+F1") << "Qt's German key names";
    }
  }
  // The loop leaves German loaded, and the English labels below depend on this call.
  Localizations::loadLanguage(QStringLiteral("En"));
  EXPECT_EQ(ModifierKeysText(0x0900) + KeyCodeText(122), "Ctrl+Alt+F1");
  EXPECT_EQ(ModifierKeysText(0x0200) + KeyCodeText(49), "Shift+Space");
}

namespace {

// Installs a layout for the life of the object.
struct LayoutGuard {
  // The guard only passes the pointer on, so the layout must outlive it. The destructor sets null
  // rather than the previous layout, so guards cannot be nested.
  explicit LayoutGuard(platform::KeyboardLayout::Layout *layout) { platform::KeyboardLayout::setCurrent(layout); }
  ~LayoutGuard() { platform::KeyboardLayout::setCurrent(nullptr); }
};

} // namespace

TEST(KeyLabels, OtherKeysShowWhatTheLayoutTypesInCapitals) {
  platform::KeyboardLayout::XkbLayout us(QStringLiteral("us")), fr(QStringLiteral("fr")), de(QStringLiteral("de"));
  ASSERT_TRUE(us.isValid() && fr.isValid() && de.isValid()) << "XKB data (xkb-data) is missing";
  // Each row is one physical key: code 0 reads A on the US and German layouts but Q on the French
  // one.
  const struct {
    int code;
    const char *us, *fr, *de;
  } cases[] = {
      {0, "A", "Q", "A"},  // the key beside caps lock
      {12, "Q", "A", "Q"}, //
      {13, "W", "Z", "W"}, //
      {16, "Y", "Y", "Z"}, //
      {6, "Z", "W", "Y"},  //
      {46, "M", ",", "M"}, //
      {41, ";", "M", "Ö"}, //
      {33, "[", "^", "Ü"}, // a dead key on the French layout shows its accent
      {27, "-", ")", "ß"}, //
      {66, "", "", ""},    // a code of no key
  };
  for (const auto &c : cases) {
    {
      // Each block ends its guard before the next layout is installed.
      LayoutGuard g(&us);
      EXPECT_EQ(KeyCodeText(c.code), QString::fromUtf8(c.us)) << c.code;
    }
    {
      LayoutGuard g(&fr);
      EXPECT_EQ(KeyCodeText(c.code), QString::fromUtf8(c.fr)) << c.code;
    }
    {
      LayoutGuard g(&de);
      EXPECT_EQ(KeyCodeText(c.code), QString::fromUtf8(c.de)) << c.code;
    }
  }
}

TEST(KeyLabels, WithoutAnXDisplayTheDefaultLayoutServes) {
  // The unit tests run offscreen: the desktop layout falls back to xkbcommon's default.
  const QString label = KeyCodeText(0);
  EXPECT_EQ(label.size(), 1);
  // The default layout may differ between machines, so the test asks for one character without
  // lower case and names no letter.
  EXPECT_EQ(label, label.toUpper());
}

TEST(KeyLabels, MacCodesMapToTheKeysAtTheSamePlace) {
  // The evdev numbers are the kernel's own, without the offset of 8 that XKB keycodes add. Codes
  // without a counterpart give -1, as do those outside the range, such as 128 and -1.
  const struct {
    int mac, evdev;
  } cases[] = {{0, 30},    {1, 31},    {12, 16},  {18, 2},   {29, 11},   {36, 28}, {48, 15},  {49, 57},
               {50, 41},   {53, 1},    {55, 125}, {65, 83},  {76, 96},   {82, 82}, {92, 73},  {96, 63},
               {106, 186}, {107, 184}, {111, 88}, {122, 59}, {126, 103}, {63, -1}, {128, -1}, {-1, -1}};
  for (const auto &c : cases)
    EXPECT_EQ(platform::KeyboardLayout::evdevFromMacKeyCode(c.mac), c.evdev) << c.mac;
}
