// Spoken time, the sequences sheet opener and the full-screen toggle.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/MusicPlayerVolume.h"
#include "platform/Clock.h"
#include "platform/Speech.h"

#include <cmath>

namespace {

// The unit words when spoken times are not translated.
const QLatin1String kEnglishUnits(" hour, hours, minute, minutes, second, seconds");

// Entry i (0-based) of a comma-separated list; empty beyond its end.
QString entry(const QStringList &list, qint64 i) { return i >= 0 && i < list.size() ? list.at(int(i)) : QString(); }

} // namespace

QString Tocsinet::SpokenTime(const QString &prefix, double s, const QString &suffix) {
  const bool translate = Globals.Translate;
  const QStringList units = (translate ? Localizations::Txt_HMS() : QString(kEnglishUnits)).split(u',');
  const QStringList numbers = translate ? Localizations::Txt_Numbers().split(u',') : QStringList();
  auto number = [&](qint64 n) { return translate ? entry(numbers, n - 1) : QString::number(n); };

  QString duration;
  // Zero, negative and unreadable lengths have no words.
  if (std::isfinite(s) && s > 0) {
    const qint64 h = qint64(std::floor(s / 3600));
    const qint64 m = qint64(std::floor(s / 60)) % 60;
    const qint64 c = qint64(s) % 60;
    if (h > 0)
      duration += number(h) + entry(units, h == 1 ? 0 : 1);
    if (m > 0)
      duration += QStringLiteral(", ") + number(m) + entry(units, m == 1 ? 2 : 3);
    if (c > 0)
      duration += QStringLiteral(", ") + number(c) + entry(units, c == 1 ? 4 : 5);
  }
  return prefix + QStringLiteral(", ") + duration + suffix;
}

// Speaks the time and, while a music player runs and the preference asks for it, holds the player's
// volume down for about 7 ticks per character of the text. The player is lowered only from above
// 35, brought back to exactly the volume found, and left alone while the alarm holds it lowered or
// when the user moved it meanwhile.
void Tocsinet::SpeakTime(const QString &prefix, double seconds, const QString &suffix) {
  const QString text = SpokenTime(prefix, seconds, suffix);
  platform::Speech::current().say(text);

  MusicPlayerVolume &player = MusicPlayerVolume::current();
  if (!Globals.iTunesVolumeControl || !player.runs())
    return;
  const qint64 until = platform::Clock::Ticks() + 7 * qint64(text.size());
  if (speechHoldUntil_ >= 0) {
    // Spoken while an earlier spoken time waits with the player lowered: that call waits longer.
    speechHoldUntil_ = qMax(speechHoldUntil_, until);
    return;
  }
  // The alarm holds the player lowered and brings it back itself.
  if (iTunesVolumeReduced)
    return;

  const int found = player.GetSoundVolume();
  iTunesVolume = found;
  const int lowest = MusicPlayerVolume::lowerFrom(found);
  speechHoldUntil_ = until;
  for (qint64 now = platform::Clock::Ticks(); now < speechHoldUntil_; now = platform::Clock::Ticks())
    vxMethodes::Pause(int(speechHoldUntil_ - now), true);
  speechHoldUntil_ = -1;

  if (iTunesVolumeReduced) {
    // An alarm lowered the player during the speech and read the volume that the speech had left:
    // its raise must go back to the volume found here.
    iTunesVolume = found;
    return;
  }
  if (lowest >= 0 && player.runs() && player.GetSoundVolume() == lowest)
    MusicPlayerVolume::raiseTo(found);
}

void Tocsinet::SpeakControl(const QString &, const QString &) {}

void Tocsinet::OpenWindowSequences() {}
void Tocsinet::ToggleFullScreen() {}
