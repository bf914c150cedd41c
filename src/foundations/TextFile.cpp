#include "foundations/TextFile.h"
#include "foundations/Localizations.h"
#include "platform/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TextFile {

namespace {

// Unicode of the Mac Roman bytes 0x80 to 0xFF (the lower half is ASCII).
constexpr char16_t kMacRoman[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
    0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
    0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
    0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
    0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
    0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
    0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
    0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
    0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

QString fromMacRoman(const QByteArray &bytes) {
  QString text;
  text.reserve(bytes.size());
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    text.append(byte < 0x80 ? QChar(byte) : QChar(kMacRoman[byte - 0x80]));
  }
  return text;
}

} // namespace

QString decode(const QByteArray &bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError())
    return fromMacRoman(bytes);
  if (text.startsWith(QChar(0xFEFF)))
    text.remove(0, 1);
  return text;
}

QStringList splitLines(const QString &text) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = text[i];
    if (c != u'\r' && c != u'\n')
      continue;
    lines.append(text.mid(start, i - start));
    if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
      ++i;
    start = i + 1;
  }
  if (start < n)
    lines.append(text.mid(start));
  return lines;
}

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

QString tooLarge() { return Localizations::Txt_ReasonTooLarge().arg(kMaxBytes / (1024 * 1024)); }

// Why an existing file of this kind is neither read nor replaced; empty for a regular file.
QString oddKind(const struct stat &st) {
  if (S_ISREG(st.st_mode))
    return st.st_size > kMaxBytes ? tooLarge() : QString();
  if (S_ISDIR(st.st_mode))
    return Localizations::Txt_ReasonIsFolder();
  return Localizations::Txt_ReasonNotRegularFile();
}

// Closes a descriptor on every path out.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0)
      ::close(fd);
  }
};

QSet<QString> reported;

} // namespace

bool reportOnce(const QString &path, const QString &message) {
  if (reported.contains(path))
    return false;
  reported.insert(path);
  platform::SystemLog(message);
  return true;
}

void forgetReports() { reported.clear(); }

ReadStatus readBytes(const QString &path, QByteArray &bytes, QString *error) {
  bytes.clear();
  auto fail = [&](ReadStatus status, const QString &why) {
    bytes.clear();
    if (error)
      *error = Localizations::Txt_FileReason().arg(path, why);
    return status;
  };
  // Non-blocking, so that a FIFO without a writer does not hold the program; the kind is checked on
  // the open file, so nothing can be swapped in between.
  Descriptor file;
  file.fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (file.fd < 0) {
    const int code = errno;
    return fail(code == ENOENT || code == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable,
                code == ENOENT || code == ENOTDIR ? Localizations::Txt_ReasonNoSuchFile() : systemError(code));
  }
  struct stat st {};
  if (::fstat(file.fd, &st) != 0)
    return fail(ReadStatus::Unreadable, systemError(errno));
  if (const QString odd = oddKind(st); !odd.isEmpty())
    return fail(ReadStatus::Unreadable, odd);
  bytes.reserve(qsizetype(st.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return fail(ReadStatus::Unreadable, systemError(errno));
    if (n == 0)
      break;
    // A file that grows while it is read stops at the cap like a large one.
    if (bytes.size() + n > kMaxBytes)
      return fail(ReadStatus::Unreadable, tooLarge());
    bytes.append(buffer, n);
  }
  return ReadStatus::Ok;
}

ReadStatus readLines(const QString &path, QStringList &lines, QString *error) {
  lines.clear();
  QByteArray bytes;
  QString why;
  const ReadStatus status = readBytes(path, bytes, &why);
  if (error)
    *error = why;
  if (status == ReadStatus::Unreadable)
    reportOnce(path, QStringLiteral("Not read: %1").arg(why));
  if (status != ReadStatus::Ok)
    return status;
  lines = splitLines(decode(bytes));
  return ReadStatus::Ok;
}

bool writeLines(const QString &path, const QStringList &lines, QString *error) {
  QByteArray bytes;
  for (const QString &line : lines) {
    bytes += line.toUtf8();
    bytes += '\n';
  }
  return writeBytes(path, bytes, error);
}

namespace {

constexpr int kNameMax = 255;
const QString kLeftoverMark = QStringLiteral(".save-");

// The file a save replaces: the target of a link (so that a linked file stays linked), else the
// path itself.
QString saveTarget(const QString &path) {
  QFileInfo info(path);
  if (!info.isSymLink())
    return path;
  const QString target = info.symLinkTarget();
  return target.isEmpty() ? path : target;
}

// Writes all the bytes, going on after short writes and interruptions.
bool writeAll(int fd, const QByteArray &bytes, int *code) {
  const char *at = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, at, size_t(left));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      *code = n < 0 ? errno : ENOSPC;
      return false;
    }
    at += n;
    left -= n;
  }
  return true;
}

} // namespace

bool writeBytes(const QString &path, const QByteArray &bytes, QString *error) {
  auto fail = [&](const QString &why) {
    if (error)
      *error = Localizations::Txt_FileReason().arg(path, why);
    return false;
  };
  if (bytes.size() > kMaxBytes)
    return fail(tooLarge());
  const QString target = saveTarget(path);
  const QByteArray targetName = QFile::encodeName(target);

  // Only a regular file is replaced: whatever else stands at the path is the user's.
  struct stat old {};
  const bool exists = ::stat(targetName.constData(), &old) == 0;
  if (exists) {
    if (const QString odd = oddKind(old); !odd.isEmpty())
      return fail(odd);
  }

  // A hidden temporary file beside the target, named after it when the name allows.
  const QFileInfo info(target);
  QString base = QStringLiteral(".") + info.fileName() + kLeftoverMark;
  if (QFile::encodeName(base).size() + 6 > kNameMax)
    base = QStringLiteral(".tocsinet") + kLeftoverMark;
  const QByteArray prefix = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + base);
  // Made with the usual permissions of a new file (the umask applies); one that replaces a file
  // takes that file's permissions.
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray temporary;
  Descriptor file;
  for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
    temporary = prefix;
    for (int i = 0; i < 6; ++i)
      temporary += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    file.fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (file.fd < 0 && errno != EEXIST)
      return fail(systemError(errno));
  }
  if (file.fd < 0)
    return fail(systemError(EEXIST));
  auto discard = [&](int code) {
    ::close(file.fd);
    file.fd = -1;
    ::unlink(temporary.constData());
    return fail(systemError(code));
  };
  if (exists)
    ::fchmod(file.fd, old.st_mode & 07777);

  int code = 0;
  if (!writeAll(file.fd, bytes, &code))
    return discard(code);
  if (::fsync(file.fd) != 0 && errno != EINVAL)
    return discard(errno);
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) {
    code = errno;
    ::unlink(temporary.constData());
    return fail(systemError(code));
  }
  if (::rename(temporary.constData(), targetName.constData()) != 0) {
    code = errno;
    ::unlink(temporary.constData());
    return fail(systemError(code));
  }
  return true;
}

bool isSaveLeftover(const QString &name) {
  // ".<name>.save-XXXXXX": hidden, so no name a user gives a list or a sequence can take this form.
  if (!name.startsWith(QLatin1Char('.')))
    return false;
  const qsizetype mark = name.lastIndexOf(kLeftoverMark);
  const qsizetype tail = mark + kLeftoverMark.size();
  if (mark <= 0 || name.size() - tail != 6)
    return false;
  for (qsizetype i = tail; i < name.size(); ++i)
    if (!(name[i].isLetterOrNumber() && name[i].unicode() < 0x80))
      return false;
  return true;
}

int removeSaveLeftovers(const QString &folder) {
  int removed = 0;
  const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString &name : names) {
    if (!isSaveLeftover(name))
      continue;
    const QString path = QDir(folder).filePath(name);
    // A regular file only, never what a link points to.
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
      continue;
    if (QFile::remove(path)) {
      ++removed;
      platform::DebugLog(QStringLiteral("Removed the leftover of an interrupted save: %1").arg(path));
    }
  }
  return removed;
}

QStringList userFileNames(const QString &folder) {
  // Hidden files (our own temporary files among them) are not listed; every other name is the user's.
  return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

} // namespace TextFile
