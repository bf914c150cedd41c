#include "desktop/DragWin.h"

#include <QMouseEvent>

DragWin::DragWin(Qt::WindowFlags flags) : QWidget(nullptr, flags) { Draggable = true; }

bool DragWin::MouseDown(int, int) { return false; }

bool DragWin::Event_MouseDown(int x, int y) {
  DragX = x;
  DragY = y;
  if (Draggable) {
    MouseDown(x, y);
    return true;
  }
  return MouseDown(x, y);
}

void DragWin::Event_MouseDrag(int x, int y) {
  if (!Draggable)
    return;
  move(this->x() + x - DragX, this->y());
  move(this->x(), this->y() + y - DragY);
}

void DragWin::mousePressEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  tracking_ = Event_MouseDown(p.x(), p.y());
}

void DragWin::mouseMoveEvent(QMouseEvent *event) {
  if (!tracking_ || !(event->buttons() & Qt::LeftButton))
    return;
  // The pointer in window coordinates, from its place on the screen: a motion reported before the
  // window's last move has reached the screen still moves it to the right place.
  const QPoint p = event->globalPosition().toPoint() - pos();
  Event_MouseDrag(p.x(), p.y());
}

void DragWin::mouseReleaseEvent(QMouseEvent *) { tracking_ = false; }
