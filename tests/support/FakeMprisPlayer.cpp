/*
 * Serves a media player from a thread with its own event loop and bus connection. Bus calls reach
 * the adaptor on that thread, while the test reads and changes the same PlayerState from its own,
 * so both sides take the state's lock. The constructor blocks until registration has been tried,
 * which makes ready() meaningful as soon as the object exists.
 */
#include "support/FakeMprisPlayer.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

namespace testing_support {

namespace {

// What the player holds, shared between its thread and the test.
struct PlayerState {
  // Mutable so that const readers can lock it.
  mutable QMutex lock;
  double volume = 0;
  QString status;
  QList<int> sets;
};

// Rounds instead of truncating: 0.29 * 100 comes out just under 29 in floating point and would
// otherwise become 28.
int percent(double level) { return qRound(level * 100.0); }

} // namespace

// The Player interface of the player object.
class FakeMprisPlayerAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
  Q_PROPERTY(double Volume READ volume WRITE setVolume)
  Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
public:
  FakeMprisPlayerAdaptor(QObject *player, PlayerState &state) : QDBusAbstractAdaptor(player), state_(state) {}
  double volume() const {
    QMutexLocker l(&state_.lock);
    return state_.volume;
  }
  // Runs when a client writes the Volume property. The level and its log entry change under one
  // lock, so a reader never sees one without the other.
  void setVolume(double level) {
    QMutexLocker l(&state_.lock);
    state_.volume = level;
    state_.sets.append(percent(level));
  }
  QString playbackStatus() const {
    QMutexLocker l(&state_.lock);
    return state_.status;
  }

private:
  PlayerState &state_;
};

class FakeMprisPlayer::Server : public QThread {
public:
  Server(QString suffix, int volume, QString status) : suffix_(std::move(suffix)) {
    state.volume = volume / 100.0;
    state.status = std::move(status);
  }
  // The thread must be finished before the members go, because the adaptor refers to state until
  // run() returns.
  ~Server() override {
    quit();
    wait();
  }
  void run() override {
    const QString connection = QStringLiteral("fake-mpris-") + suffix_;
    {
      QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection);
      // Created inside run() so that it belongs to this thread and its calls are handled by the
      // event loop below.
      QObject player;
      new FakeMprisPlayerAdaptor(&player, state);
      ready = bus.isConnected() &&
              bus.registerObject(QStringLiteral("/org/mpris/MediaPlayer2"), &player, QDBusConnection::ExportAdaptors) &&
              bus.registerService(QStringLiteral("org.mpris.MediaPlayer2.") + suffix_);
      // Released on failure too, or the constructor would wait forever. The flag needs no lock, as
      // it is written before this release and read after the matching acquire.
      started.release();
      exec();
      bus.unregisterService(QStringLiteral("org.mpris.MediaPlayer2.") + suffix_);
      bus.unregisterObject(QStringLiteral("/org/mpris/MediaPlayer2"));
    }
    QDBusConnection::disconnectFromBus(connection);
  }

  PlayerState state;
  QSemaphore started;
  bool ready = false;

private:
  QString suffix_;
};

FakeMprisPlayer::FakeMprisPlayer(const QString &suffix, int volume, const QString &status)
    : server_(std::make_unique<Server>(suffix, volume, status)) {
  server_->start();
  server_->started.acquire();
}

FakeMprisPlayer::~FakeMprisPlayer() = default;

bool FakeMprisPlayer::ready() const { return server_->ready; }

int FakeMprisPlayer::volume() const {
  QMutexLocker l(&server_->state.lock);
  return percent(server_->state.volume);
}

// Changes the level without adding to sets, so the log holds only what came over the bus.
void FakeMprisPlayer::setVolume(int volume) {
  QMutexLocker l(&server_->state.lock);
  server_->state.volume = volume / 100.0;
}

QList<int> FakeMprisPlayer::sets() const {
  QMutexLocker l(&server_->state.lock);
  return server_->state.sets;
}

} // namespace testing_support

#include "FakeMprisPlayer.moc"
