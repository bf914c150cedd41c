#include "foundations/vxMethodes.h"
#include "platform/KeyboardLayout.h"

#include <QHash>
#include <QKeySequence>

namespace vxMethodes {

// Modifiers and keys carry the desktop's names in the interface's language ("Ctrl+Alt+T",
// "Strg+Alt+T"): the names and the order that Qt gives its key sequences, from Qt's own catalogue.

QString ModifierKeysText(int mask) {
  // The Mac modifiers under their Linux names: Command is Ctrl, Option is Alt, Control is Meta;
  // either key of a pair names the modifier once.
  Qt::KeyboardModifiers modifiers;
  if (mask & (controlKey | rightControlKey))
    modifiers |= Qt::MetaModifier;
  if (mask & cmdKey)
    modifiers |= Qt::ControlModifier;
  if (mask & (optionKey | rightOptionKey))
    modifiers |= Qt::AltModifier;
  if (mask & (shiftKey | rightShiftKey))
    modifiers |= Qt::ShiftModifier;
  if (!modifiers)
    return {};
  // The modifiers' part of a sequence with a one-letter key, which comes last.
  return QKeySequence(QKeyCombination(modifiers, Qt::Key_A)).toString(QKeySequence::NativeText).chopped(1);
}

QString KeyCodeText(int code) {
  // The keys that type no character, by their Mac key codes.
  static const QHash<int, QKeyCombination> kKeys{
      {53, Qt::Key_Escape},
      {122, Qt::Key_F1},
      {120, Qt::Key_F2},
      {99, Qt::Key_F3},
      {118, Qt::Key_F4},
      {96, Qt::Key_F5},
      {97, Qt::Key_F6},
      {98, Qt::Key_F7},
      {100, Qt::Key_F8},
      {101, Qt::Key_F9},
      {109, Qt::Key_F10},
      {103, Qt::Key_F11},
      {111, Qt::Key_F12},
      {105, Qt::Key_F13},
      {107, Qt::Key_F14},
      {113, Qt::Key_F15},
      {106, Qt::Key_F16},
      {48, Qt::Key_Tab},
      {49, Qt::Key_Space},
      {36, Qt::Key_Return},
      {51, Qt::Key_Backspace},
      {117, Qt::Key_Delete},
      {123, Qt::Key_Left},
      {124, Qt::Key_Right},
      {125, Qt::Key_Down},
      {126, Qt::Key_Up},
      {52, Qt::Key_Enter},
      {119, Qt::Key_End},
      {115, Qt::Key_Home},
      {116, Qt::Key_PageUp},
      {121, Qt::Key_PageDown},
      {71, Qt::Key_Clear},
      {82, Qt::KeypadModifier | Qt::Key_0},
      {83, Qt::KeypadModifier | Qt::Key_1},
      {84, Qt::KeypadModifier | Qt::Key_2},
      {85, Qt::KeypadModifier | Qt::Key_3},
      {86, Qt::KeypadModifier | Qt::Key_4},
      {87, Qt::KeypadModifier | Qt::Key_5},
      {88, Qt::KeypadModifier | Qt::Key_6},
      {89, Qt::KeypadModifier | Qt::Key_7},
      {91, Qt::KeypadModifier | Qt::Key_8},
      {92, Qt::KeypadModifier | Qt::Key_9},
      {67, Qt::KeypadModifier | Qt::Key_Asterisk},
      {78, Qt::KeypadModifier | Qt::Key_Minus},
      {69, Qt::KeypadModifier | Qt::Key_Plus},
      {81, Qt::KeypadModifier | Qt::Key_Equal},
      {65, Qt::KeypadModifier | Qt::Key_Period},
      {75, Qt::KeypadModifier | Qt::Key_Slash},
      {76, Qt::KeypadModifier | Qt::Key_Enter},
  };
  if (auto it = kKeys.constFind(code); it != kKeys.constEnd())
    return QKeySequence(*it).toString(QKeySequence::NativeText);
  static const QHash<int, QString> kLabels{
      {18, QStringLiteral("1")}, {19, QStringLiteral("2")}, {20, QStringLiteral("3")}, {21, QStringLiteral("4")},
      {23, QStringLiteral("5")}, {22, QStringLiteral("6")}, {26, QStringLiteral("7")}, {28, QStringLiteral("8")},
      {25, QStringLiteral("9")}, {29, QStringLiteral("0")},
  };
  if (auto it = kLabels.constFind(code); it != kLabels.constEnd())
    return *it;
  const QString typed = platform::KeyboardLayout::current().text(platform::KeyboardLayout::evdevFromMacKeyCode(code));
  // A character without a one-character capital (German sharp s) stays as it is.
  const QString capital = typed.toUpper();
  return capital.size() == typed.size() ? capital : typed;
}

} // namespace vxMethodes
