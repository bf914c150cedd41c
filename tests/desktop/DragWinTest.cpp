// The draggable window base: a press on the body records its point, drags move the window so that
// the pointer keeps its place on it, and a window that is not draggable never moves.
#include "desktop/DragWin.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>

namespace {

class Panel : public DragWin {
public:
  Panel() : DragWin(Qt::Tool | Qt::FramelessWindowHint) {
    resize(200, 80);
    move(300, 200);
  }
  QPoint dragPoint() const { return {DragX, DragY}; }
  int presses = 0;
  bool answer = false;

protected:
  bool MouseDown(int, int) override {
    ++presses;
    return answer;
  }
};

// Sends a mouse event at a point of the window, its screen position taken from where the window is.
void send(QWidget &w, QEvent::Type type, QPoint local, Qt::MouseButtons held) {
  const QPointF global = w.mapToGlobal(QPointF(local));
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(local), global, button, held, Qt::NoModifier);
  QApplication::sendEvent(&w, &event);
}

} // namespace

TEST(DragWin, APressWithoutMovementOnlyRecordsItsPoint) {
  Panel p;
  p.show();
  const QPoint before = p.pos();
  send(p, QEvent::MouseButtonPress, {50, 40}, Qt::LeftButton);
  send(p, QEvent::MouseButtonRelease, {50, 40}, Qt::NoButton);
  EXPECT_EQ(p.pos(), before);
  EXPECT_EQ(p.dragPoint(), QPoint(50, 40));
  EXPECT_EQ(p.presses, 1) << "the subclass hears of the press";
}

TEST(DragWin, TheWindowFollowsTheDragKeepingTheGrabbedPoint) {
  Panel p;
  p.show();
  const QPoint before = p.pos();
  send(p, QEvent::MouseButtonPress, {50, 40}, Qt::LeftButton);
  // The pointer moves 10 right and 5 down, then 30 left and 20 up from there.
  send(p, QEvent::MouseMove, {60, 45}, Qt::LeftButton);
  EXPECT_EQ(p.pos(), before + QPoint(10, 5));
  send(p, QEvent::MouseMove, {20, 20}, Qt::LeftButton);
  EXPECT_EQ(p.pos(), before + QPoint(-20, -15));
  EXPECT_EQ(p.dragPoint(), QPoint(50, 40)) << "the grabbed point does not change during the drag";
  send(p, QEvent::MouseButtonRelease, {50, 40}, Qt::NoButton);
  // A move without a held button after the release moves nothing.
  const QPoint after = p.pos();
  send(p, QEvent::MouseMove, {90, 60}, Qt::NoButton);
  EXPECT_EQ(p.pos(), after);
}

TEST(DragWin, ANonDraggableWindowPassesThePressOnAndNeverMoves) {
  for (bool answer : {false, true}) {
    SCOPED_TRACE(answer);
    Panel p;
    p.Draggable = false;
    p.answer = answer;
    p.show();
    const QPoint before = p.pos();
    EXPECT_EQ(p.Event_MouseDown(50, 40), answer);
    EXPECT_EQ(p.presses, 1);
    send(p, QEvent::MouseButtonPress, {50, 40}, Qt::LeftButton);
    send(p, QEvent::MouseMove, {80, 70}, Qt::LeftButton);
    EXPECT_EQ(p.pos(), before);
  }
}
