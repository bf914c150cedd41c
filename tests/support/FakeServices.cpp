/*
 * Fakes sound, speech and notification calls by writing each one down with its clock time, so that
 * a test can read back what happened and when. Sounds opened by the factory share one log through
 * a shared pointer, which keeps their events in a single order and lets a sound outlive the
 * factory. Nothing really plays: a sound or an utterance counts as running until the clock reaches
 * its computed end.
 */
#include "support/FakeServices.h"

#include "platform/Clock.h"

#include <QFileInfo>

namespace testing_support {

FakeSoundFactory::FakeSoundFactory() : log_(std::make_shared<QList<SoundEvent>>()) {
  platform::SoundFactory::setCurrent(this);
}

FakeSoundFactory::~FakeSoundFactory() { platform::SoundFactory::setCurrent(nullptr); }

std::shared_ptr<platform::Sound> FakeSoundFactory::open(const QString &path) {
  // A refused path returns null before whileOpening runs; an entry may be a full path or a bare
  // file name.
  if (refused.contains(path) || refused.contains(QFileInfo(path).fileName()))
    return nullptr;
  if (whileOpening)
    whileOpening(path);
  return std::make_shared<FakeSound>(path, log_, playSeconds);
}

int FakeSoundFactory::count(const QString &what, const QString &name) const { return int(times(what, name).size()); }

QList<double> FakeSoundFactory::times(const QString &what, const QString &name) const {
  QList<double> out;
  for (const SoundEvent &e : *log_)
    if (e.what == what && (name.isEmpty() || e.name == name))
      out.append(e.at);
  return out;
}

void FakeSound::record(const QString &what) {
  log_->append({platform::Clock::Now(), QFileInfo(path_).fileName(), what, volume_});
}

void FakeSound::Play() {
  looping_ = false;
  endsAt_ = platform::Clock::Now() + playSeconds_;
  record(QStringLiteral("play"));
}

void FakeSound::PlayLooping() {
  looping_ = true;
  endsAt_ = -1;
  record(QStringLiteral("loop"));
}

void FakeSound::Stop() {
  looping_ = false;
  endsAt_ = -1;
  record(QStringLiteral("stop"));
}

bool FakeSound::IsPlaying() const { return looping_ || platform::Clock::Now() < endsAt_; }

void FakeSound::setVolume(int volume) {
  // The volume is stored first, so the event carries the new value.
  volume_ = volume;
  record(QStringLiteral("volume"));
}

void FakeSpeech::say(const QString &text) {
  spoken.append({platform::Clock::Now(), text});
  endsAt_ = platform::Clock::Now() + speakSeconds;
}

bool FakeSpeech::isSpeaking() const { return platform::Clock::Now() < endsAt_; }

void FakeNotifications::notify(Kind kind, const QString &title, const QString &message, bool sticky) {
  notices.append({platform::Clock::Now(), kind, title, message, sticky});
}

} // namespace testing_support
