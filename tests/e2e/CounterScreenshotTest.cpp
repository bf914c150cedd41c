// The main window as a person sees it, idle, counting down, as a stopwatch and paused, in each skin:
// the real window built in this process, driven by the real engine on the fake clock, repainted and
// grabbed. The pictures are saved for a person to look at; the checks only make sure that each state
// shows its own counter and lit button.
#include "mainwindow/UsersFace.h"
#include "support/EngineFixture.h"

#include <QDir>
#include <QPainter>

using testing_support::EngineFixture;

namespace {

const char *const kSkins[] = {"black", "white", "steel"};
const char *const kStates[] = {"idle", "countdown", "stopwatch", "paused"};

class CounterScreenshots : public EngineFixture {
protected:
  // The face of the main window in one state, after a full repaint.
  QImage face(int state, bool bigDigits) {
    drawing_test::showEverythingOnTheFace(bigDigits);
    setItem("Options_TickTock", state != 0);
    setItem("Options_DynamicDockIcon", true);
    w->mDelai = 1500;
    w->DisplayMode = Tocsinet::DisplayModeChosenLength;
    switch (state) {
    case 1:
      startCountdown(1500);
      run(266);
      break;
    case 2:
      startStopwatch();
      run(754);
      break;
    case 3:
      startCountdown(1500);
      run(600);
      w->mPause(true);
      run(0.4); // the pause timer lights the Pause button
      break;
    default:
      break;
    }
    w->Repaint();
    if (state == 3)
      w->TimerPause_Action(w->TimerPause());
    return w->face()->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  }

  static void save(const QImage &image, const QString &name) {
    QDir().mkpath(QStringLiteral(TOCSINET_SCREENSHOT_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(TOCSINET_SCREENSHOT_DIR "/%1.png").arg(name)));
  }

  // Whether the area shows pixels close to the colour.
  static int pixelsNear(const QImage &image, const QRect &area, const QColor &colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor p = image.pixelColor(x, y);
        n += qAbs(p.red() - colour.red()) + qAbs(p.green() - colour.green()) + qAbs(p.blue() - colour.blue()) < 40;
      }
    return n;
  }
};

} // namespace

TEST_F(CounterScreenshots, FaceInEachStateAndSkin) {
  // One row per skin with big digits, then the black and white skins with small ones.
  const struct {
    int skin;
    bool big;
  } rows[] = {{0, true}, {1, true}, {2, true}, {0, false}, {1, false}};
  const int scale = 3;
  const int rowCount = int(std::size(rows));
  QImage sheet(215 * scale * 4 + 30, 84 * scale * rowCount + 10 * (rowCount - 1), QImage::Format_ARGB32);
  sheet.fill(QColor(0x80, 0x80, 0x80));
  for (int row = 0; row < rowCount; ++row) {
    const int skin = rows[row].skin;
    for (int state = 0; state < 4; ++state) {
      const QString name =
          QStringLiteral("counter-%1-%2%3").arg(kSkins[skin], kStates[state], rows[row].big ? "" : "-small");
      SCOPED_TRACE(name.toStdString());
      TearDown();
      SetUp();
      Globals.Skin = skin;
      w->MakeSkinPictures();
      const QImage shot = face(state, rows[row].big);
      ASSERT_EQ(shot.size(), QSize(215, 84));
      save(shot, name);
      {
        QPainter p(&sheet);
        p.drawImage(QRect((215 * scale + 10) * state, (84 * scale + 10) * row, 215 * scale, 84 * scale), shot);
      }
      // The counter is drawn in the skin's counter colour, the strip names the list.
      EXPECT_GT(pixelsNear(shot, QRect(21, 38, 57, 26), w->CounterColor[size_t(skin)]), 20);
      EXPECT_GT(pixelsNear(shot, QRect(0, 67, 215, 17), w->ListNameColor[size_t(skin)]), 20);
      if (state == 0) {
        EXPECT_EQ(w->Etat, Tocsinet::Idle);
      } else if (state == 2) {
        EXPECT_EQ(w->Etat, Tocsinet::StopwatchRunning);
        EXPECT_EQ(w->Reste, 754);
      } else {
        EXPECT_EQ(w->Etat, Tocsinet::CountdownRunning);
      }
      if (row < 3 && state > 0) {
        save(w->DockTile, QStringLiteral("dock-tile-%1-%2").arg(kSkins[skin], kStates[state]));
        Globals.ShowRemainingTimeBarDockIcon = true;
        w->DrawIcone();
        save(w->DockTile, QStringLiteral("dock-tile-%1-%2-bar").arg(kSkins[skin], kStates[state]));
      }
      if (row < 3 && state == 1) {
        w->DrawJauge();
        save(WindowRemainingTimeBar::instance().grab().toImage(),
             QStringLiteral("remaining-time-bar-%1").arg(kSkins[skin]));
      }
    }
  }
  save(sheet, QStringLiteral("counter-sheet"));
}
