#pragma once

#include "platform/HotKey.h"

#include <QSet>
#include <QStringList>

namespace testing_support {

// Grabs keys as the X server would, refusing those another program holds; logs what it did.
class FakeGrabber : public platform::HotKeyGrabber {
public:
  FakeGrabber() { platform::HotKeyGrabber::setCurrent(this); }
  ~FakeGrabber() override { platform::HotKeyGrabber::setCurrent(nullptr); }
  static QString key(int code, int mods) { return QStringLiteral("%1/%2").arg(code).arg(mods, 0, 16); }
  bool grab(int code, int mods) override {
    if (heldElsewhere.contains(key(code, mods)))
      return false;
    log << QStringLiteral("grab ") + key(code, mods);
    held.insert(key(code, mods));
    return true;
  }
  void ungrab(int code, int mods) override {
    log << QStringLiteral("ungrab ") + key(code, mods);
    held.remove(key(code, mods));
  }
  QSet<QString> held, heldElsewhere;
  QStringList log;
};

} // namespace testing_support
