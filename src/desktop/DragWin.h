#pragma once

#include <QWidget>

// A frameless window that the user moves by dragging its body. A press on the body (not on a child
// control that takes the press itself) records its point in DragX and DragY; while Draggable, each
// drag then moves the window by the pointer's distance from that point, so the pointer keeps its
// place on the window. Subclasses hear of the press through MouseDown; the drags are the base's own.
class DragWin : public QWidget {
  Q_OBJECT
public:
  // Set by the constructor; while it is false the window never moves.
  bool Draggable = true;

  // The press at (x, y) in window coordinates: records it and answers whether the drags and the
  // release of this press belong to the window (always while Draggable, else what MouseDown says).
  bool Event_MouseDown(int x, int y);
  // A drag to (x, y) in window coordinates: the window's left, then its top, follow the pointer.
  void Event_MouseDrag(int x, int y);

protected:
  explicit DragWin(Qt::WindowFlags flags);
  // The subclass's own handling of a press on the body; answers whether it wants the drags.
  virtual bool MouseDown(int x, int y);

  void mousePressEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

  int DragX = 0;
  int DragY = 0;

private:
  bool tracking_ = false; // the press was accepted: drags follow until the release
};
