#include "foundations/vxMethodes.h"
#include "platform/KeyboardLayout.h"

#include <QHash>

namespace vxMethodes {

QString ModifierKeysText(int mask) {
  // The Mac modifiers under their Linux names: Command is Ctrl, Option is Alt, Control is Meta.
  static const struct {
    int bit;
    const char *text;
  } kModifiers[] = {
      {shiftKey, "shift + "}, {rightShiftKey, "shift + "}, {controlKey, "meta + "}, {rightControlKey, "meta + "},
      {optionKey, "alt + "},  {rightOptionKey, "alt + "},  {cmdKey, "ctrl + "},
  };
  QString text;
  for (const auto &m : kModifiers) {
    if (mask & m.bit)
      text += QLatin1String(m.text);
  }
  return text;
}

QString KeyCodeText(int code) {
  static const QHash<int, QString> kLabels{
      {18, QStringLiteral("1")},
      {19, QStringLiteral("2")},
      {20, QStringLiteral("3")},
      {21, QStringLiteral("4")},
      {23, QStringLiteral("5")},
      {22, QStringLiteral("6")},
      {26, QStringLiteral("7")},
      {28, QStringLiteral("8")},
      {25, QStringLiteral("9")},
      {29, QStringLiteral("0")},
      {53, QStringLiteral("\u238B esc")},
      {122, QStringLiteral("F1")},
      {120, QStringLiteral("F2")},
      {99, QStringLiteral("F3")},
      {118, QStringLiteral("F4")},
      {96, QStringLiteral("F5")},
      {97, QStringLiteral("F6")},
      {98, QStringLiteral("F7")},
      {100, QStringLiteral("F8")},
      {101, QStringLiteral("F9")},
      {109, QStringLiteral("F10")},
      {103, QStringLiteral("F11")},
      {111, QStringLiteral("F12")},
      {105, QStringLiteral("F13")},
      {107, QStringLiteral("F14")},
      {113, QStringLiteral("F15")},
      {106, QStringLiteral("F16")},
      {48, QStringLiteral("\u21E5 tab")},
      {49, QStringLiteral("space")},
      {36, QStringLiteral("\u21A9 return")},
      {51, QStringLiteral("\u232B backspace")},
      {117, QStringLiteral("\u2326 delete")},
      {123, QStringLiteral("\u21E0 left")},
      {124, QStringLiteral("\u21E2 right")},
      {125, QStringLiteral("\u21E3 down")},
      {126, QStringLiteral("\u21E1 up")},
      {52, QStringLiteral("\u2305 enter")},
      {82, QStringLiteral("pad 0")},
      {83, QStringLiteral("pad 1")},
      {84, QStringLiteral("pad 2")},
      {85, QStringLiteral("pad 3")},
      {86, QStringLiteral("pad 4")},
      {87, QStringLiteral("pad 5")},
      {88, QStringLiteral("pad 6")},
      {89, QStringLiteral("pad 7")},
      {91, QStringLiteral("pad 8")},
      {92, QStringLiteral("pad 9")},
      {67, QStringLiteral("pad *")},
      {78, QStringLiteral("pad -")},
      {69, QStringLiteral("pad +")},
      {81, QStringLiteral("pad =")},
      {65, QStringLiteral("pad .")},
      {71, QStringLiteral("\u2327 pad clear")},
      {75, QStringLiteral("pad /")},
      {76, QStringLiteral("\u21B5 pad enter")},
      {119, QStringLiteral("\u2198 end")},
      {115, QStringLiteral("\u2196 home")},
      {116, QStringLiteral("\u21DE page up")},
      {121, QStringLiteral("\u21DF page down")},
  };
  if (auto it = kLabels.constFind(code); it != kLabels.constEnd())
    return *it;
  const QString typed = platform::KeyboardLayout::current().text(platform::KeyboardLayout::evdevFromMacKeyCode(code));
  // A character without a one-character capital (German sharp s) stays as it is.
  const QString capital = typed.toUpper();
  return capital.size() == typed.size() ? capital : typed;
}

} // namespace vxMethodes
