#include "platform/ClickSound.h"

#include "platform/PulseLibrary.h"
#include "platform/System.h"

#include <mutex>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QtEndian>
#include <QTimer>

namespace platform {

namespace {

// One click of a sound: its samples, and its time from the start of the file.
struct Click {
  QByteArray name; // the name of the sample in the server's cache
  QByteArray pcm;
  pa_sample_spec spec{};
  qint64 offsetNs = 0;
};

struct ClickFile {
  qint64 lengthNs = 0;
  QList<Click> clicks;
};

// The clicks of an integer 16-bit PCM WAV: the stretches of sound separated by at least 20 ms of
// (near) silence. Nothing when the file is of another kind or is not mostly silence.
bool readClicks(const QString &path, ClickFile &out) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > 16 * 1024 * 1024)
    return false;
  const QByteArray bytes = file.readAll();
  if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
    return false;
  int channels = 0, rate = 0, bits = 0, tag = 0;
  QByteArray data;
  for (qsizetype at = 12; at + 8 <= bytes.size();) {
    const QByteArray id = bytes.mid(at, 4);
    const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
    if (id == "fmt " && at + 24 <= bytes.size()) {
      tag = qFromLittleEndian<quint16>(bytes.constData() + at + 8);
      channels = qFromLittleEndian<quint16>(bytes.constData() + at + 10);
      rate = int(qFromLittleEndian<quint32>(bytes.constData() + at + 12));
      bits = qFromLittleEndian<quint16>(bytes.constData() + at + 22);
    } else if (id == "data") {
      data = bytes.mid(at + 8, qsizetype(size));
    }
    at += 8 + qsizetype(size) + (size & 1);
  }
  if (tag != 1 || bits != 16 || channels < 1 || channels > 2 || rate < 8000 || rate > 192000)
    return false;
  const qsizetype frameBytes = qsizetype(channels) * 2;
  const qsizetype frames = data.size() / frameBytes;
  if (frames == 0)
    return false;
  const auto *samples = reinterpret_cast<const qint16 *>(data.constData());
  const auto loud = [&](qsizetype frame) {
    for (int c = 0; c < channels; ++c)
      if (qAbs(int(qFromLittleEndian(samples[frame * channels + c]))) > 4)
        return true;
    return false;
  };
  const qsizetype gap = rate / 50; // 20 ms
  const qsizetype tail = rate / 200; // 5 ms kept after the last sound of a click
  qsizetype audible = 0;
  QList<std::pair<qsizetype, qsizetype>> spans;
  for (qsizetype f = 0; f < frames; ++f) {
    if (!loud(f))
      continue;
    if (!spans.isEmpty() && f - spans.last().second <= gap)
      spans.last().second = f;
    else
      spans.append({f, f});
  }
  if (spans.isEmpty())
    return false;
  const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12);
  for (int i = 0; i < spans.size(); ++i) {
    const qsizetype from = spans[i].first;
    const qsizetype to = qMin(frames, spans[i].second + 1 + tail);
    audible += to - from;
    Click click;
    click.name = "tocsinet-" + digest + "-" + QByteArray::number(i);
    click.pcm = data.mid(from * frameBytes, (to - from) * frameBytes);
    click.offsetNs = from * 1000000000LL / rate;
    click.spec = {PA_SAMPLE_S16LE, quint32(rate), quint8(channels)};
    out.clicks.append(click);
  }
  // A sound that is mostly sound is no click track.
  if (audible * 2 > frames)
    return false;
  out.lengthNs = frames * 1000000000LL / rate;
  return true;
}

// The program's connection to the sound server for its clicks, on the client library's own thread.
// It connects on first use, uploads each click once, and plays them on request.
class ClickServer {
public:
  static ClickServer *instance() {
    static ClickServer *server = [] {
      auto *s = new ClickServer;
      if (!s->pa_.load()) {
        delete s;
        return static_cast<ClickServer *>(nullptr);
      }
      return s;
    }();
    return server;
  }

  // Uploads the clicks not uploaded yet, once the server is reached.
  void upload(const QList<Click> &clicks) {
    if (!connect())
      return;
    pa_.pa_threaded_mainloop_lock(loop_);
    for (const Click &c : clicks)
      if (!requested_.contains(c.name)) {
        requested_.insert(c.name);
        pending_.append(c);
        known_.append(c);
      }
    if (pa_.pa_context_get_state(context_) == PA_CONTEXT_READY)
      startUploads();
    pa_.pa_threaded_mainloop_unlock(loop_);
  }

  // Whether the server is reached and holds every click. A connection the server dropped (it was
  // restarted) is made again, and the clicks uploaded again, for the next time.
  bool ready(const QList<Click> &clicks) {
    if (!loop_ || !context_)
      return false;
    pa_.pa_threaded_mainloop_lock(loop_);
    const pa_context_state_t state = pa_.pa_context_get_state(context_);
    if (!PA_CONTEXT_IS_GOOD(state))
      reconnect();
    pa_.pa_threaded_mainloop_unlock(loop_);
    if (state != PA_CONTEXT_READY)
      return false;
    std::lock_guard<std::mutex> lock(uploadedMutex_);
    for (const Click &c : clicks)
      if (!uploaded_.contains(c.name))
        return false;
    return true;
  }

  void play(const QByteArray &name, int volume) {
    pa_.pa_threaded_mainloop_lock(loop_);
    if (pa_.pa_context_get_state(context_) == PA_CONTEXT_READY) {
      const pa_volume_t level = pa_.pa_sw_volume_from_linear(double(qBound(0, volume, 100)) / 100.0);
      if (pa_operation *o = pa_.pa_context_play_sample(context_, name.constData(), nullptr, level, nullptr, nullptr))
        pa_.pa_operation_unref(o);
    }
    pa_.pa_threaded_mainloop_unlock(loop_);
  }

private:
  struct Upload {
    ClickServer *server;
    Click click;
  };

  bool connect() {
    if (loop_)
      return context_ != nullptr;
    loop_ = pa_.pa_threaded_mainloop_new();
    if (!loop_)
      return false;
    context_ = pa_.pa_context_new(pa_.pa_threaded_mainloop_get_api(loop_), "Tocsinet");
    if (!context_)
      return false;
    pa_.pa_context_set_state_callback(context_, &ClickServer::contextChanged, this);
    if (pa_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_.pa_threaded_mainloop_start(loop_) < 0) {
      DebugLog(QStringLiteral("The tick-tock is played as a stream: no sound server"));
      return true;
    }
    return true;
  }

  // With the loop's lock held: a new connection, and every click known so far uploaded again.
  void reconnect() {
    if (reconnectClock_.isValid() && reconnectClock_.elapsed() < 5000)
      return;
    reconnectClock_.start();
    pa_.pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_.pa_context_disconnect(context_);
    pa_.pa_context_unref(context_);
    {
      std::lock_guard<std::mutex> lock(uploadedMutex_);
      uploaded_.clear();
    }
    pending_ = known_;
    context_ = pa_.pa_context_new(pa_.pa_threaded_mainloop_get_api(loop_), "Tocsinet");
    if (!context_)
      return;
    pa_.pa_context_set_state_callback(context_, &ClickServer::contextChanged, this);
    pa_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
  }

  // Called with the loop's lock held, on the client library's thread or under our lock.
  void startUploads() {
    for (const Click &c : std::as_const(pending_)) {
      pa_stream *stream = pa_.pa_stream_new(context_, c.name.constData(), &c.spec, nullptr);
      if (!stream)
        continue;
      pa_.pa_stream_set_state_callback(stream, &ClickServer::uploadChanged, new Upload{this, c});
      pa_.pa_stream_connect_upload(stream, size_t(c.pcm.size()));
    }
    pending_.clear();
  }

  static void contextChanged(pa_context *context, void *self) {
    auto *server = static_cast<ClickServer *>(self);
    const pa_context_state_t state = server->pa_.pa_context_get_state(context);
    if (state == PA_CONTEXT_READY)
      server->startUploads();
    else if (state == PA_CONTEXT_FAILED)
      DebugLog(QStringLiteral("The tick-tock is played as a stream: the sound server was not reached"));
  }

  static void uploadChanged(pa_stream *stream, void *data) {
    auto *upload = static_cast<Upload *>(data);
    ClickServer *server = upload->server;
    switch (server->pa_.pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
      server->pa_.pa_stream_write(stream, upload->click.pcm.constData(), size_t(upload->click.pcm.size()), nullptr, 0,
                                  PA_SEEK_RELATIVE);
      server->pa_.pa_stream_finish_upload(stream);
      break;
    case PA_STREAM_TERMINATED: {
      std::lock_guard<std::mutex> lock(server->uploadedMutex_);
      server->uploaded_.insert(upload->click.name);
    }
      [[fallthrough]];
    case PA_STREAM_FAILED:
      server->pa_.pa_stream_set_state_callback(stream, nullptr, nullptr);
      server->pa_.pa_stream_unref(stream);
      delete upload;
      break;
    default:
      break;
    }
  }

private:
  PulseLibrary pa_;
  pa_threaded_mainloop *loop_ = nullptr;
  pa_context *context_ = nullptr;
  QSet<QByteArray> requested_;
  QList<Click> pending_;
  QList<Click> known_;
  QElapsedTimer reconnectClock_;
  std::mutex uploadedMutex_;
  QSet<QByteArray> uploaded_;
};

class ClickSound : public Sound {
public:
  ClickSound(const QString &path, ClickFile file, std::shared_ptr<Sound> fallback, ClickServer &server)
      : path_(path), file_(std::move(file)), fallback_(std::move(fallback)), server_(server) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { playDue(); });
    server_.upload(file_.clicks);
  }

  void Play() override { start(false); }
  void PlayLooping() override { start(true); }
  void Stop() override {
    timer_.stop();
    active_ = false;
    if (fallback_)
      fallback_->Stop();
  }
  bool IsPlaying() const override { return active_ || (fallback_ && fallback_->IsPlaying()); }
  void setVolume(int volume) override {
    volume_ = qBound(0, volume, 100);
    if (fallback_)
      fallback_->setVolume(volume_);
  }
  int Volume() const override { return volume_; }
  QString path() const override { return path_; }

private:
  void start(bool loop) {
    Stop();
    if (!server_.ready(file_.clicks)) {
      // The server has not got the clicks (yet): the file plays as an ordinary sound.
      if (fallback_)
        loop ? fallback_->PlayLooping() : fallback_->Play();
      return;
    }
    looping_ = loop;
    active_ = true;
    cycle_ = 0;
    next_ = 0;
    started_.start();
    playDue();
  }

  // Plays every click whose time has come, then waits for the next one. A click more than a tenth
  // of a second late (the program was busy) is left out rather than played out of time.
  void playDue() {
    while (active_) {
      if (next_ == file_.clicks.size()) {
        if (!looping_) {
          active_ = false;
          return;
        }
        next_ = 0;
        ++cycle_;
      }
      const qint64 due = cycle_ * file_.lengthNs + file_.clicks[next_].offsetNs;
      const qint64 now = started_.nsecsElapsed();
      if (due > now) {
        timer_.start(int((due - now + 999999) / 1000000));
        return;
      }
      if (now - due < 100000000)
        server_.play(file_.clicks[next_].name, volume_);
      ++next_;
    }
  }

  QString path_;
  ClickFile file_;
  std::shared_ptr<Sound> fallback_;
  ClickServer &server_;
  QTimer timer_;
  QElapsedTimer started_;
  qint64 cycle_ = 0;
  qsizetype next_ = 0;
  int volume_ = 100;
  bool looping_ = false;
  bool active_ = false;
};

} // namespace

std::shared_ptr<Sound> openClickSound(const QString &path, std::shared_ptr<Sound> fallback) {
  ClickFile file;
  if (!readClicks(path, file))
    return nullptr;
  ClickServer *server = ClickServer::instance();
  if (!server)
    return nullptr;
  return std::make_shared<ClickSound>(path, std::move(file), std::move(fallback), *server);
}

} // namespace platform
