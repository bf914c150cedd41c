/*
 * Asks for a list name or a list to delete, in one modal dialog whose window title doubles as the
 * command. A set-up method writes the title and shows either the name field or the pop-up; the OK
 * handler later compares that title with the localized command texts to choose its work. Results
 * travel through Globals, because the dialog object is deleted on closing. Name commands are
 * merely checked here and left for the caller to carry out, whereas a deletion is done before the
 * dialog closes.
 */
#include "stopwatches/WindowNSRD.h"

#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/ListNames.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Set by instance() and cleared by the destructor, so the next instance() after a close builds a
// new dialog instead of returning a deleted one.
WindowNSRD *theDialog = nullptr;

// Must agree with the test in ListFolder::ofWindow(); otherwise a rename would check one kind's
// current name against the other kind's folder.
bool isStopwatches() { return Globals.cWindow.compare(QLatin1String("Stopwatches"), Qt::CaseInsensitive) == 0; }

bool sameTitle(const QString &title, const QString &command) {
  return title.compare(command, Qt::CaseInsensitive) == 0;
}

// The window the dialog opens over: the modal window or the window in front, else the main window.
QWidget *opener() {
  if (QWidget *modal = QApplication::activeModalWidget())
    return modal;
  if (QWidget *active = QApplication::activeWindow())
    return active;
  return UpperLayers::mainWindow();
}

} // namespace

WindowNSRD &WindowNSRD::instance() {
  if (!theDialog)
    theDialog = new WindowNSRD;
  return *theDialog;
}

WindowNSRD *WindowNSRD::existing() { return theDialog; }

void WindowNSRD::destroyInstance() { delete theDialog; }

WindowNSRD::WindowNSRD() : QDialog(opener()) {
  setObjectName(QStringLiteral("WindowNSRD"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(Localizations::Txt_Untitled());
  setSizeGripEnabled(false);
  Layout();
  Event_Open();
}

WindowNSRD::~WindowNSRD() {
  if (theDialog == this)
    theDialog = nullptr;
}

void WindowNSRD::Layout() {
  QFont font = QApplication::font();
  font.setPixelSize(13);
  setFont(font);

  Label1 = new QLabel(Localizations::Txt_Untitled(), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  PushButtonCancel = new QPushButton(Localizations::Txt_Cancel(), this);
  PushButtonCancel->setObjectName(QStringLiteral("PushButtonCancel"));
  // An auto-default button becomes the default when it gets the focus; turned off, Return keeps
  // pressing OK even while Cancel is focused.
  PushButtonCancel->setAutoDefault(false);
  connect(PushButtonCancel, &QPushButton::clicked, this, [this] { PushButtonCancel_Action(); });

  PushButtonOk = new QPushButton(Localizations::Txt_Ok(), this);
  PushButtonOk->setObjectName(QStringLiteral("PushButtonOk"));
  PushButtonOk->setAutoDefault(false);
  PushButtonOk->setDefault(true);
  connect(PushButtonOk, &QPushButton::clicked, this, [this] { PushButtonOk_Action(); });

  EditField1 = new QLineEdit(this);
  EditField1->setObjectName(QStringLiteral("EditField1"));
  Label1->setBuddy(EditField1);
  // A pasted or typed Tab, CR or LF becomes a blank at once, where the user sees it.
  connect(EditField1, &QLineEdit::textChanged, this, [this](const QString &text) {
    const QString field = asField(text);
    if (field != text) {
      const int cursor = EditField1->cursorPosition();
      // setText emits textChanged again; the nested call stops once asField has nothing left to
      // change. It also moves the cursor to the end, hence the restore below.
      EditField1->setText(field);
      EditField1->setCursorPosition(cursor);
    }
  });
  EditField1_Open();

  PopupMenu1 = new QComboBox(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));

  setTabOrder(PushButtonCancel, PushButtonOk);
  setTabOrder(PushButtonOk, EditField1);
  setTabOrder(EditField1, PopupMenu1);

  // The form's places. Controls that the style needs taller than the form has them keep their
  // tops; the buttons and the dialog move down by what the field and the pop-up need more.
  const int fieldHeight = qMax(22, EditField1->sizeHint().height());
  const int popupHeight = qMax(21, PopupMenu1->sizeHint().height());
  Label1->setGeometry(20, 20, 272, 20);
  EditField1->setGeometry(20, 35, 272, fieldHeight);
  PopupMenu1->setGeometry(20, 55, 272, popupHeight);
  // The 44 is the top SetUpDelete gives the pop-up; the field goes to 43. With both at their
  // minimum heights, 44 + 22 + 10 = 76, so the buttons stay at 84, and 20-pixel buttons give 84 +
  // 20 + 20 = 124, which is kHeight. A field 34 high gives 88, and the dialog grows to 128.
  const int buttonsTop = qMax(84, 44 + qMax(fieldHeight, popupHeight) + 10);
  const int buttonHeight = qMax(20, PushButtonOk->sizeHint().height());
  PushButtonCancel->setGeometry(110, buttonsTop, 85, buttonHeight);
  PushButtonOk->setGeometry(207, buttonsTop, 85, buttonHeight);
  setFixedSize(kWidth, qMax(kHeight, buttonsTop + buttonHeight + 20));
}

void WindowNSRD::SetUpNameCommand(const QString &title, const QString &prompt, const QString &name) {
  setWindowTitle(title);
  Label1->setText(prompt);
  EditField1->setText(name);
  // The length is taken from the field, not from the argument, because the textChanged handler may
  // already have rewritten the text.
  EditField1->setSelection(0, int(EditField1->text().size()));
  PopupMenu1->hide();
  EditField1->show();
  EditField1->move(20, 43);
  EditField1->setFocus();
}

void WindowNSRD::SetUpDelete(const QString &prompt, const QStringList &names, int current) {
  setWindowTitle(Localizations::Txt_Delete());
  Label1->setText(prompt);
  EditField1->hide();
  PopupMenu1->show();
  PopupMenu1->move(20, 44);
  PopupMenu1->clear();
  PopupMenu1->addItems(names);
  // A row outside the names falls back to the first: with three names, 2 is kept while 3 or -1
  // becomes 0.
  PopupMenu1->setCurrentIndex(current >= 0 && current < names.size() ? current : 0);
  PopupMenu1->setAccessibleName(prompt);
  PopupMenu1->setFocus();
}

// References obtained from instance() dangle once this returns, so callers must read the outcome
// from Globals.
void WindowNSRD::ShowModal() {
  exec(); // the dialog deletes itself when it closes
}

// Cancel, Esc and the close box write no answer of their own; this clearing is what keeps an old
// "Ok" from being taken for theirs.
void WindowNSRD::Event_Open() { Globals.Button.clear(); }

void WindowNSRD::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Placed over the window that opened it, then 50 pixels lower.
  if (!placed_) {
    // Without the flag, each later show event would push the dialog down another 50 pixels.
    placed_ = true;
    move(pos() + QPoint(0, 50));
  }
}

void WindowNSRD::EditField1_Open() {}

void WindowNSRD::PushButtonOk_Action() {
  const QString title = windowTitle();
  const ListFolder folder = ListFolder::ofWindow();
  if (sameTitle(title, Localizations::Txt_NewList()) || sameTitle(title, Localizations::Txt_NewSequence()) ||
      sameTitle(title, Localizations::Txt_SaveAs()) || sameTitle(title, Localizations::Txt_Rename())) {
    const QString name = asField(EditField1->text());
    // Only a rename passes the current list's name, which exempts that list from the check. For
    // the other commands the empty string leaves no exemption, so saving under the name of an
    // existing list is refused.
    const QString renamed = sameTitle(title, Localizations::Txt_Rename())
                                ? (isStopwatches() ? Globals.StopwatchesListName : Globals.SequenceListName)
                                : QString();
    const ListFolder::NameCheck check = folder.check(name, renamed);
    if (check != ListFolder::NameCheck::Ok) {
      tellNameRefused(check);
      EditField1->setFocus();
      EditField1->selectAll();
      return;
    }
    Globals.TxtReturn = name;
  } else if (sameTitle(title, Localizations::Txt_Delete())) {
    QString error;
    if (!folder.moveToTrash(PopupMenu1->currentText(), &error)) {
      vxMethodes::vxDialogBox(Localizations::Txt_NotMovedToTrash(), error,
                              Localizations::Txt_Ok(), QString(), QString(), vxMethodes::IconCaution);
      // Closes without setting Globals.Button, so the caller sees the empty answer and treats the
      // list as still there.
      reject();
      return;
    }
  }
  Globals.Button = QStringLiteral("Ok");
  accept();
}

void WindowNSRD::PushButtonCancel_Action() { reject(); }

bool WindowNSRD::Event_KeyDown(const QString &key) {
  if (key == QChar(27))
    PushButtonCancel_Action();
  return false;
}

void WindowNSRD::keyPressEvent(QKeyEvent *event) {
  // Esc is caught before QDialog can reject by itself, so it runs the same handler as the Cancel
  // button. Other keys, Return included, go to the base class.
  if (event->key() == Qt::Key_Escape) {
    Event_KeyDown(QString(QChar(27)));
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
