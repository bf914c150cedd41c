#include "mainwindow/SequencesSheet.h"

#include "foundations/Globals.h"

#include <QString>

namespace {

// Without the sequences window linked, nothing is shown and nothing is chosen.
class NoSequencesSheet final : public SequencesSheet {
public:
  void showModalWithin(QWidget &) override { Globals.Button = QStringLiteral("Cancel"); }
};

SequencesSheet *installed = nullptr;
SequencesSheet *linked = nullptr;

} // namespace

SequencesSheet &SequencesSheet::current() {
  static NoSequencesSheet none;
  if (installed)
    return *installed;
  return linked ? *linked : none;
}

void SequencesSheet::setCurrent(SequencesSheet *sheet) { installed = sheet; }

void SequencesSheet::setReal(SequencesSheet *sheet) { linked = sheet; }
