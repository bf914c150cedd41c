#include "foundations/DialogRunner.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "platform/WindowGroup.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace vxMethodes {

namespace {

class ModalRunner : public DialogRunner {
public:
  QAbstractButton *run(QMessageBox &box) override {
    box.exec();
    return box.clickedButton();
  }
};

DialogRunner *installedRunner = nullptr;

// The narrowest alert box, in pixels.
constexpr int kDialogMinimumWidth = 320;

void putMainWindowInto(const std::shared_ptr<platform::WindowGroup> &group, platform::WindowGroup::Level fallback) {
  QWidget *window = UpperLayers::mainWindow();
  if (!window)
    return;
  if (group)
    group->add(window);
  else
    platform::WindowGroup(fallback).add(window);
}

// Texts keep their line breaks (carriage returns in the program's texts) and are never read as markup.
QString plain(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

QMessageBox::Icon iconOf(int kind) {
  switch (kind) {
  case IconNote:
    return QMessageBox::Information;
  case IconCaution:
    return QMessageBox::Warning;
  case IconStop:
    return QMessageBox::Critical;
  case IconQuestion:
    return QMessageBox::Question;
  default:
    return QMessageBox::NoIcon;
  }
}

} // namespace

DialogRunner &DialogRunner::current() {
  static ModalRunner real;
  return installedRunner ? *installedRunner : real;
}

void DialogRunner::setCurrent(DialogRunner *runner) { installedRunner = runner; }

void showModal(QDialog &window, QWidget *parent, Qt::WindowModality modality) {
  window.setWindowModality(modality);
  if (parent && window.parentWidget() != parent)
    window.setParent(parent, window.windowFlags());
  window.exec();
}

QString vxDialogBox(const QString &message, const QString &explanation, const QString &actionCaption,
                    const QString &cancelCaption, const QString &alternateCaption, int icon) {
  // The session is ending: nobody is there to answer, and the program is quitting.
  if (UpperLayers::sessionEnding())
    return QString();
  QMessageBox box;
  Globals.DialogBoxOpen = true;
  if (Globals.TocsinetFloat)
    putMainWindowInto(Globals.WindowTocsinetNormal, platform::WindowGroup::Normal);

  box.setWindowTitle(QGuiApplication::applicationDisplayName());
  box.setIcon(iconOf(icon));
  box.setTextFormat(Qt::PlainText);
  box.setText(plain(message));
  box.setInformativeText(plain(explanation));
  if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"))) {
    informative->setTextFormat(Qt::PlainText);
    // A blank explanation ("no explanation") shows nothing, and a screen reader meets no empty text.
    informative->setVisible(!box.informativeText().trimmed().isEmpty());
  }

  // The alternate button sits apart on the left, as a "Don't save" would; the cancel button answers Esc.
  QPushButton *alternate = nullptr;
  if (!alternateCaption.isEmpty()) {
    alternate = box.addButton(alternateCaption, QMessageBox::DestructiveRole);
    alternate->setObjectName(QStringLiteral("AlternateButton"));
  }
  QPushButton *cancel = nullptr;
  if (!cancelCaption.isEmpty()) {
    cancel = box.addButton(cancelCaption, QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    box.setEscapeButton(cancel);
  }
  QPushButton *action =
      box.addButton(actionCaption.isEmpty() ? Localizations::Txt_Ok() : actionCaption, QMessageBox::AcceptRole);
  action->setObjectName(QStringLiteral("ActionButton"));
  if (actionCaption.isEmpty())
    action->hide();
  else
    box.setDefaultButton(action);

  // The window manager writes the program's name above a box of a few words too: the box is never
  // narrower than a title bar needs for it and its buttons.
  if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
    grid->addItem(new QSpacerItem(kDialogMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());

  QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  QAbstractButton *clicked = DialogRunner::current().run(box);
  QGuiApplication::restoreOverrideCursor();
  Globals.DialogBoxOpen = false;

  const int etat = UpperLayers::runState();
  if (!Globals.PrefsOpen && Globals.TocsinetFloat && (!Globals.FloatOnlyIfRunning || etat > 0))
    putMainWindowInto(Globals.WindowTocsinetFloat, platform::WindowGroup::Floating);
  else
    putMainWindowInto(Globals.WindowTocsinetNormal, platform::WindowGroup::Normal);

  if (!clicked || UpperLayers::sessionEnding())
    return QString();
  if (clicked == action)
    return QStringLiteral("ActionButton");
  if (clicked == cancel)
    return QStringLiteral("CancelButton");
  if (clicked == alternate)
    return QStringLiteral("AlternateButton");
  return QString();
}

} // namespace vxMethodes
