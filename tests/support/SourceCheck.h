#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testing_support {

// One run of a source check of scripts/ (a Python script): its exit status (-1 when it did not end
// by itself within a minute) and what it printed.
struct CheckRun {
  int status = -1;
  QString output;
};

inline CheckRun runSourceCheck(const QString &script, const QStringList &arguments) {
  QProcess check;
  check.setProcessChannelMode(QProcess::MergedChannels);
  check.start(QStringLiteral("python3"), QStringList{script} + arguments);
  if (!check.waitForFinished(60000))
    return {};
  return {check.exitStatus() == QProcess::NormalExit ? check.exitCode() : -1, QString::fromUtf8(check.readAll())};
}

} // namespace testing_support
