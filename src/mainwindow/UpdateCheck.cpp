/*
 * Finds out whether a newer version than this build has been published. A check takes the address
 * for the build stage and language, fetches the file under a time and size limit, parses it and
 * compares its first line with the program's own version text. The addresses and limits sit in one
 * shared settings object, read anew at each use, so a change made through the accessor affects the
 * next check. Failures are logged and leave the outcome at its default.
 */
#include "mainwindow/UpdateCheck.h"

#include "foundations/vxMethodes.h"
#include "platform/HttpFetch.h"
#include "platform/System.h"

#include <QRegularExpression>
#include <QStringList>

namespace UpdateCheck {

namespace {

Settings buildSettings() {
  Settings s;
  s.stageCode = TOCSINET_STAGE_CODE;
  s.nonReleaseVersion = TOCSINET_NON_RELEASE_VERSION;
  // Rows and columns must keep the order that stageIndex and versionFileAddress count in; a
  // swapped entry would serve another language or stage.
  const char *files[2][3] = {{TOCSINET_VERSION_FILE_f_en, TOCSINET_VERSION_FILE_f_fr, TOCSINET_VERSION_FILE_f_de},
                             {TOCSINET_VERSION_FILE_b_en, TOCSINET_VERSION_FILE_b_fr, TOCSINET_VERSION_FILE_b_de}};
  for (int stage = 0; stage < 2; ++stage)
    for (int lang = 0; lang < 3; ++lang)
      s.versionFiles[stage][lang] = QString::fromUtf8(files[stage][lang]);
  s.downloadPages[0] = QStringLiteral(TOCSINET_DOWNLOAD_f);
  s.downloadPages[1] = QStringLiteral(TOCSINET_DOWNLOAD_b);
  return s;
}

Settings &current() {
  static Settings s = buildSettings();
  return s;
}

int stageIndex(int stageCode) { return stageCode == 3 ? 0 : 1; }

} // namespace

Settings &settings() { return current(); }
// Assigns into the same object, so references handed out earlier by settings() stay valid and see
// the defaults again.
void resetSettings() { current() = buildSettings(); }

QString versionFileAddress(int stageCode, const QString &language) {
  int lang = 0;
  if (language.compare(QLatin1String("Fr"), Qt::CaseInsensitive) == 0)
    lang = 1;
  else if (language.compare(QLatin1String("De"), Qt::CaseInsensitive) == 0)
    lang = 2;
  return current().versionFiles[stageIndex(stageCode)][lang];
}

QString downloadPageAddress(int stageCode) { return current().downloadPages[stageIndex(stageCode)]; }

QString ownVersionText() {
  // Three digits is a minimum width: 7 gives "007", while 1234 keeps its four digits.
  return vxMethodes::ShortVersion() + QLatin1Char('.') +
         QStringLiteral("%1").arg(current().nonReleaseVersion, 3, 10, QLatin1Char('0'));
}

bool isVersionText(const QString &text) {
  // Nine digits at most per number keep the later conversion to an integer from overflowing.
  static const QRegularExpression shape(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,5}$"));
  return shape.match(text).hasMatch();
}

int compareVersions(const QString &a, const QString &b) {
  const QStringList x = a.split(QLatin1Char('.'));
  const QStringList y = b.split(QLatin1Char('.'));
  // Numbers are compared by value, not as text: "5.0.10" beats "5.0.9" because 10 > 9, and "007"
  // equals "7".
  for (qsizetype i = 0; i < qMax(x.size(), y.size()); ++i) {
    const qulonglong u = i < x.size() ? x[i].toULongLong() : 0;
    const qulonglong v = i < y.size() ? y[i].toULongLong() : 0;
    if (u != v)
      return u < v ? -1 : 1;
  }
  return 0;
}

std::optional<VersionFile> parseVersionFile(const QByteArray &content) {
  QString text = QString::fromUtf8(content);
  if (text.startsWith(QChar(0xFEFF)))
    text.remove(0, 1);
  // The pairs go first; replacing lone CRs before them would turn each CRLF into two line breaks.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const qsizetype end = text.indexOf(QLatin1Char('\n'));
  VersionFile file;
  file.newest = (end < 0 ? text : text.left(end)).trimmed();
  if (!isVersionText(file.newest))
    return std::nullopt;
  if (end >= 0)
    file.explanation = text.mid(end + 1).trimmed();
  return file;
}

Result run(const QString &language) {
  Result result;
  result.ownVersion = ownVersionText();
  const int stage = current().stageCode;
  result.downloadPage = downloadPageAddress(stage);
  const QString address = versionFileAddress(stage, language);

  const platform::FetchResult fetched =
      platform::fetchText(QUrl(address), platform::FetchLimits{current().timeoutMs, current().maxBytes});
  // Both early returns keep NoConnection, with the own version and the download page already
  // filled in.
  if (!fetched.ok()) {
    platform::DebugLog(QStringLiteral("Update check: %1: %2").arg(address, fetched.error));
    return result;
  }
  const std::optional<VersionFile> file = parseVersionFile(fetched.body);
  if (!file) {
    platform::DebugLog(QStringLiteral("Update check: %1 is not a version file").arg(address));
    return result;
  }
  result.newestVersion = file->newest;
  result.explanation = file->explanation;
  result.outcome = compareVersions(file->newest, result.ownVersion) > 0 ? Outcome::NewerVersion : Outcome::UpToDate;
  return result;
}

bool weeklyCheckDue(bool autoUpdate, const QDateTime &lastCheck, const QDateTime &setUpStart) {
  if (!autoUpdate)
    return false;
  if (!lastCheck.isValid())
    return true;
  // A last check later than the set-up start gives a negative span, so no check is due.
  return lastCheck.secsTo(setUpStart) > kWeek;
}

} // namespace UpdateCheck
