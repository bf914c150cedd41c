#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QSet>
#include <QThread>

using testing_support::ProgramUnderTest;

namespace {

// The colours of a region of a screenshot, as a count of distinct values.
int distinctColours(const QImage &img, const QRect &r) {
  QSet<QRgb> colours;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      colours.insert(img.pixel(x, y));
  return int(colours.size());
}

} // namespace

// The real program on the X display shows its face drawn from the bundle's pictures: the ruler
// with its marker line, and the lit stop button of an idle counter.
TEST(SkinScreenshot, IdleWindowShowsTheRulerAndButtons) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "end-to-end tests run inside scripts/rig.sh";
  ProgramUnderTest program;
  // A returning user: no first-start message comes before the window.
  testing_support::prepareReturningUser(program);
  ASSERT_TRUE(program.start());
  qulonglong window = program.waitForWindow();
  ASSERT_NE(window, 0u) << program.output().toStdString();
  QRect geo = program.windowGeometry(window);
  // Give the window time to paint after it is mapped.
  QImage shot;
  for (int attempt = 0; attempt < 20; ++attempt) {
    QThread::msleep(150);
    shot = QImage(ProgramUnderTest::screenshot("skin-program"));
    if (!shot.isNull() && distinctColours(shot, QRect(geo.left(), geo.bottom() - 84 + 1, 215, 32)) > 40)
      break;
  }
  ASSERT_FALSE(shot.isNull());
  const QRect face(geo.left(), geo.bottom() - 84 + 1, 215, 84);
  // The ruler is a picture, not a flat fill.
  EXPECT_GT(distinctColours(shot, QRect(face.left(), face.top(), 215, 32)), 40);
  // The marker line: red in the middle of the ruler.
  const QRgb marker = shot.pixel(face.left() + 107, face.top() + 16);
  EXPECT_GT(qRed(marker), 200);
  EXPECT_LT(qGreen(marker), 120);
  // The idle counter lights the stop button (at 187, 40): red at its centre.
  const QRgb stop = shot.pixel(face.left() + 187 + 10, face.top() + 40 + 13);
  EXPECT_GT(qRed(stop), 150);
  EXPECT_LT(qGreen(stop), 110);
  EXPECT_EQ(program.terminate(), 0) << program.output().toStdString();
}
