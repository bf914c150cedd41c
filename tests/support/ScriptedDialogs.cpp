/*
 * Answers a message box without running its event loop. The box and the program's state around it
 * are recorded in shown first, then whileShown runs, and last a button is picked by object name.
 */
#include "support/ScriptedDialogs.h"

#include "foundations/Globals.h"
#include "foundations/UpperLayers.h"
#include "platform/WindowGroup.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace testing_support {

QAbstractButton *ScriptedDialogs::run(QMessageBox &box) {
  ShownDialog d;
  d.message = box.text();
  d.explanation = box.informativeText();
  d.messageFormat = box.textFormat();
  // QMessageBox has no getter for this format, so it is read from Qt's inner label; without that
  // label the record keeps AutoText.
  if (auto *informative = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
    d.explanationFormat = informative->textFormat();
  d.icon = box.icon();
  for (QAbstractButton *button : box.buttons()) {
    d.captions.insert(button->objectName(), button->text());
    if (!button->isHidden())
      d.visible.append(button->objectName());
  }
  d.visible.sort();
  if (QPushButton *def = box.defaultButton())
    d.defaultButton = def->objectName();
  d.dialogBoxOpen = Globals.DialogBoxOpen;
  d.mainWindowFloating = platform::WindowGroup::isFloating(UpperLayers::mainWindow());
  d.arrowCursor = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::ArrowCursor;
  shown.append(d);
  if (whileShown)
    whileShown(box);

  // Taken after whileShown, so the callback can still change the answers.
  const QString answer = answers.isEmpty() ? QStringLiteral("ActionButton") : answers.takeFirst();
  for (QAbstractButton *button : box.buttons()) {
    if (!answer.isEmpty() && button->objectName() == answer)
      return button;
  }
  // An empty answer, or a name that no button bears, ends here.
  return nullptr;
}

} // namespace testing_support
