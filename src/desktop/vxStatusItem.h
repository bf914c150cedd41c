#pragma once

#include <QString>

// The status item (tray icon) and its menu. (For now there is none: the calls do nothing, and
// Exists() answers false.)
namespace vxStatusItem {

bool Exists();
// Enables or disables item `index` of the status item's menu (5 set time, 6 preset time, 7 start
// stopwatch, 10 pause).
void SetItemEnabled(int index, bool enabled);
// Checks (1) or unchecks (0) item `index` of the status item's menu.
void SetItemState(int index, int state);

// The status image: icon frame `state` (1 idle, 2 stopwatch, 3 countdown; 4 and 0 the pause blink),
// alone or with the counter, a bar or the small ruler.
void DisplayIcon(int state);
void DisplayCounter(const QString &text, int state, bool onlyIfRunning);
void DisplayBar(int state, bool onlyIfRunning);
void DisplayRegle(int state, bool onlyIfRunning);

} // namespace vxStatusItem
