#pragma once

#include <QString>

class QWidget;

// Attention requests and window collapse.
namespace CarbonDeclares {

// Asks for the user's attention (the taskbar entry of the main window is marked urgent until the
// window is activated or the request withdrawn), unless a request is already pending. The message
// is not shown: the desktop has no alert of its own for it.
void NotifyStart(const QString &message);
// Withdraws the program's pending attention request, if there is one.
void NotifyStop();
// Whether a request made by NotifyStart is pending.
bool AttentionPending();
// Minimises the window into the taskbar (collapsed true) or brings it back from there.
void SetWindowCollapsed(QWidget *window, bool collapsed);

} // namespace CarbonDeclares
