#pragma once

// A main window on the fake clock with its tray item, private folders and presets of the test's own.
#include "desktop/vxStatusItem.h"
#include "support/EngineFixture.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace desktop_test {

using namespace testing_support;
using T = vxStatusItem::StatusMenuTag;

class DesktopFixture : public EngineFixture {
  QTemporaryDir config_;
  QByteArray savedConfig_;

protected:
  void SetUp() override {
    // Private folders: every start re-reads the presets file.
    savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
    QDir().mkpath(config_.path() + QStringLiteral("/Tocsinet"));
    EngineFixture::SetUp();
    Globals.ShowStatusItem = true;
    setPresets({QStringLiteral("00:25:00\tTea"), QStringLiteral("00:03:00")});
    w->InitStatusItem();
  }
  void TearDown() override {
    vxStatusItem::Release();
    EngineFixture::TearDown();
    qputenv("XDG_CONFIG_HOME", savedConfig_);
  }

  // The presets, in the presets file and in memory.
  void setPresets(const QStringList &lines) {
    QFile file(config_.path() + QStringLiteral("/Tocsinet/User Presets"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    file.close();
    Globals.Preset = lines;
  }

  static T tag(T::Command command, int index = 0, const QString &line = {}) {
    T t;
    t.command = command;
    t.index = index;
    t.line = line;
    return t;
  }
  static QStringList captions(QMenu *menu) {
    QStringList out;
    for (QAction *a : menu->actions())
      out.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
  }
  static QList<int> checkedRows(QMenu *menu) {
    QList<int> out;
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < actions.size(); ++i)
      if (actions[i]->isChecked())
        out.append(i);
    return out;
  }
  // Pixels of row y from x0 to x1 whose colour is the box's dark grey.
  static int darkRun(const QImage &image, int y, int x0, int x1) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() == 255 && c.red() < 60 && c.green() < 60 && c.blue() < 60)
        ++n;
    }
    return n;
  }
  static int whitePixels(const QImage &image, const QRect &r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (qGray(image.pixel(x, y)) > 200 && qAlpha(image.pixel(x, y)) == 255)
          ++n;
    return n;
  }
};

} // namespace desktop_test
