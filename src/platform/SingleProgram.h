#pragma once

#include <functional>
#include <QString>

namespace platform {

// One program runs for a user's folders. The first start owns a name on the session bus keyed on
// its preferences folder; a later start for the same folder finds the name owned, asks the owner to
// bring its window forward and ends before it reads or writes any of the user's files. Two copies
// would each hold the lists in memory, and the last to quit would write over the other's records.
//
// The name is org.tocsinet.Tocsinet.Instance_<16 hex digits>, the digits the start of the SHA-256
// of the folder's real path, so that programs run with other folders (another XDG_CONFIG_HOME) on
// the same bus do not lock each other out. Its owner serves the method Activate() of the interface
// org.tocsinet.Tocsinet.Instance at the object /org/tocsinet/Tocsinet/Instance.
//
// Without a session bus the lock is a file in the runtime folder ($XDG_RUNTIME_DIR), held with
// flock(2) for the life of the program: a second start then ends too, but cannot bring the first
// one forward.
namespace SingleProgram {

inline constexpr char kNamePrefix[] = "org.tocsinet.Tocsinet.Instance_";
inline constexpr char kPath[] = "/org/tocsinet/Tocsinet/Instance";
inline constexpr char kInterface[] = "org.tocsinet.Tocsinet.Instance";

// How a start stands towards the other copies.
enum class Claim {
  First,               // this start runs: it holds the lock
  AnotherCameForward,  // another copy runs for the folder and was asked to come forward
  AnotherRuns,         // another copy holds the lock file; without a bus it cannot be reached
  AnotherDoesNotAnswer, // another copy holds the name and did not answer the call
  Unguarded,           // no lock could be taken at all; this start runs as the only one it knows of
};

// The bus name that guards `folder`.
QString busName(const QString &folder);

// Takes the lock of `folder`, or meets the copy that holds it. While this program holds it, a call
// of Activate() runs `activate` on the event loop (after the call is answered). Each outcome but
// First is said in one line of the system log.
Claim claim(const QString &folder, std::function<void()> activate);
// Gives the lock back (tests; the end of the process gives it back too).
void release();

// An exclusive lock on a file, created when missing, kept until release().
enum class FileLock { Taken, HeldElsewhere, Unavailable };
FileLock lockFile(const QString &path);

} // namespace SingleProgram

} // namespace platform
