#include "presets/WindowSequences.h"

#include "app/ListWindowMenus.h"
#include "app/Menu.h"
#include "foundations/DataFiles.h"
#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/ListNames.h"
#include "foundations/ListWindow.h"
#include "foundations/Localizations.h"
#include "foundations/TextFile.h"
#include "foundations/TextNumbers.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/SequencesSheet.h"
#include "platform/Folders.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "presets/SequenceFiles.h"
#include "presets/SequenceStart.h"
#include "stopwatches/WindowNSRD.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

using namespace ListWindow;

namespace {

WindowSequences *theWindow = nullptr;

const QString kTrue = QStringLiteral("True");
const QString kFalse = QStringLiteral("False");

// The total of the steps, as it shows and as a screen reader reads it, with its caption.
void showTotalTime(QLabel *label, double seconds) {
  label->setText(vxMethodes::FormatTotalSeconds(seconds));
  label->setAccessibleName(Localizations::captioned(Localizations::Txt_TotalTime(), label->text()));
}

QString boolText(bool on) { return on ? kTrue : kFalse; }

// The fields of a step's line: duration, message, sound, seconds, recorded.
enum Field { FieldSeconds = 3, FieldRecorded = 4 };

// The Alarm Sound cells draw the pop-up triangle at their right end.
class SoundCellDelegate : public EditableListDelegate {
public:
  using EditableListDelegate::EditableListDelegate;
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    QStyleOptionViewItem narrower = option;
    narrower.rect.setRight(option.rect.right() - 16);
    if (index.row() % 2 == 0 && !(option.state & QStyle::State_Selected))
      painter->fillRect(option.rect, EditableList::kEvenRowColor);
    else if (option.state & QStyle::State_Selected)
      painter->fillRect(option.rect, option.palette.highlight());
    EditableListDelegate::paint(painter, narrower, index);
    const QImage &triangle = Catalogue::PopupTriangle();
    painter->drawImage(
        QPoint(option.rect.right() + 1 - 14, option.rect.top() + (option.rect.height() - triangle.height()) / 2),
        triangle);
  }
};

// The real opener of the sequences sheet for the main window's sequences icon and menu.
class RealSequencesSheet : public SequencesSheet {
public:
  void showModalWithin(QWidget &main) override { WindowSequences::instance().ShowModalWithin(&main); }
};

} // namespace

SequencesSheet &WindowSequences::opener() {
  static RealSequencesSheet sheet;
  return sheet;
}

// ---- The step list

SequencesListBox::SequencesListBox(WindowSequences &window) : EditableList(&window), window_(window) {}

void SequencesListBox::deleteSelectedRows() { window_.BevelButtonDel_Action(); }

bool SequencesListBox::activateCell(int row, int column) {
  if ((column != WindowSequences::Sound && column != WindowSequences::Record) || row < 0 || row >= rowCount())
    return false;
  if (column == WindowSequences::Sound) {
    popUpMenuUnderCell(*window_.CMSoundAlarm, row, column);
    return true;
  }
  if (!selectionModel()->isRowSelected(row, QModelIndex()) || vxMethodes::vxRowSelectedCount(*this) != 1)
    selectOnlyRow(row);
  window_.toggleRecorded(row);
  return true;
}

void SequencesListBox::mouseReleaseEvent(QMouseEvent *event) {
  EditableList::mouseReleaseEvent(event);
  const QModelIndex index = indexAt(event->position().toPoint());
  if (event->button() != Qt::LeftButton || !index.isValid() || Globals.EditCell || !Globals.CanClose ||
      !selectionModel()->isRowSelected(index.row(), QModelIndex()))
    return;
  if (index.column() == WindowSequences::Sound)
    window_.CMSoundAlarm->popup(viewport()->mapToGlobal(event->position().toPoint()));
  else if (index.column() == WindowSequences::Record)
    window_.toggleRecorded(index.row());
}

// ---- The sheet

WindowSequences &WindowSequences::instance() {
  if (!theWindow)
    theWindow = new WindowSequences;
  return *theWindow;
}

WindowSequences *WindowSequences::existing() { return theWindow; }

void WindowSequences::destroyInstance() { delete theWindow; }

WindowSequences::WindowSequences() : QDialog(UpperLayers::mainWindow()) {
  theWindow = this;
  setObjectName(QStringLiteral("WindowSequences"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Localizations::Txt_SequencesList());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Whatever opened the sheet, its answer starts empty: a Start left from an earlier use never
  // starts a sequence.
  Globals.Button.clear();
  Layout();
  // The library first: it settles which sequence is current, whose file the list then shows.
  nSequence = InitPopupSequence();
  ListBoxSequences_Open();
  CMSoundAlarm_Open();
  Event_Open();
  bindEditMenu(this, *ListBoxSequences);
}

WindowSequences::~WindowSequences() {
  if (theWindow == this)
    theWindow = nullptr;
}

void WindowSequences::Layout() {
  setFont(pixelFont(13));
  setMinimumSize(340, 260);
  setMaximumSize(640, 32000);
  resize(kWidth, kHeight);

  ListBoxSequences = new SequencesListBox(*this);
  ListBoxSequences->setObjectName(QStringLiteral("ListBoxSequences"));
  ListBoxSequences->setAccessibleName(Localizations::Txt_SequencesList());
  ListBoxSequences->setToolTip(Localizations::Txt_CheckedLinesRecorded());
  ListBoxSequences->setFont(pixelFont(12));
  ListBoxSequences->setColumnCount(ColumnCount);
  ListBoxSequences->setTabbedColumns(Message + 1);
  ListBoxSequences->setTypingColumn(Message);
  ListBoxSequences->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBoxSequences->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  ListBoxSequences->verticalHeader()->setDefaultSectionSize(qMax(18, QFontMetrics(pixelFont(12)).height() + 4));
  ListBoxSequences->horizontalHeader()->setSectionsClickable(false);
  ListBoxSequences->horizontalHeader()->setHighlightSections(false);
  ListBoxSequences->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ListBoxSequences->horizontalHeader()->setSectionResizeMode(Message, QHeaderView::Stretch);
  ListBoxSequences->setClickOpensEditor(Sound, false);
  ListBoxSequences->setClickOpensEditor(Record, false);
  ListBoxSequences->setItemDelegateForColumn(Sound, new SoundCellDelegate(ListBoxSequences));
  // A step is counted down by the engine, whose counts end at 12 hours: a longer step is refused
  // as it is typed. A valid duration gives the step its seconds and the sheet its total.
  ListBoxSequences->setCellCheck(Duration, [this](bool &ok, const QString &text) {
    const QString normal = vxMethodes::CheckTime(ok, text, 12, 0, 0);
    const int row = ListBoxSequences->selectedRow();
    if (ok && row >= 0) {
      const int seconds = normal.mid(0, 2).toInt() * 3600 + normal.mid(3, 2).toInt() * 60 + normal.mid(6, 2).toInt();
      ListBoxSequences->setCellData(row, Duration, EditableList::ValueRole, QString::number(seconds));
      UpdateTotal();
    }
    return normal;
  });
  connect(ListBoxSequences, &EditableList::commitButtonsEnabled, this, [this] { updateButtons(); });
  connect(ListBoxSequences, &EditableList::cellCommitted, this, [this](int row, int column) {
    // A message is one field of its line.
    const QString text = ListBoxSequences->text(row, column);
    if (column == Message && fieldText(text) != text)
      ListBoxSequences->setText(row, column, fieldText(text));
  });
  connect(ListBoxSequences, &EditableList::rowSelectionChanged, this, [this] { updateButtons(); });

  PushButtonOk = newButton(this, "PushButtonOk", Localizations::Txt_Ok());
  PushButtonOk->setDefault(true);
  connect(PushButtonOk, &QPushButton::clicked, this, [this] { PushButtonOk_Action(); });
  BevelButtonAdd = newBevel(this, "BevelButtonAdd", Catalogue::plus(), Localizations::Txt_AddLine());
  connect(BevelButtonAdd, &QToolButton::clicked, this, [this] { BevelButtonAdd_Action(); });
  BevelButtonDel = newBevel(this, "BevelButtonDel", Catalogue::moins(), Localizations::Txt_DeleteLine());
  connect(BevelButtonDel, &QToolButton::clicked, this, [this] { BevelButtonDel_Action(); });

  PopupMenuSequencesList = new QComboBox(this);
  PopupMenuSequencesList->setObjectName(QStringLiteral("PopupMenuSequencesList"));
  ListWindow::captionForScreenReaders(PopupMenuSequencesList, Localizations::Txt_SequencesList());
  PopupMenuSequencesList->setFont(pixelFont(13));
  opensOnArrowKeys(PopupMenuSequencesList);
  connect(PopupMenuSequencesList, &QComboBox::activated, this, [this](int row) { PopupMenuSequencesList_Change(row); });

  PushButtonCancel = newButton(this, "PushButtonCancel", Localizations::Txt_Cancel());
  connect(PushButtonCancel, &QPushButton::clicked, this, [this] { PushButtonCancel_Action(); });

  LabelTotalTime = newLabel(this, "LabelTotalTime", QStringLiteral("0000:00:00"), 13, true, Qt::black);
  LabelTotal =
      newLabel(this, "LabelTotal", oneLine(Localizations::Txt_TotalTime()) + oneLine(Localizations::Txt_2Dots()), 11,
               false, QColor(128, 128, 128));

  PushButtonStart = newButton(this, "PushButtonStart", Localizations::Txt_Start());
  connect(PushButtonStart, &QPushButton::clicked, this, [this] { PushButtonStart_Action(); });

  auto newCheckBox = [this](const char *name, const QString &caption) {
    auto *box = new QCheckBox(oneLine(caption), this);
    box->setObjectName(QLatin1String(name));
    box->setFont(pixelFont(12));
    return box;
  };
  CheckBoxSequenceLoop = newCheckBox("CheckBoxSequenceLoop", Localizations::Txt_SequenceLoop());
  CheckBoxSequenceSpeakMessage =
      newCheckBox("CheckBoxSequenceSpeakMessage", Localizations::Txt_SequenceSpeakMessages());

  stt = newLabel(this, "stt", Localizations::Txt_SequencesList(), 16, true, QColor(25, 25, 25));
  stt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  CMSoundAlarm = new QMenu(this);
  CMSoundAlarm->setObjectName(QStringLiteral("CMSoundAlarm"));

  BevelButtonUp = newBevel(this, "BevelButtonUp", Catalogue::up(), Localizations::Txt_MoveUp());
  connect(BevelButtonUp, &QToolButton::clicked, this, [this] { BevelButtonUp_Action(); });
  BevelButtonDown = newBevel(this, "BevelButtonDown", Catalogue::down(), Localizations::Txt_MoveDown());
  connect(BevelButtonDown, &QToolButton::clicked, this, [this] { BevelButtonDown_Action(); });

  CheckBoxSequenceStepWithPause =
      newCheckBox("CheckBoxSequenceStepWithPause", Localizations::Txt_SequenceStepWithPause());
  CheckBoxVisualAlarmsEnabled = newCheckBox("CheckBoxVisualAlarmsEnabled", Localizations::Txt_VisualAlarmsEnabled());
  CheckBoxVisualAlarmEndSequenceEnabled =
      newCheckBox("CheckBoxVisualAlarmEndSequenceEnabled", Localizations::Txt_VisualAlarmEndSequenceEnabled());
  // The interlocks hold whoever changes a box (the user, the opening, a file): visual alarms at
  // every step need the pause before each step, and exclude the visual alarm at the end only.
  connect(CheckBoxSequenceStepWithPause, &QCheckBox::toggled, this, [this](bool on) {
    if (!on)
      CheckBoxVisualAlarmsEnabled->setChecked(false);
  });
  connect(CheckBoxVisualAlarmsEnabled, &QCheckBox::toggled, this, [this](bool on) {
    if (!on)
      return;
    CheckBoxSequenceStepWithPause->setChecked(true);
    CheckBoxVisualAlarmEndSequenceEnabled->setChecked(false);
  });
  connect(CheckBoxVisualAlarmEndSequenceEnabled, &QCheckBox::toggled, this, [this](bool on) {
    if (on)
      CheckBoxVisualAlarmsEnabled->setChecked(false);
  });

  // Tab follows the controls as they stand on screen, row by row from the top, left to right.
  const QList<QWidget *> order{PopupMenuSequencesList,     ListBoxSequences,
                               BevelButtonAdd,             BevelButtonDel,
                               CheckBoxSequenceStepWithPause, CheckBoxSequenceSpeakMessage,
                               BevelButtonUp,              BevelButtonDown,
                               CheckBoxVisualAlarmsEnabled, CheckBoxVisualAlarmEndSequenceEnabled,
                               PushButtonStart,            CheckBoxSequenceLoop,
                               PushButtonCancel,           PushButtonOk};
  for (qsizetype i = 1; i < order.size(); ++i)
    setTabOrder(order[i - 1], order[i]);
  placeControls();
}

// The list widens with the sheet and keeps its height; the buttons and "Repeat" keep to the bottom
// (OK and Cancel also to the right), the title, its picture and Up and Down to the right.
void WindowSequences::placeControls() {
  const int w = width(), h = height();
  const int buttonHeight = qMax(22, PushButtonOk->sizeHint().height());
  const int buttonWidth = qMax(90, qMax(PushButtonOk->sizeHint().width(), PushButtonCancel->sizeHint().width()));
  const int bottomRow = h - 14 - buttonHeight;
  const int popupHeight = qMax(22, PopupMenuSequencesList->sizeHint().height());
  PopupMenuSequencesList->setGeometry(14, 12, qMin(225, w - 180), popupHeight);
  const int captionHeight = QFontMetrics(LabelTotal->font()).height();
  LabelTotal->setGeometry(14, 12 + popupHeight + 8, 160, captionHeight);
  LabelTotalTime->setGeometry(14, LabelTotal->geometry().bottom() + 1, 160,
                              QFontMetrics(LabelTotalTime->font()).height() + 2);
  stt->setGeometry(w - 14 - 192, 56, 192, 21);

  const int listTop = 81;
  const int boxHeight = qMax(20, CheckBoxSequenceLoop->sizeHint().height());
  const int secondBoxRow = bottomRow - 10 - boxHeight;
  const int firstBoxRow = secondBoxRow - boxHeight;
  const int listHeight = qMax(60, firstBoxRow - 10 - listTop);
  ListBoxSequences->setGeometry(14, listTop, w - 28, listHeight);

  BevelButtonAdd->setGeometry(14, firstBoxRow, 24, 24);
  BevelButtonDel->setGeometry(39, firstBoxRow, 24, 24);
  BevelButtonDown->setGeometry(w - 14 - 24, firstBoxRow, 24, 24);
  BevelButtonUp->setGeometry(w - 14 - 49, firstBoxRow, 24, 24);
  const int leftBoxes = 72;
  const int leftWidth = qMax(
      177, qMax(CheckBoxSequenceStepWithPause->sizeHint().width(), CheckBoxVisualAlarmsEnabled->sizeHint().width()));
  const int rightBoxes = qMax(259, leftBoxes + leftWidth + 10);
  const int rightWidth = qMax(0, w - 14 - 56 - rightBoxes);
  CheckBoxSequenceStepWithPause->setGeometry(leftBoxes, firstBoxRow, leftWidth, boxHeight);
  CheckBoxVisualAlarmsEnabled->setGeometry(leftBoxes, secondBoxRow, leftWidth, boxHeight);
  CheckBoxSequenceSpeakMessage->setGeometry(rightBoxes, firstBoxRow, rightWidth, boxHeight);
  CheckBoxVisualAlarmEndSequenceEnabled->setGeometry(rightBoxes, secondBoxRow, rightWidth, boxHeight);

  const int startWidth = qMax(90, PushButtonStart->sizeHint().width());
  PushButtonStart->setGeometry(14, bottomRow, startWidth, buttonHeight);
  CheckBoxSequenceLoop->setGeometry(14 + startWidth + 12, bottomRow + (buttonHeight - boxHeight) / 2,
                                    qMax(96, CheckBoxSequenceLoop->sizeHint().width()), boxHeight);
  PushButtonOk->setGeometry(w - 14 - buttonWidth, bottomRow, buttonWidth, buttonHeight);
  PushButtonCancel->setGeometry(w - 14 - 2 * buttonWidth - 12, bottomRow, buttonWidth, buttonHeight);

  // Columns: duration, message (stretched over the rest), alarm sound, the narrow check column.
  const QFontMetrics metrics(ListBoxSequences->font());
  const QFontMetrics headerMetrics(ListBoxSequences->horizontalHeader()->font());
  const int durationWidth = qMax(metrics.horizontalAdvance(QStringLiteral("00:00:00")) + 14,
                                 headerMetrics.horizontalAdvance(ListBoxSequences->headerText(Duration)) + 14);
  const int soundWidth = qBound(150, metrics.horizontalAdvance(Localizations::Txt_MechanicalRinging()) + 30, 200);
  const int recordWidth = 26;
  ListBoxSequences->setColumnWidth(Duration, durationWidth);
  ListBoxSequences->setColumnWidth(Sound, soundWidth);
  ListBoxSequences->setColumnWidth(Record, recordWidth);
}

void WindowSequences::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  placeControls();
}

void WindowSequences::paintEvent(QPaintEvent *event) {
  QDialog::paintEvent(event);
  QPainter p(this);
  p.drawImage(QPoint(width() - 158, 0), Catalogue::Sequence());
}

void WindowSequences::ShowModalWithin(QWidget *parent) { vxMethodes::showModal(*this, parent, Qt::WindowModal); }

// ---- The step list

QString WindowSequences::cellText(int row, int column) const {
  if (column == TotalSeconds)
    return ListBoxSequences->cellData(row, Duration, EditableList::ValueRole).toString();
  return ListBoxSequences->text(row, column);
}

bool WindowSequences::isRecorded(int row) const {
  return ListBoxSequences->checkState(row, Record) == Qt::Checked;
}

void WindowSequences::setRecorded(int row, bool recorded) {
  if (row >= 0 && row < ListBoxSequences->rowCount())
    ListBoxSequences->setCheckState(row, Record, recorded ? Qt::Checked : Qt::Unchecked);
}

void WindowSequences::toggleRecorded(int row) { setRecorded(row, !isRecorded(row)); }

void WindowSequences::appendRow(const QStringList &fields) {
  const int row = ListBoxSequences->rowCount();
  ListBoxSequences->insertRow(row);
  fillRow(row, fields);
}

void WindowSequences::fillRow(int row, const QStringList &fields) {
  for (int column = Duration; column < ColumnCount; ++column) {
    QString text = column == Record ? QString() : fieldText(fields.value(column));
    // The built-in ringing shows under its caption in the interface's language.
    if (column == Sound)
      text = SequenceFiles::shownSound(text);
    ListBoxSequences->setText(row, column, text);
    // Duration and message are typed in place; the sound comes from its menu and the mark turns
    // with a click (so the view's own check-box handling stays out of it).
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (column == Duration || column == Message)
      flags |= Qt::ItemIsEditable;
    ListBoxSequences->setCellFlags(row, column, flags);
    if (column == Duration)
      ListBoxSequences->setCellData(row, column, EditableList::ValueRole, fieldText(fields.value(FieldSeconds)));
    if (column == Record) {
      ListBoxSequences->setCheckState(row, column,
                                      fields.value(FieldRecorded) == kTrue ? Qt::Checked : Qt::Unchecked);
      ListBoxSequences->setTextAlignment(row, column, Qt::AlignCenter);
    }
  }
}

void WindowSequences::ListBoxSequences_Open() {
  ListBoxSequences->setHorizontalHeaderLabels({Localizations::Txt_Duration(), Localizations::Txt_Message(),
                                               Localizations::MenuOptions_SoundAlarm(), QString(QChar(0x2713))});
  for (int column = Duration; column < ColumnCount; ++column)
    ListBoxSequences->setHeaderAlignment(column, (column == Record ? Qt::AlignHCenter : Qt::AlignLeft) |
                                                     Qt::AlignVCenter);
  // A screen reader hears each check cell by its caption.
  ListBoxSequences->cells().setColumnAccessibleText(Record, Localizations::Txt_RecordStep());
  LoadSequenceLines(Sequences::FileFor(Globals.SequenceListName));
  Globals.EditCell = false;
  Globals.CanClose = true;
  updateButtons();
}

void WindowSequences::updateButtons() {
  const int rows = ListBoxSequences->rowCount();
  const int selected = vxMethodes::vxRowSelectedCount(*ListBoxSequences);
  const int row = ListBoxSequences->selectedRow();
  BevelButtonAdd->setEnabled(Globals.CanClose);
  PushButtonOk->setEnabled(Globals.CanClose);
  // A sequence without a step has nothing to run.
  PushButtonStart->setEnabled(Globals.CanClose && rows >= 1);
  BevelButtonDel->setEnabled(selected >= 1);
  BevelButtonUp->setEnabled(selected == 1 && rows >= 2 && row > 0);
  BevelButtonDown->setEnabled(selected == 1 && rows >= 2 && row >= 0 && row < rows - 1);
}

void WindowSequences::UpdateTotal() {
  TotalSequence = 0;
  for (int row = 0; row < ListBoxSequences->rowCount(); ++row)
    TotalSequence += TextNumbers::val(cellText(row, TotalSeconds));
  showTotalTime(LabelTotalTime, TotalSequence);
}

void WindowSequences::CMSoundAlarm_Open() {
  CMSoundAlarm->clear();
  for (int i = 0;; ++i) {
    const QAction *item = Menu::instance().item(QStringLiteral("Options_SoundAlarmItem"), i);
    if (!item)
      break;
    if (item->isSeparator() || item->text() == QLatin1String("-")) {
      CMSoundAlarm->addSeparator();
      continue;
    }
    const QString text = Menu::plainText(item);
    connect(CMSoundAlarm->addAction(QString(text).replace(u'&', QStringLiteral("&&"))), &QAction::triggered, this,
            [this, text] { CMSoundAlarm_Action(text); });
  }
}

void WindowSequences::CMSoundAlarm_Action(const QString &text) {
  if (text == Localizations::Txt_OpenInFinder()) {
    Globals.kUserDomain = -32763;
    QDesktopServices::openUrl(QUrl::fromLocalFile(platform::Folders::userSounds()));
    return;
  }
  const int row = ListBoxSequences->selectedRow();
  if (row >= 0)
    ListBoxSequences->setText(row, Sound, fieldText(text));
}

// ---- Step commands

void WindowSequences::BevelButtonAdd_Action() {
  if (!Globals.CanClose)
    return;
  const QAction *choice = Menu::instance().item(QStringLiteral("Options_SoundAlarmItem"), Globals.SoundAlarmID);
  const int row = ListBoxSequences->rowCount();
  {
    const QSignalBlocker block(ListBoxSequences);
    appendRow({vxMethodes::FormatTotalSeconds(0), QString(),
               choice ? Menu::plainText(choice) : Localizations::Txt_MechanicalRinging(), QStringLiteral("0"), kFalse});
  }
  ListBoxSequences->selectOnlyRow(row);
  vxMethodes::vxEditCell(*ListBoxSequences, row, Duration, true);
  updateButtons();
}

void WindowSequences::BevelButtonDel_Action() {
  const int row = vxMethodes::vxSupprRow(*ListBoxSequences, ListBoxSequences->selectedRow());
  if (row < 0)
    ListBoxSequences->clearSelection();
  UpdateTotal();
  updateButtons();
}

void WindowSequences::BevelButtonUp_Action() {
  vxMethodes::vxUpDown(*ListBoxSequences, ListBoxSequences->selectedRow(), -1);
  updateButtons();
}

void WindowSequences::BevelButtonDown_Action() {
  vxMethodes::vxUpDown(*ListBoxSequences, ListBoxSequences->selectedRow(), 1);
  updateButtons();
}

// ---- Files

QString WindowSequences::currentFile() const { return Sequences::FileFor(Globals.SequenceListName); }

bool WindowSequences::SaveSequencesLines() {
  // A name that is no valid file name (a damaged preferences file) never names a file.
  if (!isValidListName(Globals.SequenceListName)) {
    platform::Beep();
    return false;
  }
  QStringList lines;
  lines << QStringList{boolText(CheckBoxSequenceSpeakMessage->isChecked()),
                       boolText(CheckBoxSequenceStepWithPause->isChecked()),
                       boolText(CheckBoxSequenceLoop->isChecked()), boolText(CheckBoxVisualAlarmsEnabled->isChecked()),
                       boolText(CheckBoxVisualAlarmEndSequenceEnabled->isChecked())}
               .join(QLatin1Char('\t'));
  for (int row = 0; row < ListBoxSequences->rowCount(); ++row) {
    QStringList fields;
    for (int column : {Duration, Message, Sound, TotalSeconds})
      fields << fieldText(column == Sound ? SequenceFiles::storedSound(cellText(row, column)) : cellText(row, column));
    fields << boolText(isRecorded(row));
    lines << fields.join(QLatin1Char('\t'));
  }
  // A file that could not be read is never written over, and the steps go only into the file they
  // were read from or into a new one; a failure is told once.
  const QString file = currentFile();
  if (!DataFiles::writeRows(file, lines, stepsFile_))
    return false;
  stepsFile_ = file;
  return true;
}

bool WindowSequences::leaveSequence() {
  return SaveSequencesLines() || mayLeaveUnsaved(currentFile(), ListBoxSequences->rowCount());
}

void WindowSequences::LoadSequenceLines(const QString &file) {
  TotalSequence = 0;
  if (file.isEmpty() || !QFileInfo::exists(file))
    return;
  QStringList lines;
  // The steps shown from here on are this file's.
  stepsFile_ = file;
  const TextFile::ReadStatus status = DataFiles::read(file, lines);
  {
    const QSignalBlocker block(ListBoxSequences);
    ListBoxSequences->setRowCount(0);
  }
  if (status == TextFile::ReadStatus::Ok) {
    // The boxes change as the user would change them, so their interlocks hold.
    const QStringList flags = lines.value(0).split(QLatin1Char('\t'));
    CheckBoxSequenceSpeakMessage->setChecked(flags.value(0) == kTrue);
    CheckBoxSequenceStepWithPause->setChecked(flags.value(1) == kTrue);
    CheckBoxSequenceLoop->setChecked(flags.value(2) == kTrue);
    CheckBoxVisualAlarmsEnabled->setChecked(flags.value(3) == kTrue);
    CheckBoxVisualAlarmEndSequenceEnabled->setChecked(flags.value(4) == kTrue);
    flagsToGlobals();
    const QSignalBlocker block(ListBoxSequences);
    ListBoxSequences->replaceRows(int(qMax(qsizetype(0), lines.size() - 1)), [this, &lines](int row) {
      fillRow(row, SequenceFiles::runnable(lines.at(row + 1).split(QLatin1Char('\t'))));
      TotalSequence += TextNumbers::val(cellText(row, TotalSeconds));
    });
  }
  ListBoxSequences->selectOnlyRow(ListBoxSequences->rowCount() - 1);
  showTotalTime(LabelTotalTime, TotalSequence);
  updateButtons();
}

void WindowSequences::flagsToGlobals() {
  Globals.SequenceLoop = CheckBoxSequenceLoop->isChecked();
  Globals.SequenceSpeakMessage = CheckBoxSequenceSpeakMessage->isChecked();
  Globals.SequenceStepWithPause = CheckBoxSequenceStepWithPause->isChecked();
  Globals.VisualAlarmsEnabled = CheckBoxVisualAlarmsEnabled->isChecked();
  Globals.VisualAlarmEndSequenceEnabled = CheckBoxVisualAlarmEndSequenceEnabled->isChecked();
}

// ---- Library pop-up

int WindowSequences::InitPopupSequence() {
  Initialized = false;
  cSequence = 0;
  PopupMenuSequencesList->clear();
  QStringList names = ListFolder::sequences().names();
  // The current sequence is the file of its exact name; only without one, the sequence its name
  // designates in another letter case: "Walk" and "walk" are two sequences.
  cSequence = int(qMax(qsizetype(0), names.indexOf(ListFolder::sequences().existingName(Globals.SequenceListName))));
  if (names.isEmpty())
    names = {Globals.SequenceListName};
  for (int row = 0; row < names.size(); ++row)
    PopupMenuSequencesList->addItem(names[row]);
  const int count = int(names.size());
  PopupMenuSequencesList->insertSeparator(count);
  PopupMenuSequencesList->addItem(Localizations::Txt_NewSequence());
  PopupMenuSequencesList->addItem(Localizations::Txt_Save());
  PopupMenuSequencesList->addItem(Localizations::Txt_SaveAs());
  PopupMenuSequencesList->addItem(Localizations::Txt_Rename());
  if (count > 1)
    PopupMenuSequencesList->addItem(Localizations::Txt_Delete());
  PopupMenuSequencesList->setCurrentIndex(cSequence);
  Globals.SequenceListName = names[cSequence];
  // What is shown is what is written: when the current sequence is now another file than the one
  // the steps came from (that file has gone), the steps are read from it.
  const QString file = currentFile();
  if (!stepsFile_.isEmpty() && !DataFiles::samePath(file, stepsFile_) && QFileInfo::exists(file))
    LoadSequenceLines(file);
  Initialized = true;
  return count;
}

void WindowSequences::selectCurrentSequenceRow() { PopupMenuSequencesList->setCurrentIndex(cSequence); }

void WindowSequences::PopupMenuSequencesList_Change(int row) {
  settleNewSequence();
  if (!Initialized)
    return;
  // The sequence being edited is written before anything else; nothing that could drop it follows
  // a write that failed. Steps shown of a sequence that could not be read can still go into a new
  // file with Save as….
  const int n = nSequence;
  const bool keptBySaveAs = row == n + 3 && DataFiles::check(currentFile()) == DataFiles::WriteCheck::NotRead;
  if (!keptBySaveAs && !leaveSequence()) {
    selectCurrentSequenceRow();
    return;
  }
  if (row >= 0 && row < n) {
    if (row == cSequence)
      return;
    const QString name = PopupMenuSequencesList->itemText(row);
    // A file that has gone meanwhile is no sequence to switch to: the steps shown stay under their
    // own name.
    if (Sequences::ExistingFile(name).isEmpty()) {
      platform::Beep();
      nSequence = InitPopupSequence();
      return;
    }
    Globals.SequenceListName = name;
    LoadSequenceLines(Sequences::FileFor(name));
    cSequence = row;
    return;
  }
  selectCurrentSequenceRow();
  if (row == n + 1)
    NewSequence();
  else if (row == n + 3)
    SaveSequenceAs();
  else if (row == n + 4)
    RenameSequence();
  else if (row == n + 5)
    DeleteSequence();
  // Save (n + 2) and the separator: written above.
}

bool WindowSequences::askName(const QString &command, const QString &prompt, const QString &name) {
  WindowNSRD &dialog = WindowNSRD::instance();
  dialog.SetUpNameCommand(command, prompt, name);
  dialog.ShowModal();
  const bool confirmed = Globals.Button == QLatin1String("Ok") && !Globals.TxtReturn.isEmpty();
  if (!confirmed)
    selectCurrentSequenceRow();
  return confirmed;
}

void WindowSequences::NewSequence() {
  const QString previous = Globals.SequenceListName;
  if (!askName(Localizations::Txt_NewSequence(), Localizations::Txt_Untitled(), Localizations::Txt_Untitled()))
    return;
  const QString name = Globals.TxtReturn;
  if (name.compare(previous, Qt::CaseInsensitive) == 0 || !Sequences::ExistingFile(name).isEmpty()) {
    platform::Beep();
    return;
  }
  // A new sequence starts empty, with the three run options off (the visual-alarm boxes follow
  // their interlocks), and its file holds what the sheet shows.
  {
    const QSignalBlocker block(ListBoxSequences);
    ListBoxSequences->setRowCount(0);
  }
  CheckBoxSequenceSpeakMessage->setChecked(false);
  CheckBoxSequenceStepWithPause->setChecked(false);
  CheckBoxSequenceLoop->setChecked(false);
  Globals.SequenceListName = name;
  // The new file is written a sixth of a second later, with events handled meanwhile.
  newSequencePending_ = [this, previous] {
    if (!SaveSequencesLines())
      Globals.SequenceListName = previous; // the steps shown stay those of no file: nothing was lost
    else
      LoadSequenceLines(currentFile());
    nSequence = InitPopupSequence();
    updateButtons();
  };
  platform::after(10, this, [this] { settleNewSequence(); });
}

void WindowSequences::settleNewSequence() {
  if (!newSequencePending_)
    return;
  const std::function<void()> pending = std::move(newSequencePending_);
  newSequencePending_ = nullptr;
  pending();
}

void WindowSequences::SaveSequenceAs() {
  const QString previous = Globals.SequenceListName;
  if (!askName(Localizations::Txt_SaveAs(), Localizations::Txt_SaveAs(), previous))
    return;
  Globals.SequenceListName = Globals.TxtReturn;
  if (!SaveSequencesLines())
    Globals.SequenceListName = previous;
  nSequence = InitPopupSequence();
}

void WindowSequences::RenameSequence() {
  const QString previous = Globals.SequenceListName;
  if (!askName(Localizations::Txt_Rename(), Localizations::Txt_Rename(), previous))
    return;
  const QString name = Globals.TxtReturn;
  const QString oldFile = Sequences::ExistingFile(previous);
  if (name.compare(previous, Qt::CaseInsensitive) == 0 || oldFile.isEmpty())
    return;
  // The same file under its new name; the steps shown go with it.
  if (!ListFolder::sequences().rename(previous, name)) {
    platform::Beep();
    nSequence = InitPopupSequence();
    return;
  }
  if (DataFiles::samePath(stepsFile_, oldFile))
    stepsFile_ = Sequences::Folder() + name;
  Globals.SequenceListName = name;
  nSequence = InitPopupSequence();
}

void WindowSequences::DeleteSequence() {
  QStringList names;
  for (int row = 0; row < nSequence; ++row)
    names << PopupMenuSequencesList->itemText(row);
  WindowNSRD &dialog = WindowNSRD::instance();
  dialog.SetUpDelete(Localizations::Txt_Delete(), names, cSequence);
  dialog.ShowModal();
  if (Globals.Button != QLatin1String("Ok")) {
    selectCurrentSequenceRow();
    return;
  }
  // The sequence before the current one becomes current (the first when there is none); when
  // that was the one deleted, the first sequence left.
  Globals.SequenceListName = names.value(cSequence > 0 ? cSequence - 1 : 0);
  nSequence = InitPopupSequence();
  LoadSequenceLines(currentFile());
}

// ---- Closing

void WindowSequences::PushButtonOk_Action() {
  settleNewSequence();
  if (!Globals.CanClose)
    return;
  if (!leaveSequence())
    return; // the sheet stays up with its steps
  flagsToGlobals();
  Globals.Button = QStringLiteral("Ok");
  closing_ = true;
  accept();
}

void WindowSequences::PushButtonCancel_Action() {
  settleNewSequence();
  LoadSequenceLines(Sequences::ExistingFile(Globals.SequenceListName));
  Globals.Button = QStringLiteral("Cancel");
  closing_ = true;
  reject();
}

void WindowSequences::PushButtonStart_Action() {
  settleNewSequence();
  if (!Globals.CanClose || ListBoxSequences->rowCount() < 1)
    return;
  if (!leaveSequence())
    return; // the sheet stays up with its steps
  QList<QStringList> steps;
  for (int row = 0; row < ListBoxSequences->rowCount(); ++row)
    steps << QStringList{cellText(row, Duration), cellText(row, Message), SequenceFiles::storedSound(cellText(row, Sound)),
                         cellText(row, TotalSeconds), boolText(isRecorded(row))};
  Globals.SequenceLine = steps;
  flagsToGlobals();
  Globals.IndexSequence = 0;
  Globals.Button = Localizations::Txt_Start();
  closing_ = true;
  accept();
}

bool WindowSequences::Event_KeyDown(const QString &key) {
  if (key == QChar(27))
    PushButtonCancel_Action();
  return false;
}

void WindowSequences::keyPressEvent(QKeyEvent *event) {
  if (!closingKey(event, PushButtonOk, [this] { Event_KeyDown(QString(QChar(27))); }))
    QDialog::keyPressEvent(event);
}

// ---- Opening and closing

void WindowSequences::Event_Open() {
  CheckBoxSequenceLoop->setChecked(Globals.SequenceLoop);
  CheckBoxSequenceSpeakMessage->setChecked(Globals.SequenceSpeakMessage);
  CheckBoxSequenceStepWithPause->setChecked(Globals.SequenceStepWithPause);
  CheckBoxVisualAlarmsEnabled->setChecked(Globals.VisualAlarmsEnabled);
  CheckBoxVisualAlarmEndSequenceEnabled->setChecked(Globals.VisualAlarmEndSequenceEnabled);
  Globals.cWindow = QStringLiteral("Sequences");
  setStatusItemEnabled(false);
  mainWindowToNormalGroup();
  bar_.hide();
  ListBoxSequences->setFocus();
}

void WindowSequences::Event_Close() {
  setStatusItemEnabled(true);
  bar_.restore();
}

void WindowSequences::done(int result) {
  settleNewSequence();
  if (!closed_) {
    closed_ = true;
    Event_Close();
  }
  QDialog::done(result);
}

// The window manager's close box closes as Cancel does, so the opener always gets an answer.
void WindowSequences::closeEvent(QCloseEvent *event) {
  if (!closing_) {
    event->ignore();
    PushButtonCancel_Action();
    return;
  }
  QDialog::closeEvent(event);
}
