#include "foundations/vxMethodes.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace vxMethodes {

void Pause(int ticks, bool handleEvents) {
  if (ticks <= 0)
    return;
  platform::wait(ticks, handleEvents);
}

void vxWindowAppear(QWidget *window, bool show, bool animate) {
  if (!window)
    return;
  const double opacity = window->windowOpacity();
  if (show && opacity == 0.0) {
    if (!window->isVisible())
      window->show();
    if (animate) {
      for (int step = 0; step <= 100; step += 10) {
        window->setWindowOpacity(step / 100.0);
        Pause(1, false);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      }
    } else {
      window->setWindowOpacity(1.0);
    }
  } else if (!show && opacity == 1.0) {
    if (animate) {
      for (int step = 100; step >= 0; step -= 5) {
        window->setWindowOpacity(step / 100.0);
        Pause(1, false);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      }
    } else {
      window->setWindowOpacity(0.0);
    }
    window->hide();
  }
}

bool vxProcessExists(const QString &name) {
  if (name.isEmpty())
    return false;
  const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  for (const QString &pid : pids) {
    bool isPid = false;
    pid.toInt(&isPid);
    if (!isPid)
      continue;
    const QString dir = QStringLiteral("/proc/") + pid;
    // The kernel's name of the process (at most 15 characters).
    QFile comm(dir + QStringLiteral("/comm"));
    if (comm.open(QIODevice::ReadOnly) &&
        QString::fromUtf8(comm.readAll()).trimmed().compare(name, Qt::CaseInsensitive) == 0)
      return true;
    // The file name of the program it runs, for longer names.
    QFile cmdline(dir + QStringLiteral("/cmdline"));
    if (cmdline.open(QIODevice::ReadOnly)) {
      const QByteArray argv0 = cmdline.readAll().split('\0').value(0);
      if (!argv0.isEmpty() &&
          QFileInfo(QString::fromLocal8Bit(argv0)).fileName().compare(name, Qt::CaseInsensitive) == 0)
        return true;
    }
  }
  return false;
}

bool vxExists(const QString &item, bool checkAlias) {
  if (item.isEmpty())
    return false;
  const QFileInfo info(item);
  if (checkAlias && info.isSymLink())
    return info.exists(); // follows the link: false when its target has gone
  return info.exists() || info.isSymLink();
}

QString vxGetFileExtension(const QString &item) {
  QString path = item;
  while (path.size() > 1 && path.endsWith(u'/'))
    path.chop(1);
  const QString name = path.mid(path.lastIndexOf(u'/') + 1);
  const qsizetype dot = name.lastIndexOf(u'.');
  return dot < 0 ? QString() : name.mid(dot);
}

bool vxColorCompare(const QColor &first, const QColor &second) {
  return first.red() + first.green() + first.blue() < second.red() + second.green() + second.blue();
}

QColor ChangeColorLuminance(const QColor &color, int change) {
  auto shift = [change](int component) {
    const int changed = component + change;
    return changed >= 0 && changed <= 255 ? changed : component;
  };
  return QColor(shift(color.red()), shift(color.green()), shift(color.blue()));
}

} // namespace vxMethodes
