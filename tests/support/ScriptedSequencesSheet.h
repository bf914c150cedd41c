#pragma once

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "mainwindow/SequencesSheet.h"
#include "mainwindow/Tocsinet.h"

#include <functional>
#include <QList>
#include <QStringList>

namespace testing_support {

// Stands in for the sequences sheet: it closes at once with the answer the test chose ("Start",
// "Ok" or "Cancel"), leaving what the sheet leaves: for Start the steps and flags below and step 0,
// for OK the flags. It counts its openings.
class ScriptedSequencesSheet : public SequencesSheet {
public:
  ScriptedSequencesSheet() { SequencesSheet::setCurrent(this); }
  ~ScriptedSequencesSheet() override { SequencesSheet::setCurrent(nullptr); }
  void showModalWithin(QWidget &main) override {
    ++openings;
    if (whileShown)
      whileShown(static_cast<Tocsinet &>(main));
    if (answer == QLatin1String("Start") || answer == QLatin1String("Ok")) {
      Globals.SequenceLoop = loop;
      Globals.SequenceSpeakMessage = speakMessage;
      Globals.SequenceStepWithPause = stepWithPause;
    }
    if (answer == QLatin1String("Start")) {
      Globals.SequenceLine = steps;
      Globals.IndexSequence = 0;
      Globals.Button = Localizations::Txt_Start();
    } else {
      Globals.Button = answer;
    }
  }

  QString answer = QStringLiteral("Cancel");
  QList<QStringList> steps; // duration text, message, sound name, seconds, recorded
  bool loop = false;
  bool speakMessage = false;
  bool stepWithPause = false;
  int openings = 0;
  // Runs while the sheet is up.
  std::function<void(Tocsinet &)> whileShown;
};

} // namespace testing_support
