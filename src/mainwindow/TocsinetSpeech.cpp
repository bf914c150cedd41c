// Spoken time, the sequences sheet opener and the full-screen toggle.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/CountViews.h"
#include "mainwindow/MusicPlayerVolume.h"
#include "mainwindow/RemainingTimeBarHider.h"
#include "mainwindow/SequencesSheet.h"
#include "platform/Canvas.h"
#include "platform/Clock.h"
#include "platform/Sound.h"
#include "platform/Speech.h"
#include "platform/System.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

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
  SpeakText(SpokenTime(prefix, seconds, suffix));
}

void Tocsinet::SpeakText(const QString &text) {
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

void Tocsinet::SpeakPresetDescription(const QString &description) {
  if (Globals.SpeakDelay && !description.trimmed().isEmpty())
    SpeakText(description);
}

void Tocsinet::SpeakControl(const QString &, const QString &) {}

// Shows the sequences sheet and, when it was closed with Start, starts the sequence's first step.
void Tocsinet::OpenWindowSequences() {
  if (Etat != Idle) {
    platform::Beep();
    return;
  }
  if (Globals.GUISoundEffects)
    if (std::shared_ptr<platform::Sound> click = Catalogue::Tick3())
      click->Play();
  DrawSequencesIcon(1);

  Globals.SheetWindowOpen = true;
  RemainingTimeBarHider bar;
  bar.hide();
  SequencesSheet::current().showModalWithin(*this);
  bar.restore();
  Globals.SheetWindowOpen = false;

  if (Globals.Button == Localizations::Txt_Start()) {
    const QStringList step = Globals.SequenceLine.value(Globals.IndexSequence);
    const QString message = step.value(1);
    DrawListName(message, ListNameColor[size_t(qBound(0, Globals.Skin, 2))]);
    Globals.ModeSequence = true;
    // No number reads as 0; a length out of the ruler's range is brought within it.
    mDelai = qint32(qBound(0.0, step.value(3).trimmed().toDouble(), double(kMaxSeconds)));
    Etat = CountdownRunning;
    mStart(false);
    // The message is spoken a second later; a stop or another start meanwhile silences it.
    if (Globals.SequenceSpeakMessage)
      AfterTicks(60, [this, message] {
        if (Globals.ModeSequence && Etat == CountdownRunning)
          platform::Speech::current().say(message);
      });
  } else {
    Globals.ModeSequence = false;
  }
  DrawSequencesIcon(0);
}

void Tocsinet::DrawSequencesIcon(int state) {
  platform::Canvas *c = CanvasSequences();
  {
    QPainter g(&c->Graphics());
    g.setCompositionMode(QPainter::CompositionMode_Source);
    g.drawImage(QPoint(0, 0), Globals.Fond, c->geometry());
    g.setCompositionMode(QPainter::CompositionMode_SourceOver);
    g.drawImage(QPoint(0, 0), BtnSL[size_t(state == 1 ? 1 : 0)]);
  }
  c->Refresh();
}

// Opens the full-screen counter on its screen, or closes it.
QWidget *Tocsinet::ShowWindowFullScreen() {
  FullScreen = true;
  if (QAction *item = Window_FullScreen())
    item->setChecked(true);
  CountViews::FullScreen *fs = CountViews::openFullScreen(); // its opening checks the chosen screen
  if (!fs)
    return nullptr;
  QWidget *window = fs->widget();
  const QList<QScreen *> screens = QGuiApplication::screens();
  if (Globals.FullScreenDestination >= 0 && Globals.FullScreenDestination < screens.size())
    window->move(screens.at(Globals.FullScreenDestination)->geometry().topLeft());
  window->show();
  return window;
}

void Tocsinet::ToggleFullScreen() {
  if (!FullScreen) {
    if (QWidget *window = ShowWindowFullScreen()) {
      window->raise();
      window->activateWindow();
    }
    return;
  }
  FullScreen = false;
  if (QAction *item = Window_FullScreen())
    item->setChecked(false);
  // Closing lets go of the window at once, so that the next toggle makes a fresh one; the closed
  // window is deleted later, never under a handler of its own that may have called this.
  if (CountViews::FullScreen *fs = CountViews::fullScreen())
    fs->widget()->close();
}
