#pragma once

#include <QString>

class QWidget;

// Attention requests, window collapse and shadow.
namespace CarbonDeclares {

// Asks for the user's attention, unless a request is already pending: the main window's urgency
// hint (the window manager's demands-attention state) and the urgent flag of the taskbar entry. The
// message is not shown: the desktop has no alert of its own for it.
void NotifyStart(const QString &message);
// Withdraws the pending attention request, if there is one: the urgency hint and the urgent flag
// are cleared without activating the window. Every stop of a count (from the window, the tray, the
// taskbar menu or a hot key) comes here through mStop.
void NotifyStop();
// Whether a request made by NotifyStart is pending.
bool AttentionPending();
// Minimises the window into the taskbar (collapsed true) or brings it back from there.
void SetWindowCollapsed(QWidget *window, bool collapsed);
// Gives the window the desktop's shadow, or takes it away. The flag is changed on the existing
// native window, without re-creating it.
void SetWindowShadow(QWidget *window, bool shadow);

} // namespace CarbonDeclares
