#pragma once

#include "foundations/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// Sequence files: one file per sequence in the folder "Sequences" of the program folder
// (ListFolder::sequences()), named as the sequence.
//
// Line 1 holds the five flags, each "True" or "False", joined by Tabs, in this order:
// SequenceSpeakMessage, SequenceStepWithPause, SequenceLoop, VisualAlarmsEnabled,
// VisualAlarmEndSequenceEnabled. Then one step per line: duration (hh:mm:ss), message, alarm-sound
// name, the duration in whole seconds, and "True" or "False" for recording the step as a stopwatch
// line, joined by Tabs. A sequence without steps is the flag line alone. A flag or the recording
// mark is on only when it is exactly "True". Readers accept CR, LF and CRLF; writers write UTF-8
// with LF.
namespace SequenceFiles {

// The name a step's sound is stored under: the built-in ringing under its English caption, in
// whatever language it was chosen, so that a file reads the same in every language; another sound
// under its own name.
QString storedSound(const QString &name);
// The name a step's sound is shown under: the built-in ringing, stored under its caption in any of
// the three languages, under its caption in the interface's language.
QString shownSound(const QString &name);

// The five columns of a step, as in Globals.SequenceLine and the sequences sheet's step list.
enum StepField : int {
  Duration = 0,
  Message = 1,
  Sound = 2,
  TotalSeconds = 3,
  AddToStopwatches = 4,
  StepFieldCount = 5
};

struct Flags {
  bool SequenceSpeakMessage = false;
  bool SequenceStepWithPause = false;
  bool SequenceLoop = false;
  bool VisualAlarmsEnabled = false;
  bool VisualAlarmEndSequenceEnabled = false;

  // The five Globals properties of the same names.
  static Flags fromGlobals();
  void toGlobals() const;
  bool operator==(const Flags &) const = default;
};

struct Sequence {
  Flags flags;
  // One row per step, five columns each (StepField), column 4 "True" or "False".
  QList<QStringList> steps;

  // The sum of the steps' seconds (column 3; a text that is no number counts as 0).
  double totalSeconds() const;
};

// A step of five columns: duration, message and sound as fields (their Tabs, CRs and LFs become
// blanks), the seconds as digits, and "True" or "False".
QStringList step(const QString &duration, const QString &message, const QString &sound, int seconds, bool record);

// The longest step: the engine counts down at most 12 hours.
constexpr int kMaxStepSeconds = 43200;
// A step as it runs and is shown: seconds (column 3) outside 0 to 12 hours, which the engine would
// count as 0 or 12 hours, become those seconds, with the duration (column 0) that shows them; every
// other step stays as stored.
QStringList runnable(QStringList step);

// A sequence file's lines as read. Missing flags are off; each further line is a step, fields past
// the fifth dropped, missing ones empty, the recording mark "True" only when it was exactly "True"
// (so an empty line is a step of empty fields that records nothing).
Sequence parse(const QStringList &fileLines);
// The lines of the sequence's file: the flag line, then each step's five fields, each field with its
// Tabs, CRs and LFs turned into blanks.
QStringList compose(const Sequence &sequence);

// Reads the file at `path` into `sequence` (left as it was unless the answer is Ok). A file that
// exists but cannot be read is reported once and never written over (DataFiles).
TextFile::ReadStatus read(const QString &path, Sequence &sequence);
// Writes the sequence in place of the file at `path`; false when it was not written (reported once,
// DataFiles), the previous file then whole.
bool write(const QString &path, const Sequence &sequence);

} // namespace SequenceFiles
