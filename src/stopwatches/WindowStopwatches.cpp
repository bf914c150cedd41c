#include "stopwatches/WindowStopwatches.h"

#include "app/ListWindowMenus.h"
#include "app/Menu.h"
#include "foundations/DataFiles.h"
#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/ListWindow.h"
#include "foundations/Localizations.h"
#include "foundations/StopwatchRows.h"
#include "foundations/TextFile.h"
#include "foundations/TextNumbers.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/StopwatchSheet.h"
#include "platform/Folders.h"
#include "platform/System.h"
#include "platform/WindowGroup.h"
#include "stopwatches/WindowNSRD.h"

#include <array>
#include <cmath>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

using namespace StopwatchRows;
using namespace ListWindow;

namespace {

WindowStopwatches *theWindow = nullptr;

// Where a row keeps a value: the start key on its Date cell (which sorts by it), the seconds and the
// rate number on its Rate cell (which no editor opens on: the seconds change as a duration or a cost
// is typed). A column is its own cell's text.
struct CellData {
  int column;
  int role;
};
constexpr CellData cellData(int column) {
  return column == StartKey     ? CellData{Date, EditableList::ValueRole}
         : column == Seconds    ? CellData{Rate, EditableList::ValueRole}
         : column == RateNumber ? CellData{Rate, EditableList::ValueRole + 1}
                                : CellData{column, Qt::DisplayRole};
}

// The real opener of the stopwatch window for the main window's stop and list-name strip.
class RealStopwatchSheet : public StopwatchSheet {
public:
  void showModalWithin(QWidget &main, int row, bool editDescription) override {
    WindowStopwatches &window = WindowStopwatches::instance();
    if (editDescription && row >= 0 && row < window.ListBoxStopwatches->rowCount()) {
      window.ListBoxStopwatches->selectOnlyRow(row);
      vxMethodes::vxEditCell(*window.ListBoxStopwatches, row, Description, true);
    }
    window.ShowModalWithin(&main);
  }
};

} // namespace

// ---- The opener the engine and the list-name strip use

StopwatchSheet &WindowStopwatches::opener() {
  static RealStopwatchSheet sheet;
  return sheet;
}

// ---- The list box

StopwatchesListBox::StopwatchesListBox(WindowStopwatches &window) : EditableList(&window), window_(window) {}

void StopwatchesListBox::deleteSelectedRows() { window_.BevelButtonDel_Action(); }

void StopwatchesListBox::keyPressEvent(QKeyEvent *event) {
  if (event->matches(QKeySequence::SelectAll) && !Globals.EditCell) {
    // Select-all sorts through the window, so the Date column keeps sorting by the instant.
    window_.SortList(window_.sortColumn_);
    selectAll();
    event->accept();
    return;
  }
  EditableList::keyPressEvent(event);
}

bool StopwatchesListBox::activateCell(int row, int column) {
  if (column != Rate || row < 0 || row >= rowCount())
    return false;
  popUpMenuUnderCell(*window_.CMPricesType, row, column);
  return true;
}

void StopwatchesListBox::mouseReleaseEvent(QMouseEvent *event) {
  EditableList::mouseReleaseEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && index.isValid() && index.column() == Rate && !Globals.EditCell &&
      Globals.CanClose && selectionModel()->isRowSelected(index.row(), QModelIndex()))
    window_.CMPricesType->popup(viewport()->mapToGlobal(event->position().toPoint()));
}

// ---- The window

WindowStopwatches &WindowStopwatches::instance() {
  if (!theWindow)
    theWindow = new WindowStopwatches;
  return *theWindow;
}

WindowStopwatches *WindowStopwatches::existing() { return theWindow; }

void WindowStopwatches::destroyInstance() { delete theWindow; }

WindowStopwatches::WindowStopwatches() : QDialog(UpperLayers::mainWindow()) {
  theWindow = this;
  setObjectName(QStringLiteral("WindowStopwatches"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Localizations::Txt_Stopwatches());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  // Whatever opened the window, its answer starts empty: a "Continue" left from an earlier use
  // never restarts a stopwatch.
  Globals.Button.clear();
  Layout();
  // The open handlers of the controls, then the window's own.
  ListBoxStopwatches_Open();
  InitPopupStopwatches();
  Event_Open();

  bindEditMenu(this, *ListBoxStopwatches);
}

WindowStopwatches::~WindowStopwatches() {
  if (theWindow == this)
    theWindow = nullptr;
}

void WindowStopwatches::Layout() {
  setFont(pixelFont(13));
  setMinimumSize(340, 260);
  setMaximumSize(640, 32000);
  resize(kWidth, kHeight);

  const QColor black(0, 0, 0), grey(128, 128, 128);
  LabelTotalTime = newLabel(this, "LabelTotalTime", QStringLiteral("0000:00:00"), 13, true, black);

  ListBoxStopwatches = new StopwatchesListBox(*this);
  ListBoxStopwatches->setObjectName(QStringLiteral("ListBoxStopwatches"));
  ListBoxStopwatches->setAccessibleName(Localizations::Txt_Stopwatches());
  ListBoxStopwatches->setFont(pixelFont(12));
  ListBoxStopwatches->setColumnCount(ColumnCount);
  // The Date cells sort by the start instant their row keeps, so that the Date and Time columns sort
  // by it; the others by their text. The costs stand to the right; no editor opens on a rate.
  ListBoxStopwatches->cells().setColumnSortRole(Date, cellData(StartKey).role);
  ListBoxStopwatches->cells().setColumnDefaults(Cost, EditableListModel::DefaultFlags,
                                                Qt::AlignRight | Qt::AlignVCenter);
  ListBoxStopwatches->cells().setColumnDefaults(
      Rate, EditableListModel::DefaultFlags & ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable));
  ListBoxStopwatches->setTabbedColumns(Description + 1);
  ListBoxStopwatches->setTypingColumn(Description);
  ListBoxStopwatches->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBoxStopwatches->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ListBoxStopwatches->verticalHeader()->setDefaultSectionSize(qMax(18, QFontMetrics(pixelFont(12)).height() + 4));
  ListBoxStopwatches->horizontalHeader()->setSectionsClickable(true);
  ListBoxStopwatches->horizontalHeader()->setHighlightSections(false);
  ListBoxStopwatches->horizontalHeader()->setSortIndicatorShown(false);
  ListBoxStopwatches->setClickOpensEditor(Rate, false);
  // Checks of the cells the user edits: a date, a time of day, a duration up to 99:59:59. A
  // duration the list already holds (a run of 100 hours or more) stands as it is until its text is
  // edited (EditableList checks edited cells only).
  ListBoxStopwatches->setCellCheck(Date, [](bool &ok, const QString &text) { return vxMethodes::CheckDate(ok, text); });
  ListBoxStopwatches->setCellCheck(
      Time, [](bool &ok, const QString &text) { return vxMethodes::CheckTime(ok, text, 23, 59, 59); });
  ListBoxStopwatches->setCellCheck(
      Duration, [](bool &ok, const QString &text) { return vxMethodes::CheckTime(ok, text, 99, 59, 59); });
  auto textsChanged = [this] {
    textWidthsKnown_ = false;
    rowsAsFilled_ = false;
    totalsKnown_ = false;
  };
  QAbstractItemModel *rows = ListBoxStopwatches->model();
  connect(rows, &QAbstractItemModel::dataChanged, this, textsChanged);
  connect(rows, &QAbstractItemModel::rowsInserted, this, textsChanged);
  connect(rows, &QAbstractItemModel::rowsRemoved, this, textsChanged);
  connect(rows, &QAbstractItemModel::modelReset, this, textsChanged);
  connect(rows, &QAbstractItemModel::layoutChanged, this, [this] {
    rowsAsFilled_ = false;
    totalsKnown_ = false;
  });
  connect(ListBoxStopwatches, &EditableList::commitButtonsEnabled, this, [this] { updateButtons(); });
  connect(ListBoxStopwatches, &EditableList::cellCommitted, this,
          [this](int row, int column) { ListBoxStopwatches_CellAction(row, column); });
  connect(ListBoxStopwatches, &EditableList::cellTextEdited, this,
          [this](int row, int column, const QString &text) { ListBoxStopwatches_CellTextChange(row, column, text); });
  connect(ListBoxStopwatches, &EditableList::editKept, this,
          [this](int row, int column) { ListBoxStopwatches_EditKept(row, column); });
  connect(ListBoxStopwatches, &EditableList::editEscaped, this,
          [this](int row, int column) { ListBoxStopwatches_EditEscaped(row, column); });
  connect(ListBoxStopwatches, &EditableList::rowSelectionChanged, this, [this] { ListBoxStopwatches_Change(); });
  connect(ListBoxStopwatches->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { ListBoxStopwatches_HeaderPressed(column); });

  PushButtonOk = newButton(this, "PushButtonOk", Localizations::Txt_Ok());
  PushButtonOk->setDefault(true);
  connect(PushButtonOk, &QPushButton::clicked, this, [this] { PushButtonOk_Action(); });

  BevelButtonAdd = newBevel(this, "BevelButtonAdd", Catalogue::plus(), Localizations::Txt_AddLine());
  connect(BevelButtonAdd, &QToolButton::clicked, this, [this] { BevelButtonAdd_Action(); });
  BevelButtonDel = newBevel(this, "BevelButtonDel", Catalogue::moins(), Localizations::Txt_DeleteLine());
  connect(BevelButtonDel, &QToolButton::clicked, this, [this] { BevelButtonDel_Action(); });

  PopupMenuStopwatchesList = new QComboBox(this);
  PopupMenuStopwatchesList->setObjectName(QStringLiteral("PopupMenuStopwatchesList"));
  ListWindow::captionForScreenReaders(PopupMenuStopwatchesList, Localizations::Txt_StopwatchesLocation());
  PopupMenuStopwatchesList->setFont(pixelFont(13));
  opensOnArrowKeys(PopupMenuStopwatchesList);
  connect(PopupMenuStopwatchesList, &QComboBox::activated, this,
          [this](int row) { PopupMenuStopwatchesList_Change(row); });

  PushButtonCopy = newButton(this, "PushButtonCopy", Localizations::MenuEdit_Copy());
  connect(PushButtonCopy, &QPushButton::clicked, this, [this] { PushButtonCopy_Action(); });
  PushButtonAnnuler = newButton(this, "PushButtonAnnuler", Localizations::Txt_Cancel());
  connect(PushButtonAnnuler, &QPushButton::clicked, this, [this] { PushButtonAnnuler_Action(); });

  LabelTotalCost = newLabel(this, "LabelTotalCost", formatMoney(0), 13, true, black);
  // The captions end with the language's colon.
  const QString colon = oneLine(Localizations::Txt_2Dots());
  LabelTotal = newLabel(this, "LabelTotal", oneLine(Localizations::Txt_TotalTime()) + colon, 11, false, grey);
  LabelCost = newLabel(this, "LabelCost", oneLine(Localizations::Txt_TotalCost()) + colon, 11, false, grey);

  PushButtonContinue = newButton(this, "PushButtonContinue", Localizations::Txt_Continue());
  connect(PushButtonContinue, &QPushButton::clicked, this, [this] { PushButtonContinue_Action(); });

  stt = newLabel(this, "stt", Localizations::Txt_Stopwatches(), 16, true, QColor(25, 25, 25));
  stt->setAlignment(Qt::AlignCenter);
  stt->setWordWrap(true);

  // The rate menu and the default-rate pop-up: one item per rate, in rate order.
  CMPricesType = new QMenu(this);
  CMPricesType->setObjectName(QStringLiteral("CMPricesType"));
  PopupMenuHRByDefault = new QComboBox(this);
  PopupMenuHRByDefault->setObjectName(QStringLiteral("PopupMenuHRByDefault"));
  ListWindow::captionForScreenReaders(PopupMenuHRByDefault, oneLine(Localizations::Txt_HRByDefault()));
  PopupMenuHRByDefault->setFont(pixelFont(13));
  for (int rate = 1; rate <= rateCount(); ++rate) {
    const QString name = rateName(rate);
    QAction *item = CMPricesType->addAction(name);
    connect(item, &QAction::triggered, this, [this, name] { CMPricesType_Action(name); });
    PopupMenuHRByDefault->addItem(name);
  }
  PopupMenuHRByDefault->setCurrentIndex(qBound(0, Globals.HRByDefault - 1, PopupMenuHRByDefault->count() - 1));
  connect(PopupMenuHRByDefault, &QComboBox::activated, this, [this] { PopupMenuHRByDefault_Change(); });

  LabelHRbyDefault =
      newLabel(this, "LabelHRbyDefault", oneLine(Localizations::Txt_HRByDefault()), 11, false, QColor(127, 127, 127));

  // Tab follows the controls as they stand on screen, top to bottom and left to right.
  setTabOrder(PopupMenuStopwatchesList, PopupMenuHRByDefault);
  setTabOrder(PopupMenuHRByDefault, ListBoxStopwatches);
  setTabOrder(ListBoxStopwatches, BevelButtonAdd);
  setTabOrder(BevelButtonAdd, BevelButtonDel);
  setTabOrder(BevelButtonDel, PushButtonCopy);
  setTabOrder(PushButtonCopy, PushButtonContinue);
  setTabOrder(PushButtonContinue, PushButtonAnnuler);
  setTabOrder(PushButtonAnnuler, PushButtonOk);
  placeControls();
}

// The form's places for the current size: the list grows with the window, the totals and pop-ups
// stay at the top left, OK, Cancel and Copy at the bottom right, Continue and the bevel buttons at
// the bottom left, the heading at the top right. Controls that the style wants taller than the form
// has them keep their top and grow downwards.
void WindowStopwatches::placeControls() {
  const int w = width(), h = height();
  const int buttonHeight = qMax(22, PushButtonOk->sizeHint().height());
  const int buttonWidth = qMax(90, qMax(PushButtonAnnuler->sizeHint().width(), PushButtonCopy->sizeHint().width()));
  const int bottomRow = h - 14 - buttonHeight;
  const int secondRow = bottomRow - 8 - buttonHeight;
  const int popupHeight = qMax(22, PopupMenuStopwatchesList->sizeHint().height());

  PopupMenuStopwatchesList->setGeometry(14, 10, qMin(260, w - 170), popupHeight);
  const int captionsTop = 10 + popupHeight + 6;
  const int captionHeight = QFontMetrics(LabelTotal->font()).height();
  const int valuesTop = captionsTop + captionHeight + 1;
  const int valueHeight = QFontMetrics(LabelTotalTime->font()).height() + 2;
  const int rateLeft = 232;
  LabelTotal->setGeometry(14, captionsTop, 105, captionHeight);
  LabelTotalTime->setGeometry(14, valuesTop, 105, valueHeight);
  LabelCost->setGeometry(123, captionsTop, rateLeft - 123 - 4, captionHeight);
  LabelTotalCost->setGeometry(123, valuesTop, rateLeft - 123 - 4, valueHeight);
  const int rateWidth = qMax(153, PopupMenuHRByDefault->sizeHint().width());
  LabelHRbyDefault->setGeometry(rateLeft, captionsTop, qMax(188, rateWidth), captionHeight);
  PopupMenuHRByDefault->setGeometry(rateLeft - 4, valuesTop - 3, qMin(rateWidth, w - rateLeft - 14),
                                    qMax(22, PopupMenuHRByDefault->sizeHint().height()));
  stt->setGeometry(w - 157, 56, 143, 21);
  stt->setVisible(w >= rateLeft + rateWidth + 150);

  const int listTop = valuesTop + qMax(valueHeight, PopupMenuHRByDefault->height()) + 4;
  ListBoxStopwatches->setGeometry(14, listTop, w - 28, qMax(40, secondRow - 8 - listTop));

  BevelButtonAdd->setGeometry(14, secondRow, 24, 24);
  BevelButtonDel->setGeometry(39, secondRow, 24, 24);
  PushButtonCopy->setGeometry(w - 14 - buttonWidth, secondRow, buttonWidth, buttonHeight);
  PushButtonOk->setGeometry(w - 14 - buttonWidth, bottomRow, buttonWidth, buttonHeight);
  PushButtonAnnuler->setGeometry(w - 14 - 2 * buttonWidth - 12, bottomRow, buttonWidth, buttonHeight);
  PushButtonContinue->setGeometry(14, bottomRow, qMax(91, PushButtonContinue->sizeHint().width()), buttonHeight);
  fitColumns();
}

// The columns take their stored widths, each at least as wide as its heading and its texts; the
// description takes the rest.
void WindowStopwatches::fitColumns() {
  if (!ListBoxStopwatches || widths_.size() != StoredWidthCount)
    return;
  QHeaderView *header = ListBoxStopwatches->horizontalHeader();
  const QFontMetrics headerMetrics(header->font());
  if (!textWidthsKnown_) {
    const QFontMetrics cellMetrics(ListBoxStopwatches->font());
    textWidths_.clear();
    for (int column = 0; column < ColumnCount; ++column)
      textWidths_ << (column == Description ? 0
                                            : widestText(cellMetrics, ListBoxStopwatches->rowCount(),
                                                         [this, column](int row) { return cellText(row, column); }));
    textWidthsKnown_ = true;
  }
  int used = 0;
  for (int column = 0; column < ColumnCount; ++column) {
    if (column == Description)
      continue;
    int need = headerMetrics.horizontalAdvance(ListBoxStopwatches->headerText(column)) + 16;
    if (ListBoxStopwatches->rowCount() > 0)
      need = qMax(need, textWidths_.value(column) + 10);
    const int width = qMax(widths_.value(column), need);
    ListBoxStopwatches->setColumnWidth(column, width);
    used += width;
  }
  const int rest = ListBoxStopwatches->viewport()->width() - used;
  ListBoxStopwatches->setColumnWidth(Description,
                                     qMax(widths_.value(Description) > 0 ? widths_.value(Description) : 60, rest));
}

void WindowStopwatches::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  placeControls();
}

void WindowStopwatches::paintEvent(QPaintEvent *event) {
  QDialog::paintEvent(event);
  if (!stt->isVisible())
    return;
  QPainter p(this);
  p.drawImage(QPoint(width() - 150, 0), Catalogue::Rezudev());
}

void WindowStopwatches::ShowModal() {
  vxMethodes::showModal(*this, UpperLayers::mainWindow(), Qt::ApplicationModal);
}

void WindowStopwatches::ShowModalWithin(QWidget *parent) { vxMethodes::showModal(*this, parent, Qt::WindowModal); }

void WindowStopwatches::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!opened_) {
    opened_ = true;
    placeControls();
    Event_Activate();
  }
}

void WindowStopwatches::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && opened_)
    Event_Activate();
}

void WindowStopwatches::Event_Open() {
  setStatusItemEnabled(false);
  Globals.cWindow = QStringLiteral("Stopwatches");
  mainWindowToNormalGroup();
  bar_.hide();
  ListBoxStopwatches->setFocus();
  PopupMenuHRByDefault->setCurrentIndex(qBound(0, Globals.HRByDefault - 1, PopupMenuHRByDefault->count() - 1));
}

void WindowStopwatches::Event_Activate() {
  Globals.kUserDomain = -32763;
  MainWindowCommands::ReloadAlarmSounds();
}

void WindowStopwatches::Event_Close() {
  Globals.StopwatchesListSortedColumn = sortColumn_;
  Globals.StopwatchesListColumnSortDirection = sortOrder_ == Qt::AscendingOrder ? 1 : -1;
  Globals.StopwatchesListIndex = ListBoxStopwatches->selectedRow();
  ListBoxStopwatches_Close();
  SaveStopwatchesListBox(currentListFile());
  bar_.restore();
  setStatusItemEnabled(true);
}

void WindowStopwatches::done(int result) {
  if (!closed_) {
    closed_ = true;
    // An editor still open hands its text to the row before the list is written.
    if (QWidget *editor = ListBoxStopwatches->indexWidget(ListBoxStopwatches->currentIndex()))
      ListBoxStopwatches->setFocus(), editor->clearFocus();
    Event_Close();
  }
  QDialog::done(result);
}

// The window manager's close box closes as Cancel does, so the opener always gets an answer.
void WindowStopwatches::closeEvent(QCloseEvent *event) {
  if (!closed_ && Globals.Button.isEmpty()) {
    event->ignore();
    PushButtonAnnuler_Action();
    return;
  }
  QDialog::closeEvent(event);
}

// ---- Closing buttons

void WindowStopwatches::PushButtonOk_Action() {
  // Rows shown on a list whose file could not be read cannot go into it: the user is told how to
  // keep them, and the window stays.
  const QString file = currentListFile();
  if (DataFiles::check(file) == DataFiles::WriteCheck::NotRead && !mayLeaveUnsaved(file, ListBoxStopwatches->rowCount()))
    return;
  Globals.Button = QStringLiteral("Ok");
  Globals.StopwatchContinue = false;
  Globals.StopwatchStart = 0;
  MainWindowCommands::SetStopwatchLine(ListBoxStopwatches->selectedRow());
  accept();
}

void WindowStopwatches::PushButtonAnnuler_Action() {
  Globals.Button = QStringLiteral("Cancel");
  Globals.StopwatchContinue = true;
  FillStopwatchesList();
  // The run the window opened on keeps its own seconds even after a switch to another list.
  Globals.StopwatchStart = mIndex >= 0 && mIndex < ListBoxStopwatches->rowCount() ? rowSeconds(mIndex) : mIndexSeconds;
  Globals.StopwatchesListIndex = mIndex;
  ListBoxStopwatches->selectOnlyRow(mIndex >= 0 && mIndex < ListBoxStopwatches->rowCount() ? mIndex : -1);
  reject();
}

void WindowStopwatches::PushButtonContinue_Action() {
  const int row = ListBoxStopwatches->selectedRow();
  if (row < 0)
    return;
  Globals.Button = QStringLiteral("Continue");
  Globals.StopwatchContinue = true;
  Globals.StopwatchStart = rowSeconds(row);
  Globals.HRP = ratePrice(correctedRate(cellText(row, RateNumber)));
  Globals.StopwatchesListIndex = row;
  MainWindowCommands::PrepareStopwatchContinue(row, cellText(row, Description));
  accept();
}

bool WindowStopwatches::Event_KeyDown(const QString &key) {
  if (key == QChar(27))
    PushButtonAnnuler_Action();
  return false;
}

void WindowStopwatches::keyPressEvent(QKeyEvent *event) {
  if (!closingKey(event, PushButtonOk, [this] { Event_KeyDown(QString(QChar(27))); }))
    QDialog::keyPressEvent(event);
}

// ---- Rows

QString WindowStopwatches::cellText(int row, int column) const {
  const CellData at = cellData(column);
  return at.role == Qt::DisplayRole ? ListBoxStopwatches->text(row, at.column)
                                    : ListBoxStopwatches->cells().value(row, at.column, at.role - EditableList::ValueRole);
}

void WindowStopwatches::setCell(int row, int column, const QString &text) {
  const CellData at = cellData(column);
  ListBoxStopwatches->setCellData(row, at.column, at.role, text);
}

double WindowStopwatches::rowSeconds(int row) const { return secondsOf(cellText(row, Seconds)); }

double WindowStopwatches::secondsOf(const QString &text) {
  const double seconds = TextNumbers::val(text);
  return std::isfinite(seconds) ? seconds : 0;
}

int WindowStopwatches::rowRate(int row) const { return correctedRate(cellText(row, RateNumber)); }

void WindowStopwatches::fillRow(int row, const QString &line, FillMemo &memo) {
  // The line's fields, read in place: date, time, duration, description, seconds, rate (a field the
  // line lacks is empty).
  std::array<QStringView, 6> fields;
  const QStringView whole(line);
  qsizetype end = 0; // just after the last field read
  size_t count = 0;
  for (qsizetype from = 0; count < fields.size() && from <= whole.size(); ++count) {
    qsizetype tab = whole.indexOf(u'\t', from);
    if (tab < 0)
      tab = whole.size();
    fields[count] = whole.sliced(from, tab - from);
    from = end = tab + 1;
  }
  // Neighbouring lines mostly share their date and rate: those are read again only when they change,
  // and their texts are shared by the rows.
  if (!memo.rateRead || fields[5] != memo.rateText) {
    memo.rateText = fields[5].toString();
    auto rate = memo.rates.constFind(memo.rateText);
    if (rate == memo.rates.cend()) {
      const int number = correctedRate(memo.rateText);
      rate = memo.rates.insert(memo.rateText, {number, rateName(number), ratePrice(number), QString::number(number)});
    }
    memo.rate = *rate;
    memo.rateRead = true;
  }
  const FillMemo::RateOfLine &rate = memo.rate;
  // Whether the row, written back, gives this very line: six fields, the rate as the row keeps it,
  // nothing a field may not hold.
  memo.linesAsWritten = memo.linesAsWritten && count == fields.size() && end == whole.size() + 1 &&
                        fields[5] == rate.number && !line.contains(u'\r') && !line.contains(u'\n');
  Globals.HRP = rate.price;
  if (!memo.dayRead || fields[0] != memo.dayText) {
    memo.dayText = fields[0].toString();
    auto day = memo.days.constFind(memo.dayText);
    if (day == memo.days.cend())
      day = memo.days.insert(memo.dayText, parseDate(memo.dayText));
    memo.day = *day;
    memo.dayRead = true;
  }
  const QString seconds = fields[4].toString();
  const QPair<QString, int> costKey(seconds, rate.rate);
  auto cost = memo.costs.constFind(costKey);
  if (cost == memo.costs.cend()) {
    // The text of the cost is that of the cost rounded to the cent (two decimals either way).
    const QString text = formatMoney(costOf(TextNumbers::val(seconds), rate.price));
    cost = memo.costs.insert(costKey, {text, shownMoney(text)});
  }
  memo.lineSeconds.push_back(secondsOf(seconds));
  memo.lineCosts.push_back(cost->value);
  memo.seconds += memo.lineSeconds.back();
  memo.cost += cost->value;
  EditableListModel &cells = ListBoxStopwatches->cells();
  auto value = [&cells, row](int column, const QString &text) {
    const CellData at = cellData(column);
    cells.setValue(row, at.column, at.role - EditableList::ValueRole, text);
  };
  cells.setText(row, Date, memo.dayText);
  value(StartKey, startKey(memo.day, fields[1]));
  cells.setText(row, Time, fields[1].toString());
  cells.setText(row, Duration, fields[2].toString());
  cells.setText(row, Cost, cost->text);
  cells.setText(row, Rate, rate.name);
  value(Seconds, seconds);
  value(RateNumber, rate.number);
  cells.setText(row, Description, fields[3].toString());
}

void WindowStopwatches::FillStopwatchesList() {
  const QSignalBlocker block(ListBoxStopwatches);
  const QStringList &lines = Globals.StopwatchesLine;
  const QString rates = Globals.HourlyRatesDescriptions + QLatin1Char('\n') + Globals.HourlyRatesPrices;
  // A stored sort column outside the visible columns, or a direction that is none, means no sort.
  sortColumn_ = Globals.StopwatchesListSortedColumn;
  if (sortColumn_ < 0 || sortColumn_ > Description)
    sortColumn_ = -1;
  sortOrder_ = Globals.StopwatchesListColumnSortDirection == -1 ? Qt::DescendingOrder : Qt::AscendingOrder;
  const bool asFilled = rowsAsFilled_ && !Globals.EditCell && !openEditor(*ListBoxStopwatches) &&
                        lines == filledFrom_ && rates == filledRates_ && sortColumn_ == filledSortColumn_ &&
                        sortOrder_ == filledSortOrder_;
  if (asFilled) {
    // The rows are what filling and sorting them again would make (Cancel on an untouched list):
    // they stay as they are.
    Globals.HRP = filledPrice_;
    showSort(sortColumn_);
  } else {
    FillMemo memo;
    ListBoxStopwatches->replaceRows(int(lines.size()), [this, &lines, &memo](int row) {
      fillRow(row, lines.at(row), memo);
    });
    filledFrom_ = lines;
    filledRates_ = rates;
    filledPrice_ = Globals.HRP;
    filledSortColumn_ = sortColumn_;
    filledSortOrder_ = sortOrder_;
    const std::vector<int> order = sortRows(sortColumn_);
    showSort(sortColumn_);
    filledAsWritten_ = memo.linesAsWritten;
    filledOrder_ = order;
    // The totals of the rows, summed in the order they stand in, as UpdateTotal sums them.
    totalSeconds_ = memo.seconds;
    totalCost_ = memo.cost;
    if (!order.empty()) {
      totalSeconds_ = 0;
      totalCost_ = 0;
      for (const int line : order) {
        totalSeconds_ += memo.lineSeconds[size_t(line)];
        totalCost_ += memo.lineCosts[size_t(line)];
      }
    }
    totalsKnown_ = true;
  }
  const int rows = ListBoxStopwatches->rowCount();
  const int selected = Globals.StopwatchesListIndex >= 0 && Globals.StopwatchesListIndex < rows
                           ? Globals.StopwatchesListIndex
                           : rows - 1;
  ListBoxStopwatches->selectOnlyRow(selected);
  PopupMenuHRByDefault->setCurrentIndex(qBound(0, Globals.HRByDefault - 1, PopupMenuHRByDefault->count() - 1));
  Globals.StopwatchesListIndex = selected;
  UpdateTotal();
  fitColumns();
  updateButtons();
  rowsAsFilled_ = true;
}

bool WindowStopwatches::SaveStopwatchesListBox(const QString &file) {
  // Rows untouched since they were filled from lines that each read back as themselves are those
  // lines, in the rows' order.
  const bool asRead = rowsAsFilled_ && filledAsWritten_ && !openEditor(*ListBoxStopwatches);
  const int rows = asRead ? 0 : ListBoxStopwatches->rowCount();
  QStringList lines = asRead && filledOrder_.empty() ? filledFrom_ : QStringList();
  if (asRead && !filledOrder_.empty()) {
    lines.reserve(qsizetype(filledOrder_.size()));
    for (const int line : filledOrder_)
      lines.append(filledFrom_.at(line));
  }
  if (!asRead)
    lines.reserve(rows);
  for (int row = 0; row < rows; ++row) {
    // The six fields, joined by Tabs into one text made at its size.
    std::array<QString, 6> fields;
    qsizetype size = qsizetype(fields.size()) - 1;
    int at = 0;
    for (int column : {Date, Time, Duration, Description, Seconds, RateNumber}) {
      fields[size_t(at)] = fieldText(cellText(row, column));
      size += fields[size_t(at++)].size();
    }
    QString line(size, Qt::Uninitialized);
    QChar *out = line.data();
    for (const QString &field : fields) {
      if (&field != &fields.front())
        *out++ = QLatin1Char('\t');
      out = std::copy(field.cbegin(), field.cend(), out);
    }
    lines.append(line);
  }
  Globals.StopwatchesLine = lines;
  UpdateTotal();
  return MainWindowCommands::SaveStopwatchesLines(file);
}

void WindowStopwatches::SortList(int column) {
  sortRows(column);
  showSort(column);
}

std::vector<int> WindowStopwatches::sortRows(int column) {
  if (column < 0 || column >= ListBoxStopwatches->columnCount())
    return {};
  // The Date and Time columns sort by the start instant (the Date cells sort by it). Rows already
  // in that order (as a list comes back from its file) stay as they are, as the sort would leave them.
  const int by = column == Time ? Date : column;
  if (ListBoxStopwatches->cells().inOrder(by, sortOrder_))
    return {};
  const QSignalBlocker block(ListBoxStopwatches);
  return ListBoxStopwatches->cells().sortRows(by, sortOrder_);
}

void WindowStopwatches::showSort(int column) {
  QHeaderView *header = ListBoxStopwatches->horizontalHeader();
  if (column < 0 || column >= ListBoxStopwatches->columnCount()) {
    header->setSortIndicatorShown(false);
    return;
  }
  // A sort by the start instant shows on the Date heading.
  sortColumn_ = column == Time ? Date : column;
  header->setSortIndicator(sortColumn_, sortOrder_);
  header->setSortIndicatorShown(true);
}

void WindowStopwatches::ListBoxStopwatches_HeaderPressed(int column) {
  // The Time heading takes no press; the others sort, a second press reversing the order.
  if (column == Time || column > Description || Globals.EditCell || !Globals.CanClose)
    return;
  if (column == sortColumn_)
    sortOrder_ = sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  else
    sortOrder_ = Qt::AscendingOrder;
  SortList(column);
}

void WindowStopwatches::UpdateTotal() {
  if (!totalsKnown_) {
    totalSeconds_ = 0;
    totalCost_ = 0;
    for (int row = 0; row < ListBoxStopwatches->rowCount(); ++row) {
      totalSeconds_ += rowSeconds(row);
      totalCost_ += readMoney(cellText(row, Cost));
    }
    totalsKnown_ = true;
  }
  Globals.TotalRezudev = totalSeconds_;
  Globals.TotalCost = totalCost_;
  LabelTotalTime->setText(vxMethodes::FormatTotalSeconds(Globals.TotalRezudev));
  LabelTotalCost->setText(formatMoney(Globals.TotalCost));
  // A screen reader reads each total with its caption.
  LabelTotalTime->setAccessibleName(Localizations::captioned(Localizations::Txt_TotalTime(), LabelTotalTime->text()));
  LabelTotalCost->setAccessibleName(Localizations::captioned(Localizations::Txt_TotalCost(), LabelTotalCost->text()));
}

void WindowStopwatches::ListBoxStopwatches_Open() {
  const QStringList headings{Localizations::Txt_Date(), Localizations::Txt_Time(), Localizations::Txt_Duration(),
                             Localizations::Txt_Cost(), Localizations::Txt_Rate(), Localizations::Txt_Description()};
  ListBoxStopwatches->setHorizontalHeaderLabels(headings);
  for (int column : {Date, Time, Duration})
    ListBoxStopwatches->setHeaderAlignment(column, Qt::AlignLeft | Qt::AlignVCenter);
  widths_ = columnWidths(Globals.StopwachesColumnWidths);
  FillStopwatchesList();
  Globals.EditCell = false;
  Globals.CanClose = true;
  updateButtons();
  mIndex = ListBoxStopwatches->selectedRow();
  mIndexSeconds = mIndex >= 0 ? rowSeconds(mIndex) : 0;
}

void WindowStopwatches::ListBoxStopwatches_Close() {
  // The widths the user left, the description's as the rest; the kept values' entries stay 0.
  QList<int> widths;
  for (int column = 0; column < StoredWidthCount; ++column)
    widths << (column == Description ? -1 : column >= ColumnCount ? 0 : ListBoxStopwatches->columnWidth(column));
  Globals.StopwachesColumnWidths = columnWidthsText(widths);
}

void WindowStopwatches::updateButtons() {
  const int selected = vxMethodes::vxRowSelectedCount(*ListBoxStopwatches);
  PushButtonOk->setEnabled(Globals.CanClose);
  BevelButtonAdd->setEnabled(Globals.CanClose);
  PushButtonContinue->setEnabled(Globals.CanClose && selected == 1);
  BevelButtonDel->setEnabled(selected > 0);
}

void WindowStopwatches::ListBoxStopwatches_Change() { updateButtons(); }

void WindowStopwatches::durationChanged(int row, const QString &text) {
  bool ok = false;
  const QString normal = vxMethodes::CheckTime(ok, text, 99, 59, 59);
  if (normal.isEmpty())
    return;
  const double seconds = TextNumbers::val(normal.left(2)) * 3600 + TextNumbers::val(normal.mid(3, 2)) * 60 +
                         TextNumbers::val(normal.right(2));
  setCell(row, Seconds, QString::number(qint64(seconds)));
  setCell(row, Cost, formatMoney(costOf(seconds, ratePrice(rowRate(row)))));
}

void WindowStopwatches::costChanged(int row, const QString &text, bool whole) {
  const double price = ratePrice(rowRate(row));
  double seconds = rowSeconds(row);
  // Without a price the cost buys no time: seconds and duration stay, the cost follows them.
  if (!secondsOfCost(readMoney(text), price, seconds)) {
    setCell(row, Cost, formatMoney(costOf(seconds, price)));
    return;
  }
  seconds = qMin(seconds, 359999.0);
  if (whole)
    seconds = std::round(seconds);
  setCell(row, Cost, formatMoney(qMax(0.0, readMoney(text))));
  setCell(row, Seconds, whole ? QString::number(qint64(seconds)) : TextNumbers::formatDouble(seconds));
  setCell(row, Duration, vxMethodes::FormatTotalSeconds(seconds));
}

void WindowStopwatches::ListBoxStopwatches_CellTextChange(int row, int column, const QString &text) {
  updateButtons();
  if (column == Duration)
    durationChanged(row, text);
  else if (column == Cost) {
    // The other cells follow the typed cost; the Cost cell itself is written when the edit ends.
    const double price = ratePrice(rowRate(row));
    double seconds = rowSeconds(row);
    if (secondsOfCost(readMoney(text), price, seconds)) {
      seconds = qMin(seconds, 359999.0);
      setCell(row, Seconds, TextNumbers::formatDouble(seconds));
      setCell(row, Duration, vxMethodes::FormatTotalSeconds(seconds));
    }
  }
}

void WindowStopwatches::ListBoxStopwatches_CellAction(int row, int column) {
  if (row < 0 || row >= ListBoxStopwatches->rowCount())
    return;
  Globals.EditCell = false;
  // Text pasted or typed with Tabs or line ends keeps to one field.
  const QString typed = cellText(row, column);
  if (fieldText(typed) != typed)
    setCell(row, column, fieldText(typed));
  Globals.HRP = ratePrice(rowRate(row));
  if (column == Duration)
    durationChanged(row, cellText(row, Duration));
  else if (column == Cost)
    costChanged(row, cellText(row, Cost), true);
  const QString key = startKey(cellText(row, Date), cellText(row, Time));
  if (!key.isEmpty())
    setCell(row, StartKey, key);
  UpdateTotal();
  updateButtons();
}

// An edit that Esc can undo begins: the values a typed duration or cost changes are kept with the
// cell's text. A check that reopens a refused cell keeps nothing, so Esc still gives back these.
void WindowStopwatches::ListBoxStopwatches_EditKept(int row, int column) {
  Q_UNUSED(column);
  keptRow_ = row;
  keptValues_ = {cellText(row, Duration), cellText(row, Cost), cellText(row, Seconds)};
}

void WindowStopwatches::ListBoxStopwatches_EditEscaped(int row, int column) {
  // Esc gives back the seconds and the cost that a typed duration or cost had changed.
  if (row == keptRow_ && keptValues_.size() == 3 && (column == Duration || column == Cost)) {
    setCell(row, Duration, keptValues_[0]);
    setCell(row, Cost, keptValues_[1]);
    setCell(row, Seconds, keptValues_[2]);
  }
  keptRow_ = -1;
  UpdateTotal();
  updateButtons();
}

// ---- Line commands and rates

void WindowStopwatches::BevelButtonAdd_Action() {
  if (!Globals.CanClose)
    return;
  const QDateTime now = QDateTime::currentDateTime();
  const int rate = qBound(1, Globals.HRByDefault, rateCount());
  const int row = ListBoxStopwatches->rowCount();
  {
    const QSignalBlocker block(ListBoxStopwatches);
    ListBoxStopwatches->insertRow(row);
    setCell(row, Date, vxMethodes::FormatDate(now));
    setCell(row, Time, vxMethodes::FormatTime(now));
    setCell(row, Duration, vxMethodes::FormatTotalSeconds(0));
    setCell(row, Cost, formatMoney(0));
    setCell(row, Rate, rateName(rate));
    setCell(row, Description, QString());
    setCell(row, Seconds, QString());
    setCell(row, RateNumber, QString::number(rate));
    setCell(row, StartKey, QString());
  }
  ListBoxStopwatches->selectOnlyRow(row);
  vxMethodes::vxEditCell(*ListBoxStopwatches, row, Description, true);
  updateButtons();
}

void WindowStopwatches::BevelButtonDel_Action() {
  if (Globals.EditCell)
    return;
  const int selected = vxMethodes::vxSupprRow(*ListBoxStopwatches, ListBoxStopwatches->selectedRow());
  if (selected < 0)
    ListBoxStopwatches->clearSelection();
  // The rows below moved: the row the window opened on is no longer known by its place.
  if (mIndex >= ListBoxStopwatches->rowCount())
    mIndex = -1;
  UpdateTotal();
  updateButtons();
}

void WindowStopwatches::PushButtonCopy_Action() {
  const QString tab = QStringLiteral("\t");
  QString text = QStringList{Localizations::Txt_Date(), Localizations::Txt_Time(), Localizations::Txt_Duration(),
                             Localizations::Txt_Cost(), Localizations::Txt_Rate(), Localizations::Txt_Description()}
                     .join(tab) +
                 u'\n';
  for (int row = 0; row < ListBoxStopwatches->rowCount(); ++row) {
    for (int column : {Date, Time, Duration, Cost, Rate})
      text += cellText(row, column) + tab;
    text += cellText(row, Description) + u'\n';
  }
  text += tab + tab + LabelTotalTime->text() + tab + LabelTotalCost->text();
  QGuiApplication::clipboard()->setText(text);
}

void WindowStopwatches::CMPricesType_Action(const QString &name) {
  const int row = ListBoxStopwatches->selectedRow();
  const int rate = rateNumberOfName(name);
  if (row < 0 || rate < 1)
    return;
  setCell(row, Rate, name);
  setCell(row, RateNumber, QString::number(rate));
  Globals.HRP = ratePrice(rate);
  setCell(row, Cost, formatMoney(costOf(rowSeconds(row), Globals.HRP)));
  UpdateTotal();
}

void WindowStopwatches::PopupMenuHRByDefault_Change() {
  if (Initialized)
    Globals.HRByDefault = PopupMenuHRByDefault->currentIndex() + 1;
}

// ---- The library pop-up

QString WindowStopwatches::listFile(const QString &name) const {
  return QDir(Globals.StopwatchesDataLocation).filePath(name);
}

QString WindowStopwatches::currentListFile() const { return listFile(Globals.StopwatchesListName); }

QStringList WindowStopwatches::listNames() const { return ListFolder::stopwatches().names(); }

void WindowStopwatches::selectCurrentListRow() {
  const QSignalBlocker block(PopupMenuStopwatchesList);
  PopupMenuStopwatchesList->setCurrentIndex(Globals.cList);
}

void WindowStopwatches::InitPopupStopwatches() {
  const QWidget *main = UpperLayers::mainWindow();
  if (main)
    MainWindowCommands::VerifyDefaultFolders();
  const QSignalBlocker block(PopupMenuStopwatchesList);
  PopupMenuStopwatchesList->clear();
  if (!QFileInfo(Globals.StopwatchesDataLocation).isDir()) {
    if (main)
      MainWindowCommands::LocateStopwatchesList();
    return;
  }
  QStringList names = listNames();
  // The current list is the file of its exact name; only without one, the list its name designates
  // in another letter case: "Client" and "client" are two lists.
  const QString current = ListFolder::stopwatches().existingName(Globals.StopwatchesListName);
  Globals.cList = int(qMax(qsizetype(0), names.indexOf(current)));
  if (names.isEmpty())
    names << Globals.StopwatchesListName;
  Globals.nList = int(names.size());
  PopupMenuStopwatchesList->addItems(names);
  PopupMenuStopwatchesList->insertSeparator(PopupMenuStopwatchesList->count());
  PopupMenuStopwatchesList->addItem(Localizations::Txt_NewList());
  PopupMenuStopwatchesList->addItem(Localizations::Txt_Save());
  PopupMenuStopwatchesList->addItem(Localizations::Txt_SaveAs());
  PopupMenuStopwatchesList->addItem(Localizations::Txt_Rename());
  if (Globals.nList > 1)
    PopupMenuStopwatchesList->addItem(Localizations::Txt_Delete());
  PopupMenuStopwatchesList->setCurrentIndex(Globals.cList);
  Initialized = true;
  // What is shown is what is written: when the current list is now another file than the one the
  // rows came from (that list's file has gone), the rows are read from it.
  const QString name = PopupMenuStopwatchesList->itemText(Globals.cList);
  const bool otherFile = !DataFiles::samePath(listFile(name), Globals.StopwatchesLineFile);
  Globals.StopwatchesListName = name;
  if (otherFile && main && QFileInfo::exists(listFile(name)))
    showList(name);
}

void WindowStopwatches::showList(const QString &name) {
  if (!UpperLayers::mainWindow())
    return;
  Globals.StopwatchesListName = name;
  MainWindowCommands::LoadStopwatchesLines(currentListFile());
  // Nothing of the other list is the run this window opened on.
  mIndex = -1;
  MainWindowCommands::SetStopwatchLine(-1);
  FillStopwatchesList();
}

bool WindowStopwatches::leaveList() {
  const QString file = currentListFile();
  return SaveStopwatchesListBox(file) || mayLeaveUnsaved(file, ListBoxStopwatches->rowCount());
}

void WindowStopwatches::switchTo(int row) {
  // No switch when the list being left could not be written: its rows stay on screen.
  if (!leaveList()) {
    selectCurrentListRow();
    return;
  }
  Globals.cList = row;
  showList(PopupMenuStopwatchesList->itemText(row));
}

bool WindowStopwatches::askName(const QString &command, const QString &prompt, const QString &text) {
  WindowNSRD &dialog = WindowNSRD::instance();
  dialog.SetUpNameCommand(command, prompt, text);
  dialog.ShowModal();
  return Globals.Button == QLatin1String("Ok");
}

void WindowStopwatches::newList() {
  // The list being left is written first; when it cannot be, no new list replaces it on screen.
  if (!leaveList())
    return;
  const QString old = Globals.StopwatchesListName;
  if (askName(Localizations::Txt_NewList(), Localizations::Txt_Untitled(), Localizations::Txt_Untitled())) {
    const QString name = Globals.TxtReturn;
    if (name.isEmpty() || name.compare(old, Qt::CaseInsensitive) == 0) {
      platform::Beep();
    } else {
      // The new list starts empty, with the default rate of the list that was current.
      Globals.StopwatchesListName = name;
      ListBoxStopwatches->setRowCount(0);
      showList(SaveStopwatchesListBox(currentListFile()) ? name : old);
    }
  }
  InitPopupStopwatches();
}

void WindowStopwatches::saveAs() {
  const QString old = Globals.StopwatchesListName;
  if (askName(Localizations::Txt_SaveAs(), Localizations::Txt_SaveAs(), old)) {
    // The rows go into the new file only; the old file keeps what was last written to it.
    Globals.StopwatchesListName = Globals.TxtReturn;
    if (!SaveStopwatchesListBox(currentListFile()))
      Globals.StopwatchesListName = old;
  }
  InitPopupStopwatches();
}

void WindowStopwatches::renameList() {
  const QString old = Globals.StopwatchesListName;
  if (askName(Localizations::Txt_Rename(), Localizations::Txt_Rename(), old)) {
    const QString name = Globals.TxtReturn;
    // A change of letter case only renames nothing: the list keeps its file's name.
    if (!name.isEmpty() && name.compare(old, Qt::CaseInsensitive) != 0) {
      QString error;
      if (ListFolder::stopwatches().rename(old, name, &error))
        Globals.StopwatchesListName = name;
      else
        vxMethodes::vxDialogBox(Localizations::Txt_Rename(), error, Localizations::Txt_Ok(), QString(), QString(),
                                vxMethodes::IconCaution);
    }
  }
  InitPopupStopwatches();
}

void WindowStopwatches::deleteList() {
  // What the user typed in the list shown is written before another list may take its place.
  if (!leaveList())
    return;
  QStringList names;
  for (int row = 0; row < Globals.nList; ++row)
    names << PopupMenuStopwatchesList->itemText(row);
  WindowNSRD &dialog = WindowNSRD::instance();
  dialog.SetUpDelete(Localizations::Txt_Delete(), names, Globals.cList);
  dialog.ShowModal();
  if (Globals.Button != QLatin1String("Ok")) {
    selectCurrentListRow();
    return;
  }
  // The list before the current one in the old order becomes current (the first when none).
  const QString next = names.value(Globals.cList > 0 ? Globals.cList - 1 : 0);
  Globals.StopwatchesListName = next;
  InitPopupStopwatches();
  showList(Globals.StopwatchesListName);
}

void WindowStopwatches::PopupMenuStopwatchesList_Change(int row) {
  if (!Initialized || Globals.EditCell || !Globals.CanClose) {
    selectCurrentListRow();
    return;
  }
  const int n = Globals.nList;
  if (row < n) {
    if (row != Globals.cList)
      switchTo(row);
    return;
  }
  selectCurrentListRow();
  if (row == n + 1)
    newList();
  else if (row == n + 2)
    SaveStopwatchesListBox(currentListFile());
  else if (row == n + 3)
    saveAs();
  else if (row == n + 4)
    renameList();
  else if (row == n + 5 && n > 1)
    deleteList();
}

// ---- Edit menu on the open cell editor

bool WindowStopwatches::_Edit_Copy_Action() { return editCopy(*ListBoxStopwatches); }
bool WindowStopwatches::_Edit_Cut_Action() { return editCut(*ListBoxStopwatches); }
bool WindowStopwatches::_Edit_Paste_Action() { return editPaste(*ListBoxStopwatches); }
void WindowStopwatches::Event_EnableMenuItems() { enableEditMenu(*ListBoxStopwatches); }
