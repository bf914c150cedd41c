#pragma once

class QWidget;

// Attention requests and window collapse.
namespace CarbonDeclares {

// Withdraws the program's pending attention request, if there is one.
void NotifyStop();
// Minimises the window into the taskbar (collapsed true) or brings it back from there.
void SetWindowCollapsed(QWidget *window, bool collapsed);

} // namespace CarbonDeclares
