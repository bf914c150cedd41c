/*
 * Builds the controls that the list windows share and handles their keys and clipboard commands,
 * as free functions that keep no changing state of their own. The factories set font, object name
 * and focus behaviour; the text helpers flatten line breaks and measure columns. Cut, Copy and
 * Paste reach the cell through openEditor, so they act on the current cell's editor alone and
 * leave the model to it. Widgets made here belong to the parent passed in, and the key filter
 * belongs to its pop-up.
 */
#include "foundations/ListWindow.h"

#include "foundations/Globals.h"
#include "foundations/UpperLayers.h"
#include "platform/WindowGroup.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QAbstractItemView>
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
  // Without this Qt guesses the format, and a text such as "<b>x</b>" would be shown as markup.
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
  // In a QDialog a push button is auto-default, so merely having the focus would let it take
  // Return from the default button.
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
  // The pair goes first: "a\r\nb" becomes "a b", where replacing each character alone would leave
  // two blanks.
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
  // Most texts hold none: they are given back as they are, shared, not copied.
  if (std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; }))
    return text;
  for (QChar &c : text)
    if (c == u'\t' || c == u'\r' || c == u'\n')
      c = u' ';
  return text;
}

int widestText(const QFontMetrics &metrics, int count, const std::function<QString(int)> &textAt) {
  // A shape: the advance of each Latin-1 character, any other character as itself, kept as a hash of
  // that sequence (64 bits: two shapes of one hash among a list's texts are not to be feared).
  std::array<int, 256> advances;
  // -1 marks a character not measured yet; stored advances are clamped to 0 or more, so none can
  // look like the mark.
  advances.fill(-1);
  std::unordered_set<quint64> shapes;
  int widest = 0;
  QString before;
  for (int i = 0; i < count; ++i) {
    const QString text = textAt(i);
    // Rows often share one text (a date, a rate): it is measured once.
    if (i > 0 && text.isSharedWith(before))
      continue;
    // Holding this copy keeps the text's buffer alive, so a later text cannot reuse its address
    // and pass for the same one.
    before = text;
    quint64 shape = 14695981039346656037ULL; // FNV-1a
    for (const QChar c : text) {
      const char16_t unit = c.unicode();
      quint64 step = unit;
      if (unit < 256) {
        if (advances[unit] < 0)
          advances[unit] = qMax(0, metrics.horizontalAdvance(c));
        // The offset puts advances above every UTF-16 unit: an advance of 300 becomes 65836 and is
        // not mistaken for the character U+012C, whose unit is 300.
        step = 0x10000u + quint64(advances[unit]);
      }
      shape = (shape ^ step) * 1099511628211ULL;
    }
    // Only the first text of a shape is measured whole. An empty text has a shape too and measures
    // 0.
    if (shapes.insert(shape).second)
      widest = qMax(widest, metrics.horizontalAdvance(text));
  }
  return widest;
}

void mainWindowToNormalGroup() {
  if (QWidget *main = UpperLayers::mainWindow()) {
    if (Globals.WindowTocsinetNormal)
      Globals.WindowTocsinetNormal->add(main);
    else
      platform::WindowGroup(platform::WindowGroup::Normal).add(main);
  }
}

// The event is accepted after `cancel` returns, so `cancel` must not destroy it. Return with `ok`
// enabled answers false, which leaves the press to the caller.
bool closingKey(QKeyEvent *event, const QPushButton *ok, const std::function<void()> &cancel) {
  if (event->key() == Qt::Key_Escape) {
    cancel();
    event->accept();
    return true;
  }
  // Taken without doing anything, so that Return on a disabled `ok` goes no further.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !ok->isEnabled()) {
    event->accept();
    return true;
  }
  return false;
}

namespace {

// Event filter that swallows the plain arrow and paging keys before the pop-up can change its row.
// As the pop-up's child it is deleted with it, so popup_ stays valid while events arrive.
class OpenOnArrowKeys : public QObject {
public:
  explicit OpenOnArrowKeys(QComboBox *popup) : QObject(popup), popup_(popup) {}
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    static const std::unordered_set<int> arrows = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                                   Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    // The keypad flag is masked out, so arrows on the keypad count too; with Shift, Ctrl or Alt
    // the key passes through untouched.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !arrows.count(key->key()))
      return false;
    popup_->showPopup();
    return true;
  }

private:
  QComboBox *popup_;
};

} // namespace

void opensOnArrowKeys(QComboBox *popup) { popup->installEventFilter(new OpenOnArrowKeys(popup)); }

void captionForScreenReaders(QComboBox *popup, const QString &caption) {
  popup->setAccessibleName(caption);
  QWidget *parent = popup->parentWidget();
  if (!parent)
    return;
  static const char *const kHiddenCaption = "tocsinetHiddenCaption";
  const QList<QLabel *> labels = parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
  const auto own = std::find_if(labels.begin(), labels.end(), [popup](QLabel *l) { return l->buddy() == popup; });
  // The property tells a label made here from one the window placed itself. The window's own is
  // left alone; ours is found again on a later call and only gets the new caption, so labels do
  // not pile up.
  if (own != labels.end() && !(*own)->property(kHiddenCaption).toBool())
    return;
  QLabel *label = own != labels.end() ? *own : new QLabel(parent);
  label->setProperty(kHiddenCaption, true);
  label->setTextFormat(Qt::PlainText);
  label->setText(caption);
  label->setBuddy(popup);
  label->hide();
}

// Null when there is no current cell, when it has no widget, or when that widget is not a line
// edit.
QLineEdit *openEditor(QAbstractItemView &list) { return qobject_cast<QLineEdit *>(list.indexWidget(list.currentIndex())); }

bool editCopy(QAbstractItemView &list) {
  QLineEdit *editor = openEditor(list);
  if (editor && !editor->selectedText().isEmpty())
    QGuiApplication::clipboard()->setText(editor->selectedText());
  return true;
}

bool editCut(QAbstractItemView &list) {
  QLineEdit *editor = openEditor(list);
  // Nothing selected leaves the clipboard as it was, yet the command still counts as handled.
  if (!editor || editor->selectedText().isEmpty())
    return true;
  QGuiApplication::clipboard()->setText(editor->selectedText());
  // Inserting an empty text deletes the selection.
  editor->insert(QString());
  return true;
}

bool editPaste(QAbstractItemView &list) {
  const QString text = QGuiApplication::clipboard()->text();
  QLineEdit *editor = openEditor(list);
  // The answer depends on the clipboard alone: with text but no open editor it is true, though
  // nothing is pasted.
  if (text.isEmpty() || !editor)
    return !text.isEmpty();
  editor->insert(fieldText(text));
  return true;
}

} // namespace ListWindow
