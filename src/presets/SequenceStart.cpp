#include "presets/SequenceStart.h"

#include "foundations/Globals.h"
#include "foundations/ListFolder.h"
#include "foundations/ListNames.h"
#include "foundations/TextFile.h"
#include "mainwindow/Tocsinet.h"
#include "platform/Folders.h"
#include "platform/Speech.h"
#include "platform/Timer.h"
#include "presets/SequenceFiles.h"

#include <QDir>

namespace Sequences {

namespace {

// The one-second wait before the first message is spoken, owned by the main window.
class SpeakFirstMessage : public QObject {
public:
  explicit SpeakFirstMessage(Tocsinet &main) : QObject(&main) { setObjectName(QStringLiteral("SequenceFirstMessage")); }
  void arm(const QString &message, quint64 generation) {
    timer_.setAction([message, generation, this](platform::Timer &) {
      auto *main = static_cast<Tocsinet *>(parent());
      if (main->RunGeneration == generation && Globals.ModeSequence)
        platform::Speech::current().say(message);
    });
    timer_.setPeriod(1000);
    timer_.setMode(1);
  }

private:
  platform::Timer timer_{QStringLiteral("SequenceFirstMessage")};
};

bool isTrue(const QStringList &fields, int index) { return fields.value(index) == QLatin1String("True"); }

} // namespace

QString Folder() { return ListFolder::sequences().path(); }

QString ExistingFile(const QString &name) {
  const ListFolder folder = ListFolder::sequences();
  const QString existing = folder.existingName(name);
  return existing.isEmpty() ? QString() : folder.path() + existing;
}

QString FileFor(const QString &name) { return ListFolder::sequences().fileOf(name); }

bool StartNamed(Tocsinet &main, const QString &name) { return Start(main, name) == StartOutcome::Started; }

StartOutcome Start(Tocsinet &main, const QString &name) {
  // A running stopwatch would be dropped without its line.
  if (main.Etat == Tocsinet::StopwatchRunning)
    return StartOutcome::StopwatchRunning;
  if (!isValidListName(name))
    return StartOutcome::InvalidName;
  const QString file = ExistingFile(name);
  QStringList lines;
  if (file.isEmpty() || TextFile::readLines(file, lines) != TextFile::ReadStatus::Ok)
    return StartOutcome::NoSuchSequence;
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
    while (fields.size() < 5)
      fields.append(QString());
    steps.append(SequenceFiles::runnable(fields.mid(0, 5)));
  }
  Globals.SequenceLine = steps;
  Globals.IndexSequence = 0;
  const QString message = steps.first().value(1);
  main.DrawListName(message, main.ListNameColor[size_t(main.SkinIndex())]);
  Globals.ModeSequence = true;
  // No number reads as 0; a length out of the ruler's range is brought within it.
  main.mDelai = qint32(qBound(0.0, steps.first().value(3).trimmed().toDouble(), double(Tocsinet::kMaxSeconds)));
  main.Etat = Tocsinet::CountdownRunning;
  main.mStart(false);
  if (Globals.SequenceSpeakMessage) {
    auto *speaker = main.findChild<SpeakFirstMessage *>(QStringLiteral("SequenceFirstMessage"));
    if (!speaker)
      speaker = new SpeakFirstMessage(main);
    speaker->arm(message, main.RunGeneration);
  }
  return StartOutcome::Started;
}

} // namespace Sequences
