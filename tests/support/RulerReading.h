#pragma once

#include <QImage>
#include <QPoint>

namespace testing_support {

// The length the main window's time ruler shows in a screenshot, in seconds: the ruler offset
// whose drawing matches best the 215 x 32 pixels at the face's top left corner. The ruler shows
// the remaining time of a countdown, so this reads the counter without reading digits.
int rulerSeconds(const QImage &screenshot, QPoint faceTopLeft);

} // namespace testing_support
