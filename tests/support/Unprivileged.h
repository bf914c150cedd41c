#pragma once

namespace testing_support {

// File-permission checks of the calling thread as an ordinary user for the life of the object. The
// tests run as root, which ignores read-only folders and unreadable files; under this guard they
// apply again. Does nothing when the tests do not run as root.
class AsOrdinaryUser {
public:
  AsOrdinaryUser();
  ~AsOrdinaryUser();
  AsOrdinaryUser(const AsOrdinaryUser &) = delete;
  AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
  bool switched_ = false;
};

} // namespace testing_support
