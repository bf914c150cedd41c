// The scripting interface's commands. They act through the main window's operations, as the menus,
// buttons and keys do; what cannot be done now is refused with a named error (and, where the menus
// would beep, the beep).
#include "app/App.h"

#include "desktop/MenuCommands.h"
#include "foundations/Globals.h"
#include "foundations/ListNames.h"
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "foundations/UpperLayers.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/Clock.h"
#include "platform/System.h"
#include "presets/SequenceStart.h"

using Reply = platform::ScriptingBus::Reply;

namespace {

Reply refused(const char *error, const QString &message, bool beep = false) {
  if (beep)
    platform::Beep();
  return Reply{QLatin1String(error), message, QString()};
}

Reply answered(const QString &text) { return Reply{QString(), QString(), text}; }

// A window that edits lists, presets, sequences, the length or the settings is up: commands that
// would change what it edits wait until it closes (the rule of every route).
bool editingWindowUp() { return MenuCommands::CommandsRefused(); }

Reply busy() {
  return refused("Busy", QStringLiteral("A Tocsinet window that edits what this command changes is open; close it "
                                        "and try again."));
}

// A countdown or a sequence would drop the running stopwatch without its line.
Reply stopwatchRunning() {
  return refused("StopwatchRunning", QStringLiteral("A stopwatch is running; stop it first."), true);
}

// A length is 1 to 6 ASCII digits whose reading (hhmmss from the right, or hhmm with the preference
// to never enter seconds) is above zero and at most 12 hours.
bool validLength(const QString &digits) {
  if (digits.isEmpty() || digits.size() > 6)
    return false;
  for (const QChar c : digits)
    if (c < u'0' || c > u'9')
      return false;
  const QString hhmmss = Globals.NeverEnterSeconds ? (QStringLiteral("0000") + digits).right(4) + QStringLiteral("00")
                                                   : (QStringLiteral("000000") + digits).right(6);
  const int value = hhmmss.toInt();
  return value > 0 && value <= 120000;
}

// Tab, CR and LF would split the stopwatch line's fields or lines: they become blanks. The length is
// capped.
QString cleanComment(const QString &comment) {
  QString text = comment.left(App::kMaxScriptComment);
  for (QChar &c : text)
    if (c == u'\t' || c == u'\r' || c == u'\n')
      c = u' ';
  return text;
}

// "mGET": the counter, with a tenths digit while it runs as a stopwatch.
QString counterText() {
  QString text = vxMethodes::FormatTotalSeconds(MainWindowCommands::Remaining());
  if (MainWindowCommands::CountsUp()) {
    // The start's tick count is kept in 32 bits: the difference is taken in the same width.
    const quint32 ticks = quint32(platform::Clock::Ticks()) - quint32(Globals.StartTicks);
    text += QLatin1Char('.') + QString::number(ticks % 60 / 6);
  }
  return text;
}

// "mGTS": the day's abbreviation in the interface language, then the local date and time.
QString dateTimeText() {
  const QDateTime now = platform::Clock::WallDate();
  const QStringList days = Localizations::Txt_AbbDays().split(u';');
  const int sundayFirst = now.date().dayOfWeek() % 7; // Qt counts Monday 1 to Sunday 7
  return days.value(sundayFirst) + QLatin1Char(' ') + now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// "mSPK": the remaining or elapsed time, as the speech preferences ask.
void speakCounter() {
  if (MainWindowCommands::RunState() <= UpperLayers::Idle)
    return;
  int a = 0;
  if ((Globals.SpeakRemainingTime || (Globals.SpeakElapsedTime && Globals.iTunesVolumeControl)) &&
      MainWindowCommands::MusicPlayerRuns())
    a = MainWindowCommands::CountsUp() ? -1 : 1;
  if (MainWindowCommands::CountsUp() && Globals.SpeakElapsedTime) {
    const QString label = Globals.Translate ? Localizations::Txt_ElapsedTime() + QStringLiteral(":,,,")
                                            : QStringLiteral("Elapsed time:,,,");
    MainWindowCommands::SpeakTime(label, MainWindowCommands::Remaining() - a, QStringLiteral("."));
  } else if (!MainWindowCommands::CountsUp() && Globals.SpeakRemainingTime) {
    const QString label = Globals.Translate ? Localizations::Txt_RemainingTime() + QStringLiteral(":,,,")
                                            : QStringLiteral("Remaining time:,,,");
    MainWindowCommands::SpeakTime(label, MainWindowCommands::Remaining() - a, QStringLiteral("."));
  }
}

// "mSWL": the current list saved, then the named one read (created when new) and the submenu rebuilt;
// a list that could not be saved stays current.
Reply switchList(const QString &name) {
  if (MainWindowCommands::SwitchStopwatchesList(name))
    return {};
  return refused("SaveFailed",
                 QStringLiteral("The current stopwatch list could not be saved; it stays the current list."));
}

Reply startSequence(const QString &name) {
  switch (Sequences::Start(name)) {
  case Sequences::StartOutcome::Started:
    return {};
  case Sequences::StartOutcome::NoMainWindow: // the commands make it first
    return refused("NoMainWindow", QStringLiteral("Tocsinet's main window is not open."));
  case Sequences::StartOutcome::StopwatchRunning:
    return stopwatchRunning();
  case Sequences::StartOutcome::InvalidName:
    break;
  case Sequences::StartOutcome::NoSuchSequence:
    return refused("NoSuchSequence", QStringLiteral("There is no readable sequence named \"%1\".").arg(name.left(300)));
  case Sequences::StartOutcome::EmptySequence:
    return refused("EmptySequence", QStringLiteral("The sequence \"%1\" has no step.").arg(name));
  }
  return refused("InvalidName", QStringLiteral("\"%1\" cannot name a sequence.").arg(name.left(300)), true);
}

} // namespace

Reply App::Event_HandleAppleEvent(const QString &eventID, const QString &parameter) {
  MainWindowCommands::MakeMainWindow();
  const QStringView id(eventID);

  if (id == u"mPSD") {
    if (MainWindowCommands::RunState() <= UpperLayers::Idle)
      return refused("NothingRunning", QStringLiteral("No countdown or stopwatch is running."), true);
    MainWindowCommands::Pause(true);
    return {};
  }

  if (id == u"mSCD") {
    if (editingWindowUp())
      return busy();
    if (MainWindowCommands::RunState() == UpperLayers::StopwatchRunning)
      return stopwatchRunning();
    if (parameter.isEmpty()) {
      MainWindowCommands::BeginCount(false);
      return {};
    }
    if (!validLength(parameter))
      return refused("InvalidLength", QStringLiteral("\"%1\" is no length: give 1 to 6 digits, read from the right as "
                                                     "hhmmss, of at most 12 hours.")
                                          .arg(parameter.left(40)));
    // The digits are a length, never a clock time, whatever key the user holds.
    Globals.OptionKeyPressed = false;
    Globals.DelaiClavier = parameter;
    MainWindowCommands::StartTypedDigits();
    return {};
  }

  if (id == u"mSTP") {
    if (editingWindowUp())
      return busy();
    if (MainWindowCommands::RunState() < UpperLayers::StopwatchRunning)
      return refused("NothingRunning", QStringLiteral("No countdown or stopwatch is running."), true);
    const bool doNotShow = Globals.DoNotShowStopwatchesListName;
    Globals.DoNotShowStopwatchesListName = true;
    MainWindowCommands::BringToFront(false);
    MainWindowCommands::Stop(cleanComment(parameter));
    Globals.DoNotShowStopwatchesListName = doNotShow;
    return {};
  }

  if (id == u"mSSW") {
    if (editingWindowUp())
      return busy();
    if (MainWindowCommands::RunState() != UpperLayers::Idle)
      return refused("CounterRunning", QStringLiteral("A countdown or stopwatch is already running."), true);
    MainWindowCommands::BeginCount(true);
    return {};
  }

  if (id == u"mSWL") {
    if (editingWindowUp())
      return busy();
    if (!isValidListName(parameter))
      return refused("InvalidName", QStringLiteral("\"%1\" cannot name a stopwatch list.").arg(parameter.left(300)),
                     true);
    return switchList(parameter);
  }

  if (id == u"mGET")
    return answered(counterText());

  if (id == u"mGTS")
    return answered(dateTimeText());

  if (id == u"mSPK") {
    speakCounter();
    return {};
  }

  if (id == u"mTFS") {
    MainWindowCommands::ToggleFullScreen();
    return {};
  }

  if (id == u"mSEQ") {
    if (editingWindowUp())
      return busy();
    return startSequence(parameter);
  }

  return refused("UnknownCommand", QStringLiteral("Unknown command %1.").arg(eventID));
}
