#include "foundations/ListWindow.h"

#include "app/Menu.h"
#include "desktop/vxStatusItem.h"
#include "foundations/EditableList.h"
#include "foundations/Globals.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Tocsinet.h"
#include "platform/WindowGroup.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>

namespace ListWindow {

QFont pixelFont(int pixels, bool bold) {
  QFont f = QGuiApplication::font();
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

QLabel *newLabel(QWidget *parent, const char *name, const QString &text, int pixels, bool bold, const QColor &colour) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setFont(pixelFont(pixels, bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  return label;
}

QPushButton *newButton(QWidget *parent, const char *name, const QString &caption) {
  auto *button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  button->setFont(pixelFont(13));
  return button;
}

QToolButton *newBevel(QWidget *parent, const char *name, const QImage &icon, const QString &accessibleName) {
  auto *button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setIcon(QIcon(QPixmap::fromImage(icon)));
  // Reached with Tab and pressed with Space like every other button; a click leaves the focus
  // where it was (in the list, or its open cell).
  button->setFocusPolicy(Qt::TabFocus);
  button->setAccessibleName(accessibleName);
  button->setToolTip(accessibleName);
  return button;
}

QString oneLine(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  // Only ordinary blanks go: a no-break space belongs to the text (the French one before ":").
  qsizetype start = 0;
  qsizetype end = text.size();
  while (start < end && text.at(start) == u' ')
    ++start;
  while (end > start && text.at(end - 1) == u' ')
    --end;
  return text.mid(start, end - start);
}

QString fieldText(QString text) {
  for (QChar &c : text)
    if (c == u'\t' || c == u'\r' || c == u'\n')
      c = u' ';
  return text;
}

void mainWindowToNormalGroup() {
  if (Tocsinet *main = Tocsinet::existing()) {
    if (Globals.WindowTocsinetNormal)
      Globals.WindowTocsinetNormal->add(main);
    else
      platform::WindowGroup(platform::WindowGroup::Normal).add(main);
  }
}

bool closingKey(QKeyEvent *event, const QPushButton *ok, const std::function<void()> &cancel) {
  if (event->key() == Qt::Key_Escape) {
    cancel();
    event->accept();
    return true;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !ok->isEnabled()) {
    event->accept();
    return true;
  }
  return false;
}

void setStatusItemEnabled(bool enabled) {
  if (Globals.ShowStatusItem && vxStatusItem::Exists())
    vxStatusItem::SetEnabled(enabled);
}

QLineEdit *openEditor(QTableWidget &list) { return qobject_cast<QLineEdit *>(list.indexWidget(list.currentIndex())); }

void bindEditMenu(QWidget *window, EditableList &list) {
  Menu &menu = Menu::instance();
  menu.setEnablingEvent(window, [&list] { enableEditMenu(list); });
  menu.bind(window, QStringLiteral("Edit_Copy"), [&list](int) { return editCopy(list); });
  menu.bind(window, QStringLiteral("Edit_Cut"), [&list](int) { return editCut(list); });
  menu.bind(window, QStringLiteral("Edit_Paste"), [&list](int) { return editPaste(list); });
}

bool editCopy(QTableWidget &list) {
  QLineEdit *editor = openEditor(list);
  if (editor && !editor->selectedText().isEmpty())
    QGuiApplication::clipboard()->setText(editor->selectedText());
  return true;
}

bool editCut(QTableWidget &list) {
  QLineEdit *editor = openEditor(list);
  if (!editor || editor->selectedText().isEmpty())
    return true;
  QGuiApplication::clipboard()->setText(editor->selectedText());
  editor->insert(QString());
  return true;
}

bool editPaste(QTableWidget &list) {
  const QString text = QGuiApplication::clipboard()->text();
  QLineEdit *editor = openEditor(list);
  if (text.isEmpty() || !editor)
    return !text.isEmpty();
  editor->insert(fieldText(text));
  return true;
}

void enableEditMenu(QTableWidget &list) {
  QLineEdit *editor = openEditor(list);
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
