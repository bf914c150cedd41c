#include "foundations/vxMethodes.h"
#include "platform/Timer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace vxMethodes {

void Pause(int ticks, bool handleEvents) {
  if (ticks <= 0)
    return;
  platform::wait(ticks, handleEvents);
}

namespace {

// A fade in progress: a child of the window it fades, so that it goes with the window. It steps the
// window's opacity on a one-tick timer, and stops for good when the window is closed.
class WindowFade : public QObject {
public:
  explicit WindowFade(QWidget *window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("vxWindowAppearFade"));
    window->installEventFilter(this);
    timer_.setAction([this](platform::Timer &) { step(); });
  }
  static WindowFade *of(QWidget *window) {
    return window->findChild<WindowFade *>(QStringLiteral("vxWindowAppearFade"), Qt::FindDirectChildrenOnly);
  }
  bool running() const { return timer_.running(); }
  bool showing() const { return showing_; }
  // Starts fading towards fully shown or fully hidden from the window's present opacity.
  void start(bool show) {
    showing_ = show;
    timer_.setPeriod(kTickMs);
    timer_.setMode(2);
  }
  void stop() { timer_.setMode(0); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == window_ && event->type() == QEvent::Close)
      stop();
    return false;
  }

private:
  static constexpr int kTickMs = 17; // one sixtieth of a second
  void step() {
    // Eleven steps of a tenth in, twenty-one steps of a twentieth out.
    const double opacity = window_->windowOpacity();
    const double next = showing_ ? qMin(1.0, opacity + 0.1) : qMax(0.0, opacity - 0.05);
    window_->setWindowOpacity(next < 0.001 ? 0.0 : next > 0.999 ? 1.0 : next);
    if (showing_ && window_->windowOpacity() >= 1.0) {
      stop();
    } else if (!showing_ && window_->windowOpacity() <= 0.0) {
      stop();
      window_->hide();
    }
  }
  QWidget *window_;
  platform::Timer timer_{QStringLiteral("vxWindowAppear")};
  bool showing_ = false;
};

} // namespace

void vxWindowAppear(QWidget *window, bool show, bool animate) {
  if (!window)
    return;
  // Where the window is heading: the end of a fade in progress, else where it stands. A request in
  // the direction it is already heading does nothing; the opposite one turns the fade round.
  WindowFade *fade = WindowFade::of(window);
  const bool fading = fade && fade->running();
  const double opacity = window->windowOpacity();
  const bool fullyShown = fading ? fade->showing() : opacity == 1.0;
  const bool fullyHidden = fading ? !fade->showing() : opacity == 0.0;
  if (show && fullyHidden) {
    if (!animate) {
      if (fade)
        fade->stop();
      window->setWindowOpacity(1.0);
    } else {
      if (!fading)
        window->setWindowOpacity(0.0);
      if (!fade)
        fade = new WindowFade(window);
      fade->start(true);
    }
    if (!window->isVisible())
      window->show();
  } else if (!show && fullyShown) {
    if (!animate) {
      if (fade)
        fade->stop();
      window->setWindowOpacity(0.0);
      window->hide();
    } else {
      if (!fade)
        fade = new WindowFade(window);
      fade->start(false);
    }
  }
}

QString ShortVersion() { return QStringLiteral(TOCSINET_VERSION); }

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
