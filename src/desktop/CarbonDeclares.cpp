#include "desktop/CarbonDeclares.h"

#include <QWidget>

namespace CarbonDeclares {

// Qt clears an attention request by itself when the window is activated; nothing else is pending.
void NotifyStop() {}

void SetWindowCollapsed(QWidget *window, bool collapsed) {
  if (!window)
    return;
  if (collapsed)
    window->showMinimized();
  else if (window->isMinimized())
    window->showNormal();
}

} // namespace CarbonDeclares
