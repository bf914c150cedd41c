// Time entry: the time ruler, the keyboard commands and typed lengths.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"
#include "foundations/TextNumbers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/CarbonDeclares.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/CountViews.h"
#include "platform/Clock.h"
#include "platform/KeyboardLayout.h"
#include "platform/Sound.h"
#include "platform/Speech.h"
#include "platform/System.h"

#include <cmath>
#include <QAction>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

bool isChecked(const QAction *item) { return item && item->isChecked(); }

// Marks of the ruler that Shift snaps onto: every 30 pixels below 300 px and from 1680 px on,
// every 12 pixels between.
double nearestMark(double ox) {
  const double e = -ox;
  const double step = (e >= 1680 || e < 300) ? 30 : 12;
  return std::round(ox / step) * step;
}

// Seconds as hh:mm:ss from a whole number of seconds.
QString hhmmss(qint64 seconds) {
  return TextNumbers::twoDigits(seconds / 3600) + u':' + TextNumbers::twoDigits(seconds / 60 % 60) + u':' +
         TextNumbers::twoDigits(seconds % 60);
}

// Typed digits as the counter previews them: the number written with colons between pairs of
// digits from the right ("00\:00\:00"): 130 -> 00:01:30, 13000 -> 01:30:00.
QString previewOfDigits(qint64 v) {
  QString s = QString::number(v).rightJustified(6, u'0');
  s.insert(s.size() - 2, u':');
  s.insert(s.size() - 5, u':');
  return s;
}

// A field of a typed text: its digits as a number (what is not a digit ends it).
int fieldValue(QStringView t) { return int(TextNumbers::val(t)); }

bool isKey(const QString &key, QChar c) { return key.size() == 1 && key.at(0) == c; }

} // namespace

// ---- Helpers

QString Tocsinet::KeyText(const QKeyEvent &event) {
  if (platform::KeyboardLayout::isModifierKey(event.key()))
    return {};
  switch (event.key()) {
  case Qt::Key_Dead_Grave:
  case Qt::Key_Dead_Acute:
  case Qt::Key_Dead_Circumflex:
  case Qt::Key_Dead_Tilde:
  case Qt::Key_Dead_Diaeresis:
  case Qt::Key_unknown:
    return {};
  case Qt::Key_Return:
    return QString(kKeyReturn);
  case Qt::Key_Enter:
    return QString(kKeyEnter);
  case Qt::Key_Escape:
    return QString(kKeyEsc);
  case Qt::Key_Left:
    return QString(kKeyLeft);
  case Qt::Key_Right:
    return QString(kKeyRight);
  case Qt::Key_Up:
    return QString(kKeyUp);
  case Qt::Key_Down:
    return QString(kKeyDown);
  case Qt::Key_Space:
    return QStringLiteral(" ");
  default:
    break;
  }
  const QString text = event.text();
  // With Ctrl the text is a control character: the command reads the key's own letter or digit.
  if (text.isEmpty() || text.at(0).category() == QChar::Other_Control) {
    const int k = event.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
      return QString(QChar(u'a' + (k - Qt::Key_A)));
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
      return QString(QChar(u'0' + (k - Qt::Key_0)));
    if (!text.isEmpty())
      return text;
    return QString(kKeyFunction);
  }
  return text;
}

bool Tocsinet::OptionKey() { return QGuiApplication::keyboardModifiers() & Qt::AltModifier; }
bool Tocsinet::CommandKey() { return QGuiApplication::keyboardModifiers() & Qt::ControlModifier; }
bool Tocsinet::ShiftKey() { return QGuiApplication::keyboardModifiers() & Qt::ShiftModifier; }

// Desktops often keep Alt-drag for moving windows, so Ctrl gives the fine mode as well.
bool Tocsinet::RulerFineMode() { return OptionKey() || CommandKey(); }

void Tocsinet::SetHandCursor(platform::Canvas &c, bool closed) {
  c.setCursor(closed ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

// ---- The time ruler

void Tocsinet::Regle_MouseEnter(platform::Canvas &c) { SetHandCursor(c, false); }
void Tocsinet::Regle_MouseMove(platform::Canvas &c, int, int) { SetHandCursor(c, false); }
void Tocsinet::Regle_MouseUp(platform::Canvas &c, int x, int y) { RegleMouseUp(c, x, y); }
void Tocsinet::Regle_MouseDrag(platform::Canvas &, int x, int) { RegleMouseDrag(x); }
bool Tocsinet::Regle_MouseDown(platform::Canvas &c, int x, int y) { return RegleMouseDown(c, x, y); }

bool Tocsinet::RegleMouseDown(platform::Canvas &c, int x, int) {
  SetHandCursor(c, true);
  CarbonDeclares::NotifyStop();
  // The grab ends the alarm: the flashing ruler, the ringing and its repetition.
  TimerAlarme().setMode(0);
  if (Globals.SoundAlarm)
    Globals.SoundAlarm->Stop();
  TimerRepetition().setMode(0);

  if (c.contextualPress()) {
    if (!Globals.ModeSequence && Etat != StopwatchRunning) {
      ClickSound();
      PopUpSubmenu(Edit_Presets());
    } else {
      RefusalBeep();
    }
    return false;
  }

  // The count stops while the ruler is held; a pause and the overtime end with the grab.
  ++RunGeneration;
  TimerBarre().setMode(0);
  if (auto ticTac = Catalogue::TicTac())
    ticTac->Stop();
  TimePause = 0;
  TimerPause().setMode(0);
  TimerDepassement().setMode(0);
  Globals.Paused = false;

  RulerGesture = true;
  dx = RulerFineMode() ? x : int(x - ox);
  if (Globals.SpeakDelay)
    platform::Speech::current().say(QStringLiteral(" "));
  if (Globals.ShowRemainingTimeBar && Etat == CountdownRunning) {
    if (CountViews::RemainingTimeBar *bar = CountViews::makeRemainingTimeBar())
      if (bar->widget()->windowOpacity() == 0.0)
        vxMethodes::vxWindowAppear(bar->widget(), true, true);
  }
  return true;
}

void Tocsinet::RegleMouseDrag(int x) {
  if (Regle())
    SetHandCursor(*Regle(), true);
  if (RulerFineMode()) {
    ox += (x - dx) / 25.0;
  } else {
    ox = x - dx;
    if (ShiftKey()) {
      const double mark = nearestMark(ox);
      if (std::abs(mark - ox) < 3) {
        ox = mark;
        // Each mark ticks once as the ruler reaches it; the zero mark is silent.
        if (mark != mox && mark < 0)
          if (auto tick = Catalogue::Tick())
            tick->Play();
      }
    }
    mox = ox;
  }
  ox = qBound(double(-kRulerLength), ox, 0.0);

  DrawRuler(int(-ox), false);
  const int s = int(RulerSeconds(-ox));
  Delai = s;
  Reste = s;
  const double now = platform::Clock::Now();
  RealTimeStart = now;
  DepassementStart = now;
  DisplayMode = DisplayModeCounter;
  DrawCounter(vxMethodes::FormatTotalSeconds(Delai));
}

void Tocsinet::RegleMouseUp(platform::Canvas &c, int, int) {
  const double now = platform::Clock::Now();
  SetHandCursor(c, false);
  StartDate = QDateTime::currentDateTime();
  const int p = int(-ox);
  dx = p;
  // The release starts a count or ends one: an alarm waiting in place drops its remaining steps.
  ++RunGeneration;
  if (Reste == 0) {
    RealTimeStart = now;
    DepassementStart = now;
  }

  if (p > 0 || Etat == StopwatchRunning) {
    // The count goes on from the ruler: a countdown of the ruler's length, or a stopwatch at the
    // elapsed time dragged out.
    Delai = int(RulerSeconds(p));
    if (Etat != StopwatchRunning)
      Etat = CountdownRunning;
    TimerBarre().setMode(2);
    TimerBarre().setPeriod(1000);
    Reste = Delai;
    DisplayMode = DisplayModeCounter;
    DrawCounter(hhmmss(Delai));
    StartTime = Chrono ? now - Delai : now;
    AlignTimerBarre();
    if (auto ticTac = Catalogue::TicTac())
      if (isChecked(Options_TickTock()) && !ticTac->IsPlaying())
        ticTac->PlayLooping();
    if (Globals.AutoFullScreen && !FullScreen) {
      ToggleFullScreen(); // opens it on its chosen screen
      if (Globals.FullScreenDestination != 0 && isVisible()) {
        show();
        raise();
      }
    }
    if (Globals.SpeakDelay) {
      vxMethodes::Pause(15, true);
      SpeakTime(QString(), Delai, QStringLiteral("."));
    }
    RestoreItunesVolume();
    if (Globals.ShowRemainingTimeBar) {
      DrawJauge();
      if (CountViews::RemainingTimeBar *bar = CountViews::makeRemainingTimeBar()) {
        bar->TimerClose().setMode(0);
        vxMethodes::vxWindowAppear(bar->widget(), true, true);
      }
    }
  } else {
    // The ruler back at zero outside a stopwatch: idle, and a running sequence ends.
    DisplayMode = DisplayModeChosenLength;
    Reste = 0;
    DrawCounter(QStringLiteral("00:00:00"));
    Etat = Idle;
    Globals.ModeSequence = false;
    DrawListName(IdleStripText(), ListNameColor[size_t(SkinIndex())]);
    if (CountViews::RemainingTimeBar *bar = CountViews::makeRemainingTimeBar()) {
      platform::Timer &close = bar->TimerClose();
      close.setPeriod(500);
      close.setMode(1);
    }
  }

  DrawIcone();
  RulerGesture = false;
  if (!FullScreen) {
    ApplyWindowGroup(Etat > Idle);
    // The window hides half a second later, events handled meanwhile.
    if (Globals.AutoHide && Delai > 0 && !Globals.TocsinetFloat)
      platform::after(30, this, [this] { hide(); });
  }
}

// ---- Keyboard commands

void Tocsinet::AdjustLength(int n, double now) {
  Delai = n;
  Reste = n;
  // The count goes on from the new length: its reference time starts again, and time paused so far
  // no longer counts (a pause under way counts from now).
  if (Chrono) {
    StartTime = now - Delai;
  } else {
    StartTime = now;
    StartDate = QDateTime::currentDateTime();
  }
  TimePause = 0;
  if (Globals.Paused)
    StartPause = now;
  AdjustDelai = true;
  TimerClavier().setMode(1);
  TimerBarre().setPeriod(0);
}

void Tocsinet::CollectDigit(const QString &digit) {
  if (OptionKey())
    Globals.OptionKeyPressed = true;
  Globals.DelaiClavier += digit;
  TimerClavier().setMode(1);
  qint64 v = Globals.DelaiClavier.toLongLong();
  if (Globals.OptionKeyPressed || Globals.NeverEnterSeconds)
    v *= 100;
  DrawCounter(previewOfDigits(v));
}

void Tocsinet::mKeyDown(const QString &key) {
  const double now = platform::Clock::Now();
  DisplayMode = DisplayModeCounter;
  CarbonDeclares::SetWindowCollapsed(this, false);
  if (Reste == 0) {
    CarbonDeclares::NotifyStop();
    TimerAlarme().setMode(0);
  }
  const int digitLimit = Globals.NeverEnterSeconds ? 4 : 6;

  const bool esc = isKey(key, kKeyEsc);
  const bool space = key == QLatin1String(" ");
  const bool returnOrEnter = isKey(key, kKeyReturn) || isKey(key, kKeyEnter);
  auto command = [&key](QChar letter) {
    return CommandKey() && key.compare(QString(letter), Qt::CaseInsensitive) == 0;
  };
  const bool alarmRinging = Globals.SoundAlarm && Globals.SoundAlarm->IsPlaying();

  if (key == QLatin1String("-") || isKey(key, kKeyLeft) || isKey(key, kKeyDown)) {
    if (Reste > 0) {
      const int s = OptionKey() ? 60 : 15;
      const int n = Reste > s ? Reste - s : 0;
      // A countdown stepped down to nothing is over: it stops, without the alarm.
      if (n == 0 && Etat == CountdownRunning && !Chrono)
        mStop(QString());
      else
        AdjustLength(n, now);
    }
  } else if (key == QLatin1String("+") || isKey(key, kKeyRight) || isKey(key, kKeyUp)) {
    const int s = OptionKey() ? 60 : 15;
    int n;
    if (Reste >= kMaxSeconds - s) {
      platform::Beep();
      n = kMaxSeconds;
    } else {
      n = Reste + s;
    }
    Delai = n;
    if (Reste != 0) {
      AdjustLength(n, now);
    } else {
      // From idle a short countdown starts; the chosen length stays what it was.
      const qint32 kept = mDelai;
      mDelai = s;
      AdjustDelai = true;
      TimerClavier().setMode(1);
      mStart(false);
      mDelai = kept;
    }
  } else if ((command(u'f') || esc) && FullScreen) {
    ToggleFullScreen(); // closes it
  } else if (command(u't')) {
    mSfx();
  } else if (command(u'p')) {
    mPause(true);
  } else if (returnOrEnter && !Globals.DelaiClavier.isEmpty()) {
    // Return ends a typed entry at once: the typed length starts, as the time-out would start it,
    // and nothing else does.
    TimerClavier().setMode(0);
    TimerClavier_Action(TimerClavier());
  } else if (space && Globals.ModeSequence && Globals.SequenceStepWithPause) {
    mPause(true);
  } else if ((space || esc || returnOrEnter) && alarmRinging) {
    Globals.SoundAlarm->Stop();
    TimerRepetition().setMode(0);
  } else if ((space || esc) && Reste == 0) {
    mStop(QString());
  } else if ((esc || returnOrEnter) && Reste > 0 && Etat != StopwatchRunning) {
    mStop(QString());
  } else if (returnOrEnter && OptionKey()) {
    if (Etat == Idle) {
      DrawButton(Start1(), 2, 1);
      Etat = StopwatchRunning;
      Globals.StopwatchContinue = false;
      mStart(true);
    } else if (Etat == StopwatchRunning) {
      mStop(QString());
    }
  } else if (returnOrEnter) {
    if (Etat == Idle && !TimerAlarme().running()) {
      DrawButton(Start2(), 3, 1);
      Etat = CountdownRunning;
      mStart(false);
    } else if (Etat == StopwatchRunning) {
      mPause(true);
    } else {
      mStop(QString());
    }
  } else if (space) {
    mPause(true);
  } else if (key.size() == 1 && QStringLiteral("1234567890").contains(key) &&
             Globals.DelaiClavier.size() < digitLimit &&
             !(key == QLatin1String("0") && Globals.DelaiClavier.isEmpty()) && Etat != StopwatchRunning) {
    CollectDigit(key);
  } else {
    RefusalBeep();
  }
}

// ---- Typed lengths

void Tocsinet::TimerClavier_Action(platform::Timer &) {
  mStartCountdown();
  Globals.SetTime = false;
  AdjustDelai = false;
}

void Tocsinet::mStartCountdown() {
  // The entry is taken out of the shared state at once: whatever happens below, it has ended, and
  // the drawings of the start show the count rather than pending digits.
  const QString d = Globals.DelaiClavier;
  const bool clockTime = Globals.OptionKeyPressed;
  Globals.DelaiClavier.clear();
  Globals.OptionKeyPressed = false;

  const bool hhmm = Globals.NeverEnterSeconds && !clockTime && !Globals.SetTime;
  const QString t =
      hhmm ? (QStringLiteral("0000") + d).right(4) + QStringLiteral("00") : (QStringLiteral("000000") + d).right(6);
  const double value = TextNumbers::val(t);
  const bool valid = (value > 0 && value <= 120000) || (d == QLatin1String("0000") && clockTime);

  if (valid) {
    // The length is worked out here, never in the running count's own Delai.
    const QStringView tv(t);
    const int hh = fieldValue(tv.mid(0, 2));
    const int mm = fieldValue(tv.mid(2, 2));
    const int ss = fieldValue(tv.mid(4, 2));
    qint64 length = qint64(hh) * 3600 + mm * 60 + ss;

    if (!Chrono && length <= 2400 && (d.size() == 3 || d.size() == 4) && clockTime) {
      // A clock time HHMM at which the countdown ends, today or else tomorrow.
      const int hour = fieldValue(tv.mid(2, 2));
      const int minute = fieldValue(tv.mid(4, 2));
      qint64 ahead = -1;
      if (hour < 24 && minute < 60) {
        // Today's date and time as the user's clock shows them, set back or forward since the start.
        const QDateTime nowDate = platform::Clock::WallDate();
        QDateTime target(nowDate.date(), QTime(hour, minute, 0));
        if (target < nowDate)
          target = QDateTime(nowDate.date().addDays(1), QTime(hour, minute, 0));
        // Whole seconds, rounded up: the alarm rings at the time typed, not before it.
        ahead = (nowDate.msecsTo(target) + 999) / 1000;
      }
      if (ahead < 0 || ahead > kMaxSeconds - 1) {
        platform::Beep();
      } else {
        TimePause = 0;
        TimerPause().setMode(0);
        Etat = CountdownRunning;
        const qint32 kept = mDelai;
        mDelai = qint32(ahead);
        mStart(false);
        CountDownComment.clear();
        mDelai = kept;
      }
    } else if (!clockTime) {
      TimePause = 0;
      TimerPause().setMode(0);
      Etat = CountdownRunning;
      mDelai = qint32(qMin<qint64>(length, kMaxSeconds));
      mStart(false);
    } else {
      platform::Beep();
    }
  }

  if (Etat > Idle) {
    DisplayMode = clockTime ? DisplayModeNextRinging : DisplayModeCounter;
    DrawCounter(vxMethodes::FormatTotalSeconds(Reste));
  } else {
    DisplayMode = DisplayModeChosenLength;
    DrawCounter(QStringLiteral("00:00:00"));
  }
  TimerBarre().setPeriod(1000);
}
