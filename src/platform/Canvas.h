#pragma once

#include <functional>
#include <QImage>
#include <QWidget>

namespace platform {

// A control the program draws into itself. It owns a backing image of its size; drawing operations
// paint into Graphics() and then call Refresh() (or Update() to repaint at once); paintEvent only copies
// the image. A canvas never takes the keyboard focus, so every key reaches its window.
//
// Mouse events follow the framework contract the program was written for: MouseDown answers whether
// the canvas wants the MouseDrag and MouseUp of that press; MouseMove is a move without a held
// button; MouseEnter and MouseExit frame the pointer's visits.
class Canvas : public QWidget {
  Q_OBJECT
public:
  explicit Canvas(const QString &name, QWidget *parent = nullptr);

  // The backing image, at the canvas's present size even before the canvas was first shown.
  QImage &Graphics();
  const QImage &image() const { return image_; }
  void Refresh() { update(); }
  void Update() { repaint(); }
  // The help tag shows as the tool tip; assistive technologies read it as the description, and as the
  // name of a canvas that was given no accessible name of its own.
  void setHelpTag(const QString &text);
  QString HelpTag() const { return toolTip(); }
  // Fills the backing image with the given colour (transparent by default).
  void clear(QColor colour = Qt::transparent);

  std::function<bool(Canvas &, int x, int y)> MouseDown;
  std::function<void(Canvas &, int x, int y)> MouseUp;
  std::function<void(Canvas &, int x, int y)> MouseMove;
  std::function<void(Canvas &, int x, int y)> MouseDrag;
  std::function<void(Canvas &)> MouseEnter;
  std::function<void(Canvas &)> MouseExit;
  // Whether the press being handled was a contextual click (right button or Ctrl-click).
  bool contextualPress() const { return contextual_; }
  // Whether a release at (x, y) lies inside the control, so that it acts: 1 <= x < width and
  // 1 <= y < height.
  bool releasedInside(int x, int y) const { return x >= 1 && x < width() && y >= 1 && y < height(); }

  // How assistive technologies (AT-SPI) see the canvas. Automatic: a button when it handles presses,
  // else a picture. A switch is an on/off control whose state IsOn answers; a slider is only read.
  enum class AccessibleKind { Automatic, Picture, Button, Switch, Slider };
  void setAccessibleKind(AccessibleKind kind) { accessibleKind_ = kind; }
  AccessibleKind accessibleKind() const;
  std::function<bool()> IsOn;
  // Whether the canvas offers a press to assistive technologies.
  bool pressable() const;
  // Presses the canvas as a left click at its centre does: MouseDown, then MouseUp when the canvas
  // wanted the release. Nothing happens where a click could not land (hidden, disabled, or a modal
  // window in the way).
  void press();

protected:
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;

private:
  // Brings the backing image to the canvas's size, keeping what it holds.
  void fitImage();
  QImage image_;
  bool tracking_ = false; // MouseDown answered true: drags and the release are delivered
  bool contextual_ = false;
  AccessibleKind accessibleKind_ = AccessibleKind::Automatic;
};

} // namespace platform
