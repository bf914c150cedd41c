#include "mainwindow/SequencesSheet.h"

namespace {

SequencesSheet *installed = nullptr;

} // namespace

SequencesSheet &SequencesSheet::current() { return installed ? *installed : real(); }

void SequencesSheet::setCurrent(SequencesSheet *sheet) { installed = sheet; }
