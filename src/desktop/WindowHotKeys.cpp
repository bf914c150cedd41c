#include "desktop/WindowHotKeys.h"

#include "desktop/HotKeys.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "platform/HotKey.h"
#include "platform/KeyboardLayout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

WindowHotKeys *current = nullptr;

const quint32 kSignature = platform::fourCharCode("Vxtc");

int hotKeyIndex() { return std::clamp(Globals.HKId, 0, int(Globals.HotKeyCode.size()) - 1); }

platform::HotKey *registration() {
  const int id = hotKeyIndex();
  return id < Globals.HK.size() ? Globals.HK[id].get() : nullptr;
}

// The Carbon mask of the modifiers held with a key: Ctrl is Command, Alt is Option, Meta is Control.
int carbonModifiers(Qt::KeyboardModifiers m) {
  int mask = 0;
  if (m & Qt::ControlModifier)
    mask |= vxMethodes::cmdKey;
  if (m & Qt::ShiftModifier)
    mask |= vxMethodes::shiftKey;
  if (m & Qt::AltModifier)
    mask |= vxMethodes::optionKey;
  if (m & Qt::MetaModifier)
    mask |= vxMethodes::controlKey;
  return mask;
}

QLabel *makeLabel(QWidget *parent, const QString &text, int x, int y, int w, int h, int pixels, bool bold) {
  auto *label = new QLabel(text, parent);
  label->setGeometry(x, y, w, h);
  label->setTextFormat(Qt::PlainText);
  QFont f = label->font();
  f.setPixelSize(pixels);
  f.setBold(bold);
  label->setFont(f);
  return label;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, int x) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(x, 118, 90, 22);
  // Return and Esc are shortcuts to capture, never button presses.
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  QFont f = button->font();
  f.setPixelSize(13);
  button->setFont(f);
  return button;
}

} // namespace

WindowHotKeys *WindowHotKeys::existing() { return current; }

WindowHotKeys::WindowHotKeys(QAbstractButton *caption, QWidget *parent) : QDialog(parent), caption_(caption) {
  setObjectName(QStringLiteral("WindowHotKeys"));
  setWindowTitle(QString());
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_DeleteOnClose);
  current = this;

  Label2 = makeLabel(this, QString(Localizations::Txt_ShortCuts()).replace(u'\r', u'\n'), 20, 16, 340, 49, 12, false);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelRaccourci = makeLabel(this, Localizations::Txt_NotAssigned(), 20, 69, 340, 20, 13, true);
  LabelRaccourci->setObjectName(QStringLiteral("LabelRaccourci"));
  LabelRaccourci->setAlignment(Qt::AlignCenter);
  PushButtonClear = makeButton(this, QStringLiteral("PushButtonClear"), Localizations::Txt_Clear(), 20);
  PushButtonCancel = makeButton(this, QStringLiteral("PushButtonCancel"), Localizations::Txt_Cancel(), 168);
  PushButtonOk = makeButton(this, QStringLiteral("PushButtonOk"), Localizations::Txt_Ok(), 270);
  connect(PushButtonOk, &QPushButton::clicked, this, &WindowHotKeys::PushButtonOk_Action);
  connect(PushButtonCancel, &QPushButton::clicked, this, &WindowHotKeys::PushButtonCancel_Action);
  connect(PushButtonClear, &QPushButton::clicked, this, &WindowHotKeys::PushButtonClear_Action);

  // The label starts from the preferences button's caption, or the stored key without one.
  LabelRaccourci->setText(caption_ ? caption_->text() : HotKeys::ShortcutText(hotKeyIndex()));

  Globals.WindowHotKeysOpen = true;
  memRaccourci = LabelRaccourci->text();
  memHotKeyModifiers = Globals.HotKeyModifiers[size_t(hotKeyIndex())];
  memHotKeyCode = Globals.HotKeyCode[size_t(hotKeyIndex())];
  bar_.hide();
  qApp->installEventFilter(this);
}

WindowHotKeys::~WindowHotKeys() {
  qApp->removeEventFilter(this);
  if (current == this)
    current = nullptr;
  if (Globals.WindowHotKeysOpen) {
    Globals.WindowHotKeysOpen = false;
    bar_.restore();
  }
}

void WindowHotKeys::Show(int hotKey, QAbstractButton *caption, QWidget *parent) {
  if (current)
    return;
  Globals.HKId = hotKey;
  if (!parent)
    parent = caption ? caption->window() : QApplication::activeWindow();
  auto *sheet = new WindowHotKeys(caption, parent);
  sheet->setWindowModality(Qt::ApplicationModal);
  sheet->exec();
}

void WindowHotKeys::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (placed_)
    return;
  placed_ = true;
  // Over the window it was opened from, 50 pixels lower.
  if (QWidget *p = parentWidget()) {
    const QRect frame = p->frameGeometry();
    move(frame.left() + (frame.width() - width()) / 2, frame.top() + 50);
  }
}

void WindowHotKeys::setShortcutText(const QString &text) { LabelRaccourci->setText(text); }

void WindowHotKeys::copyToCaption() {
  if (caption_)
    caption_->setText(LabelRaccourci->text());
}

void WindowHotKeys::PushButtonOk_Action() {
  const size_t id = size_t(hotKeyIndex());
  platform::HotKey *key = registration();
  if (Globals.HotKeyCode[id] >= 0) {
    if (key) {
      key->RemoveKey();
      key->AddKey(Globals.HotKeyCode[id], Globals.HotKeyModifiers[id], kSignature, int(id));
      if (key->LastError() != 0) {
        vxMethodes::vxDialogBox(Localizations::Txt_HotKeyNotRegistered(), QString(), Localizations::Txt_Ok(), QString(),
                                QString(), vxMethodes::IconCaution);
        key->RemoveKey();
      }
    }
    copyToCaption();
  } else {
    if (key)
      key->RemoveKey();
    copyToCaption();
    Globals.HotKeyCode[id] = -1;
    Globals.HotKeyModifiers[id] = 0;
  }
  accept();
}

void WindowHotKeys::PushButtonCancel_Action() {
  const size_t id = size_t(hotKeyIndex());
  LabelRaccourci->setText(memRaccourci);
  copyToCaption();
  Globals.HotKeyModifiers[id] = memHotKeyModifiers;
  Globals.HotKeyCode[id] = memHotKeyCode;
  // Clear released the old key at once: Cancel, which puts the old key back, registers it again.
  if (platform::HotKey *key = registration(); key && clearedRegistration_)
    key->AddKey(memHotKeyCode, memHotKeyModifiers, kSignature, int(id));
  reject();
}

void WindowHotKeys::PushButtonClear_Action() {
  const size_t id = size_t(hotKeyIndex());
  if (Globals.HotKeyCode[id] < 0)
    return;
  if (platform::HotKey *key = registration(); key && key->isRegistered()) {
    key->RemoveKey();
    clearedRegistration_ = true;
  }
  LabelRaccourci->setText(Localizations::Txt_NotAssigned());
  Globals.HotKeyCode[id] = -1;
  Globals.HotKeyModifiers[id] = 0;
}

void WindowHotKeys::done(int result) {
  // Keys go their normal way again, and the remaining-time bar comes back.
  qApp->removeEventFilter(this);
  Globals.WindowHotKeysOpen = false;
  bar_.restore();
  QDialog::done(result);
}

bool WindowHotKeys::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  // A message the sheet itself put up (a refused key) takes its keys as usual.
  if (QWidget *modal = QApplication::activeModalWidget(); modal && modal != this)
    return QDialog::eventFilter(watched, event);
  if (type == QEvent::ShortcutOverride || type == QEvent::KeyRelease) {
    event->accept();
    return type == QEvent::KeyRelease;
  }
  if (type != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  // Taken where it first arrives, so it reaches no window and is seen once.
  key->accept();
  if (key->isAutoRepeat() || platform::KeyboardLayout::isModifierKey(key->key()))
    return true;
  const int code = platform::KeyboardLayout::macKeyCodeFromEvdev(int(key->nativeScanCode()) - 8);
  if (code >= 0)
    HotKeys::KeyboardRawKeyDown(code, carbonModifiers(key->modifiers()));
  return true;
}
