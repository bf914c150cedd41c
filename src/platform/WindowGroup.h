#pragma once

class QWidget;

namespace platform {

// Stands in for the floating and normal window groups: a window put into the floating group stays
// above other programs' windows. The flag is changed on the existing native window, without
// re-creating it (which would hide it and lose its position).
class WindowGroup {
public:
  enum Level { Normal, Floating };
  explicit WindowGroup(Level level) : level_(level) {}
  Level level() const { return level_; }
  void add(QWidget *window) const;

  static bool isFloating(const QWidget *window);

private:
  Level level_;
};

} // namespace platform
