#pragma once

#include <optional>
#include <QByteArray>
#include <QDateTime>
#include <QString>

// The parts of the update check that show nothing: which version file to fetch, how to read it,
// how versions compare, and when the weekly check is due. Tocsinet::VerifierMaj shows the outcome.
namespace UpdateCheck {

// Build settings of the check. The defaults come from the build; tests point the addresses at a
// loopback server and shorten the time-out.
struct Settings {
  int stageCode = 3; // 3 final; anything else is a pre-release
  int nonReleaseVersion = 0;
  QString versionFiles[2][3]; // [final, pre-release][En, Fr, De]
  QString downloadPages[2];   // [final, pre-release]
  int timeoutMs = 10000;
  qint64 maxBytes = 64 * 1024;
};
Settings &settings();
void resetSettings();

// The seconds that must be exceeded between two automatic checks (seven days).
constexpr qint64 kWeek = 604800;

// The version file for a build stage and an interface language ("En", "Fr", "De"; any other
// language reads the English file).
QString versionFileAddress(int stageCode, const QString &language);
QString downloadPageAddress(int stageCode);

// The program's own version text: the short version, ".", the build number with three digits
// ("5.0.0.000").
QString ownVersionText();

// Whether a text is a version: one to six whole numbers joined by dots ("5.0.10", "5.0.2.007").
bool isVersionText(const QString &text);
// Compares two version texts number by number; a missing number counts as 0 ("5.0" equals
// "5.0.0"). Answers -1, 0 or 1.
int compareVersions(const QString &a, const QString &b);

// A version file: its first line names the newest version, the rest explains it. Line ends may be
// LF, CR or CRLF. Nothing when the first line is not a version (an error page, an empty answer).
struct VersionFile {
  QString newest;
  QString explanation; // plain text, lines joined by "\n"
};
std::optional<VersionFile> parseVersionFile(const QByteArray &content);

enum class Outcome {
  NoConnection, // no usable answer: nothing reached, not a version file, too large or too slow
  UpToDate,
  NewerVersion
};
struct Result {
  Outcome outcome = Outcome::NoConnection;
  QString ownVersion;
  QString newestVersion;
  QString explanation;
  QString downloadPage;
};
// Fetches the version file for the build stage and the language and compares it with the
// program's own version. Shows nothing and records nothing.
Result run(const QString &language);

// The automatic check of the set-up runs when it is on and more than a week has passed since the
// last check (a check exactly a week ago does not count).
bool weeklyCheckDue(bool autoUpdate, const QDateTime &lastCheck, const QDateTime &setUpStart);

} // namespace UpdateCheck
