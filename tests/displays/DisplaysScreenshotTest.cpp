// The full-screen counter (idle, counting down, paused) on a 1280 x 1024 screen and the
// remaining-time bar, in each skin: the real windows driven by the real engine on the fake clock,
// grabbed and saved for a person to look at. The checks make sure each picture shows its state.
#include "DisplaysFixture.h"

#include "displays/WindowFullScreen.h"
#include "displays/WindowRemainingTimeBar.h"
#include "platform/Canvas.h"

#include <QDir>
#include <QLabel>

using displays_test::Displays;

namespace {

const char *const kSkins[] = {"black", "white", "steel"};
const char *const kStates[] = {"idle", "countdown", "paused"};

class DisplayScreenshots : public Displays {
protected:
  static void save(const QImage &image, const QString &name) {
    QDir().mkpath(QStringLiteral(TOCSINET_SCREENSHOT_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(TOCSINET_SCREENSHOT_DIR "/%1.png").arg(name)));
  }
  // Pixels of the area lighter than the grey level.
  static int lightPixels(const QImage &image, const QRect &area, int level) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        n += qGray(image.pixel(x, y)) > level;
    return n;
  }
};

} // namespace

TEST_F(DisplayScreenshots, FullScreenAndBarInEachStateAndSkin) {
  for (int skin = 0; skin < 3; ++skin) {
    for (int state = 0; state < 3; ++state) {
      const QString name = QStringLiteral("full-screen-%1-%2").arg(kSkins[skin], kStates[state]);
      SCOPED_TRACE(name.toStdString());
      TearDown();
      SetUp();
      Globals.Skin = skin;
      w->MakeSkinPictures();
      Globals.ShowRemainingTimeBar = true;
      Globals.SequenceListName = QStringLiteral("Morning routine");
      w->mDelai = 1500;
      w->ToggleFullScreen();
      WindowFullScreen *fs = WindowFullScreen::existing();
      ASSERT_NE(fs, nullptr);
      fs->setWindowState(Qt::WindowNoState);
      fs->LayOut(QRect(0, 0, 1280, 1024));
      if (state > 0) {
        w->CountDownComment = QStringLiteral("Green tea");
        startCountdown(1500);
        w->CountDownComment = QStringLiteral("Green tea");
        run(266);
      }
      if (state == 2) {
        w->mPause(true);
        run(0.4);
      }
      fs->Event_Paint();
      const QImage shot = fs->grab().toImage().convertToFormat(QImage::Format_RGB32);
      ASSERT_EQ(shot.size(), QSize(1280, 1024));
      save(shot, name);
      // The counter's large light digits, the length label and, until it fades, the quit hint.
      EXPECT_GT(lightPixels(shot, fs->CanvasTextTimer()->geometry(), 150), 5000);
      if (state == 0)
        EXPECT_GT(lightPixels(shot, fs->CanvasTextQuit()->geometry(), 100), 50);
      else
        EXPECT_EQ(lightPixels(shot, fs->CanvasTextQuit()->geometry(), 30), 0) << "the hint has faded away";
      EXPECT_EQ(fs->LabelDelai()->text(), QStringLiteral("00:25:00"));
      EXPECT_GT(lightPixels(shot, fs->CanvasTextInfos()->geometry(), 150), state > 0 ? 200 : -1);
      if (state == 0) {
        EXPECT_EQ(lightPixels(shot, fs->CanvasTextInfos()->geometry(), 150), 0) << "no info line while idle";
      }

      if (state == 1) {
        WindowRemainingTimeBar &bar = WindowRemainingTimeBar::instance();
        ASSERT_EQ(bar.windowOpacity(), 1.0);
        const QImage barShot = bar.grab().toImage();
        save(barShot, QStringLiteral("remaining-time-bar-%1-counting").arg(kSkins[skin]));
        EXPECT_EQ(barShot.size(), QSize(300, 88));
        EXPECT_EQ(qAlpha(barShot.pixel(0, 0)), 0) << "the corner is see-through";
      }
    }
  }
}
