/*
 * Starts a sequence by name: Start checks that it may run, loads its file into Globals, begins the
 * countdown of the first step and, if messages are spoken, arms a delayed announcement. The checks
 * come before the first write to Globals, so a refused start leaves the state as it was. After
 * that the order counts: the steps and the sequence mode are set before the countdown begins, and
 * the announcement is armed last because it is tied to that countdown.
 */
#include "presets/SequenceStart.h"

#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/ListNames.h"
#include "foundations/TextFile.h"
#include "foundations/UpperLayers.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/Folders.h"
#include "platform/Speech.h"
#include "platform/Timer.h"
#include "presets/SequenceFiles.h"

#include <QDir>
#include <QWidget>

namespace Sequences {

namespace {

// The one-second wait before the first message is spoken, owned by the main window.
class SpeakFirstMessage : public QObject {
public:
  // Start finds this object again by its name, so no other child of the main window may carry the
  // same one.
  explicit SpeakFirstMessage(QObject *main) : QObject(main) { setObjectName(QStringLiteral("SequenceFirstMessage")); }
  // The message and the generation are copied into the action, so they outlive the call. If the
  // generation was 7 when armed and is 8 when the timer fires, another count has taken over and
  // nothing is said.
  void arm(const QString &message, quint64 generation) {
    timer_.setAction([message, generation](platform::Timer &) {
      if (MainWindowCommands::RunGeneration() == generation && Globals.ModeSequence)
        platform::Speech::current().say(message);
    });
    timer_.setPeriod(1000);
    timer_.setMode(1);
  }

private:
  platform::Timer timer_{QStringLiteral("SequenceFirstMessage")};
};

// A flag line that is too short gives an empty text for the missing index, which reads as off.
bool isTrue(const QStringList &fields, int index) { return fields.value(index) == QLatin1String("True"); }

} // namespace

QString Folder() { return ListFolder::sequences().path(); }

QString ExistingFile(const QString &name) {
  const ListFolder folder = ListFolder::sequences();
  // The path is built from the name the folder holds, not from the one asked for: with only "Walk"
  // present, "walk" gives the path of "Walk".
  const QString existing = folder.existingName(name);
  return existing.isEmpty() ? QString() : folder.path() + existing;
}

QString FileFor(const QString &name) { return ListFolder::sequences().fileOf(name); }

bool StartNamed(const QString &name) { return Start(name) == StartOutcome::Started; }

StartOutcome Start(const QString &name) {
  QWidget *main = UpperLayers::mainWindow();
  if (!main)
    return StartOutcome::NoMainWindow;
  // A running stopwatch would be dropped without its line.
  if (MainWindowCommands::RunState() == UpperLayers::StopwatchRunning)
    return StartOutcome::StopwatchRunning;
  if (!isValidListName(name))
    return StartOutcome::InvalidName;
  const QString file = ExistingFile(name);
  QStringList lines;
  // A missing file and one that cannot be read get the same answer.
  if (file.isEmpty() || TextFile::readLines(file, lines) != TextFile::ReadStatus::Ok)
    return StartOutcome::NoSuchSequence;
  // The first line holds the flags, so a single line means no step. This also guarantees that
  // steps.first() below has a row to give.
  if (lines.size() < 2)
    return StartOutcome::EmptySequence;

  Globals.SequenceListName = name;
  const QStringList flags = lines.first().split(u'\t');
  Globals.SequenceSpeakMessage = isTrue(flags, 0);
  Globals.SequenceStepWithPause = isTrue(flags, 1);
  Globals.SequenceLoop = isTrue(flags, 2);
  QList<QStringList> steps;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QStringList fields = lines.at(i).split(u'\t');
    // An empty line splits into one empty field, so it is padded here to five; mid then drops
    // whatever follows the fifth.
    while (fields.size() < 5)
      fields.append(QString());
    steps.append(SequenceFiles::runnable(fields.mid(0, 5)));
  }
  Globals.SequenceLine = steps;
  Globals.IndexSequence = 0;
  const QString message = steps.first().value(1);
  MainWindowCommands::ShowInStrip(message);
  Globals.ModeSequence = true;
  // No number reads as 0; a length out of the ruler's range is brought within it.
  MainWindowCommands::BeginCountdownOf(
      qint32(qBound(0.0, steps.first().value(3).trimmed().toDouble(), double(MainWindowCommands::kMaxSeconds))));
  if (Globals.SequenceSpeakMessage) {
    auto *speaker = main->findChild<SpeakFirstMessage *>(QStringLiteral("SequenceFirstMessage"));
    if (!speaker)
      speaker = new SpeakFirstMessage(main);
    // The generation is read after BeginCountdownOf so that it belongs to this countdown; one read
    // earlier would no longer match, and the message would stay unspoken.
    speaker->arm(message, MainWindowCommands::RunGeneration());
  }
  return StartOutcome::Started;
}

} // namespace Sequences
