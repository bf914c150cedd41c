#include "platform/WindowGroup.h"

#include <QWidget>
#include <QWindow>

namespace platform {

void WindowGroup::add(QWidget *window) const {
  if (!window)
    return;
  bool above = level_ == Floating;
  if (QWindow *handle = window->windowHandle()) {
    handle->setFlag(Qt::WindowStaysOnTopHint, above);
  } else {
    // Not shown yet: the flag is taken when the native window is made.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, above);
  }
}

bool WindowGroup::isFloating(const QWidget *window) {
  if (!window)
    return false;
  if (QWindow *handle = window->windowHandle())
    return handle->flags().testFlag(Qt::WindowStaysOnTopHint);
  return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace platform
