/*
 * Hands out the installed sequences sheet or, with none installed, a default one that shows
 * nothing and answers "Cancel" at once.
 */
#include "presets/SequencesSheet.h"

#include "foundations/Globals.h"

namespace {

class ClosingAtOnce : public SequencesSheet {
public:
  void showModalWithin(Tocsinet &) override { Globals.Button = QStringLiteral("Cancel"); }
};

SequencesSheet *installed = nullptr;

} // namespace

SequencesSheet &SequencesSheet::current() {
  static ClosingAtOnce real;
  return installed ? *installed : real;
}

// Only the pointer is kept, so the caller must keep the sheet alive; null brings the default back.
void SequencesSheet::setCurrent(SequencesSheet *sheet) { installed = sheet; }
