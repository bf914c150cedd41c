/*
 * Gives a widget a backing image to draw into and passes its pointer events to handlers that its
 * owner sets. Drawing lands in image_, which fitImage() keeps at the widget's size and paintEvent
 * copies out. The answer of MouseDown is held in tracking_, which decides whether the drags and
 * the release of that press are delivered. Assistive technologies reach the same handlers: an
 * accessibility factory wraps a canvas in an interface whose action ends in press().
 */
#include "platform/Canvas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace platform {

namespace {

// A canvas as assistive technologies reach it: named by its accessible name or its help tag, with the
// role its kind gives, and a press (a toggle for a switch) that clicks it at its centre.
class CanvasAccessible : public QAccessibleWidget {
public:
  explicit CanvasAccessible(Canvas *canvas) : QAccessibleWidget(canvas) {}

  Canvas *canvas() const { return static_cast<Canvas *>(widget()); }

  // Automatic never arrives here, since accessibleKind() has already resolved it; the default case
  // serves pictures.
  QAccessible::Role role() const override {
    switch (canvas()->accessibleKind()) {
    case Canvas::AccessibleKind::Button:
      return QAccessible::Button;
    case Canvas::AccessibleKind::Switch:
      return QAccessible::CheckBox;
    case Canvas::AccessibleKind::Slider:
      return QAccessible::Slider;
    default:
      return QAccessible::Graphic;
    }
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      const QString name = canvas()->accessibleName();
      return name.isEmpty() ? canvas()->HelpTag() : name;
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (canvas()->accessibleKind() == Canvas::AccessibleKind::Switch) {
      s.checkable = true;
      // IsOn may be unset, and calling an empty std::function throws, so a switch without it reads
      // as off.
      s.checked = canvas()->IsOn && canvas()->IsOn();
    }
    return s;
  }

  QStringList actionNames() const override {
    if (!canvas()->pressable())
      return {};
    return {canvas()->accessibleKind() == Canvas::AccessibleKind::Switch ? toggleAction() : pressAction()};
  }

  QStringList keyBindingsForAction(const QString &) const override { return {}; }

  // An action that actionNames() does not offer is ignored, so a canvas that is not pressable
  // cannot be pressed this way.
  void doAction(const QString &action) override {
    if (!actionNames().contains(action))
      return;
    // The press runs once the caller has its answer: what it does may open a modal window, whose
    // event loop must not hold the reply.
    QMetaObject::invokeMethod(canvas(), [c = canvas()] { c->press(); }, Qt::QueuedConnection);
  }
};

// Answering nullptr for other objects lets Qt go on to its other factories.
QAccessibleInterface *canvasAccessible(const QString &, QObject *object) {
  if (auto *canvas = qobject_cast<Canvas *>(object))
    return new CanvasAccessible(canvas);
  return nullptr;
}

// Whether a modal window keeps clicks from the window holding `w`.
bool blockedByModal(const QWidget *w) {
  const QWidget *modal = QApplication::activeModalWidget();
  if (!modal || modal == w->window())
    return false;
  if (modal->windowModality() == Qt::ApplicationModal)
    return true;
  // A window-modal dialog blocks only the windows above it: each step goes from a window to the
  // widget that is its parent. With a sheet on a dialog of window A, both the dialog and A are
  // blocked, and an unrelated window is not.
  for (const QWidget *p = modal->parentWidget(); p; p = p->window()->parentWidget())
    if (p->window() == w->window())
      return true;
  return false;
}

} // namespace

Canvas::Canvas(const QString &name, QWidget *parent) : QWidget(parent) {
  // The first canvas made installs the factory, once for the process.
  static const bool factoryInstalled = (QAccessible::installFactory(canvasAccessible), true);
  Q_UNUSED(factoryInstalled);
  setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
  // Without tracking, Qt reports moves only while a button is held, and MouseMove would never be
  // called.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Canvas::setHelpTag(const QString &text) {
  if (text == toolTip())
    return;
  setToolTip(text);
  if (!QAccessible::isActive())
    return;
  // The help tag serves as the name only when there is no accessible name, as in
  // CanvasAccessible::text(), so only then has the name changed too.
  if (accessibleName().isEmpty()) {
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
  }
  QAccessibleEvent described(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
}

Canvas::AccessibleKind Canvas::accessibleKind() const {
  if (accessibleKind_ != AccessibleKind::Automatic)
    return accessibleKind_;
  return MouseDown ? AccessibleKind::Button : AccessibleKind::Picture;
}

bool Canvas::pressable() const {
  const AccessibleKind kind = accessibleKind();
  return (kind == AccessibleKind::Button || kind == AccessibleKind::Switch) && MouseDown &&
         !testAttribute(Qt::WA_TransparentForMouseEvents);
}

void Canvas::press() {
  if (!pressable() || !isVisible() || !isEnabled() || blockedByModal(this))
    return;
  // Read before the handlers run, so that a change they make can be noticed and announced
  // afterwards.
  const bool wasOn = IsOn && IsOn();
  const int x = width() / 2;
  const int y = height() / 2;
  contextual_ = false;
  tracking_ = false;
  // What the click does may close the window holding the canvas.
  const QPointer<Canvas> alive(this);
  // `alive` is tested before MouseUp is read, because MouseDown may have destroyed the canvas.
  if (MouseDown(*this, x, y) && alive && MouseUp)
    MouseUp(*this, x, y);
  if (alive && IsOn && IsOn() != wasOn && QAccessible::isActive()) {
    QAccessible::State changed;
    // In a state change event this flag marks which state changed, not its new value.
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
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

// Old pixels stay at the top left: growing from 100 to 120 wide leaves 20 transparent columns at
// the right, and shrinking crops.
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
  // Cleared before the handler runs, so nothing of the canvas is touched after MouseUp.
  tracking_ = false;
  QPoint pos = event->position().toPoint();
  if (MouseUp)
    MouseUp(*this, pos.x(), pos.y());
}

void Canvas::mouseMoveEvent(QMouseEvent *event) {
  QPoint pos = event->position().toPoint();
  // A press that MouseDown declined yields neither MouseDrag nor MouseMove until the button is up.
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
