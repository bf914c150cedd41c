#include "foundations/vxMethodes.h"
#include "platform/Clock.h"
#include "support/FakeTime.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

using namespace vxMethodes;
using testing_support::FakeTime;

TEST(Pause, WaitsTheTicksAndHandlesTimersOnlyWhenAsked) {
  FakeTime ft;
  int fired = 0;
  platform::Timer timer("t", 0, 100, [&](platform::Timer &) { ++fired; });
  timer.setMode(1);
  const qint64 start = platform::Clock::Ticks();

  Pause(0, true);
  Pause(-5, true);
  EXPECT_EQ(platform::Clock::Ticks(), start);
  EXPECT_EQ(fired, 0);

  Pause(30, false);
  EXPECT_EQ(platform::Clock::Ticks() - start, 30);
  EXPECT_EQ(fired, 0);

  timer.setMode(1);
  Pause(10, true);
  EXPECT_EQ(fired, 1);
}

TEST(WindowAppear, FadesOnlyFromFullyHiddenOrFullyShown) {
  FakeTime ft;
  QWidget window;
  window.setWindowOpacity(0.0);
  qint64 start = platform::Clock::Ticks();
  vxWindowAppear(&window, true, true);
  EXPECT_EQ(window.windowOpacity(), 1.0);
  EXPECT_TRUE(window.isVisible());
  EXPECT_NEAR(platform::Clock::Ticks() - start, 11, 1); // eleven one-tick steps

  start = platform::Clock::Ticks();
  vxWindowAppear(&window, true, true); // already shown: nothing happens
  EXPECT_EQ(platform::Clock::Ticks(), start);

  vxWindowAppear(&window, false, true);
  EXPECT_EQ(window.windowOpacity(), 0.0);
  EXPECT_FALSE(window.isVisible()); // an invisible window takes no clicks
  EXPECT_NEAR(platform::Clock::Ticks() - start, 21, 1);

  start = platform::Clock::Ticks();
  vxWindowAppear(&window, true, false);
  EXPECT_EQ(window.windowOpacity(), 1.0);
  EXPECT_TRUE(window.isVisible());
  vxWindowAppear(&window, false, false);
  EXPECT_EQ(window.windowOpacity(), 0.0);
  EXPECT_EQ(platform::Clock::Ticks(), start);

  window.setWindowOpacity(0.5);
  window.show();
  vxWindowAppear(&window, true, true);
  vxWindowAppear(&window, false, true);
  EXPECT_NEAR(window.windowOpacity(), 0.5, 0.01);
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(platform::Clock::Ticks(), start);
  vxWindowAppear(nullptr, true, true);
}

TEST(ProcessExists, FindsRunningProgramsByNameIgnoringCase) {
  const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  ASSERT_GT(self.size(), 15); // longer than the kernel's process names
  EXPECT_TRUE(vxProcessExists(self));
  EXPECT_TRUE(vxProcessExists(self.toUpper()));
  EXPECT_FALSE(vxProcessExists(QStringLiteral("GrowlHelperApp")));
  EXPECT_FALSE(vxProcessExists(QString()));
}

TEST(Exists, TellsItemsAndLinksApart) {
  QTemporaryDir dir;
  const QString file = dir.filePath("Ding.aiff");
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  ASSERT_TRUE(QFile::link(file, dir.filePath("alias")));
  ASSERT_TRUE(QFile::link(dir.filePath("gone"), dir.filePath("broken")));

  EXPECT_FALSE(vxExists(QString(), false));
  EXPECT_FALSE(vxExists(QString(), true));
  EXPECT_TRUE(vxExists(file, false));
  EXPECT_TRUE(vxExists(file, true));
  EXPECT_TRUE(vxExists(dir.path(), true));
  EXPECT_TRUE(vxExists(dir.filePath("alias"), true));
  EXPECT_FALSE(vxExists(dir.filePath("broken"), true)); // its target has gone
  EXPECT_TRUE(vxExists(dir.filePath("broken"), false)); // the link itself is there
  EXPECT_FALSE(vxExists(dir.filePath("missing"), false));
}

TEST(FileExtension, TextAfterTheLastDotOfTheName) {
  const struct {
    const char *item, *extension;
  } cases[] = {
      {"/home/u/.local/share/sounds/Ding.AIFF", ".AIFF"},
      {"/sounds/a.b.mp3", ".mp3"},
      {"/sounds.old/Basso", ""}, // a dot in a folder above does not count
      {"Basso", ""},
      {"/sounds/Glass.", "."},
      {"/sounds/Sub.folder/", ".folder/"},
      {"", ""},
  };
  for (const auto &c : cases) {
    QString expected = QString::fromUtf8(c.extension);
    expected.remove(u'/');
    EXPECT_EQ(vxGetFileExtension(QString::fromUtf8(c.item)), expected) << c.item;
  }
}

TEST(Colours, DarkerThanAndLuminanceWithoutClamping) {
  const QColor white(255, 255, 255);
  EXPECT_FALSE(vxColorCompare(white, white));
  EXPECT_TRUE(vxColorCompare(QColor(254, 255, 255), white));
  EXPECT_FALSE(vxColorCompare(QColor(255, 0, 0), QColor(0, 0, 255))); // equal sums
  EXPECT_TRUE(vxColorCompare(QColor(0, 0, 0), QColor(0, 0, 1)));

  const struct {
    QColor in;
    int change;
    QColor out;
  } cases[] = {
      {QColor(200, 100, 30), 60, QColor(200, 160, 90)}, {QColor(200, 100, 30), -50, QColor(150, 50, 30)},
      {QColor(0, 255, 128), 0, QColor(0, 255, 128)},    {QColor(5, 250, 255), -5, QColor(0, 245, 250)},
      {QColor(5, 250, 255), 5, QColor(10, 255, 255)},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ChangeColorLuminance(c.in, c.change), c.out) << c.in.name().toStdString() << " " << c.change;
}
