/*
 * Keeps one flag for the attention request, so repeated starts ask once and a stop withdraws only
 * what was asked; the window helpers ignore a null window.
 */
#include "mainwindow/CarbonDeclares.h"

#include "mainwindow/Tocsinet.h"
#include "platform/LauncherEntry.h"

#include <QWidget>
#include <QWindow>

namespace CarbonDeclares {

namespace {
bool pending = false;
}

void NotifyStart(const QString &) {
  if (pending)
    return;
  pending = true;
  platform::requestAttention(Tocsinet::existing());
}

void NotifyStop() {
  if (pending)
    platform::withdrawAttention(Tocsinet::existing());
  pending = false;
}

bool AttentionPending() { return pending; }

void SetWindowCollapsed(QWidget *window, bool collapsed) {
  if (!window)
    return;
  if (collapsed)
    window->showMinimized();
  else if (window->isMinimized())
    window->showNormal();
}

void SetWindowShadow(QWidget *window, bool shadow) {
  if (!window)
    return;
  // Before the native window exists, the flag is kept on the widget and used when the window is
  // created.
  if (QWindow *handle = window->windowHandle())
    handle->setFlag(Qt::NoDropShadowWindowHint, !shadow);
  else
    window->setWindowFlag(Qt::NoDropShadowWindowHint, !shadow);
}

} // namespace CarbonDeclares
