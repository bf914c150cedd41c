#include "foundations/vxMethodes.h"
#include "platform/KeyboardLayout.h"

#include <gtest/gtest.h>

using namespace vxMethodes;

TEST(KeyLabels, ModifierTextsInTheirOrderWithLinuxNames) {
  const struct {
    int mask;
    const char *text;
  } cases[] = {
      {0x0000, ""},
      {0x0100, "ctrl + "},
      {0x0300, "shift + ctrl + "},
      {0x1900, "meta + alt + ctrl + "},
      {0x0400, ""}, // caps lock is ignored
      {0x2200, "shift + shift + "},
      {0x8000, "meta + "},
      {0x4000, "alt + "},
      {0x0A00, "shift + alt + "},
      {0xFF00, "shift + shift + meta + meta + alt + alt + ctrl + "},
      {0x00FF, ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ModifierKeysText(c.mask), QString::fromUtf8(c.text)) << std::hex << c.mask;
}

TEST(KeyLabels, EveryFixedLabel) {
  const struct {
    int code;
    const char *label;
  } cases[] = {
      {18, "1"},
      {19, "2"},
      {20, "3"},
      {21, "4"},
      {23, "5"},
      {22, "6"},
      {26, "7"},
      {28, "8"},
      {25, "9"},
      {29, "0"},
      {53, "⎋ esc"},
      {122, "F1"},
      {120, "F2"},
      {99, "F3"},
      {118, "F4"},
      {96, "F5"},
      {97, "F6"},
      {98, "F7"},
      {100, "F8"},
      {101, "F9"},
      {109, "F10"},
      {103, "F11"},
      {111, "F12"},
      {105, "F13"},
      {107, "F14"},
      {113, "F15"},
      {106, "F16"},
      {48, "⇥ tab"},
      {49, "space"},
      {36, "↩ return"},
      {51, "⌫ backspace"},
      {117, "⌦ delete"},
      {123, "⇠ left"},
      {124, "⇢ right"},
      {125, "⇣ down"},
      {126, "⇡ up"},
      {52, "⌅ enter"},
      {82, "pad 0"},
      {83, "pad 1"},
      {84, "pad 2"},
      {85, "pad 3"},
      {86, "pad 4"},
      {87, "pad 5"},
      {88, "pad 6"},
      {89, "pad 7"},
      {91, "pad 8"},
      {92, "pad 9"},
      {67, "pad *"},
      {78, "pad -"},
      {69, "pad +"},
      {81, "pad ="},
      {65, "pad ."},
      {71, "⌧ pad clear"},
      {75, "pad /"},
      {76, "↵ pad enter"},
      {119, "↘ end"},
      {115, "↖ home"},
      {116, "⇞ page up"},
      {121, "⇟ page down"},
  };
  EXPECT_EQ(std::size(cases), 59u);
  for (const auto &c : cases)
    EXPECT_EQ(KeyCodeText(c.code), QString::fromUtf8(c.label)) << c.code;
  EXPECT_EQ(ModifierKeysText(0x0100) + KeyCodeText(122), "ctrl + F1");
  EXPECT_EQ(ModifierKeysText(0x0A00) + KeyCodeText(49), "shift + alt + space");
}

namespace {

// Installs a layout for the life of the object.
struct LayoutGuard {
  explicit LayoutGuard(platform::KeyboardLayout::Layout *layout) { platform::KeyboardLayout::setCurrent(layout); }
  ~LayoutGuard() { platform::KeyboardLayout::setCurrent(nullptr); }
};

} // namespace

TEST(KeyLabels, OtherKeysShowWhatTheLayoutTypesInCapitals) {
  platform::KeyboardLayout::XkbLayout us(QStringLiteral("us")), fr(QStringLiteral("fr")), de(QStringLiteral("de"));
  ASSERT_TRUE(us.isValid() && fr.isValid() && de.isValid()) << "XKB data (xkb-data) is missing";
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
  EXPECT_EQ(label, label.toUpper());
}

TEST(KeyLabels, MacCodesMapToTheKeysAtTheSamePlace) {
  const struct {
    int mac, evdev;
  } cases[] = {{0, 30},    {1, 31},    {12, 16},  {18, 2},   {29, 11},   {36, 28}, {48, 15},  {49, 57},
               {50, 41},   {53, 1},    {55, 125}, {65, 83},  {76, 96},   {82, 82}, {92, 73},  {96, 63},
               {106, 186}, {107, 184}, {111, 88}, {122, 59}, {126, 103}, {63, -1}, {128, -1}, {-1, -1}};
  for (const auto &c : cases)
    EXPECT_EQ(platform::KeyboardLayout::evdevFromMacKeyCode(c.mac), c.evdev) << c.mac;
}
