/*
 * Turns the lines of a sequence file into a Sequence and back. Reading goes from DataFiles::read
 * through parse, which passes each step to runnable, so a loaded step has its seconds within the
 * engine's range; writing goes from compose to DataFiles::write. Both directions depend on the
 * same order of flags and columns, so a change in one needs the same change in the other. Flags is
 * the link to Globals: parse and compose leave Globals alone, and fromGlobals and toGlobals must
 * be called to move the values.
 */
#include "presets/SequenceFiles.h"

#include "foundations/DataFiles.h"
#include "foundations/Globals.h"
#include "foundations/ListNames.h"
#include "foundations/Localizations.h"
#include "foundations/TextNumbers.h"
#include "foundations/vxMethodes.h"

namespace SequenceFiles {

namespace {

QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// The match is exact: "true", "TRUE" or "True" with a blank after it reads as off.
bool isTrue(const QString &text) { return text == QLatin1String("True"); }

} // namespace

Flags Flags::fromGlobals() {
  // The values are matched to the members by position, so this order must stay that of the
  // declarations in Flags.
  return {Globals.SequenceSpeakMessage, Globals.SequenceStepWithPause, Globals.SequenceLoop,
          Globals.VisualAlarmsEnabled, Globals.VisualAlarmEndSequenceEnabled};
}

void Flags::toGlobals() const {
  Globals.SequenceSpeakMessage = SequenceSpeakMessage;
  Globals.SequenceStepWithPause = SequenceStepWithPause;
  Globals.SequenceLoop = SequenceLoop;
  Globals.VisualAlarmsEnabled = VisualAlarmsEnabled;
  Globals.VisualAlarmEndSequenceEnabled = VisualAlarmEndSequenceEnabled;
}

double Sequence::totalSeconds() const {
  double total = 0;
  for (const QStringList &s : steps)
    total += TextNumbers::val(s.value(TotalSeconds));
  return total;
}

// The first caption of the list is the one written to files, so its place in that list matters.
// Another sound whose name equals a caption, whatever the case, is stored as the built-in ringing
// too.
QString storedSound(const QString &name) {
  const QStringList captions = Localizations::MechanicalRingingCaptions();
  return captions.contains(name, Qt::CaseInsensitive) ? captions.first() : name;
}

QString shownSound(const QString &name) {
  return Localizations::MechanicalRingingCaptions().contains(name, Qt::CaseInsensitive)
             ? Localizations::Txt_MechanicalRinging()
             : name;
}

// The duration text and the seconds are not compared, so the caller must pass a matching pair such
// as "00:01:30" and 90. Negative seconds become 0; no upper limit is set here, that is left to
// runnable.
QStringList step(const QString &duration, const QString &message, const QString &sound, int seconds, bool record) {
  return {asField(duration), asField(message), asField(sound), QString::number(qMax(0, seconds)), boolText(record)};
}

QStringList runnable(QStringList step) {
  // A short row is padded so that column 3 can be indexed; a longer row keeps its extra columns.
  step.resize(qMax(step.size(), qsizetype(StepFieldCount)));
  bool number = false;
  const double seconds = TextNumbers::val(step[TotalSeconds], &number);
  // For example "50000" becomes "43200" with a duration of 12 hours, and "-5" becomes "0" with a
  // duration of zero. Seconds that are no number, or within the range, leave both columns
  // untouched even if they disagree.
  if (number && (seconds < 0 || seconds > kMaxStepSeconds)) {
    const int runs = int(TextNumbers::clamped(step[TotalSeconds], 0, kMaxStepSeconds));
    step[TotalSeconds] = QString::number(runs);
    step[Duration] = vxMethodes::FormatTotalSeconds(runs);
  }
  return step;
}

Sequence parse(const QStringList &fileLines) {
  Sequence sequence;
  if (fileLines.isEmpty())
    return sequence;
  const QStringList flags = fileLines.first().split(u'\t');
  sequence.flags = {isTrue(flags.value(0)), isTrue(flags.value(1)), isTrue(flags.value(2)), isTrue(flags.value(3)),
                    isTrue(flags.value(4))};
  for (qsizetype i = 1; i < fileLines.size(); ++i) {
    QStringList fields = fileLines[i].split(u'\t');
    fields.resize(StepFieldCount);
    fields[AddToStopwatches] = boolText(isTrue(fields[AddToStopwatches]));
    sequence.steps.append(runnable(fields));
  }
  return sequence;
}

// A step that parse brought within the range is written with its new values, so reading and
// writing a file can change it.
QStringList compose(const Sequence &sequence) {
  const Flags &f = sequence.flags;
  // The inner list is joined into one string, which becomes the first line, for example True,
  // False, False, False, False with Tabs between. The step lines are appended after it.
  QStringList lines{QStringList{boolText(f.SequenceSpeakMessage), boolText(f.SequenceStepWithPause),
                                boolText(f.SequenceLoop), boolText(f.VisualAlarmsEnabled),
                                boolText(f.VisualAlarmEndSequenceEnabled)}
                        .join(u'\t')};
  for (const QStringList &s : sequence.steps) {
    QStringList fields;
    for (int column = 0; column < AddToStopwatches; ++column)
      fields.append(asField(s.value(column)));
    fields.append(boolText(isTrue(s.value(AddToStopwatches))));
    lines.append(fields.join(u'\t'));
  }
  return lines;
}

TextFile::ReadStatus read(const QString &path, Sequence &sequence) {
  QStringList lines;
  const TextFile::ReadStatus status = DataFiles::read(path, lines);
  if (status == TextFile::ReadStatus::Ok)
    sequence = parse(lines);
  return status;
}

bool write(const QString &path, const Sequence &sequence) { return DataFiles::write(path, compose(sequence)); }

} // namespace SequenceFiles
