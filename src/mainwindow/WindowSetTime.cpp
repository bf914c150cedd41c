/*
 * A small modal dialog that takes up to six digits and hands them to the main window through
 * Globals. At most one instance is registered at a time: it is made on demand, deletes itself when
 * closed and is then forgotten, so the next request builds a fresh one. Its first showing hides
 * the remaining-time bar and its end brings the bar back, each guarded by a flag so that it
 * happens once. Button clicks and keys meet in the same confirm and cancel paths.
 */
#include "mainwindow/WindowSetTime.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Tocsinet.h"
#include "platform/WindowGroup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Null whenever no dialog exists; the destructor clears it, so deletion on close leaves no
// dangling pointer.
WindowSetTime *theDialog = nullptr;

// Sized in pixels because the layout below places its controls at pixel coordinates.
QFont pixelFont(int pixels) {
  QFont f = QGuiApplication::font();
  f.setPixelSize(pixels);
  return f;
}

// The program's texts mark line breaks with carriage returns.
QString lines(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

} // namespace

WindowSetTime &WindowSetTime::instance() {
  if (!theDialog)
    theDialog = new WindowSetTime;
  return *theDialog;
}

// Unlike instance(), this never creates the dialog, so callers must expect null.
WindowSetTime *WindowSetTime::existing() { return theDialog; }

void WindowSetTime::destroyInstance() { delete theDialog; }

// The main window, if there is one, becomes the parent and deletes the dialog along with itself.
WindowSetTime::WindowSetTime() : QDialog(Tocsinet::existing()) {
  setObjectName(QStringLiteral("WindowSetTime"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Named after its command, without the menu's ellipsis.
  setWindowTitle(Localizations::MenuEdit_SetTime().remove(QChar(0x2026)).trimmed());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  Layout();
  UpperLayers::menus().setEnablingEvent(this, [this] { Event_EnableMenuItems(); });
}

WindowSetTime::~WindowSetTime() {
  if (theDialog == this)
    theDialog = nullptr;
}

// Builds the controls first, then places them from top to bottom, since each position depends on
// the height of what lies above. The dialog owns all of them as their parent.
void WindowSetTime::Layout() {
  setFont(pixelFont(13));

  EditFieldTime = new QLineEdit(this);
  EditFieldTime->setObjectName(QStringLiteral("EditFieldTime"));
  // At most six digits and nothing else.
  EditFieldTime->setMaxLength(6);
  // The pattern also accepts an empty field, so Ok can be pressed with nothing typed.
  EditFieldTime->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), EditFieldTime));
  // Both colours are set together, so a dark desktop theme can't put light text on the white
  // field.
  QPalette fieldPalette = EditFieldTime->palette();
  fieldPalette.setColor(QPalette::Base, Qt::white);
  fieldPalette.setColor(QPalette::Text, Qt::black);
  EditFieldTime->setPalette(fieldPalette);

  LabelSetTimeExplanation = new QLabel(lines(Localizations::Txt_SetTimeExpl()), this);
  LabelSetTimeExplanation->setObjectName(QStringLiteral("LabelSetTimeExplanation"));
  LabelSetTimeExplanation->setTextFormat(Qt::PlainText);
  LabelSetTimeExplanation->setWordWrap(true);
  LabelSetTimeExplanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  LabelSetTimeExplanation->setFont(pixelFont(11));

  LabelSetTime = new QLabel(Localizations::Txt_SetTime(), this);
  LabelSetTime->setObjectName(QStringLiteral("LabelSetTime"));
  LabelSetTime->setTextFormat(Qt::PlainText);
  LabelSetTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LabelSetTime->setBuddy(EditFieldTime);

  PushButtonCancel = new QPushButton(Localizations::Txt_Cancel(), this);
  PushButtonCancel->setObjectName(QStringLiteral("PushButtonCancel"));
  // Without this, moving the focus to Cancel would make it the default button in place of Ok.
  PushButtonCancel->setAutoDefault(false);
  connect(PushButtonCancel, &QPushButton::clicked, this, [this] { PushButtonCancel_Action(); });

  PushButtonOk = new QPushButton(Localizations::Txt_Ok(), this);
  PushButtonOk->setObjectName(QStringLiteral("PushButtonOk"));
  PushButtonOk->setAutoDefault(false);
  PushButtonOk->setDefault(true);
  connect(PushButtonOk, &QPushButton::clicked, this, [this] { PushButtonOk_Action(); });

  setTabOrder(EditFieldTime, PushButtonCancel);
  setTabOrder(PushButtonCancel, PushButtonOk);

  // The form's places. A control that the style or the language needs taller than the form has it
  // pushes what lies below it down, and the dialog grows by as much, so nothing is clipped.
  const int explanationHeight = qMax(41, LabelSetTimeExplanation->heightForWidth(320));
  LabelSetTimeExplanation->setGeometry(20, 14, 320, explanationHeight);
  const int fieldTop = 14 + explanationHeight + 11;
  const int fieldHeight = qMax(22, EditFieldTime->sizeHint().height());
  EditFieldTime->setGeometry(270, fieldTop, 70, fieldHeight);
  // Keeps the 20-pixel label centred on the field: a field 22 high puts it 1 pixel below the
  // field's top, one 30 high puts it 5 below.
  LabelSetTime->setGeometry(20, fieldTop + 1 + (fieldHeight - 22) / 2, 238, 20);
  const int buttonsTop = fieldTop + fieldHeight + 12;
  const int buttonHeight = qMax(20, PushButtonOk->sizeHint().height());
  PushButtonCancel->setGeometry(148, buttonsTop, 90, buttonHeight);
  PushButtonOk->setGeometry(250, buttonsTop, 90, buttonHeight);
  // With every control at its minimum height the field starts at 14 + 41 + 11 = 66, the buttons at
  // 66 + 22 + 12 = 100, and the dialog is 100 + 20 + 20 = 140 high.
  setFixedSize(kWidth, buttonsTop + buttonHeight + 20);

  EditFieldTime->setFocus();
}

void WindowSetTime::ShowModal() { vxMethodes::showModal(*this, Tocsinet::existing(), Qt::ApplicationModal); }

// Blocks the given parent's window rather than the whole application, as ShowModal does.
void WindowSetTime::ShowModalWithin(QWidget *parent) { vxMethodes::showModal(*this, parent, Qt::WindowModal); }

void WindowSetTime::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // A dialog can be shown again after being hidden; the flag keeps the opening steps from running
  // twice.
  if (!opened_) {
    opened_ = true;
    Event_Open();
  }
}

void WindowSetTime::Event_Open() {
  // While the dialog is up the main window stays at the normal level, under the dialog; its own
  // activation puts it back into its group afterwards.
  if (Tocsinet *main = Tocsinet::existing()) {
    if (Globals.WindowTocsinetNormal)
      Globals.WindowTocsinetNormal->add(main);
    else
      platform::WindowGroup(platform::WindowGroup::Normal).add(main);
  }
  bar_.hide();
  EditFieldTime->setFocus();
}

void WindowSetTime::Event_Close() { bar_.restore(); }

void WindowSetTime::Event_EnableMenuItems() { vxMethodes::MenuBarEnabler(false); }

// Accepting, rejecting and the title bar's close button all end here, so the bar is restored
// whichever way the dialog goes. The flag keeps a second call from restoring it again.
void WindowSetTime::done(int result) {
  if (!closed_) {
    closed_ = true;
    Event_Close();
  }
  QDialog::done(result);
}

// A click signal carries no modifiers, so the keyboard's present state is read; the key path
// passes those of its own event.
void WindowSetTime::PushButtonOk_Action() { Confirm(QGuiApplication::keyboardModifiers()); }

void WindowSetTime::PushButtonCancel_Action() { reject(); }

// Answers true when the key was used: 13 and 3 confirm, 27 cancels, and other keys are left to the
// caller.
bool WindowSetTime::Event_KeyDown(const QString &key, Qt::KeyboardModifiers modifiers) {
  if (key == QChar(13) || key == QChar(3)) {
    Confirm(modifiers);
    return true;
  }
  if (key == QChar(27)) {
    PushButtonCancel_Action();
    return true;
  }
  return false;
}

void WindowSetTime::keyPressEvent(QKeyEvent *event) {
  // Return, keypad Enter and Escape get fixed characters below, so the result doesn't depend on
  // the text the platform attaches to them.
  QString key = event->text();
  switch (event->key()) {
  case Qt::Key_Return:
    key = QChar(13);
    break;
  case Qt::Key_Enter:
    key = QChar(3);
    break;
  case Qt::Key_Escape:
    key = QChar(27);
    break;
  default:
    break;
  }
  if (Event_KeyDown(key, event->modifiers()))
    event->accept();
  else
    QDialog::keyPressEvent(event);
}

// Fills Globals before setting the timer's mode and closing, so whatever those steps run finds the
// new entry. The text is stored as typed, possibly empty and with any leading zeros.
// OptionKeyPressed records the Shift key here. Cancelling skips all of this and leaves the earlier
// values alone.
void WindowSetTime::Confirm(Qt::KeyboardModifiers modifiers) {
  Globals.SetTime = true;
  Globals.DelaiClavier = EditFieldTime->text();
  Globals.OptionKeyPressed = modifiers.testFlag(Qt::ShiftModifier);
  if (Tocsinet *main = Tocsinet::existing())
    main->TimerClavier().setMode(1);
  accept();
}
