#pragma once

#include <QString>

namespace Sequences {

// The sequences folder: "Sequences" in the program folder (ends with "/").
QString Folder();
// The file of the sequence of that name, found without regard to case; empty when there is none.
QString ExistingFile(const QString &name);
// Where the sequence of that name is kept: its existing file, else the folder's file of that name.
QString FileFor(const QString &name);

// Starts the sequence of that name from its file in the sequences folder (the name matched without
// regard to case): its speak, pause and loop flags from the first line, one step per further line
// (each as it runs, SequenceFiles::runnable), the first step's message in the strip and its length
// counted down. With spoken messages on, the first message is spoken a second later, unless a count
// was started or stopped meanwhile. Answers false, and changes nothing, while a stopwatch runs (it
// is stopped and recorded first, as for a countdown), and for a name that names no file (or is no
// valid name), an unreadable file or a file without a step.
// With no main window nothing starts.
bool StartNamed(const QString &name);

// The same start, answering why it did not start.
enum class StartOutcome { Started, StopwatchRunning, InvalidName, NoSuchSequence, EmptySequence, NoMainWindow };
StartOutcome Start(const QString &name);

} // namespace Sequences
