#pragma once

#include <memory>
#include <QList>
#include <QString>

namespace testing_support {

// A media player on the session bus (the test rig's private one) as MPRIS describes it: the name
// org.mpris.MediaPlayer2.<suffix>, a Player interface with a Volume from 0 to 1 and a playback
// status. It serves on its own connection from its own thread, so that the program's synchronous
// calls from the main thread reach it. It records every volume it is given over the bus.
//
// It lives in the test's own process: tests that use it tell the program not to leave that process's
// players out (platform::MprisPlayers::setExcludedProcess(0)).
class FakeMprisPlayer {
public:
  explicit FakeMprisPlayer(const QString &suffix, int volume, const QString &status = QStringLiteral("Playing"));
  ~FakeMprisPlayer();
  // Whether the player took its name on the bus.
  bool ready() const;
  // The player's volume now, 0 to 100.
  int volume() const;
  // The user moves the player's volume.
  void setVolume(int volume);
  // The volumes set over the bus so far, 0 to 100, in order.
  QList<int> sets() const;

private:
  class Server;
  std::unique_ptr<Server> server_;
};

} // namespace testing_support
