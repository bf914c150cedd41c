#include "platform/SystemVolume.h"

#include "platform/PulseLibrary.h"
#include "platform/System.h"

#include <cmath>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <thread>

namespace platform {

namespace {

void releaseReal();

struct SinkState {
  bool done = false;
  bool found = false;
  bool muted = false;
  pa_cvolume volume{};
};

// One connection to the sound server, kept open between calls and made again after a failure (at
// most every ten seconds). Every call waits at most one second for the server.
//
// The connection's main loop belongs to the thread that made it: it is closed there, when the
// application object goes (a post routine), and never from another thread. A process that ends
// through exit() from elsewhere leaves it to the system.
class PulseVolume : public SystemVolume {
public:
  ~PulseVolume() override {
    if (std::this_thread::get_id() == owner_)
      disconnect();
  }
  void release() {
    if (std::this_thread::get_id() == owner_)
      disconnect();
  }

  bool isMuted() override {
    SinkState s = readSink();
    return s.found && s.muted;
  }
  double volume() override {
    SinkState s = readSink();
    return s.found ? double(pa.pa_cvolume_avg(&s.volume)) / PA_VOLUME_NORM : 1.0;
  }
  void setMuted(bool muted) override {
    if (!connected())
      return;
    run(pa.pa_context_set_sink_mute_by_name(context_, kDefaultSink, muted ? 1 : 0, nullptr, nullptr));
  }
  void setVolume(double volume) override {
    SinkState s = readSink();
    if (!s.found)
      return;
    const double v = std::clamp(volume, 0.0, 1.0);
    pa_cvolume target = s.volume;
    pa.pa_cvolume_set(&target, s.volume.channels, pa_volume_t(std::lround(v * PA_VOLUME_NORM)));
    run(pa.pa_context_set_sink_volume_by_name(context_, kDefaultSink, &target, nullptr, nullptr));
  }

private:
  static constexpr const char *kDefaultSink = "@DEFAULT_SINK@";

  SinkState readSink() {
    SinkState state;
    if (!connected())
      return state;
    auto onInfo = [](pa_context *, const pa_sink_info *info, int eol, void *data) {
      auto *s = static_cast<SinkState *>(data);
      if (eol) {
        s->done = true;
        return;
      }
      if (info) {
        s->found = true;
        s->muted = info->mute != 0;
        s->volume = info->volume;
      }
    };
    run(pa.pa_context_get_sink_info_by_name(context_, kDefaultSink, onInfo, &state));
    return state;
  }

  // Runs the main loop until the operation ends or a second has passed.
  void run(pa_operation *op) {
    if (!op) {
      fail(QString::fromUtf8(pa.pa_strerror(pa.pa_context_errno(context_))));
      return;
    }
    QElapsedTimer t;
    t.start();
    bool answered = true;
    while (answered && pa.pa_operation_get_state(op) == PA_OPERATION_RUNNING)
      answered = iterate(t);
    // The operation holds the connection: it goes first, its callback (whose data lives on the
    // caller's stack) dropped, so that closing the connection after it frees everything in order.
    if (!answered)
      pa.pa_operation_cancel(op);
    pa.pa_operation_unref(op);
    if (!answered)
      fail(QStringLiteral("the sound server does not answer"));
  }

  // One turn of the main loop, waiting at most what is left of the second.
  bool iterate(const QElapsedTimer &t) {
    const qint64 left = 1000 - t.elapsed();
    if (left <= 0)
      return false;
    if (pa.pa_mainloop_prepare(loop_, int(left * 1000)) < 0 || pa.pa_mainloop_poll(loop_) < 0 ||
        pa.pa_mainloop_dispatch(loop_) < 0)
      return false;
    return true;
  }

  bool connected() {
    if (context_ && pa.pa_context_get_state(context_) == PA_CONTEXT_READY)
      return true;
    disconnect();
    if (!loaded_) {
      if (unavailable_)
        return false;
      QString why;
      if (!pa.load(&why)) {
        unavailable_ = true;
        reportOnce(why);
        return false;
      }
      loaded_ = true;
    }
    if (lastAttempt_.isValid() && lastAttempt_.elapsed() < 10000)
      return false;
    lastAttempt_.start();
    owner_ = std::this_thread::get_id();
    static const bool released = [] {
      qAddPostRoutine(releaseReal);
      return true;
    }();
    Q_UNUSED(released);
    loop_ = pa.pa_mainloop_new();
    context_ = pa.pa_context_new(pa.pa_mainloop_get_api(loop_), "Tocsinet");
    if (!context_ || pa.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
      fail(QStringLiteral("no sound server"));
      return false;
    }
    QElapsedTimer t;
    t.start();
    for (;;) {
      const pa_context_state_t state = pa.pa_context_get_state(context_);
      if (state == PA_CONTEXT_READY) {
        lastAttempt_.invalidate();
        return true;
      }
      if (!PA_CONTEXT_IS_GOOD(state) || !iterate(t)) {
        fail(QStringLiteral("no sound server"));
        return false;
      }
    }
  }

  void fail(const QString &why) {
    reportOnce(why);
    disconnect();
  }

  void disconnect() {
    if (context_) {
      pa.pa_context_disconnect(context_);
      pa.pa_context_unref(context_);
      context_ = nullptr;
    }
    if (loop_) {
      pa.pa_mainloop_free(loop_);
      loop_ = nullptr;
    }
  }

  void reportOnce(const QString &why) {
    if (reported_)
      return;
    reported_ = true;
    DebugLog(QStringLiteral("The system volume cannot be read or set: %1").arg(why));
  }

  PulseLibrary pa;
  bool loaded_ = false;
  bool unavailable_ = false;
  bool reported_ = false;
  QElapsedTimer lastAttempt_;
  pa_mainloop *loop_ = nullptr;
  pa_context *context_ = nullptr;
  std::thread::id owner_ = std::this_thread::get_id();
};

SystemVolume *installed = nullptr;

PulseVolume &real() {
  static PulseVolume volume;
  return volume;
}

void releaseReal() { real().release(); }

} // namespace

SystemVolume &SystemVolume::current() { return installed ? *installed : real(); }

std::unique_ptr<SystemVolume> SystemVolume::makeReal() { return std::make_unique<PulseVolume>(); }

void SystemVolume::setCurrent(SystemVolume *volume) { installed = volume; }

} // namespace platform
