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
#include <QPainter>
#include <QPen>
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

// Sets a label of the sheet up: its place, plain text, size and weight.
QLabel *makeLabel(QLabel *label, const QString &text, int x, int y, int w, int h, int pixels, bool bold) {
  label->setText(text);
  label->setGeometry(x, y, w, h);
  label->setTextFormat(Qt::PlainText);
  QFont f = label->font();
  f.setPixelSize(pixels);
  f.setBold(bold);
  label->setFont(f);
  return label;
}

// The field that shows the shortcut and takes the keys typed while it has the focus; it shows the
// focus as a text field does.
class CaptureField : public QLabel {
public:
  using QLabel::QLabel;

protected:
  void paintEvent(QPaintEvent *event) override {
    QLabel::paintEvent(event);
    if (!hasFocus())
      return;
    // The desktop's selection colour around the field, as a text field shows its focus.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
  }
  void focusInEvent(QFocusEvent *event) override {
    QLabel::focusInEvent(event);
    update();
  }
  void focusOutEvent(QFocusEvent *event) override {
    QLabel::focusOutEvent(event);
    update();
  }
};

// The same modifiers whichever key of a pair was held.
int leftModifiers(int mask) {
  if (mask & vxMethodes::rightShiftKey)
    mask |= vxMethodes::shiftKey;
  if (mask & vxMethodes::rightOptionKey)
    mask |= vxMethodes::optionKey;
  if (mask & vxMethodes::rightControlKey)
    mask |= vxMethodes::controlKey;
  return mask & (vxMethodes::cmdKey | vxMethodes::shiftKey | vxMethodes::optionKey | vxMethodes::controlKey);
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text, int x) {
  auto *button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setGeometry(x, 118, 90, 22);
  // No button is the default, nor looks it: Return in the shortcut field is a key to capture. A
  // button reached with Tab answers Space, and Return (see eventFilter).
  button->setAutoDefault(false);
  button->setDefault(false);
  button->setFocusPolicy(Qt::StrongFocus);
  QFont f = button->font();
  f.setPixelSize(13);
  button->setFont(f);
  return button;
}

} // namespace

WindowHotKeys *WindowHotKeys::existing() { return current; }

WindowHotKeys::WindowHotKeys(QAbstractButton *caption, QWidget *parent) : QDialog(parent), caption_(caption) {
  setObjectName(QStringLiteral("WindowHotKeys"));
  // The window is named after the hot key it sets.
  QString title = actionName(hotKeyIndex());
  if (title.endsWith(QChar(0x2026)))
    title.chop(1);
  setWindowTitle(title);
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_DeleteOnClose);
  current = this;

  Label2 = makeLabel(new QLabel(this), QString(Localizations::Txt_ShortCuts()).replace(u'\r', u'\n'), 20, 16, 340, 49, 12, false);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelRaccourci =
      makeLabel(new CaptureField(this), Localizations::Txt_NotAssigned(), 20, 69, 340, 20, 13, true);
  LabelRaccourci->setObjectName(QStringLiteral("LabelRaccourci"));
  LabelRaccourci->setAlignment(Qt::AlignCenter);
  LabelRaccourci->setFocusPolicy(Qt::StrongFocus);
  // A screen reader reads the shortcut and, as the field's description, what to do there.
  LabelRaccourci->setAccessibleDescription(Localizations::Txt_ShortCuts().replace(u'\r', u' '));
  PushButtonClear = makeButton(this, QStringLiteral("PushButtonClear"), Localizations::Txt_Clear(), 20);
  PushButtonCancel = makeButton(this, QStringLiteral("PushButtonCancel"), Localizations::Txt_Cancel(), 168);
  PushButtonOk = makeButton(this, QStringLiteral("PushButtonOk"), Localizations::Txt_Ok(), 270);
  connect(PushButtonOk, &QPushButton::clicked, this, &WindowHotKeys::PushButtonOk_Action);
  connect(PushButtonCancel, &QPushButton::clicked, this, &WindowHotKeys::PushButtonCancel_Action);
  connect(PushButtonClear, &QPushButton::clicked, this, &WindowHotKeys::PushButtonClear_Action);
  // Tab goes from the shortcut field to OK, Cancel and Clear, and back to the field.
  setTabOrder(LabelRaccourci, PushButtonOk);
  setTabOrder(PushButtonOk, PushButtonCancel);
  setTabOrder(PushButtonCancel, PushButtonClear);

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
  LabelRaccourci->setFocus(Qt::OtherFocusReason);
  // Over the window it was opened from, 50 pixels lower.
  if (QWidget *p = parentWidget()) {
    const QRect frame = p->frameGeometry();
    move(frame.left() + (frame.width() - width()) / 2, frame.top() + 50);
  }
}

void WindowHotKeys::setShortcutText(const QString &text) { LabelRaccourci->setText(text); }

QString WindowHotKeys::actionName(int hotKey) {
  switch (hotKey) {
  case 0:
    return Localizations::Txt_BringTocsinetToTheForeground();
  case 1:
    return Localizations::MenuEdit_SetTime();
  case 2:
    return Localizations::Txt_HK_StartCountdown();
  case 3:
    return Localizations::Txt_HK_StartStopwatch();
  case 4:
    return Localizations::Txt_Stop();
  default:
    return Localizations::Txt_Pause();
  }
}

bool WindowHotKeys::refuses(int macCode, int macModifiers) {
  const int id = hotKeyIndex();
  for (int other = 0; other < int(Globals.HotKeyCode.size()); ++other) {
    if (other == id || Globals.HotKeyCode[size_t(other)] < 0 || Globals.HotKeyCode[size_t(other)] != macCode ||
        leftModifiers(Globals.HotKeyModifiers[size_t(other)]) != leftModifiers(macModifiers))
      continue;
    vxMethodes::vxDialogBox(Localizations::Txt_HotKeyTaken().arg(actionName(other)), QString(), Localizations::Txt_Ok(),
                            QString(), QString(), vxMethodes::IconCaution);
    return true;
  }
  return false;
}

void WindowHotKeys::copyToCaption() {
  if (caption_)
    caption_->setText(LabelRaccourci->text());
}

void WindowHotKeys::PushButtonOk_Action() {
  answered_ = true;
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
  answered_ = true;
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

void WindowHotKeys::reject() {
  // Esc on a button and the window manager's close are Cancel.
  if (!answered_) {
    PushButtonCancel_Action();
    return;
  }
  QDialog::reject();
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
  // Keys are captured while the shortcut field has the focus; on a button they act as usual, and
  // Return or Enter presses it.
  if (focusWidget() != LabelRaccourci) {
    if (auto *button = qobject_cast<QPushButton *>(focusWidget()); button && type == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
        button->click();
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  }
  if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
    // Tab and Shift+Tab leave the field: they are never captured.
    const auto *typed = static_cast<QKeyEvent *>(event);
    const bool plain = !(typed->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (plain && (typed->key() == Qt::Key_Tab || typed->key() == Qt::Key_Backtab))
      return QDialog::eventFilter(watched, event);
  }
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
