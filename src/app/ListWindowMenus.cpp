/*
 * Gives a list window its Edit commands and quiets the tray item while such a window is up. The
 * menu calls the enabling event and the three handlers when that window is in front, and they work
 * on the list given to bindEditMenu().
 */
#include "app/ListWindowMenus.h"

#include "app/Menu.h"
#include "desktop/vxStatusItem.h"
#include "foundations/EditableList.h"
#include "foundations/Globals.h"
#include "foundations/ListWindow.h"
#include "foundations/vxMethodes.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace ListWindow {

void setStatusItemEnabled(bool enabled) {
  if (Globals.ShowStatusItem && vxStatusItem::Exists())
    vxStatusItem::SetEnabled(enabled);
}

void bindEditMenu(QWidget *window, EditableList &list) {
  Menu &menu = Menu::instance();
  // The list is captured by reference, so it must live as long as the window: the menu drops these
  // entries when the window is destroyed.
  menu.setEnablingEvent(window, [&list] { enableEditMenu(list); });
  menu.bind(window, QStringLiteral("Edit_Copy"), [&list](int) { return editCopy(list); });
  menu.bind(window, QStringLiteral("Edit_Cut"), [&list](int) { return editCut(list); });
  menu.bind(window, QStringLiteral("Edit_Paste"), [&list](int) { return editPaste(list); });
}

void enableEditMenu(QAbstractItemView &list) {
  QLineEdit *editor = openEditor(list);
  // No open editor counts as no selection, so Cut and Copy are then off.
  const bool selection = editor && !editor->selectedText().isEmpty();
  if (QAction *cut = Menu::instance().item(QStringLiteral("Edit_Cut")))
    cut->setEnabled(selection);
  if (QAction *copy = Menu::instance().item(QStringLiteral("Edit_Copy")))
    copy->setEnabled(selection);
  if (QAction *paste = Menu::instance().item(QStringLiteral("Edit_Paste")))
    paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
  vxMethodes::MenuBarEnabler(false);
}

} // namespace ListWindow
