#pragma once

#include "foundations/EditableList.h"

#include <QLocale>
#include <QString>

// The hourly-rate table as the preferences window edits it: two columns, the rate's description and
// its price per hour. Prices are stored in the C locale with two decimals ("1250.00") and shown in
// the user's number format with grouped thousands ("1,250.00", "1 250,00").
namespace HourlyRates {

// A price text as a number: the user's format or the C locale, grouping allowed; a text that is no
// number reads as the number it begins with, else 0. Never negative.
double readPrice(const QString &text, const QLocale &locale = QLocale());
// A price as the list shows it: grouped thousands, two decimals, in the locale's format.
QString shownPrice(double price, const QLocale &locale = QLocale());
// A price as the preferences file holds it: C locale, two decimals, no grouping.
QString storedPrice(double price);
// A description as it may be stored: Tabs and line ends become blanks (they separate the fields).
QString cleanDescription(QString text);

} // namespace HourlyRates

// The list of hourly rates. At least one row always stays: removing the only row, or every row at
// once, is refused with the beep and the message "You can't delete the first line.".
class RatesList : public EditableList {
  Q_OBJECT
public:
  explicit RatesList(QWidget *parent = nullptr);

  // Fills the rows from the two Tab-separated texts of the settings.
  void load(const QString &descriptions, const QString &prices);
  // The two Tab-separated texts for the settings, in row order (prices in the C locale), and the
  // names one by one.
  void store(QString &descriptions, QString &prices, QStringList &names) const;
  // Appends a row with an empty description and the price 0, and opens its description.
  void addRate();
  // Removes the selected rows, refusing to empty the list.
  void removeRates();

protected:
  void deleteSelectedRows() override;

private:
  void normaliseRow(int row);
  void setRow(int row, const QString &description, double price);
};
