#include "platform/BeepSound.h"

#include "platform/System.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QtMath>

namespace platform {

namespace {

constexpr int kRate = 44100;

// A 1 kHz tone of 90 ms with a 3 ms rise and an exponential fall, so that it starts and ends
// without a click.
QByteArray beepSamples() {
  const int n = kRate * 90 / 1000;
  QByteArray pcm(n * 2, Qt::Uninitialized);
  auto *out = reinterpret_cast<qint16 *>(pcm.data());
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / kRate;
    const double rise = qMin(1.0, t / 0.003);
    const double fall = qExp(-t / 0.025) * qMin(1.0, double(n - i) / (kRate * 0.003));
    const double wave = qSin(2 * M_PI * 1000 * t) + 0.25 * qSin(2 * M_PI * 2000 * t);
    out[i] = qint16(qRound(wave * rise * fall * 0.45 * 32767 / 1.25));
  }
  return pcm;
}

// The sink and its buffer live as children of the application object, so they go with it.
struct BeepPlayer {
  QPointer<QAudioSink> sink;
  QPointer<QBuffer> buffer;
};

} // namespace

void playBeepSound() {
  static BeepPlayer player;
  static bool silent = false;
  QCoreApplication *app = QCoreApplication::instance();
  if (!app || silent)
    return;
  if (!player.sink) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
      silent = true;
      DebugLog(QStringLiteral("The beep sound is silent: no audio output"));
      return;
    }
    QAudioFormat format;
    format.setSampleRate(kRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    player.sink = new QAudioSink(device, format, app);
    player.buffer = new QBuffer(app);
    player.buffer->setData(beepSamples());
  }
  player.sink->stop();
  player.buffer->close();
  player.buffer->open(QIODevice::ReadOnly);
  player.sink->start(player.buffer);
}

} // namespace platform
