#include "foundations/Localizations.h"

#include "platform/Folders.h"
#include "platform/System.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

namespace Localizations {

namespace {

// The catalogue of the language in force; null while English applies. The application object owns
// it once installed.
QPointer<QTranslator> loadedCatalogue;
// Qt's own catalogue of the same language (its dialogs, context menus and key names); null while
// English applies or when the system lacks it.
QPointer<QTranslator> loadedQtCatalogue;

// Set while withMnemonic calls a getter.
bool keepMnemonic = false;

// The translation of id in the installed catalogue, or the English text when no catalogue holds it.
// qtTrId answers the ID itself when no translator knows it.
QString text(const char *id, const char *english) {
  QString found = qtTrId(id);
  if (found.isEmpty() || found == QLatin1String(id))
    found = QString::fromUtf8(english);
  return keepMnemonic ? found : withoutMnemonic(found);
}

// The user's alarm-sounds folder as a person writes it: the home folder abbreviated to "~".
QString soundsFolderForDisplay() {
  QString path = platform::Folders::userSounds();
  const QString home = QDir::homePath();
  if (home != QLatin1String("/") && path.startsWith(home + QLatin1Char('/')))
    path = QLatin1Char('~') + path.mid(home.size());
  return path;
}

// "Fr", "De" or "En" for a locale name such as "fr_CA.UTF-8" or "de"; empty for another language.
QString codeOfLocale(const QString &locale) {
  qsizetype end = 0;
  while (end < locale.size() && locale.at(end).isLetter())
    ++end;
  const QString language = locale.left(end).toLower();
  if (language == QLatin1String("fr"))
    return QStringLiteral("Fr");
  if (language == QLatin1String("de"))
    return QStringLiteral("De");
  if (language == QLatin1String("en"))
    return QStringLiteral("En");
  return {};
}

// The English caption of the built-in ringing, which sequence files store.
constexpr char kMechanicalRinging[] = "Mechanical ringing";

QString catalogueFile(const QString &code) {
  if (code.compare(QLatin1String("Fr"), Qt::CaseInsensitive) == 0)
    return QStringLiteral(":/translations/tocsinet_fr.qm");
  if (code.compare(QLatin1String("De"), Qt::CaseInsensitive) == 0)
    return QStringLiteral(":/translations/tocsinet_de.qm");
  return {};
}

} // namespace

QString languageFromEnvironment(const QProcessEnvironment &environment) {
  QString locale;
  for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment.value(QLatin1String(variable));
    if (!locale.isEmpty())
      break;
  }
  const bool plainC = locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX");
  const QString priorities = environment.value(QStringLiteral("LANGUAGE"));
  if (!plainC && !priorities.isEmpty()) {
    // The first language of the list that has a catalogue wins; none of them means English.
    for (const QString &entry : priorities.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
      const QString code = codeOfLocale(entry);
      if (!code.isEmpty())
        return code;
    }
    return QStringLiteral("En");
  }
  const QString code = codeOfLocale(locale);
  return code.isEmpty() ? QStringLiteral("En") : code;
}

QString numbersLocaleName(const QProcessEnvironment &environment) {
  const QString code = languageFromEnvironment(environment);
  QString numeric;
  for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    numeric = environment.value(QLatin1String(variable));
    if (!numeric.isEmpty())
      break;
  }
  const QString numericCode = codeOfLocale(numeric);
  if (numericCode == code || (numericCode.isEmpty() && code == QLatin1String("En")))
    return {};
  // "fr_CA.UTF-8@euro" names the locale "fr_CA".
  auto localeName = [](const QString &entry) { return entry.section(u'.', 0, 0).section(u'@', 0, 0); };
  for (const QString &entry : environment.value(QStringLiteral("LANGUAGE")).split(u':', Qt::SkipEmptyParts)) {
    if (codeOfLocale(entry) == code)
      return localeName(entry);
  }
  return code.toLower();
}

bool loadLanguage(const QString &code) {
  for (QPointer<QTranslator> *installed : {&loadedCatalogue, &loadedQtCatalogue}) {
    if (*installed) {
      QCoreApplication::removeTranslator(*installed);
      delete installed->data();
    }
  }
  const QString file = catalogueFile(code);
  if (file.isEmpty())
    return true;
  // Qt's catalogue first: a translator installed later is asked first, and ours must win.
  auto *qtCatalogue = new QTranslator(QCoreApplication::instance());
  if (qtCatalogue->load(QStringLiteral("qtbase_") + code.toLower(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(qtCatalogue)) {
    loadedQtCatalogue = qtCatalogue;
  } else {
    platform::DebugLog(QStringLiteral("Cannot load Qt's texts of language ") + code);
    delete qtCatalogue;
  }
  auto *catalogue = new QTranslator(QCoreApplication::instance());
  if (!catalogue->load(file) || !QCoreApplication::installTranslator(catalogue)) {
    platform::DebugLog(QStringLiteral("Cannot load the interface texts of language ") + code);
    delete catalogue;
    return false;
  }
  loadedCatalogue = catalogue;
  return true;
}

QString withMnemonic(QString (*getter)()) {
  keepMnemonic = true;
  QString caption = getter();
  keepMnemonic = false;
  return caption;
}

QString withoutMnemonic(const QString &text) {
  if (!text.contains(QLatin1Char('&')))
    return text;
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
      ++i; // the marked letter, or the second "&" of an ampersand
    plain.append(text.at(i));
  }
  return plain;
}

QStringList MechanicalRingingCaptions() {
  static const QStringList captions = [] {
    QStringList all{QString::fromUtf8(kMechanicalRinging)};
    for (const char *code : {"Fr", "De"}) {
      QTranslator catalogue;
      if (catalogue.load(catalogueFile(QLatin1String(code)))) {
        const QString caption =
            withoutMnemonic(catalogue.translate(nullptr, "Localizations.Txt_MechanicalRinging"));
        if (!caption.isEmpty() && !all.contains(caption))
          all.append(caption);
      }
    }
    return all;
  }();
  return captions;
}

QString captioned(const QString &caption, const QString &value) {
  QString head = QString(caption).replace(QLatin1Char('\r'), QLatin1Char(' ')).trimmed();
  while (!head.isEmpty() && (head.back() == QLatin1Char(':') || head.back().isSpace()))
    head.chop(1);
  return head + Txt_2Dots().remove(QLatin1Char('\r')) + value;
}

QString installTranslations() {
  loadLanguage(languageFromEnvironment());
  // Numbers and money take the forms of the interface's language.
  if (const QString name = numbersLocaleName(); !name.isEmpty())
    QLocale::setDefault(QLocale(name));
  return Language();
}

// The English texts stand twice in each getter: in the "//%" comment, from which lupdate takes
// the catalogues' source texts, and in the code. Long lines stay whole, since lupdate reads a
// "//%" text on one line.
// clang-format off
// Menu bar.
QString MenuFile() {
  //% "&File"
  return text(QT_TRID_NOOP("Localizations.MenuFile"), "&File");
}
QString MenuFile_CloseWindow() {
  //% "&Close Window"
  return text(QT_TRID_NOOP("Localizations.MenuFile_CloseWindow"), "&Close Window");
}
QString MenuEdit() {
  //% "&Edit"
  return text(QT_TRID_NOOP("Localizations.MenuEdit"), "&Edit");
}
QString MenuEdit_Cut() {
  //% "Cu&t"
  return text(QT_TRID_NOOP("Localizations.MenuEdit_Cut"), "Cu&t");
}
QString MenuEdit_Copy() {
  //% "&Copy"
  return text(QT_TRID_NOOP("Localizations.MenuEdit_Copy"), "&Copy");
}
QString MenuEdit_Paste() {
  //% "&Paste"
  return text(QT_TRID_NOOP("Localizations.MenuEdit_Paste"), "&Paste");
}
QString MenuEdit_SetTime() {
  //% "&Set Delay/Alarm Time…"
  return text(QT_TRID_NOOP("Localizations.MenuEdit_SetTime"), "&Set Delay/Alarm Time…");
}
QString MenuEdit_PresetTime() {
  //% "P&reset Time"
  return text(QT_TRID_NOOP("Localizations.MenuEdit_PresetTime"), "P&reset Time");
}
QString MenuEdit_Sequences() {
  //% "Se&quences…"
  return text(QT_TRID_NOOP("Localizations.MenuEdit_Sequences"), "Se&quences…");
}
QString MenuEdit_StopwatchesItem() {
  //% "Stop&watches List"
  return text(QT_TRID_NOOP("Localizations.MenuEdit_StopwatchesItem"), "Stop&watches List");
}
QString MenuEdit_Pause() {
  //% "P&ause"
  return text(QT_TRID_NOOP("Localizations.MenuEdit_Pause"), "P&ause");
}
QString Txt_Edit() {
  //% "&Edit…"
  return text(QT_TRID_NOOP("Localizations.Txt_Edit"), "&Edit…");
}
QString MenuOptions() {
  //% "&Options"
  return text(QT_TRID_NOOP("Localizations.MenuOptions"), "&Options");
}
QString MenuOptions_TickTock() {
  //% "&Tick-Tock"
  return text(QT_TRID_NOOP("Localizations.MenuOptions_TickTock"), "&Tick-Tock");
}
QString MenuOptions_Beeps() {
  //% "&Countdown Beep"
  return text(QT_TRID_NOOP("Localizations.MenuOptions_Beeps"), "&Countdown Beep");
}
QString Txt_GrowlNotifications() {
  //% "Desktop &notifications"
  return text(QT_TRID_NOOP("Localizations.Txt_GrowlNotifications"), "Desktop &notifications");
}
QString MenuOptions_SoundAlarm() {
  //% "Alarm &Sound"
  return text(QT_TRID_NOOP("Localizations.MenuOptions_SoundAlarm"), "Alarm &Sound");
}
QString Txt_None() {
  //% "&None"
  return text(QT_TRID_NOOP("Localizations.Txt_None"), "&None");
}
QString Txt_VisualAlarm_None() {
  //% "&None"
  return text(QT_TRID_NOOP("Localizations.Txt_VisualAlarm_None"), "&None");
}
QString MenuOptions_VisualAlarm() {
  //% "&Visual Alarm"
  return text(QT_TRID_NOOP("Localizations.MenuOptions_VisualAlarm"), "&Visual Alarm");
}
QString Txt_VisualAlarm_FlashRuler() {
  //% "&Flash ruler"
  return text(QT_TRID_NOOP("Localizations.Txt_VisualAlarm_FlashRuler"), "&Flash ruler");
}
QString Txt_VisualAlarm_FlashScreen() {
  //% "&White screen"
  return text(QT_TRID_NOOP("Localizations.Txt_VisualAlarm_FlashScreen"), "&White screen");
}
QString Txt_VisualAlarm_DarkScreen() {
  //% "&Dark screen"
  return text(QT_TRID_NOOP("Localizations.Txt_VisualAlarm_DarkScreen"), "&Dark screen");
}
QString MenuOptions_Loop() {
  //% "&Loop Alarm Sound"
  return text(QT_TRID_NOOP("Localizations.MenuOptions_Loop"), "&Loop Alarm Sound");
}
QString MenuOptions_Repeat() {
  //% "&Repeat Alarm Sound"
  return text(QT_TRID_NOOP("Localizations.MenuOptions_Repeat"), "&Repeat Alarm Sound");
}
QString MenuOptions_AfterAlarm() {
  //% "&After Alarm …"
  return text(QT_TRID_NOOP("Localizations.MenuOptions_AfterAlarm"), "&After Alarm …");
}
QString Txt_Stop_1() {
  //% "Do &nothing"
  return text(QT_TRID_NOOP("Localizations.Txt_Stop_1"), "Do &nothing");
}
QString Txt_Stop_2() {
  //% "Show &preset time"
  return text(QT_TRID_NOOP("Localizations.Txt_Stop_2"), "Show &preset time");
}
QString Txt_Stop_3() {
  //% "Show time since countdown &start"
  return text(QT_TRID_NOOP("Localizations.Txt_Stop_3"), "Show time since countdown &start");
}
QString Txt_Stop_4() {
  //% "Show time since &alarm"
  return text(QT_TRID_NOOP("Localizations.Txt_Stop_4"), "Show time since &alarm");
}
QString Txt_Stop_5() {
  //% "&Restart preset countdown"
  return text(QT_TRID_NOOP("Localizations.Txt_Stop_5"), "&Restart preset countdown");
}
QString Txt_Stop_6() {
  //% "&Continue in stopwatch mode"
  return text(QT_TRID_NOOP("Localizations.Txt_Stop_6"), "&Continue in stopwatch mode");
}
QString MenuOptions_ShowRemainingTimeBar() {
  //% "Show the Remaining Time &Bar\r"
  return text(QT_TRID_NOOP("Localizations.MenuOptions_ShowRemainingTimeBar"), "Show the Remaining Time &Bar\r");
}
QString MenuOptions_DynamicDockIcon() {
  //% "&Dynamic Taskbar Icon"
  return text(QT_TRID_NOOP("Localizations.MenuOptions_DynamicDockIcon"), "&Dynamic Taskbar Icon");
}
QString MenuWindow() {
  //% "&Window"
  return text(QT_TRID_NOOP("Localizations.MenuWindow"), "&Window");
}
QString MenuApp_About() {
  //% "&About Tocsinet"
  return text(QT_TRID_NOOP("Localizations.MenuApp_About"), "&About Tocsinet");
}
QString MenuApp_CheckUpdate() {
  //% "&Check Update"
  return text(QT_TRID_NOOP("Localizations.MenuApp_CheckUpdate"), "&Check Update");
}
QString MenuApp_Feedback() {
  //% "Tocsinet &Feedback"
  return text(QT_TRID_NOOP("Localizations.MenuApp_Feedback"), "Tocsinet &Feedback");
}
QString MenuApp_Prefs() {
  //% "Pr&eferences…"
  return text(QT_TRID_NOOP("Localizations.MenuApp_Prefs"), "Pr&eferences…");
}
QString Txt_Quit() {
  //% "&Quit"
  return text(QT_TRID_NOOP("Localizations.Txt_Quit"), "&Quit");
}
QString MenuWindow_FullScreen() {
  //% "&Full Screen"
  return text(QT_TRID_NOOP("Localizations.MenuWindow_FullScreen"), "&Full Screen");
}
QString MenuWindow_Float() {
  //% "&Keep Tocsinet on Top"
  return text(QT_TRID_NOOP("Localizations.MenuWindow_Float"), "&Keep Tocsinet on Top");
}
QString MenuHelp() {
  //% "&Help"
  return text(QT_TRID_NOOP("Localizations.MenuHelp"), "&Help");
}
QString Txt_TocsinetHelp() {
  //% "Tocsinet &Help…"
  return text(QT_TRID_NOOP("Localizations.Txt_TocsinetHelp"), "Tocsinet &Help…");
}

// Main window and counter.
QString Txt_TocsinetTitle() {
  //% "Tocsinet"
  return text(QT_TRID_NOOP("Localizations.Txt_TocsinetTitle"), "Tocsinet");
}
QString Txt_StartStopwatch() {
  //% "Start stopwatch"
  return text(QT_TRID_NOOP("Localizations.Txt_StartStopwatch"), "Start stopwatch");
}
QString Txt_StartCountdown() {
  //% "Start countdown"
  return text(QT_TRID_NOOP("Localizations.Txt_StartCountdown"), "Start countdown");
}
QString Txt_Stop() {
  //% "Stop"
  return text(QT_TRID_NOOP("Localizations.Txt_Stop"), "Stop");
}
QString Txt_Pause() {
  //% "Pause"
  return text(QT_TRID_NOOP("Localizations.Txt_Pause"), "Pause");
}
QString Txt_TickTockOnOff() {
  //% "Tick-tock on/off"
  return text(QT_TRID_NOOP("Localizations.Txt_TickTockOnOff"), "Tick-tock on/off");
}
QString Txt_SequencesList() {
  //% "Sequences"
  return text(QT_TRID_NOOP("Localizations.Txt_SequencesList"), "Sequences");
}
QString Txt_CheckedLinesRecorded() {
  //% "Checked lines will be automatically added to the current stopwatches list."
  return text(QT_TRID_NOOP("Localizations.Txt_CheckedLinesRecorded"), "Checked lines will be automatically added to the current stopwatches list.");
}
QString Txt_MoveUp() {
  //% "Move up"
  return text(QT_TRID_NOOP("Localizations.Txt_MoveUp"), "Move up");
}
QString Txt_MoveDown() {
  //% "Move down"
  return text(QT_TRID_NOOP("Localizations.Txt_MoveDown"), "Move down");
}
QString Txt_Sequence() {
  //% "Sequence"
  return text(QT_TRID_NOOP("Localizations.Txt_Sequence"), "Sequence");
}
QString Txt_ElapsedTime() {
  //% "Elapsed time"
  return text(QT_TRID_NOOP("Localizations.Txt_ElapsedTime"), "Elapsed time");
}
QString Txt_RemainingTime() {
  //% "Remaining time"
  return text(QT_TRID_NOOP("Localizations.Txt_RemainingTime"), "Remaining time");
}
QString Txt_NextRinging() {
  //% "Next ringing"
  return text(QT_TRID_NOOP("Localizations.Txt_NextRinging"), "Next ringing");
}
QString Txt_Presets() {
  //% "Presets"
  return text(QT_TRID_NOOP("Localizations.Txt_Presets"), "Presets");
}
QString Txt_TotalElapsedTime() {
  //% "Total elapsed time"
  return text(QT_TRID_NOOP("Localizations.Txt_TotalElapsedTime"), "Total elapsed time");
}
QString Txt_Passed() {
  //% "Passed"
  return text(QT_TRID_NOOP("Localizations.Txt_Passed"), "Passed");
}
QString Txt_Price() {
  //% "Price"
  return text(QT_TRID_NOOP("Localizations.Txt_Price"), "Price");
}
QString Txt_2Dots() {
  //% ": \r"
  return text(QT_TRID_NOOP("Localizations.Txt_2Dots"), ": \r");
}

// Alerts and their buttons.
QString Txt_Ok() {
  //% "OK"
  return text(QT_TRID_NOOP("Localizations.Txt_Ok"), "OK");
}
QString Txt_Cancel() {
  //% "Cancel"
  return text(QT_TRID_NOOP("Localizations.Txt_Cancel"), "Cancel");
}
QString Txt_CountdownIsRunning() {
  //% "A countdown is running./%If you quit Tocsinet now, you stop this countdown.\rClick Cancel to continue the countdown."
  return text(QT_TRID_NOOP("Localizations.Txt_CountdownIsRunning"), "A countdown is running./%If you quit Tocsinet now, you stop this countdown.\rClick Cancel to continue the countdown.");
}
QString Txt_StopwatchIsRunning() {
  //% "A stopwatch is running./%If you quit Tocsinet now, you stop this stopwatch.\rClick Cancel to continue the stopwatch."
  return text(QT_TRID_NOOP("Localizations.Txt_StopwatchIsRunning"), "A stopwatch is running./%If you quit Tocsinet now, you stop this stopwatch.\rClick Cancel to continue the stopwatch.");
}
QString Txt_Hide() {
  //% "Hide Tocsinet"
  return text(QT_TRID_NOOP("Localizations.Txt_Hide"), "Hide Tocsinet");
}
QString Txt_ResumeCountDown() {
  //% "A countdown was in progress during the last session./%Do you want to resume the countdown where it left off? Click Cancel to reset the counter."
  return text(QT_TRID_NOOP("Localizations.Txt_ResumeCountDown"), "A countdown was in progress during the last session./%Do you want to resume the countdown where it left off? Click Cancel to reset the counter.");
}
QString Txt_ResumeStopwatch() {
  //% "A stopwatch was in progress during the last session./%Do you want to resume the stopwatch where it left off? Click Cancel to reset the counter."
  return text(QT_TRID_NOOP("Localizations.Txt_ResumeStopwatch"), "A stopwatch was in progress during the last session./%Do you want to resume the stopwatch where it left off? Click Cancel to reset the counter.");
}
QString Txt_Resume() {
  //% "Resume"
  return text(QT_TRID_NOOP("Localizations.Txt_Resume"), "Resume");
}
QString Txt_ChooseNotification() {
  //% "Attention!/%Choose at least one alarm sound or a visual alarm. At the moment, no notification is selected."
  return text(QT_TRID_NOOP("Localizations.Txt_ChooseNotification"), "Attention!/%Choose at least one alarm sound or a visual alarm. At the moment, no notification is selected.");
}
QString Txt_ErrorFile() {
  //% "Error on sound file loading.\rOne or more of the sound files is not in authorized format. "
  return text(QT_TRID_NOOP("Localizations.Txt_ErrorFile"), "Error on sound file loading.\rOne or more of the sound files is not in authorized format. ");
}
QString Txt_InstallSounds() {
  //% "The alarm sounds were installed in %1"
  return text(QT_TRID_NOOP("Localizations.Txt_InstallSounds"), "The alarm sounds were installed in %1").arg(soundsFolderForDisplay());
}
QString Txt_UpdateAvailable() {
  //% "New version of Tocsinet available"
  return text(QT_TRID_NOOP("Localizations.Txt_UpdateAvailable"), "New version of Tocsinet available");
}
QString Txt_DownloadNow() {
  //% "Download now"
  return text(QT_TRID_NOOP("Localizations.Txt_DownloadNow"), "Download now");
}
QString Txt_UpdateOk() {
  //% "You have the latest version."
  return text(QT_TRID_NOOP("Localizations.Txt_UpdateOk"), "You have the latest version.");
}
QString Txt_NoConnect() {
  //% "Not possible to connect to site at present."
  return text(QT_TRID_NOOP("Localizations.Txt_NoConnect"), "Not possible to connect to site at present.");
}
QString Txt_RemoteDriverNotFound() {
  //% "No remote control driver found."
  return text(QT_TRID_NOOP("Localizations.Txt_RemoteDriverNotFound"), "No remote control driver found.");
}
QString Txt_RemoteReconnecting() {
  //% "Reconnecting…"
  return text(QT_TRID_NOOP("Localizations.Txt_RemoteReconnecting"), "Reconnecting…");
}
QString Txt_HelpNotFound() {
  //% "Help file not found."
  return text(QT_TRID_NOOP("Localizations.Txt_HelpNotFound"), "Help file not found.");
}
QString Txt_FileExists() {
  //% "An item with this name already exists./%Please choose another name."
  return text(QT_TRID_NOOP("Localizations.Txt_FileExists"), "An item with this name already exists./%Please choose another name.");
}
QString Txt_InvalidName() {
  //% "This name cannot be used./%A name must not be empty or begin with a dot, must not hold a slash or a control character, and must be at most 255 bytes long."
  return text(QT_TRID_NOOP("Localizations.Txt_InvalidName"), "This name cannot be used./%A name must not be empty or begin with a dot, must not hold a slash or a control character, and must be at most 255 bytes long.");
}
QString Txt_FileNotRead() {
  //% "This file could not be read. Tocsinet leaves it as it is and saves nothing into it."
  return text(QT_TRID_NOOP("Localizations.Txt_FileNotRead"), "This file could not be read. Tocsinet leaves it as it is and saves nothing into it.");
}
QString Txt_FileNotSaved() {
  //% "This file could not be saved. What it should hold is kept while Tocsinet runs."
  return text(QT_TRID_NOOP("Localizations.Txt_FileNotSaved"), "This file could not be saved. What it should hold is kept while Tocsinet runs.");
}
QString Txt_PrefsNotRead() {
  //% "The preferences could not be read."
  return text(QT_TRID_NOOP("Localizations.Txt_PrefsNotRead"), "The preferences could not be read.");
}
QString Txt_PrefsNotReadExplanation() {
  //% "Tocsinet runs with its default settings and leaves the file as it is."
  return text(QT_TRID_NOOP("Localizations.Txt_PrefsNotReadExplanation"), "Tocsinet runs with its default settings and leaves the file as it is.");
}
QString Txt_PrefsNotSaved() {
  //% "The preferences could not be saved."
  return text(QT_TRID_NOOP("Localizations.Txt_PrefsNotSaved"), "The preferences could not be saved.");
}
QString Txt_SoundsNotInstalled() {
  //% "The alarm sounds could not be installed."
  return text(QT_TRID_NOOP("Localizations.Txt_SoundsNotInstalled"), "The alarm sounds could not be installed.");
}
QString Txt_ListsNotCopied() {
  //% "Some stopwatch lists could not be copied into the chosen folder."
  return text(QT_TRID_NOOP("Localizations.Txt_ListsNotCopied"), "Some stopwatch lists could not be copied into the chosen folder.");
}
QString Txt_NotMovedToTrash() {
  //% "The list could not be moved to the Trash."
  return text(QT_TRID_NOOP("Localizations.Txt_NotMovedToTrash"), "The list could not be moved to the Trash.");
}
QString Txt_HotKeyNotRegistered() {
  //% "The hot key could not be registered."
  return text(QT_TRID_NOOP("Localizations.Txt_HotKeyNotRegistered"), "The hot key could not be registered.");
}
QString Txt_FileReason() {
  //% "%1: %2"
  return text(QT_TRID_NOOP("Localizations.Txt_FileReason"), "%1: %2");
}
QString Txt_ReasonIsFolder() {
  //% "is a folder"
  return text(QT_TRID_NOOP("Localizations.Txt_ReasonIsFolder"), "is a folder");
}
QString Txt_ReasonNotRegularFile() {
  //% "is not a regular file"
  return text(QT_TRID_NOOP("Localizations.Txt_ReasonNotRegularFile"), "is not a regular file");
}
QString Txt_ReasonTooLarge() {
  //% "larger than %1 MB"
  return text(QT_TRID_NOOP("Localizations.Txt_ReasonTooLarge"), "larger than %1 MB");
}
QString Txt_ReasonNoSuchFile() {
  //% "no such file"
  return text(QT_TRID_NOOP("Localizations.Txt_ReasonNoSuchFile"), "no such file");
}
QString Txt_ReasonNoSuchList() {
  //% "no such list"
  return text(QT_TRID_NOOP("Localizations.Txt_ReasonNoSuchList"), "no such list");
}
QString Txt_ReasonNameRefused() {
  //% "the name cannot be used"
  return text(QT_TRID_NOOP("Localizations.Txt_ReasonNameRefused"), "the name cannot be used");
}
QString Txt_ReasonTrashRefused() {
  //% "the Trash refused it"
  return text(QT_TRID_NOOP("Localizations.Txt_ReasonTrashRefused"), "the Trash refused it");
}
QString Txt_ReasonFolderMissing() {
  //% "the folder does not exist"
  return text(QT_TRID_NOOP("Localizations.Txt_ReasonFolderMissing"), "the folder does not exist");
}
QString Txt_ReasonFolderNotMade() {
  //% "the folder cannot be made"
  return text(QT_TRID_NOOP("Localizations.Txt_ReasonFolderNotMade"), "the folder cannot be made");
}
QString Txt_Percent() {
  //% "%1%"
  return text(QT_TRID_NOOP("Localizations.Txt_Percent"), "%1%");
}
QString Txt_ReasonReplaced() {
  //% "another file took its place since it was read"
  return text(QT_TRID_NOOP("Localizations.Txt_ReasonReplaced"), "another file took its place since it was read");
}
QString Txt_ReasonNotFolder() {
  //% "is not a folder"
  return text(QT_TRID_NOOP("Localizations.Txt_ReasonNotFolder"), "is not a folder");
}
QString Txt_ListNotReadKeepLines() {
  //% "This list could not be read, so the lines shown cannot be saved into it./%Keep them with Save as…, or delete them to choose another list."
  return text(QT_TRID_NOOP("Localizations.Txt_ListNotReadKeepLines"), "This list could not be read, so the lines shown cannot be saved into it./%Keep them with Save as…, or delete them to choose another list.");
}
QString Txt_PrefsDamaged() {
  //% "The preferences file was damaged./%Tocsinet starts with its default settings. A copy of the damaged file was kept beside it:"
  return text(QT_TRID_NOOP("Localizations.Txt_PrefsDamaged"), "The preferences file was damaged./%Tocsinet starts with its default settings. A copy of the damaged file was kept beside it:");
}
QString Txt_CanNotDeleteFirstLine() {
  //% "You can't delete the first line."
  return text(QT_TRID_NOOP("Localizations.Txt_CanNotDeleteFirstLine"), "You can't delete the first line.");
}
QString Txt_FolderDoesNotExist() {
  //% "The folder does not exist."
  return text(QT_TRID_NOOP("Localizations.Txt_FolderDoesNotExist"), "The folder does not exist.");
}
QString Txt_LocateStopwatchesList() {
  //% "Stopwatches data folder does not exist. Please change the stopwatches data folder location."
  return text(QT_TRID_NOOP("Localizations.Txt_LocateStopwatchesList"), "Stopwatches data folder does not exist. Please change the stopwatches data folder location.");
}
QString Txt_DefaultLocationRestored() {
  //% "The default location was restored."
  return text(QT_TRID_NOOP("Localizations.Txt_DefaultLocationRestored"), "The default location was restored.");
}

// Name, set-time and hot-key dialogs.
QString Txt_NewList() {
  //% "New list…"
  return text(QT_TRID_NOOP("Localizations.Txt_NewList"), "New list…");
}
QString Txt_NewSequence() {
  //% "New sequence…"
  return text(QT_TRID_NOOP("Localizations.Txt_NewSequence"), "New sequence…");
}
QString Txt_Save() {
  //% "Save"
  return text(QT_TRID_NOOP("Localizations.Txt_Save"), "Save");
}
QString Txt_SaveAs() {
  //% "Save as…"
  return text(QT_TRID_NOOP("Localizations.Txt_SaveAs"), "Save as…");
}
QString Txt_Rename() {
  //% "Rename…"
  return text(QT_TRID_NOOP("Localizations.Txt_Rename"), "Rename…");
}
QString Txt_Delete() {
  //% "Delete…"
  return text(QT_TRID_NOOP("Localizations.Txt_Delete"), "Delete…");
}
QString Txt_Untitled() {
  //% "Untitled"
  return text(QT_TRID_NOOP("Localizations.Txt_Untitled"), "Untitled");
}
QString Txt_SetTime() {
  //% "Delay/alarm time:"
  return text(QT_TRID_NOOP("Localizations.Txt_SetTime"), "Delay/alarm time:");
}
QString Txt_SetTimeExpl() {
  //% "Press Shift+Enter if you want to set a specific time (hhmm).\rPress only Enter if you want to set a delay (hhmmss)."
  return text(QT_TRID_NOOP("Localizations.Txt_SetTimeExpl"), "Press Shift+Enter if you want to set a specific time (hhmm).\rPress only Enter if you want to set a delay (hhmmss).");
}
QString Txt_ShortCuts() {
  //% "Type the shortcut of your choice, then click OK.\rThe current shortcut is:"
  return text(QT_TRID_NOOP("Localizations.Txt_ShortCuts"), "Type the shortcut of your choice, then click OK.\rThe current shortcut is:");
}
QString Txt_NotAssigned() {
  //% "Not assigned"
  return text(QT_TRID_NOOP("Localizations.Txt_NotAssigned"), "Not assigned");
}
QString Txt_Clear() {
  //% "Clear"
  return text(QT_TRID_NOOP("Localizations.Txt_Clear"), "Clear");
}

// Stopwatch lists.
QString Txt_Stopwatches() {
  //% "Stopwatches"
  return text(QT_TRID_NOOP("Localizations.Txt_Stopwatches"), "Stopwatches");
}
QString Txt_Date() {
  //% "Date"
  return text(QT_TRID_NOOP("Localizations.Txt_Date"), "Date");
}
QString Txt_Time() {
  //% "Time"
  return text(QT_TRID_NOOP("Localizations.Txt_Time"), "Time");
}
QString Txt_Duration() {
  //% "Duration"
  return text(QT_TRID_NOOP("Localizations.Txt_Duration"), "Duration");
}
QString Txt_Cost() {
  //% "Cost"
  return text(QT_TRID_NOOP("Localizations.Txt_Cost"), "Cost");
}
QString Txt_Rate() {
  //% "Rate"
  return text(QT_TRID_NOOP("Localizations.Txt_Rate"), "Rate");
}
QString Txt_Description() {
  //% "Description"
  return text(QT_TRID_NOOP("Localizations.Txt_Description"), "Description");
}
QString Txt_TotalTime() {
  //% "Total time"
  return text(QT_TRID_NOOP("Localizations.Txt_TotalTime"), "Total time");
}
QString Txt_TotalCost() {
  //% "Total cost"
  return text(QT_TRID_NOOP("Localizations.Txt_TotalCost"), "Total cost");
}
QString Txt_HRByDefault() {
  //% "Hourly rate by default"
  return text(QT_TRID_NOOP("Localizations.Txt_HRByDefault"), "Hourly rate by default");
}
QString Txt_Continue() {
  //% "Continue"
  return text(QT_TRID_NOOP("Localizations.Txt_Continue"), "Continue");
}
QString Txt_DefaultList() {
  //% "Default list"
  return text(QT_TRID_NOOP("Localizations.Txt_DefaultList"), "Default list");
}

// Presets, sequences and alarm sounds.
QString Txt_Delay() {
  //% "Delay"
  return text(QT_TRID_NOOP("Localizations.Txt_Delay"), "Delay");
}
QString Txt_Message() {
  //% "Message"
  return text(QT_TRID_NOOP("Localizations.Txt_Message"), "Message");
}
QString Txt_SequenceLoop() {
  //% "Repeat"
  return text(QT_TRID_NOOP("Localizations.Txt_SequenceLoop"), "Repeat");
}
QString Txt_SequenceSpeakMessages() {
  //% "Speak messages"
  return text(QT_TRID_NOOP("Localizations.Txt_SequenceSpeakMessages"), "Speak messages");
}
QString Txt_SequenceStepWithPause() {
  //% "Pause with each step"
  return text(QT_TRID_NOOP("Localizations.Txt_SequenceStepWithPause"), "Pause with each step");
}
QString Txt_VisualAlarmsEnabled() {
  //% "Visual alarms"
  return text(QT_TRID_NOOP("Localizations.Txt_VisualAlarmsEnabled"), "Visual alarms");
}
QString Txt_VisualAlarmEndSequenceEnabled() {
  //% "Visual alarm only at the end"
  return text(QT_TRID_NOOP("Localizations.Txt_VisualAlarmEndSequenceEnabled"), "Visual alarm only at the end");
}
QString Txt_Start() {
  //% "Start"
  return text(QT_TRID_NOOP("Localizations.Txt_Start"), "Start");
}
QString Txt_DefaultSequence() {
  //% "Default sequence"
  return text(QT_TRID_NOOP("Localizations.Txt_DefaultSequence"), "Default sequence");
}
QString Txt_MechanicalRinging() {
  //% "&Mechanical ringing"
  return text(QT_TRID_NOOP("Localizations.Txt_MechanicalRinging"), "&Mechanical ringing");
}
QString Txt_OpenInFinder() {
  //% "&Open in File Manager"
  return text(QT_TRID_NOOP("Localizations.Txt_OpenInFinder"), "&Open in File Manager");
}

// Spoken texts.
QString Speak_Start() {
  //% "Start! ,,,"
  return text(QT_TRID_NOOP("Localizations.Speak_Start"), "Start! ,,,");
}
QString Speak_StartFor() {
  //% "Start,,,"
  return text(QT_TRID_NOOP("Localizations.Speak_StartFor"), "Start,,,");
}
QString Speak_Stop() {
  //% "Stop."
  return text(QT_TRID_NOOP("Localizations.Speak_Stop"), "Stop.");
}
QString Speak_Pause() {
  //% "Pause..."
  return text(QT_TRID_NOOP("Localizations.Speak_Pause"), "Pause...");
}
QString Speak_Continue() {
  //% "Continue."
  return text(QT_TRID_NOOP("Localizations.Speak_Continue"), "Continue.");
}
QString Txt_HMS() {
  //% " hour, hours, minute, minutes, second, seconds"
  return text(QT_TRID_NOOP("Localizations.Txt_HMS"), " hour, hours, minute, minutes, second, seconds");
}
QString Txt_Numbers() {
  //% "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60"
  return text(QT_TRID_NOOP("Localizations.Txt_Numbers"), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60");
}

// Notifications and alarm displays.
QString Txt_GrowlTitle() {
  //% "Tocsinet - Delay: "
  return text(QT_TRID_NOOP("Localizations.Txt_GrowlTitle"), "Tocsinet - Delay: ");
}
QString Txt_GrowlMessage() {
  //% "Time’s up!"
  return text(QT_TRID_NOOP("Localizations.Txt_GrowlMessage"), "Time’s up!");
}
QString Txt_CoverKey() {
  //% "Keyboard: "
  return text(QT_TRID_NOOP("Localizations.Txt_CoverKey"), "Keyboard: ");
}
QString Txt_QuitFullScreen_1() {
  //% "Ctrl+F to quit fullscreen mode"
  return text(QT_TRID_NOOP("Localizations.Txt_QuitFullScreen_1"), "Ctrl+F to quit fullscreen mode");
}
QString Txt_QuitFullScreen_3() {
  //% "Ctrl+F or Esc to quit fullscreen mode"
  return text(QT_TRID_NOOP("Localizations.Txt_QuitFullScreen_3"), "Ctrl+F or Esc to quit fullscreen mode");
}

// Status item.
QString Txt_Display() {
  //% "Display"
  return text(QT_TRID_NOOP("Localizations.Txt_Display"), "Display");
}
QString Txt_Icn1() {
  //% "Icon 1"
  return text(QT_TRID_NOOP("Localizations.Txt_Icn1"), "Icon 1");
}
QString Txt_Icn2() {
  //% "Icon 2"
  return text(QT_TRID_NOOP("Localizations.Txt_Icn2"), "Icon 2");
}
QString Txt_IconOnly() {
  //% "Icon only"
  return text(QT_TRID_NOOP("Localizations.Txt_IconOnly"), "Icon only");
}
QString Txt_CounterIfRunning() {
  //% "The counter if running"
  return text(QT_TRID_NOOP("Localizations.Txt_CounterIfRunning"), "The counter if running");
}
QString Txt_TimeBarIfRunning() {
  //% "The time bar if running"
  return text(QT_TRID_NOOP("Localizations.Txt_TimeBarIfRunning"), "The time bar if running");
}
QString Txt_RulerIfRunning() {
  //% "The ruler if running"
  return text(QT_TRID_NOOP("Localizations.Txt_RulerIfRunning"), "The ruler if running");
}
QString Txt_Counter() {
  //% "The counter"
  return text(QT_TRID_NOOP("Localizations.Txt_Counter"), "The counter");
}
QString Txt_TimeBar() {
  //% "The time bar"
  return text(QT_TRID_NOOP("Localizations.Txt_TimeBar"), "The time bar");
}
QString Txt_Ruler() {
  //% "The ruler"
  return text(QT_TRID_NOOP("Localizations.Txt_Ruler"), "The ruler");
}

// Dates, language and credits.
QString Txt_AbbDays() {
  //% "sun;mon;tue;wed;thu;fri;sam"
  return text(QT_TRID_NOOP("Localizations.Txt_AbbDays"), "sun;mon;tue;wed;thu;fri;sam");
}
QString Language() {
  //% "En"
  return text(QT_TRID_NOOP("Localizations.Language"), "En");
}
QString Txt_Credits() {
  //% "\rDevelopment and design\rThe Tocsinet developers\rThe Tocsinet designers\r\rAssistance\rThe Tocsinet contributors\rThe Tocsinet reviewers\r\rEnglish localization\rThe Tocsinet translators\r\rGerman localization\rThe Tocsinet translators\r\rIcon\rThe Tocsinet artists\r\rThanks to all the testers\rfor their patience and their reports,\rand to everyone who supports Tocsinet.\r\rWould you like Tocsinet in your language?\rAsk us for a new localization:\rHelp menu ▸ Tocsinet Feedback\r"
  return text(QT_TRID_NOOP("Localizations.Txt_Credits"), "\rDevelopment and design\rThe Tocsinet developers\rThe Tocsinet designers\r\rAssistance\rThe Tocsinet contributors\rThe Tocsinet reviewers\r\rEnglish localization\rThe Tocsinet translators\r\rGerman localization\rThe Tocsinet translators\r\rIcon\rThe Tocsinet artists\r\rThanks to all the testers\rfor their patience and their reports,\rand to everyone who supports Tocsinet.\r\rWould you like Tocsinet in your language?\rAsk us for a new localization:\rHelp menu ▸ Tocsinet Feedback\r");
}
QString Txt_MakersNotice() {
  //% "Copyright © 2026 the Tocsinet developers\rCountdowns, alarms and stopwatches\rfor the Linux desktop"
  return text(QT_TRID_NOOP("Localizations.Txt_MakersNotice"), "Copyright © 2026 the Tocsinet developers\rCountdowns, alarms and stopwatches\rfor the Linux desktop");
}
QString Txt_CreditsName() {
  //% "Credits"
  return text(QT_TRID_NOOP("Localizations.Txt_CreditsName"), "Credits");
}
QString Txt_VersionLine() {
  //% "Version %1 (build %2)"
  return text(QT_TRID_NOOP("Localizations.Txt_VersionLine"), "Version %1 (build %2)");
}
QString Txt_Stages() {
  //% "Development,Alpha,Beta"
  return text(QT_TRID_NOOP("Localizations.Txt_Stages"), "Development,Alpha,Beta");
}

// Preferences window: whole window.
QString Txt_Preferences() {
  //% "Tocsinet preferences"
  return text(QT_TRID_NOOP("Localizations.Txt_Preferences"), "Tocsinet preferences");
}
QString Txt_PrefsTabs() {
  //% "Appearance,Alarms,Stopwatch,Speech,Hot Keys,Remote,Others"
  return text(QT_TRID_NOOP("Localizations.Txt_PrefsTabs"), "Appearance,Alarms,Stopwatch,Speech,Hot Keys,Remote,Others");
}

// Appearance tab.
QString Txt_Float() {
  //% "Keep Tocsinet on top"
  return text(QT_TRID_NOOP("Localizations.Txt_Float"), "Keep Tocsinet on top");
}
QString Txt_FloatOnlyIfRunning() {
  //% "Only if Tocsinet is running"
  return text(QT_TRID_NOOP("Localizations.Txt_FloatOnlyIfRunning"), "Only if Tocsinet is running");
}
QString Txt_AutoHide() {
  //% "Auto hide Tocsinet's window"
  return text(QT_TRID_NOOP("Localizations.Txt_AutoHide"), "Auto hide Tocsinet's window");
}
QString Txt_Window() {
  //% "Window:"
  return text(QT_TRID_NOOP("Localizations.Txt_Window"), "Window:");
}
QString Txt_Transparency() {
  //% "Transparency:"
  return text(QT_TRID_NOOP("Localizations.Txt_Transparency"), "Transparency:");
}
QString Txt_Color() {
  //% "Color:"
  return text(QT_TRID_NOOP("Localizations.Txt_Color"), "Color:");
}
QString Txt_Colors() {
  //% "Black,White,Steel"
  return text(QT_TRID_NOOP("Localizations.Txt_Colors"), "Black,White,Steel");
}
QString Txt_ShowBigDigits() {
  //% "Use big digits for the counter"
  return text(QT_TRID_NOOP("Localizations.Txt_ShowBigDigits"), "Use big digits for the counter");
}
QString Txt_ShowDateTime() {
  //% "Show date and time in title bar"
  return text(QT_TRID_NOOP("Localizations.Txt_ShowDateTime"), "Show date and time in title bar");
}
QString Txt_ShowLoudspeakerIcon() {
  //% "Show the loudspeaker icon"
  return text(QT_TRID_NOOP("Localizations.Txt_ShowLoudspeakerIcon"), "Show the loudspeaker icon");
}
QString Txt_ShowSequencesListIcon() {
  //% "Show the sequences icon"
  return text(QT_TRID_NOOP("Localizations.Txt_ShowSequencesListIcon"), "Show the sequences icon");
}
QString Txt_ShowStopwatchesListName() {
  //% "Show information about the current stopwatches list or sequence"
  return text(QT_TRID_NOOP("Localizations.Txt_ShowStopwatchesListName"), "Show information about the current stopwatches list or sequence");
}
QString Txt_ShowStopwatchesListCost() {
  //% "Also show total time and cost"
  return text(QT_TRID_NOOP("Localizations.Txt_ShowStopwatchesListCost"), "Also show total time and cost");
}
QString Txt_ShowRemainingTimeBar() {
  //% "Show the remaining time bar\r"
  return text(QT_TRID_NOOP("Localizations.Txt_ShowRemainingTimeBar"), "Show the remaining time bar\r");
}
QString Txt_SoundEffects() {
  //% "Sound effects:"
  return text(QT_TRID_NOOP("Localizations.Txt_SoundEffects"), "Sound effects:");
}
QString Txt_TickTock() {
  //% "Tick-tock"
  return text(QT_TRID_NOOP("Localizations.Txt_TickTock"), "Tick-tock");
}
QString Txt_Volume() {
  //% "Volume:"
  return text(QT_TRID_NOOP("Localizations.Txt_Volume"), "Volume:");
}
QString Txt_VolumeTickTock() {
  //% "Tick-tock volume"
  return text(QT_TRID_NOOP("Localizations.Txt_VolumeTickTock"), "Tick-tock volume");
}
QString Txt_GUISoundEffects() {
  //% "Sound effects"
  return text(QT_TRID_NOOP("Localizations.Txt_GUISoundEffects"), "Sound effects");
}

// Alarms tab.
QString Txt_SoundAlarm() {
  //% "Alarm sound:"
  return text(QT_TRID_NOOP("Localizations.Txt_SoundAlarm"), "Alarm sound:");
}
QString Txt_VisualAlarm() {
  //% "Visual alarm:"
  return text(QT_TRID_NOOP("Localizations.Txt_VisualAlarm"), "Visual alarm:");
}
QString Txt_VolumeAlarm() {
  //% "Alarm sound volume"
  return text(QT_TRID_NOOP("Localizations.Txt_VolumeAlarm"), "Alarm sound volume");
}
QString Txt_Repeat() {
  //% "Repeat alarm sound every"
  return text(QT_TRID_NOOP("Localizations.Txt_Repeat"), "Repeat alarm sound every");
}
QString Txt_Seconds() {
  //% "seconds"
  return text(QT_TRID_NOOP("Localizations.Txt_Seconds"), "seconds");
}
QString Txt_Minutes() {
  //% "minutes"
  return text(QT_TRID_NOOP("Localizations.Txt_Minutes"), "minutes");
}
QString Txt_Loop() {
  //% "Loop alarm sound"
  return text(QT_TRID_NOOP("Localizations.Txt_Loop"), "Loop alarm sound");
}
QString Txt_AfterAlarm() {
  //% "After alarm:"
  return text(QT_TRID_NOOP("Localizations.Txt_AfterAlarm"), "After alarm:");
}
QString Txt_BeforeAlarm() {
  //% "Before the alarm:"
  return text(QT_TRID_NOOP("Localizations.Txt_BeforeAlarm"), "Before the alarm:");
}
QString Txt_Beeps() {
  //% "Countdown beeps"
  return text(QT_TRID_NOOP("Localizations.Txt_Beeps"), "Countdown beeps");
}
QString Txt_FlashScreen() {
  //% "Visual notifications for each of the 5 last minutes"
  return text(QT_TRID_NOOP("Localizations.Txt_FlashScreen"), "Visual notifications for each of the 5 last minutes");
}
QString Txt_BringTocsinetToTheForeground() {
  //% "Bring Tocsinet to the foreground"
  return text(QT_TRID_NOOP("Localizations.Txt_BringTocsinetToTheForeground"), "Bring Tocsinet to the foreground");
}
QString Txt_BounceIcon() {
  //% "Ask for attention"
  return text(QT_TRID_NOOP("Localizations.Txt_BounceIcon"), "Ask for attention");
}
QString Txt_AutoSetSoundVolume() {
  //% "Auto set the system volume when smaller than 10%"
  return text(QT_TRID_NOOP("Localizations.Txt_AutoSetSoundVolume"), "Auto set the system volume when smaller than 10%");
}
QString Txt_iTunesVolumeControl() {
  //% "Reduce the sound volume of the music player"
  return text(QT_TRID_NOOP("Localizations.Txt_iTunesVolumeControl"), "Reduce the sound volume of the music player");
}
QString Txt_GrowlForCountdowns() {
  //% "For countdowns"
  return text(QT_TRID_NOOP("Localizations.Txt_GrowlForCountdowns"), "For countdowns");
}
QString Txt_GrowlForStopwatches() {
  //% "For stopwatches"
  return text(QT_TRID_NOOP("Localizations.Txt_GrowlForStopwatches"), "For stopwatches");
}
QString Txt_Sticky() {
  //% "Sticky"
  return text(QT_TRID_NOOP("Localizations.Txt_Sticky"), "Sticky");
}
QString Txt_GrowlOnlyShowWhenSoundMuted() {
  //% "Only show when sound muted"
  return text(QT_TRID_NOOP("Localizations.Txt_GrowlOnlyShowWhenSoundMuted"), "Only show when sound muted");
}
QString Txt_GrowlInterval() {
  //% "Desktop notifications interval is the same as the Speech interval."
  return text(QT_TRID_NOOP("Localizations.Txt_GrowlInterval"), "Desktop notifications interval is the same as the Speech interval.");
}
QString Txt_Test() {
  //% "Test"
  return text(QT_TRID_NOOP("Localizations.Txt_Test"), "Test");
}

// Stopwatch tab.
QString Txt_PriceHour() {
  //% "Price/hour:"
  return text(QT_TRID_NOOP("Localizations.Txt_PriceHour"), "Price/hour:");
}
QString Txt_SetHourlyRate() {
  //% "Set your hourly rates here.\rThe first is the rate by default.\rTo display price as a function of elapsed time, click the counter in stopwatch mode."
  return text(QT_TRID_NOOP("Localizations.Txt_SetHourlyRate"), "Set your hourly rates here.\rThe first is the rate by default.\rTo display price as a function of elapsed time, click the counter in stopwatch mode.");
}
QString Txt_DoNotShowStopwatchesListName() {
  //% "Do not show the stopwatches window when stopwatch is stopped"
  return text(QT_TRID_NOOP("Localizations.Txt_DoNotShowStopwatchesListName"), "Do not show the stopwatches window when stopwatch is stopped");
}
QString Txt_StopwatchesLocation() {
  //% "Save Stopwatches Data on:"
  return text(QT_TRID_NOOP("Localizations.Txt_StopwatchesLocation"), "Save Stopwatches Data on:");
}
QString Txt_Set() {
  //% "Set…"
  return text(QT_TRID_NOOP("Localizations.Txt_Set"), "Set…");
}
QString Txt_Restore() {
  //% "Restore"
  return text(QT_TRID_NOOP("Localizations.Txt_Restore"), "Restore");
}
QString Txt_ByDefault() {
  //% "By default"
  return text(QT_TRID_NOOP("Localizations.Txt_ByDefault"), "By default");
}

// Speech tab.
QString Txt_Speech() {
  //% "Speech"
  return text(QT_TRID_NOOP("Localizations.Txt_Speech"), "Speech");
}
QString Txt_SpeakDelay() {
  //% "Speak the delay at the start"
  return text(QT_TRID_NOOP("Localizations.Txt_SpeakDelay"), "Speak the delay at the start");
}
QString Txt_SpeakElapsedTime() {
  //% "Speak elapsed time"
  return text(QT_TRID_NOOP("Localizations.Txt_SpeakElapsedTime"), "Speak elapsed time");
}
QString Txt_SpeakRemainingTime() {
  //% "Speak remaining time"
  return text(QT_TRID_NOOP("Localizations.Txt_SpeakRemainingTime"), "Speak remaining time");
}
QString Txt_SpeakRemainingTimeEvery01min() {
  //% "each minute"
  return text(QT_TRID_NOOP("Localizations.Txt_SpeakRemainingTimeEvery01min"), "each minute");
}
QString Txt_SpeakRemainingTimeEvery05min() {
  //% "every 5 minutes"
  return text(QT_TRID_NOOP("Localizations.Txt_SpeakRemainingTimeEvery05min"), "every 5 minutes");
}
QString Txt_SpeakRemainingTimeEvery10min() {
  //% "every 10 minutes"
  return text(QT_TRID_NOOP("Localizations.Txt_SpeakRemainingTimeEvery10min"), "every 10 minutes");
}
QString Txt_SpeakRemainingTimeEvery15min() {
  //% "every 15 minutes"
  return text(QT_TRID_NOOP("Localizations.Txt_SpeakRemainingTimeEvery15min"), "every 15 minutes");
}
QString Txt_SpeakRemainingTimeEvery30min() {
  //% "every 30 minutes"
  return text(QT_TRID_NOOP("Localizations.Txt_SpeakRemainingTimeEvery30min"), "every 30 minutes");
}
QString Txt_SpeakRemainingTimeEvery60min() {
  //% "every 60 minutes"
  return text(QT_TRID_NOOP("Localizations.Txt_SpeakRemainingTimeEvery60min"), "every 60 minutes");
}
QString Txt_ReduceSpeackInterval() {
  //% "Reduce the interval when only 15 minutes remain\r"
  return text(QT_TRID_NOOP("Localizations.Txt_ReduceSpeackInterval"), "Reduce the interval when only 15 minutes remain\r");
}
QString Txt_Translate() {
  //% "Translate"
  return text(QT_TRID_NOOP("Localizations.Txt_Translate"), "Translate");
}
QString Txt_SpeakControls() {
  //% "Speak controls"
  return text(QT_TRID_NOOP("Localizations.Txt_SpeakControls"), "Speak controls");
}

// Hot Keys tab.
QString Txt_UseHotKeysForTocsinet() {
  //% "Use hot keys to control Tocsinet"
  return text(QT_TRID_NOOP("Localizations.Txt_UseHotKeysForTocsinet"), "Use hot keys to control Tocsinet");
}
QString Txt_HotKeys() {
  //% "Hot keys:"
  return text(QT_TRID_NOOP("Localizations.Txt_HotKeys"), "Hot keys:");
}
QString Txt_HK_StartCountdown() {
  //% "Start/Stop countdown"
  return text(QT_TRID_NOOP("Localizations.Txt_HK_StartCountdown"), "Start/Stop countdown");
}
QString Txt_HK_StartStopwatch() {
  //% "Start/Stop stopwatch"
  return text(QT_TRID_NOOP("Localizations.Txt_HK_StartStopwatch"), "Start/Stop stopwatch");
}
QString Txt_HotKeyTaken() {
  //% "This shortcut already belongs to “%1”."
  return text(QT_TRID_NOOP("Localizations.Txt_HotKeyTaken"), "This shortcut already belongs to “%1”.");
}
QString Txt_AddLine() {
  //% "Add line"
  return text(QT_TRID_NOOP("Localizations.Txt_AddLine"), "Add line");
}
QString Txt_DeleteLine() {
  //% "Delete line"
  return text(QT_TRID_NOOP("Localizations.Txt_DeleteLine"), "Delete line");
}
QString Txt_DisplayMode() {
  //% "Display mode"
  return text(QT_TRID_NOOP("Localizations.Txt_DisplayMode"), "Display mode");
}
QString Txt_ExitFullScreen() {
  //% "Exit full screen"
  return text(QT_TRID_NOOP("Localizations.Txt_ExitFullScreen"), "Exit full screen");
}
QString Txt_RecordStep() {
  //% "Record in the stopwatch list"
  return text(QT_TRID_NOOP("Localizations.Txt_RecordStep"), "Record in the stopwatch list");
}

// Remote tab.
QString Txt_Remote() {
  //% "Remote control:"
  return text(QT_TRID_NOOP("Localizations.Txt_Remote"), "Remote control:");
}
QString Txt_RemoteListen() {
  //% "Listen"
  return text(QT_TRID_NOOP("Localizations.Txt_RemoteListen"), "Listen");
}
QString Txt_RemoteExclusiveMode() {
  //% "Exclusive mode"
  return text(QT_TRID_NOOP("Localizations.Txt_RemoteExclusiveMode"), "Exclusive mode");
}
QString Txt_RemoteStartListeningAtLaunch() {
  //% "Start listening at launch"
  return text(QT_TRID_NOOP("Localizations.Txt_RemoteStartListeningAtLaunch"), "Start listening at launch");
}
QString Txt_RemoteControls() {
  //% "+/-: Adjust delay by 30 seconds step\rPrev/Next: Adjust delay by 2 minutes step\rPlay: Start countdown/Pause\rPlay-hold: Start stopwatch\rMenu: Stop\rMenu-hold: Toggle full screen"
  return text(QT_TRID_NOOP("Localizations.Txt_RemoteControls"), "+/-: Adjust delay by 30 seconds step\rPrev/Next: Adjust delay by 2 minutes step\rPlay: Start countdown/Pause\rPlay-hold: Start stopwatch\rMenu: Stop\rMenu-hold: Toggle full screen");
}

// Others tab.
QString Txt_FullScreenDestination() {
  //% "In fullscreen, display on:"
  return text(QT_TRID_NOOP("Localizations.Txt_FullScreenDestination"), "In fullscreen, display on:");
}
QString Txt_Screen() {
  //% "Screen"
  return text(QT_TRID_NOOP("Localizations.Txt_Screen"), "Screen");
}
QString Txt_AutoFullScreen() {
  //% "Auto start in full screen mode"
  return text(QT_TRID_NOOP("Localizations.Txt_AutoFullScreen"), "Auto start in full screen mode");
}
QString Txt_AutoQuitFullScreen() {
  //% "Auto quit full screen mode after ringing"
  return text(QT_TRID_NOOP("Localizations.Txt_AutoQuitFullScreen"), "Auto quit full screen mode after ringing");
}
QString Txt_NeverEnterSeconds() {
  //% "Without seconds"
  return text(QT_TRID_NOOP("Localizations.Txt_NeverEnterSeconds"), "Without seconds");
}
QString Txt_InputMode() {
  //% "Input mode:"
  return text(QT_TRID_NOOP("Localizations.Txt_InputMode"), "Input mode:");
}
QString Txt_NoSleep() {
  //% "Prevent sleeping"
  return text(QT_TRID_NOOP("Localizations.Txt_NoSleep"), "Prevent sleeping");
}
QString Txt_ShowHelpTags() {
  //% "Show tooltips"
  return text(QT_TRID_NOOP("Localizations.Txt_ShowHelpTags"), "Show tooltips");
}
QString Txt_ShowStatusItem() {
  //% "Show Tocsinet status in the tray"
  return text(QT_TRID_NOOP("Localizations.Txt_ShowStatusItem"), "Show Tocsinet status in the tray");
}
QString Txt_QuitAppWhenClose() {
  //% "Quit Tocsinet when the main window is closed"
  return text(QT_TRID_NOOP("Localizations.Txt_QuitAppWhenClose"), "Quit Tocsinet when the main window is closed");
}
QString Txt_DoNotConfirmQuit() {
  //% "Do not confirm on quit"
  return text(QT_TRID_NOOP("Localizations.Txt_DoNotConfirmQuit"), "Do not confirm on quit");
}
QString Txt_Others() {
  //% "Other Options"
  return text(QT_TRID_NOOP("Localizations.Txt_Others"), "Other Options");
}
QString Txt_Updates() {
  //% "Updates"
  return text(QT_TRID_NOOP("Localizations.Txt_Updates"), "Updates");
}
QString Txt_UpdateAutoCheck() {
  //% "Check for updates every week"
  return text(QT_TRID_NOOP("Localizations.Txt_UpdateAutoCheck"), "Check for updates every week");
}
QString Txt_UpdateLastCheck() {
  //% "Last check: "
  return text(QT_TRID_NOOP("Localizations.Txt_UpdateLastCheck"), "Last check: ");
}
QString Txt_UpdateCheckNow() {
  //% "Check now"
  return text(QT_TRID_NOOP("Localizations.Txt_UpdateCheckNow"), "Check now");
}
// clang-format on

} // namespace Localizations
