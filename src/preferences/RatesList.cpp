#include "preferences/RatesList.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/TextNumbers.h"
#include "foundations/vxMethodes.h"
#include "platform/System.h"

#include <cmath>
#include <QHeaderView>
#include <QRegularExpression>

namespace HourlyRates {

namespace {
constexpr double kMaxPrice = 1e12; // far beyond any hourly rate, well within exact cents
}

double readPrice(const QString &text, const QLocale &locale) {
  QString t = text.trimmed();
  // Blanks of any kind group thousands in some locales; they are never part of a number here.
  t.remove(QRegularExpression(QStringLiteral("[\\s\\x{00A0}\\x{202F}]")));
  bool ok = false;
  double value = locale.toDouble(t, &ok);
  if (!ok)
    value = QLocale::c().toDouble(t, &ok);
  if (!ok) {
    // "1,250.00" typed in a locale whose decimal mark is the comma, or "12,5" in an English one.
    QString other = t;
    if (locale.decimalPoint() == QLatin1String(",")) {
      other.remove(u',');
    } else {
      other.remove(u'.');
      other.replace(u',', u'.');
    }
    value = QLocale::c().toDouble(other, &ok);
  }
  if (!ok)
    value = TextNumbers::val(t);
  if (!std::isfinite(value) || value < 0)
    return 0;
  return std::min(value, kMaxPrice);
}

QString shownPrice(double price, const QLocale &locale) {
  QLocale l = locale;
  l.setNumberOptions(l.numberOptions() & ~QLocale::OmitGroupSeparator);
  return l.toString(price, 'f', 2);
}

QString storedPrice(double price) { return QString::number(price, 'f', 2); }

QString cleanDescription(QString text) {
  for (QChar &c : text)
    if (c == u'\t' || c == u'\r' || c == u'\n')
      c = u' ';
  return text;
}

} // namespace HourlyRates

RatesList::RatesList(QWidget *parent) : EditableList(parent) {
  setObjectName(QStringLiteral("ListBoxPresets"));
  setColumnCount(2);
  setHorizontalHeaderLabels({Localizations::Txt_Description(), Localizations::Txt_Cost()});
  horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
  setColumnWidth(1, 64);
  horizontalHeader()->setSectionsClickable(true);
  verticalHeader()->setDefaultSectionSize(18);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setShowGrid(false);
  setTabbedColumns(2);
  setAlwaysKeepOldText(true);
  setRowDragAllowed(true);
  // Every commit puts the row back in its normal form: a description without separators, the price
  // as a number in the user's format.
  connect(this, &EditableList::cellCommitted, this, [this](int row, int) { normaliseRow(row); });
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (Globals.EditCell)
      return;
    // Texts of the description; prices by their value.
    QList<std::pair<QString, double>> rows;
    for (int r = 0; r < rowCount(); ++r)
      rows.append({text(r, 0), HourlyRates::readPrice(text(r, 1))});
    std::stable_sort(rows.begin(), rows.end(), [column](const auto &a, const auto &b) {
      return column == 0 ? QString::localeAwareCompare(a.first, b.first) < 0 : a.second < b.second;
    });
    for (int r = 0; r < rows.size(); ++r)
      setRow(r, rows[r].first, rows[r].second);
  });
}

void RatesList::setRow(int row, const QString &description, double price) {
  // Cells are rewritten in place, so that the selection and the current cell stay as they are.
  setText(row, 0, HourlyRates::cleanDescription(description));
  setText(row, 1, HourlyRates::shownPrice(price));
  setTextAlignment(row, 1, Qt::AlignRight | Qt::AlignVCenter);
}

void RatesList::normaliseRow(int row) {
  if (row < 0 || row >= rowCount())
    return;
  setRow(row, text(row, 0), HourlyRates::readPrice(text(row, 1)));
}

void RatesList::load(const QString &descriptions, const QString &prices) {
  setRowCount(0);
  const QStringList names = descriptions.split(u'\t');
  const QStringList values = prices.split(u'\t');
  setRowCount(int(names.size()));
  for (int i = 0; i < names.size(); ++i) {
    // The file holds C-locale numbers; a price that reads as none is 0.
    const QString stored = values.value(i).trimmed();
    bool ok = false;
    double price = QLocale::c().toDouble(stored, &ok);
    if (!ok)
      price = HourlyRates::readPrice(stored);
    setRow(i, names[i], std::isfinite(price) && price > 0 ? price : 0.0);
  }
  Globals.EditCell = false;
  Globals.CanClose = true;
  emit commitButtonsEnabled(true);
}

void RatesList::store(QString &descriptions, QString &prices, QStringList &names) const {
  QStringList d, p;
  names.clear();
  for (int r = 0; r < rowCount(); ++r) {
    const QString name = HourlyRates::cleanDescription(text(r, 0));
    d << name;
    p << HourlyRates::storedPrice(HourlyRates::readPrice(text(r, 1)));
    names << name;
  }
  descriptions = d.join(u'\t');
  prices = p.join(u'\t');
}

void RatesList::addRate() {
  const int row = rowCount();
  insertRow(row);
  setRow(row, QString(), 0);
  clearSelection();
  setCurrentCell(row, 0);
  selectRow(row);
  // The new description opens empty; Esc leaves it empty.
  Globals.mCellText.clear();
  setProperty("vxKeptCell", QPoint(0, row));
  edit(model()->index(row, 0));
}

void RatesList::removeRates() {
  const int selected = vxMethodes::vxRowSelectedCount(*this);
  if (rowCount() <= 1 || selected >= rowCount()) {
    platform::Beep();
    vxMethodes::vxDialogBox(Localizations::Txt_CanNotDeleteFirstLine(), QString(), Localizations::Txt_Ok(), QString(),
                            QString(), vxMethodes::IconCaution);
    return;
  }
  EditableList::deleteSelectedRows();
}

void RatesList::deleteSelectedRows() { removeRates(); }
