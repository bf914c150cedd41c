#pragma once

#include <functional>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class QComboBox;
class QFontMetrics;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QAbstractItemView;
class QToolButton;
class QWidget;

// What the three list windows (stopwatches, presets, sequences) share: their controls' look, and the
// Edit menu's Cut, Copy and Paste acting on the open cell editor of their list (their binding to the
// menu bar is in app/ListWindowMenus.h).
namespace ListWindow {

// The desktop's sans family at a pixel size.
QFont pixelFont(int pixels, bool bold = false);
// A plain-text label in a colour.
QLabel *newLabel(QWidget *parent, const char *name, const QString &text, int pixels, bool bold, const QColor &colour);
// A push button that never takes Return unless it is the default button.
QPushButton *newButton(QWidget *parent, const char *name, const QString &caption);
// A small icon button (add, delete, up, down), found by its accessible name, reached with Tab.
QToolButton *newBevel(QWidget *parent, const char *name, const QImage &icon, const QString &accessibleName);
// Captions carry line breaks as carriage returns; a label shows them as one line.
QString oneLine(QString text);
// A cell holds one field of a Tab-separated line: Tabs and line ends become blanks.
QString fieldText(QString text);

// The width of the widest of `count` texts (textAt(0) … textAt(count - 1)) in a font, cheaply enough
// for lists of many thousand rows: texts whose characters advance alike, one by one ("09:05:07" and
// "10:41:22"), are one shape, and one text of each shape is measured (kerning may make two texts of
// one shape differ by a pixel).
int widestText(const QFontMetrics &metrics, int count, const std::function<QString(int)> &textAt);

// While a list window is up the main window leaves the floating group for the normal one.
void mainWindowToNormalGroup();

// The closing keys of a list window: Esc runs `cancel`; Return and Enter belong to the default button
// `ok` only while it is on. Answers whether the key was taken.
bool closingKey(QKeyEvent *event, const QPushButton *ok, const std::function<void()> &cancel);

// A pop-up whose rows include commands (New list…, Rename…, Delete…): Up, Down, Page Up, Page Down,
// Home and End on the closed pop-up open its list, as on a pop-up menu, instead of choosing another
// row at once, so that a keyboard user or a screen reader walking the rows runs no command.
void opensOnArrowKeys(QComboBox *popup);

// Names a pop-up for screen readers by its caption. Qt on Linux names a pop-up by the row it shows and
// leaves the caption to a "labelled by" relation, which comes from a label beside it whose buddy it
// is: the pop-up gets such a label, hidden, saying `caption` (again on a change of language), unless
// a label beside it already is its buddy.
void captionForScreenReaders(QComboBox *popup, const QString &caption);

// The open cell editor of a list, if any.
QLineEdit *openEditor(QAbstractItemView &list);

// Copy and Cut put the editor's selected text on the clipboard (Cut removes it); Paste replaces the
// selection with the clipboard's text, its Tabs and line ends made blanks, the caret after it.
// Paste answers false when the clipboard holds no text.
bool editCopy(QAbstractItemView &list);
bool editCut(QAbstractItemView &list);
bool editPaste(QAbstractItemView &list);

} // namespace ListWindow
