#include "platform/Speech.h"

#include "platform/MediaModule.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextToSpeech>

namespace platform {

namespace {

// The speech engine is made on first use (starting it may start the speech service), as a child of
// the application object so that it goes before the application does.
class RealSpeech : public Speech {
public:
  void say(const QString &text) override {
    QTextToSpeech *tts = engine();
    if (!tts)
      return;
    if (tts->state() == QTextToSpeech::Error) {
      reportOnce(tts->errorString());
      return;
    }
    tts->say(text);
  }
  void stop() override {
    if (tts_)
      tts_->stop();
  }
  bool isSpeaking() const override { return tts_ && tts_->state() == QTextToSpeech::Speaking; }

private:
  QTextToSpeech *engine() {
    QCoreApplication *app = QCoreApplication::instance();
    if (tts_ || failed_ || !app)
      return tts_;
    // The speechd engine speaks through speech-dispatcher; the other engines of this platform fail
    // to stream audio, so they serve only where speechd is missing.
    const QStringList engines = QTextToSpeech::availableEngines();
    if (engines.contains(QStringLiteral("speechd")))
      tts_ = new QTextToSpeech(QStringLiteral("speechd"), app);
    else if (!engines.isEmpty())
      tts_ = new QTextToSpeech(app);
    if (!tts_) {
      failed_ = true;
      reportOnce(QStringLiteral("no speech engine is installed"));
      return nullptr;
    }
    QObject::connect(tts_.data(), &QTextToSpeech::errorOccurred,
                     [this](QTextToSpeech::ErrorReason, const QString &text) { reportOnce(text); });
    return tts_;
  }
  void reportOnce(const QString &reason) {
    if (reported_)
      return;
    reported_ = true;
    DebugLog(QStringLiteral("Speech is silent: %1").arg(reason));
  }

  QPointer<QTextToSpeech> tts_;
  bool failed_ = false;
  bool reported_ = false;
};

} // namespace

Speech &qtSpeech() {
  static RealSpeech real;
  return real;
}

} // namespace platform
