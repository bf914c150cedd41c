#include "desktop/CarbonDeclares.h"

#include "mainwindow/Tocsinet.h"

#include <QApplication>
#include <QWidget>

namespace CarbonDeclares {

namespace {
bool pending = false;
}

void NotifyStart(const QString &) {
  if (pending)
    return;
  pending = true;
  if (Tocsinet *main = Tocsinet::existing())
    QApplication::alert(main, 0);
}

// Qt clears the urgency hint by itself when the window is activated; only our record remains.
void NotifyStop() { pending = false; }

bool AttentionPending() { return pending; }

void SetWindowCollapsed(QWidget *window, bool collapsed) {
  if (!window)
    return;
  if (collapsed)
    window->showMinimized();
  else if (window->isMinimized())
    window->showNormal();
}

} // namespace CarbonDeclares
