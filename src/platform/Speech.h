#pragma once

#include <QString>

namespace platform {

// Spoken output through the desktop's speech service (speech-dispatcher where it is installed,
// otherwise Qt's default engine). Without one, saying does nothing and the log says so once.
class Speech {
public:
  virtual ~Speech() = default;
  // Starts speaking the text, interrupting what was being said.
  virtual void say(const QString &text) = 0;
  virtual void stop() = 0;
  virtual bool isSpeaking() const = 0;

  static Speech &current();
  static void setCurrent(Speech *speech); // nullptr restores the real one
};

} // namespace platform
