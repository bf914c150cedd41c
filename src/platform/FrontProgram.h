#pragma once

namespace platform {

// Which program the user works in: whether one of our windows is the active one.
class FrontProgram {
public:
  virtual ~FrontProgram() = default;
  virtual bool isOwnInFront() = 0;

  static FrontProgram &current();
  static void setCurrent(FrontProgram *front); // nullptr restores the real one
  static bool ownInFront() { return current().isOwnInFront(); }
};

} // namespace platform
