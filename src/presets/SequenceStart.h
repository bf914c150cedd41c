#pragma once

#include <QString>

class Tocsinet;

namespace Sequences {

// Starts the sequence of that name from its file in the sequences folder (the name matched without
// regard to case): its speak, pause and loop flags from the first line, one step per further line,
// the first step's message in the strip and its length counted down. With spoken messages on, the
// first message is spoken a second later, unless a count was started or stopped meanwhile. Answers
// false, and changes nothing, for a name that names no file (or is no valid name), an unreadable
// file or a file without a step.
bool StartNamed(Tocsinet &main, const QString &name);

} // namespace Sequences
