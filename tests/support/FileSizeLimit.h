#pragma once

#include <functional>
#include <QtGlobal>

namespace testing_support {

// Runs body in a child process whose files may grow to at most `bytes`, with SIGXFSZ ignored, so
// that a write past the limit fails with EFBIG as it would on a full disk. Answers body's result
// (0 to 255), or -1 when the child did not end normally.
int withFileSizeLimit(qint64 bytes, const std::function<int()> &body);

} // namespace testing_support
