#include "platform/Canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

Canvas::Canvas(const QString &name, QWidget *parent) : QWidget(parent) {
  setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

QImage &Canvas::Graphics() {
  fitImage();
  return image_;
}

void Canvas::clear(QColor colour) {
  fitImage();
  image_.fill(colour);
}

void Canvas::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.drawImage(0, 0, image_);
}

void Canvas::resizeEvent(QResizeEvent *) { fitImage(); }

void Canvas::fitImage() {
  if (image_.size() == size())
    return;
  QImage next(size(), QImage::Format_ARGB32_Premultiplied);
  next.fill(Qt::transparent);
  if (!image_.isNull()) {
    QPainter p(&next);
    p.drawImage(0, 0, image_);
  }
  image_ = next;
}

void Canvas::mousePressEvent(QMouseEvent *event) {
  QPoint pos = event->position().toPoint();
  contextual_ = event->button() == Qt::RightButton ||
                (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
  tracking_ = MouseDown ? MouseDown(*this, pos.x(), pos.y()) : false;
}

void Canvas::mouseReleaseEvent(QMouseEvent *event) {
  if (!tracking_)
    return;
  tracking_ = false;
  QPoint pos = event->position().toPoint();
  if (MouseUp)
    MouseUp(*this, pos.x(), pos.y());
}

void Canvas::mouseMoveEvent(QMouseEvent *event) {
  QPoint pos = event->position().toPoint();
  if (event->buttons() != Qt::NoButton) {
    if (tracking_ && MouseDrag)
      MouseDrag(*this, pos.x(), pos.y());
    return;
  }
  if (MouseMove)
    MouseMove(*this, pos.x(), pos.y());
}

void Canvas::enterEvent(QEnterEvent *) {
  if (MouseEnter)
    MouseEnter(*this);
}

void Canvas::leaveEvent(QEvent *) {
  if (MouseExit)
    MouseExit(*this);
}

} // namespace platform
