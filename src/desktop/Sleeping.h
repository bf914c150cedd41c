#pragma once

// The sleep and wake notifier. While CallEvents is on, idle sleep is refused when Globals.NoSleep
// asks for it. (For now it only holds the switch.)
class Sleeping {
public:
  bool CallEvents = false;
};
