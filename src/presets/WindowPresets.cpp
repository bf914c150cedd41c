/*
 * Edits the presets in a modal sheet whose table cells hold the changes until OK. The constructor
 * builds the controls, fills the table from Globals.Preset and then prepares the surrounding
 * windows, in that order, since each stage uses what the one before made. Globals.CanClose gates
 * Add and OK. Each way out passes through OK or Cancel, which set confirmed_ before closing so
 * that closeEvent lets the sheet go, while closed_ makes done undo the opening effects once.
 */
#include "presets/WindowPresets.h"

#include "app/ListWindowMenus.h"
#include "foundations/Globals.h"
#include "foundations/ListWindow.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/Folders.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

using namespace ListWindow;

namespace {

WindowPresets *theWindow = nullptr;

QString presetsFile() { return platform::Folders::preferences() + QStringLiteral("User Presets"); }

} // namespace

// The sheet deletes itself on closing, so the reference must not be kept beyond that; the next
// call makes a new sheet.
WindowPresets &WindowPresets::instance() {
  if (!theWindow)
    theWindow = new WindowPresets;
  return *theWindow;
}

WindowPresets *WindowPresets::existing() { return theWindow; }

// The destructor resets the pointer, and deleting null does nothing, so this can be called with no
// sheet open.
void WindowPresets::destroyInstance() { delete theWindow; }

WindowPresets::WindowPresets() : QDialog(UpperLayers::mainWindow()) {
  // Set before the rest of the construction, so that code called from it already finds this sheet
  // through existing().
  theWindow = this;
  setObjectName(QStringLiteral("WindowPresets"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Localizations::Txt_Presets());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  Layout();
  ListBoxPresets_Open();
  Event_Open();
  bindEditMenu(this, *ListBoxPresets);
}

WindowPresets::~WindowPresets() {
  if (theWindow == this)
    theWindow = nullptr;
}

void WindowPresets::Layout() {
  setFont(pixelFont(13));
  setMinimumSize(300, 220);
  resize(kWidth, kHeight);

  ListBoxPresets = new EditableList(this);
  ListBoxPresets->setObjectName(QStringLiteral("ListBoxPresets"));
  ListBoxPresets->setAccessibleName(Localizations::Txt_Presets());
  ListBoxPresets->setFont(pixelFont(12));
  ListBoxPresets->setColumnCount(2);
  ListBoxPresets->setTypingColumn(Description);
  ListBoxPresets->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBoxPresets->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ListBoxPresets->verticalHeader()->setDefaultSectionSize(qMax(18, QFontMetrics(pixelFont(12)).height() + 4));
  QHeaderView *header = ListBoxPresets->horizontalHeader();
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  header->setSortIndicatorShown(true);
  // The last column, the description, takes the width left over, which is why placeControls sets
  // the width of Delay alone.
  header->setStretchLastSection(true);
  header->setSectionResizeMode(QHeaderView::Fixed);
  // A preset is at most 12 hours long: the menus and the engine count no further.
  ListBoxPresets->setCellCheck(Delay,
                               [](bool &ok, const QString &text) { return vxMethodes::CheckTime(ok, text, 12, 0, 0); });
  connect(ListBoxPresets, &EditableList::commitButtonsEnabled, this, [this] { updateButtons(); });
  // The text is set again only when fieldText changes it, so a description that already fits one
  // field is left alone.
  connect(ListBoxPresets, &EditableList::cellCommitted, this, [this](int row, int column) {
    // A description is one field of its line.
    if (column == Description && fieldText(cellText(row, column)) != cellText(row, column))
      ListBoxPresets->setText(row, column, fieldText(cellText(row, column)));
  });
  connect(ListBoxPresets, &EditableList::rowSelectionChanged, this, [this] { ListBoxPresets_Change(); });
  connect(header, &QHeaderView::sectionClicked, this, [this](int column) { ListBoxPresets_HeaderPressed(column); });

  PushButtonOk = newButton(this, "PushButtonOk", Localizations::Txt_Ok());
  PushButtonOk->setDefault(true);
  connect(PushButtonOk, &QPushButton::clicked, this, [this] { PushButtonOk_Action(); });
  PushButtonCancel = newButton(this, "PushButtonCancel", Localizations::Txt_Cancel());
  connect(PushButtonCancel, &QPushButton::clicked, this, [this] { PushButtonCancel_Action(); });
  BevelButtonAdd = newBevel(this, "BevelButtonAdd", Catalogue::plus(), Localizations::Txt_AddLine());
  connect(BevelButtonAdd, &QToolButton::clicked, this, [this] { BevelButtonAdd_Action(); });
  BevelButtonDel = newBevel(this, "BevelButtonDel", Catalogue::moins(), Localizations::Txt_DeleteLine());
  connect(BevelButtonDel, &QToolButton::clicked, this, [this] { BevelButtonDel_Action(); });
  stt1 = newLabel(this, "stt1", Localizations::Txt_Presets(), 16, true, QColor(25, 25, 25));
  stt1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // Tab follows the controls as they stand on screen.
  setTabOrder(ListBoxPresets, BevelButtonAdd);
  setTabOrder(BevelButtonAdd, BevelButtonDel);
  setTabOrder(BevelButtonDel, PushButtonCancel);
  setTabOrder(PushButtonCancel, PushButtonOk);
  // Comes after the controls are made, because the placing reads their size hints and fonts.
  placeControls();
}

// The list grows with the sheet, OK and Cancel keep to the bottom right, Add and Del sit under the
// list, the heading and its picture keep to the top right.
void WindowPresets::placeControls() {
  // Heights are worked out from the bottom up. At 430 by 334 with buttons of 90 by 22, the bottom
  // row is at 334 - 14 - 22 = 298, Add and Del at 298 - 34 = 264, and the list gets 264 - 8 - 81 =
  // 175. OK then starts at 326 and Cancel at 224, which leaves 12 between them.
  const int w = width(), h = height();
  const int buttonHeight = qMax(22, PushButtonOk->sizeHint().height());
  const int buttonWidth = qMax(90, qMax(PushButtonOk->sizeHint().width(), PushButtonCancel->sizeHint().width()));
  const int bottomRow = h - 14 - buttonHeight;
  const int bevelTop = bottomRow - 10 - 24;
  const int listTop = 81;
  ListBoxPresets->setGeometry(14, listTop, w - 28, qMax(40, bevelTop - 8 - listTop));
  const int delayWidth =
      qMax(70, QFontMetrics(ListBoxPresets->font()).horizontalAdvance(QStringLiteral("00:00:00")) + 16);
  // The column must hold both a full time and its own heading, whose length changes with the
  // language.
  ListBoxPresets->setColumnWidth(
      Delay,
      qMax(delayWidth,
           QFontMetrics(ListBoxPresets->horizontalHeader()->font()).horizontalAdvance(Localizations::Txt_Delay()) +
               28));
  BevelButtonAdd->setGeometry(14, bevelTop, 24, 24);
  BevelButtonDel->setGeometry(39, bevelTop, 24, 24);
  PushButtonOk->setGeometry(w - 14 - buttonWidth, bottomRow, buttonWidth, buttonHeight);
  PushButtonCancel->setGeometry(w - 14 - 2 * buttonWidth - 12, bottomRow, buttonWidth, buttonHeight);
  stt1->setGeometry(w - 14 - 192, 56, 192, 21);
}

void WindowPresets::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  placeControls();
}

void WindowPresets::paintEvent(QPaintEvent *event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  p.drawImage(QPoint(width() - 158, 0), Catalogue::Presets());
}

void WindowPresets::ShowModalWithin(QWidget *parent) { vxMethodes::showModal(*this, parent, Qt::WindowModal); }

// ---- The list

QString WindowPresets::cellText(int row, int column) const {
  return ListBoxPresets->text(row, column);
}

// The header's sort mark is the one record of the current sort while the sheet is open; sortOrder
// reads the direction from the same place.
int WindowPresets::sortColumn() const { return ListBoxPresets->horizontalHeader()->sortIndicatorSection(); }

Qt::SortOrder WindowPresets::sortOrder() const { return ListBoxPresets->horizontalHeader()->sortIndicatorOrder(); }

void WindowPresets::appendRow(const QString &delay, const QString &description) {
  // The count before the insertion is the index of the new last row.
  const int row = ListBoxPresets->rowCount();
  ListBoxPresets->insertRow(row);
  fillRow(row, delay, description);
}

void WindowPresets::fillRow(int row, const QString &delay, const QString &description) {
  for (int column : {Delay, Description}) {
    ListBoxPresets->setText(row, column, column == Delay ? delay : fieldText(description));
    ListBoxPresets->setCellFlags(row, column, Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
  }
}

void WindowPresets::ListBoxPresets_Open() {
  // Filling the list must not set off the handlers for selection and committed cells, so its
  // signals are blocked for the whole method and updateButtons is called by hand at the end.
  const QSignalBlocker block(ListBoxPresets);
  ListBoxPresets->setRowCount(0);
  ListBoxPresets->setHorizontalHeaderLabels({Localizations::Txt_Delay(), Localizations::Txt_Description()});
  ListBoxPresets->setHeaderAlignment(Delay, Qt::AlignLeft | Qt::AlignVCenter);
  ListBoxPresets->setHeaderAlignment(Description, Qt::AlignLeft | Qt::AlignVCenter);
  // A line is cut at its Tabs: "00:05:00", Tab, "Tea" fills both columns, a line without a Tab
  // gets an empty description, and fields past the second are dropped.
  ListBoxPresets->replaceRows(int(Globals.Preset.size()), [this](int row) {
    const QString &preset = Globals.Preset.at(row);
    fillRow(row, preset.section(QLatin1Char('\t'), 0, 0), preset.section(QLatin1Char('\t'), 1, 1));
  });
  // The stored sort is marked, not applied: the rows keep the order of the file until a sort.
  const int column = qBound(0, Globals.PresetsListSortedColumn, 1);
  // A stored direction of -1 means descending and other values ascending, matching what OK stores.
  ListBoxPresets->horizontalHeader()->setSortIndicator(
      column, Globals.PresetsListColumnSortDirection == -1 ? Qt::DescendingOrder : Qt::AscendingOrder);
  ListBoxPresets->selectOnlyRow(ListBoxPresets->rowCount() - 1);
  // These two are shared through Globals, so a value left by an earlier edit could otherwise keep
  // Add and OK disabled.
  Globals.EditCell = false;
  Globals.CanClose = true;
  updateButtons();
}

void WindowPresets::ListBoxPresets_Change() { updateButtons(); }

void WindowPresets::ListBoxPresets_HeaderPressed(int) {
  // The heading has moved its sort mark already (a second press on it turns the direction).
  ListBoxPresets->sortItems(sortColumn(), sortOrder());
}

void WindowPresets::updateButtons() {
  // Del does not depend on CanClose, so a row can still be removed while Add and OK are held back.
  BevelButtonAdd->setEnabled(Globals.CanClose);
  PushButtonOk->setEnabled(Globals.CanClose);
  BevelButtonDel->setEnabled(vxMethodes::vxRowSelectedCount(*ListBoxPresets) > 0);
}

// ---- Commands

void WindowPresets::BevelButtonAdd_Action() {
  // The button is disabled in this state, but the method is public and can be called without it.
  if (!Globals.CanClose)
    return;
  const int row = ListBoxPresets->rowCount();
  {
    // The block ends before the row is selected, so the selection change is still signalled.
    const QSignalBlocker block(ListBoxPresets);
    appendRow(vxMethodes::FormatTotalSeconds(0), QString());
  }
  ListBoxPresets->selectOnlyRow(row);
  // The new duration is kept for Esc like any cell opened for editing, so that Esc after a refused
  // length gives back 00:00:00.
  vxMethodes::vxEditCell(*ListBoxPresets, row, Delay, true);
  updateButtons();
}

void WindowPresets::BevelButtonDel_Action() {
  const int row = vxMethodes::vxSupprRow(*ListBoxPresets, ListBoxPresets->selectedRow());
  // With the selection cleared, the updateButtons that follows disables Del.
  if (row < 0)
    ListBoxPresets->clearSelection();
  updateButtons();
}

void WindowPresets::PushButtonOk_Action() {
  if (!Globals.CanClose)
    return;
  // Column and direction are taken once, so the sort applied to the rows is the same one stored
  // after the save.
  const int column = sortColumn();
  const Qt::SortOrder order = sortOrder();
  ListBoxPresets->sortItems(column, order);
  QStringList presets;
  // Writes the form that ListBoxPresets_Open splits again: the duration, a Tab, the description.
  // fieldText keeps the description to one field, so it cannot add a column.
  for (int row = 0; row < ListBoxPresets->rowCount(); ++row)
    presets << cellText(row, Delay) + QLatin1Char('\t') + fieldText(cellText(row, Description));
  const QStringList before = Globals.Preset;
  // SaveUserPresets is given only a path, so the new rows have to be in Globals before it is
  // called; the copy in before allows the way back.
  Globals.Preset = presets;
  MainWindowCommands::MakeMainWindow();
  if (!MainWindowCommands::SaveUserPresets(presetsFile())) {
    // Nothing the user typed is dropped: the sheet stays up with its rows, and the presets in use
    // stay those of the file.
    Globals.Preset = before;
    return;
  }
  // Stored only after a successful save, so a failed one leaves the remembered sort as it was.
  Globals.PresetsListSortedColumn = column;
  Globals.PresetsListColumnSortDirection = order == Qt::DescendingOrder ? -1 : 1;
  MainWindowCommands::LoadUserPresets(presetsFile());
  // Must be set before accept; otherwise a close event that follows would be taken for the close
  // box and turned into Cancel.
  confirmed_ = true;
  accept();
}

void WindowPresets::PushButtonCancel_Action() {
  MainWindowCommands::LoadUserPresets(presetsFile());
  confirmed_ = true;
  reject();
}

bool WindowPresets::Event_KeyDown(const QString &key) {
  if (key == QChar(27))
    PushButtonCancel_Action();
  return false;
}

void WindowPresets::keyPressEvent(QKeyEvent *event) {
  // Esc is led through Event_KeyDown to Cancel, so the presets are read again, which QDialog's own
  // handling of Esc would not do. Keys that closingKey does not take go on to QDialog.
  if (!closingKey(event, PushButtonOk, [this] { Event_KeyDown(QString(QChar(27))); }))
    QDialog::keyPressEvent(event);
}

// ---- Opening and closing

void WindowPresets::Event_Open() {
  // What is disabled and hidden here is given back by Event_Close; a new effect on other windows
  // needs its counterpart there.
  setStatusItemEnabled(false);
  mainWindowToNormalGroup();
  bar_.hide();
  ListBoxPresets->setFocus();
}

void WindowPresets::Event_Close() {
  setStatusItemEnabled(true);
  bar_.restore();
}

void WindowPresets::done(int result) {
  // Both accept and reject end up here. The flag keeps a second call from restoring the status
  // item and the bar again.
  if (!closed_) {
    closed_ = true;
    Event_Close();
  }
  QDialog::done(result);
}

// The window manager's close box closes as Cancel does.
void WindowPresets::closeEvent(QCloseEvent *event) {
  if (!confirmed_) {
    // This close is refused first, then Cancel ends the sheet itself; since it sets confirmed_, a
    // further close event passes straight to QDialog.
    event->ignore();
    PushButtonCancel_Action();
    return;
  }
  QDialog::closeEvent(event);
}
