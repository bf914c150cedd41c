#pragma once

// Recording fakes of the platform's sound, speech, notification, system-volume and front-program
// services. Each installs itself for the life of the object; times are clock seconds (the fake clock
// when a FakeTime is installed).

#include "platform/FrontProgram.h"
#include "platform/Notifications.h"
#include "platform/Sound.h"
#include "platform/Speech.h"
#include "platform/SystemVolume.h"

#include <functional>
#include <memory>
#include <QList>
#include <QSet>
#include <QString>

namespace testing_support {

// What happened to a sound: "play", "loop", "stop" or "volume".
struct SoundEvent {
  double at;
  QString name; // the file name of the sound
  QString what;
  int volume;
};

class FakeSound;

// Opens a recording sound for every path but those in `refused`.
class FakeSoundFactory : public platform::SoundFactory {
public:
  FakeSoundFactory();
  ~FakeSoundFactory() override;
  std::shared_ptr<platform::Sound> open(const QString &path) override;

  // Events of all sounds opened through this factory, in order.
  const QList<SoundEvent> &events() const { return *log_; }
  // How many events of this kind the sound of this file name got (any sound when name is empty).
  int count(const QString &what, const QString &name = {}) const;
  // The clock times of those events.
  QList<double> times(const QString &what, const QString &name = {}) const;
  void clear() { log_->clear(); }

  QSet<QString> refused;
  double playSeconds = 2.0; // how long a sound played once lasts on the clock
  // Runs inside open(), before the sound is given: what the real sound framework may do there when
  // it handles pending events.
  std::function<void(const QString &path)> whileOpening;

private:
  std::shared_ptr<QList<SoundEvent>> log_;
};

class FakeSound : public platform::Sound {
public:
  FakeSound(QString path, std::shared_ptr<QList<SoundEvent>> log, double playSeconds)
      : path_(std::move(path)), log_(std::move(log)), playSeconds_(playSeconds) {}
  void Play() override;
  void PlayLooping() override;
  void Stop() override;
  bool IsPlaying() const override;
  void setVolume(int volume) override;
  int Volume() const override { return volume_; }
  QString path() const override { return path_; }
  bool looping() const { return looping_; }

private:
  void record(const QString &what);
  QString path_;
  std::shared_ptr<QList<SoundEvent>> log_;
  double playSeconds_;
  int volume_ = 100;
  bool looping_ = false;
  double endsAt_ = -1;
};

struct Spoken {
  double at;
  QString text;
};

class FakeSpeech : public platform::Speech {
public:
  FakeSpeech() { platform::Speech::setCurrent(this); }
  ~FakeSpeech() override { platform::Speech::setCurrent(nullptr); }
  void say(const QString &text) override;
  void stop() override { endsAt_ = -1; }
  bool isSpeaking() const override;

  QList<Spoken> spoken;
  double speakSeconds = 1.0; // how long saying anything lasts on the clock

private:
  double endsAt_ = -1;
};

struct Notice {
  double at;
  platform::Notifications::Kind kind;
  QString title;
  QString message;
  bool sticky;
};

class FakeNotifications : public platform::Notifications {
public:
  FakeNotifications() { platform::Notifications::setCurrent(this); }
  ~FakeNotifications() override { platform::Notifications::setCurrent(nullptr); }
  bool isPresent() override { return present; }
  void notify(Kind kind, const QString &title, const QString &message, bool sticky) override;

  bool present = true;
  QList<Notice> notices;
};

class FakeSystemVolume : public platform::SystemVolume {
public:
  FakeSystemVolume() { platform::SystemVolume::setCurrent(this); }
  ~FakeSystemVolume() override { platform::SystemVolume::setCurrent(nullptr); }
  bool isMuted() override { return muted; }
  void setMuted(bool value) override {
    muted = value;
    ++muteSets;
  }
  double volume() override { return level; }
  void setVolume(double value) override {
    level = value;
    ++volumeSets;
  }

  bool muted = false;
  double level = 0.5;
  int muteSets = 0;
  int volumeSets = 0;
};

class FakeFrontProgram : public platform::FrontProgram {
public:
  FakeFrontProgram() { platform::FrontProgram::setCurrent(this); }
  ~FakeFrontProgram() override { platform::FrontProgram::setCurrent(nullptr); }
  bool isOwnInFront() override { return ownInFront; }
  bool ownInFront = false;
};

// All of the above at once.
struct FakeServices {
  FakeSoundFactory sounds;
  FakeSpeech speech;
  FakeNotifications notifications;
  FakeSystemVolume systemVolume;
  FakeFrontProgram front;
};

} // namespace testing_support
