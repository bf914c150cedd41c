#include "desktop/vxStatusItem.h"

namespace vxStatusItem {

bool Exists() { return false; }
void SetItemEnabled(int, bool) {}
void SetItemState(int, int) {}
void DisplayIcon(int) {}
void DisplayCounter(const QString &, int, bool) {}
void DisplayBar(int, bool) {}
void DisplayRegle(int, bool) {}

} // namespace vxStatusItem
