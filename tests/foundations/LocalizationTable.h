/*
 * Holds the expected wording of the interface texts as constant tables, so that a test can loop
 * over them, call each entry's getter and compare the result with the data beside it. The tables
 * overlap: a list or composite text stands in the main table with its full wording and again in a
 * smaller table that serves checks on its structure, so a change of wording can touch both.
 * PrintTo sits outside the namespace because GoogleTest finds it by argument-dependent lookup,
 * which searches the namespace of QString. ScopedEnv is independent of the tables and changes
 * state shared by the whole process, the environment, which it puts back on destruction. The
 * variables are inline, so several test sources can include the header and still share one copy of
 * each table.
 */
#pragma once

#include "foundations/Localizations.h"

#include <array>
#include <ostream>
#include <QString>

// Test failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

// Every interface text (getter name, getter and English text) and helpers of the texts' tests.
namespace localization_table {

// An aggregate filled by position, in the order name, getter, english. The first and last fields
// have the same type, so swapping two strings in an entry still compiles and shows only when a
// test runs. All three fields are plain pointers to literals or functions, so the table needs no
// QString built before main starts.
struct Text {
  // Spelled by hand, because C++ can't recover a function's name from its pointer. Nothing ties it
  // to the getter next to it: when a getter is renamed the compiler rejects the old pointer but
  // accepts the old string, so both have to be changed together. It also tells apart entries with
  // equal wording, such as MenuEdit_Pause and Txt_Pause, which both expect "Pause".
  const char *name;
  // An ordinary function pointer, which fits only static members; the address of a non-static
  // member function has another type and would not compile here. The entry stores the function and
  // not its result, so the text is produced when a test makes the call, under whatever settings
  // are in force at that moment. In an entry left without initializers this pointer is null and
  // must not be called.
  QString (*getter)();
  // The exact expected text, including whitespace and control characters: Txt_2Dots ends in a
  // space and a carriage return, and trimming either side before comparing would hide a
  // difference. Some literals hold characters outside ASCII, such as the ellipsis in "Edit…",
  // which takes three bytes in UTF-8, so the bytes must be decoded as UTF-8; read as Latin-1 they
  // would become three separate characters. Placeholders stay unfilled, as with %1 in
  // Txt_InstallSounds. The column describes English only, so a comparison makes sense only while
  // the getters return English.
  const char *english;
};

// The size is written out and has to follow each added or removed entry. One initializer too many
// is a compile error, but one too few compiles and leaves a last element whose three pointers are
// null, which a loop would then call through. A text whose parts are counted also needs its entry
// in kLists kept in step: adding a fourth color to "Black,White,Steel" means raising the count
// there from 3 to 4. Likewise, a text that gains or loses the "/%" mark belongs in or out of
// kComposites. In the two resume texts a space follows that mark, so their explanation begins with
// a space unless it is trimmed.
inline const std::array<Text, 235> kTexts = {{
    {"MenuFile", &Localizations::MenuFile, "File"},
    {"MenuFile_CloseWindow", &Localizations::MenuFile_CloseWindow, "Close Window"},
    {"MenuEdit", &Localizations::MenuEdit, "Edit"},
    {"MenuEdit_Cut", &Localizations::MenuEdit_Cut, "Cut"},
    {"MenuEdit_Copy", &Localizations::MenuEdit_Copy, "Copy"},
    {"MenuEdit_Paste", &Localizations::MenuEdit_Paste, "Paste"},
    {"MenuEdit_SetTime", &Localizations::MenuEdit_SetTime, "Set Delay/Alarm Time…"},
    {"MenuEdit_PresetTime", &Localizations::MenuEdit_PresetTime, "Preset Time"},
    {"MenuEdit_Sequences", &Localizations::MenuEdit_Sequences, "Sequences…"},
    {"MenuEdit_StopwatchesItem", &Localizations::MenuEdit_StopwatchesItem, "Stopwatches List"},
    {"MenuEdit_Pause", &Localizations::MenuEdit_Pause, "Pause"},
    {"Txt_Edit", &Localizations::Txt_Edit, "Edit…"},
    {"MenuOptions", &Localizations::MenuOptions, "Options"},
    {"MenuOptions_TickTock", &Localizations::MenuOptions_TickTock, "Tick-Tock"},
    {"MenuOptions_Beeps", &Localizations::MenuOptions_Beeps, "Countdown Beep"},
    {"Txt_GrowlNotifications", &Localizations::Txt_GrowlNotifications, "Desktop notifications"},
    {"MenuOptions_SoundAlarm", &Localizations::MenuOptions_SoundAlarm, "Alarm Sound"},
    {"Txt_None", &Localizations::Txt_None, "None"},
    {"MenuOptions_VisualAlarm", &Localizations::MenuOptions_VisualAlarm, "Visual Alarm"},
    {"Txt_VisualAlarm_FlashRuler", &Localizations::Txt_VisualAlarm_FlashRuler, "Flash ruler"},
    {"Txt_VisualAlarm_FlashScreen", &Localizations::Txt_VisualAlarm_FlashScreen, "White screen"},
    {"Txt_VisualAlarm_DarkScreen", &Localizations::Txt_VisualAlarm_DarkScreen, "Dark screen"},
    {"MenuOptions_Loop", &Localizations::MenuOptions_Loop, "Loop Alarm Sound"},
    {"MenuOptions_Repeat", &Localizations::MenuOptions_Repeat, "Repeat Alarm Sound"},
    {"MenuOptions_AfterAlarm", &Localizations::MenuOptions_AfterAlarm, "After Alarm …"},
    {"Txt_Stop_1", &Localizations::Txt_Stop_1, "Do nothing"},
    {"Txt_Stop_2", &Localizations::Txt_Stop_2, "Show preset time"},
    {"Txt_Stop_3", &Localizations::Txt_Stop_3, "Show time since countdown start"},
    {"Txt_Stop_4", &Localizations::Txt_Stop_4, "Show time since alarm"},
    {"Txt_Stop_5", &Localizations::Txt_Stop_5, "Restart preset countdown"},
    {"Txt_Stop_6", &Localizations::Txt_Stop_6, "Continue in stopwatch mode"},
    {"MenuOptions_ShowRemainingTimeBar", &Localizations::MenuOptions_ShowRemainingTimeBar,
     "Show the Remaining Time Bar\r"},
    {"MenuOptions_DynamicDockIcon", &Localizations::MenuOptions_DynamicDockIcon, "Dynamic Taskbar Icon"},
    {"MenuWindow", &Localizations::MenuWindow, "Window"},
    {"MenuApp_About", &Localizations::MenuApp_About, "About Tocsinet"},
    {"MenuApp_CheckUpdate", &Localizations::MenuApp_CheckUpdate, "Check Update"},
    {"MenuApp_Feedback", &Localizations::MenuApp_Feedback, "Tocsinet Feedback"},
    {"MenuApp_Prefs", &Localizations::MenuApp_Prefs, "Preferences…"},
    {"Txt_Quit", &Localizations::Txt_Quit, "Quit"},
    {"MenuWindow_FullScreen", &Localizations::MenuWindow_FullScreen, "Full Screen"},
    {"MenuWindow_Float", &Localizations::MenuWindow_Float, "Keep Tocsinet on Top"},
    {"MenuHelp", &Localizations::MenuHelp, "Help"},
    {"Txt_TocsinetHelp", &Localizations::Txt_TocsinetHelp, "Tocsinet Help…"},
    {"Txt_TocsinetTitle", &Localizations::Txt_TocsinetTitle, "Tocsinet"},
    {"Txt_StartStopwatch", &Localizations::Txt_StartStopwatch, "Start stopwatch"},
    {"Txt_StartCountdown", &Localizations::Txt_StartCountdown, "Start countdown"},
    {"Txt_Stop", &Localizations::Txt_Stop, "Stop"},
    {"Txt_Pause", &Localizations::Txt_Pause, "Pause"},
    {"Txt_TickTockOnOff", &Localizations::Txt_TickTockOnOff, "Tick-tock on/off"},
    {"Txt_SequencesList", &Localizations::Txt_SequencesList, "Sequences"},
    {"Txt_ElapsedTime", &Localizations::Txt_ElapsedTime, "Elapsed time"},
    {"Txt_RemainingTime", &Localizations::Txt_RemainingTime, "Remaining time"},
    {"Txt_NextRinging", &Localizations::Txt_NextRinging, "Next ringing"},
    {"Txt_Presets", &Localizations::Txt_Presets, "Presets"},
    {"Txt_TotalElapsedTime", &Localizations::Txt_TotalElapsedTime, "Total elapsed time"},
    {"Txt_Passed", &Localizations::Txt_Passed, "Passed"},
    {"Txt_Price", &Localizations::Txt_Price, "Price"},
    {"Txt_2Dots", &Localizations::Txt_2Dots, ": \r"},
    {"Txt_Ok", &Localizations::Txt_Ok, "OK"},
    {"Txt_Cancel", &Localizations::Txt_Cancel, "Cancel"},
    {"Txt_CountdownIsRunning", &Localizations::Txt_CountdownIsRunning,
     "A countdown is running./%If ou quit Tocsinet now, you stop this countdown.\rClick Cancel to continue the "
     "countdown."},
    {"Txt_StopwatchIsRunning", &Localizations::Txt_StopwatchIsRunning,
     "A stopwatch is running./%If ou quit Tocsinet now, you stop this stopwatch.\rClick Cancel to continue the "
     "countdown."},
    {"Txt_Hide", &Localizations::Txt_Hide, "Hide Tocsinet"},
    {"Txt_ResumeCountDown", &Localizations::Txt_ResumeCountDown,
     "A countdown was in progress during the last session. /% Do you want to resume the countdown where it left off? "
     "Click Cancel to reset the counter."},
    {"Txt_ResumeStopwatch", &Localizations::Txt_ResumeStopwatch,
     "A stopwatch was in progress during the last session. /% Do you want to resume the stopwatch where it left off? "
     "Click Cancel to reset the counter."},
    {"Txt_Resume", &Localizations::Txt_Resume, "Resume"},
    {"Txt_ChooseNotification", &Localizations::Txt_ChooseNotification,
     "Attention!/%Choose at least one alarm sound or a visual alarm. At the moment, no notification is selected."},
    {"Txt_ErrorFile", &Localizations::Txt_ErrorFile,
     "Error on sound file loading.\rOne or more of the sound files is not in authorized format. "},
    {"Txt_InstallSounds", &Localizations::Txt_InstallSounds, "The alarm sounds were installed in %1"},
    {"Txt_UpdateAvailable", &Localizations::Txt_UpdateAvailable, "New version of Tocsinet available"},
    {"Txt_DownloadNow", &Localizations::Txt_DownloadNow, "Download now"},
    {"Txt_UpdateOk", &Localizations::Txt_UpdateOk, "You have the latest version."},
    {"Txt_NoConnect", &Localizations::Txt_NoConnect, "Not possible to connect to site at present."},
    {"Txt_RemoteDriverNotFound", &Localizations::Txt_RemoteDriverNotFound, "No remote control driver found."},
    {"Txt_HelpNotFound", &Localizations::Txt_HelpNotFound, "Help file not found."},
    {"Txt_FileExists", &Localizations::Txt_FileExists,
     "An item with this name already exists./%Please, choose another name."},
    {"Txt_InvalidName", &Localizations::Txt_InvalidName,
     "This name cannot be used./%A name must not be empty or begin with a dot, must not hold a slash or a control character, and must be at most 255 bytes long."},
    {"Txt_FileNotRead", &Localizations::Txt_FileNotRead, "This file could not be read. Tocsinet leaves it as it is and saves nothing into it."},
    {"Txt_FileNotSaved", &Localizations::Txt_FileNotSaved, "This file could not be saved. What it should hold is kept while Tocsinet runs."},
    {"Txt_PrefsNotRead", &Localizations::Txt_PrefsNotRead, "The preferences could not be read."},
    {"Txt_PrefsNotReadExplanation", &Localizations::Txt_PrefsNotReadExplanation, "Tocsinet runs with its default settings and leaves the file as it is."},
    {"Txt_PrefsNotSaved", &Localizations::Txt_PrefsNotSaved, "The preferences could not be saved."},
    {"Txt_SoundsNotInstalled", &Localizations::Txt_SoundsNotInstalled, "The alarm sounds could not be installed."},
    {"Txt_ListsNotCopied", &Localizations::Txt_ListsNotCopied, "Some stopwatch lists could not be copied into the chosen folder."},
    {"Txt_NotMovedToTrash", &Localizations::Txt_NotMovedToTrash, "The list could not be moved to the Trash."},
    {"Txt_CanNotDeleteFirstLine", &Localizations::Txt_CanNotDeleteFirstLine, "You can't delete the first line."},
    {"Txt_FolderDoesNotExist", &Localizations::Txt_FolderDoesNotExist, "The folder does not exist."},
    {"Txt_LocateStopwatchesList", &Localizations::Txt_LocateStopwatchesList,
     "Stopwatches data folder does not exist. Please, change the stopwatches data folder location."},
    {"Txt_DefaultLocationRestored", &Localizations::Txt_DefaultLocationRestored, "The default location was restored."},
    {"Txt_NewList", &Localizations::Txt_NewList, "New list…"},
    {"Txt_NewSequence", &Localizations::Txt_NewSequence, "New sequence…"},
    {"Txt_Save", &Localizations::Txt_Save, "Save"},
    {"Txt_SaveAs", &Localizations::Txt_SaveAs, "Save as…"},
    {"Txt_Rename", &Localizations::Txt_Rename, "Rename…"},
    {"Txt_Delete", &Localizations::Txt_Delete, "Delete…"},
    {"Txt_Untitled", &Localizations::Txt_Untitled, "Untitled"},
    {"Txt_SetTime", &Localizations::Txt_SetTime, "Delay/alarm time:"},
    {"Txt_SetTimeExpl", &Localizations::Txt_SetTimeExpl,
     "Press Shift+Enter if ou want to set a specific time (hhmm).\rPress only Enter if you want to set a delay "
     "(hhmmss)."},
    {"Txt_ShortCuts", &Localizations::Txt_ShortCuts,
     "Type the shortcut of your choice Then click Ok.\rThe current shortcut is:"},
    {"Txt_NotAssigned", &Localizations::Txt_NotAssigned, "Not assigned"},
    {"Txt_Clear", &Localizations::Txt_Clear, "Clear"},
    {"Txt_Stopwatches", &Localizations::Txt_Stopwatches, "Stopwatches"},
    {"Txt_Date", &Localizations::Txt_Date, "Date"},
    {"Txt_Time", &Localizations::Txt_Time, "Time"},
    {"Txt_Duration", &Localizations::Txt_Duration, "Duration"},
    {"Txt_Cost", &Localizations::Txt_Cost, "Cost"},
    {"Txt_Rate", &Localizations::Txt_Rate, "Rate"},
    {"Txt_Description", &Localizations::Txt_Description, "Description"},
    {"Txt_TotalTime", &Localizations::Txt_TotalTime, "Total time"},
    {"Txt_TotalCost", &Localizations::Txt_TotalCost, "Total cost"},
    {"Txt_HRByDefault", &Localizations::Txt_HRByDefault, "Hourly rate by default"},
    {"Txt_Continue", &Localizations::Txt_Continue, "Continue"},
    {"Txt_DefaultList", &Localizations::Txt_DefaultList, "Default list"},
    {"Txt_Delay", &Localizations::Txt_Delay, "Delay"},
    {"Txt_Message", &Localizations::Txt_Message, "Message"},
    {"Txt_SequenceLoop", &Localizations::Txt_SequenceLoop, "Repeat"},
    {"Txt_SequenceSpeakMessages", &Localizations::Txt_SequenceSpeakMessages, "Speak messages"},
    {"Txt_SequenceStepWithPause", &Localizations::Txt_SequenceStepWithPause, "Pause with each step"},
    {"Txt_VisualAlarmsEnabled", &Localizations::Txt_VisualAlarmsEnabled, "Visual alarms"},
    {"Txt_VisualAlarmEndSequenceEnabled", &Localizations::Txt_VisualAlarmEndSequenceEnabled,
     "Visual alarm only at the end"},
    {"Txt_Start", &Localizations::Txt_Start, "Start"},
    {"Txt_DefaultSequence", &Localizations::Txt_DefaultSequence, "Default sequence"},
    {"Txt_MechanicalRinging", &Localizations::Txt_MechanicalRinging, "Mechanical ringing"},
    {"Txt_OpenInFinder", &Localizations::Txt_OpenInFinder, "Open in File Manager"},
    {"Speak_Start", &Localizations::Speak_Start, "Start! ,,,"},
    {"Speak_StartFor", &Localizations::Speak_StartFor, "Start,,,"},
    {"Speak_Stop", &Localizations::Speak_Stop, "Stop."},
    {"Speak_Pause", &Localizations::Speak_Pause, "Pause..."},
    {"Speak_Continue", &Localizations::Speak_Continue, "Continue."},
    {"Txt_HMS", &Localizations::Txt_HMS, " hour, hours, minute, minutes, second, seconds"},
    {"Txt_Numbers", &Localizations::Txt_Numbers,
     "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,"
     "41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60"},
    {"Txt_GrowlTitle", &Localizations::Txt_GrowlTitle, "Tocsinet - Delay: "},
    {"Txt_GrowlMessage", &Localizations::Txt_GrowlMessage, "Time’s up!"},
    {"Txt_QuitFullScreen_1", &Localizations::Txt_QuitFullScreen_1, "Ctrl+F to quit fullscreen mode"},
    {"Txt_QuitFullScreen_3", &Localizations::Txt_QuitFullScreen_3, "Ctrl+F or Esc to quit fullscreen mode"},
    {"Txt_Display", &Localizations::Txt_Display, "Display"},
    {"Txt_Icn1", &Localizations::Txt_Icn1, "Icon 1"},
    {"Txt_Icn2", &Localizations::Txt_Icn2, "Icon 2"},
    {"Txt_IconOnly", &Localizations::Txt_IconOnly, "Icon only"},
    {"Txt_CounterIfRunning", &Localizations::Txt_CounterIfRunning, "The counter if running"},
    {"Txt_TimeBarIfRunning", &Localizations::Txt_TimeBarIfRunning, "The time bar if running"},
    {"Txt_RulerIfRunning", &Localizations::Txt_RulerIfRunning, "The ruler if running"},
    {"Txt_Counter", &Localizations::Txt_Counter, "The counter"},
    {"Txt_TimeBar", &Localizations::Txt_TimeBar, "The time bar"},
    {"Txt_Ruler", &Localizations::Txt_Ruler, "The ruler"},
    {"Txt_AbbDays", &Localizations::Txt_AbbDays, "sun;mon;tue;wed;thu;fri;sam"},
    {"Language", &Localizations::Language, "En"},
    {"Txt_Credits", &Localizations::Txt_Credits,
     "\rDevelopment and design\rThe Tocsinet developers\rThe Tocsinet designers\r\rAssistance\rThe Tocsinet "
     "contributors\rThe Tocsinet reviewers\r\rEnglish localization\rThe Tocsinet translators\r\rGerman "
     "localization\rThe Tocsinet translators\r\rIcon\rThe Tocsinet artists\r\rThanks to all the testers\rfor their "
     "patience and their reports,\rand to everyone who supports Tocsinet.\r\rWould you like Tocsinet in your "
     "language?\rAsk us for a new localization:\rHelp menu ▸ Tocsinet Feedback\r"},
    {"Txt_Preferences", &Localizations::Txt_Preferences, "Tocsinet preferences"},
    {"Txt_PrefsTabs", &Localizations::Txt_PrefsTabs, "Appearance,Alarms,Stopwatch,Speech,Hot Keys,Remote,Others"},
    {"Txt_Float", &Localizations::Txt_Float, "Keep Tocsinet on top"},
    {"Txt_FloatOnlyIfRunning", &Localizations::Txt_FloatOnlyIfRunning, "Only If Tocsinet is running"},
    {"Txt_AutoHide", &Localizations::Txt_AutoHide, "Auto hide Tocsinet's window"},
    {"Txt_Window", &Localizations::Txt_Window, "Window:"},
    {"Txt_Transparency", &Localizations::Txt_Transparency, "Transparency:"},
    {"Txt_Color", &Localizations::Txt_Color, "Color:"},
    {"Txt_Colors", &Localizations::Txt_Colors, "Black,White,Steel"},
    {"Txt_ShowBigDigits", &Localizations::Txt_ShowBigDigits, "Use big digits for the counter"},
    {"Txt_ShowDateTime", &Localizations::Txt_ShowDateTime, "Show date and time in title bar"},
    {"Txt_ShowLoudspeakerIcon", &Localizations::Txt_ShowLoudspeakerIcon, "Show the loudspeaker icon"},
    {"Txt_ShowSequencesListIcon", &Localizations::Txt_ShowSequencesListIcon, "Show the sequences icon"},
    {"Txt_ShowStopwatchesListName", &Localizations::Txt_ShowStopwatchesListName,
     "Show information about the current stopwatches list or sequence"},
    {"Txt_ShowStopwatchesListCost", &Localizations::Txt_ShowStopwatchesListCost, "Also show total time and cost"},
    {"Txt_ShowRemainingTimeBar", &Localizations::Txt_ShowRemainingTimeBar, "Show the remaining time bar\r"},
    {"Txt_SoundEffects", &Localizations::Txt_SoundEffects, "Sound effects:"},
    {"Txt_TickTock", &Localizations::Txt_TickTock, "Tick-tock"},
    {"Txt_Volume", &Localizations::Txt_Volume, "Volume:"},
    {"Txt_VolumeTickTock", &Localizations::Txt_VolumeTickTock, "Tick-tock volume"},
    {"Txt_GUISoundEffects", &Localizations::Txt_GUISoundEffects, "Sound effects"},
    {"Txt_SoundAlarm", &Localizations::Txt_SoundAlarm, "Alarm sound:"},
    {"Txt_VisualAlarm", &Localizations::Txt_VisualAlarm, "Visual alarm:"},
    {"Txt_VolumeAlarm", &Localizations::Txt_VolumeAlarm, "Alarm sound volume"},
    {"Txt_Repeat", &Localizations::Txt_Repeat, "Repeat alarm sound every"},
    {"Txt_Seconds", &Localizations::Txt_Seconds, "seconds"},
    {"Txt_Minutes", &Localizations::Txt_Minutes, "minutes"},
    {"Txt_Loop", &Localizations::Txt_Loop, "Loop alarm sound"},
    {"Txt_AfterAlarm", &Localizations::Txt_AfterAlarm, "After alarm:"},
    {"Txt_BeforeAlarm", &Localizations::Txt_BeforeAlarm, "Before the alarm:"},
    {"Txt_Beeps", &Localizations::Txt_Beeps, "Countdown beeps"},
    {"Txt_FlashScreen", &Localizations::Txt_FlashScreen, "Visual notifications for each of the 5 last minutes"},
    {"Txt_BringTocsinetToTheForeground", &Localizations::Txt_BringTocsinetToTheForeground,
     "Bring Tocsinet to the foreground"},
    {"Txt_BounceIcon", &Localizations::Txt_BounceIcon, "Bounce icon"},
    {"Txt_AutoSetSoundVolume", &Localizations::Txt_AutoSetSoundVolume,
     "Auto set the system volume when smaller than 10%"},
    {"Txt_iTunesVolumeControl", &Localizations::Txt_iTunesVolumeControl, "Reduce the sound volume of the music player"},
    {"Txt_GrowlForCountdowns", &Localizations::Txt_GrowlForCountdowns, "For countdowns"},
    {"Txt_GrowlForStopwatches", &Localizations::Txt_GrowlForStopwatches, "For stopwatches"},
    {"Txt_Sticky", &Localizations::Txt_Sticky, "Sticky"},
    {"Txt_GrowlOnlyShowWhenSoundMuted", &Localizations::Txt_GrowlOnlyShowWhenSoundMuted, "Only show when sound muted"},
    {"Txt_GrowlInterval", &Localizations::Txt_GrowlInterval,
     "Desktop notifications interval is the same as the Speech interval."},
    {"Txt_Test", &Localizations::Txt_Test, "Test"},
    {"Txt_PriceHour", &Localizations::Txt_PriceHour, "Price/hour:"},
    {"Txt_SetHourlyRate", &Localizations::Txt_SetHourlyRate,
     "Set yours hourly rates here.\rThe first is the rate by default.\rTo display price as a function of elapsed time, "
     "click the counter in  \rstopwatch mode."},
    {"Txt_DoNotShowStopwatchesListName", &Localizations::Txt_DoNotShowStopwatchesListName,
     "Do not show the stopwatches window when stopwatch is stopped"},
    {"Txt_StopwatchesLocation", &Localizations::Txt_StopwatchesLocation, "Save Stopwatches Datas on:"},
    {"Txt_Set", &Localizations::Txt_Set, "Set…"},
    {"Txt_Restore", &Localizations::Txt_Restore, "Restore"},
    {"Txt_ByDefault", &Localizations::Txt_ByDefault, "By default"},
    {"Txt_Speech", &Localizations::Txt_Speech, "Speech"},
    {"Txt_SpeakDelay", &Localizations::Txt_SpeakDelay, "Speak the delay at the start"},
    {"Txt_SpeakElapsedTime", &Localizations::Txt_SpeakElapsedTime, "Speak elapsed time"},
    {"Txt_SpeakRemainingTime", &Localizations::Txt_SpeakRemainingTime, "Speak remaining time"},
    {"Txt_SpeakRemainingTimeEvery01min", &Localizations::Txt_SpeakRemainingTimeEvery01min, "each minute"},
    {"Txt_SpeakRemainingTimeEvery05min", &Localizations::Txt_SpeakRemainingTimeEvery05min, "every 5 minutes"},
    {"Txt_SpeakRemainingTimeEvery10min", &Localizations::Txt_SpeakRemainingTimeEvery10min, "every 10 minutes"},
    {"Txt_SpeakRemainingTimeEvery15min", &Localizations::Txt_SpeakRemainingTimeEvery15min, "every 15 minutes"},
    {"Txt_SpeakRemainingTimeEvery30min", &Localizations::Txt_SpeakRemainingTimeEvery30min, "every 30 minutes"},
    {"Txt_SpeakRemainingTimeEvery60min", &Localizations::Txt_SpeakRemainingTimeEvery60min, "every 60 minutes"},
    {"Txt_ReduceSpeackInterval", &Localizations::Txt_ReduceSpeackInterval,
     "Reduce the interval when only 15 minutes remain\r"},
    {"Txt_Translate", &Localizations::Txt_Translate, "Translate"},
    {"Txt_SpeakControls", &Localizations::Txt_SpeakControls, "Speak controls"},
    {"Txt_UseHotKeysForTocsinet", &Localizations::Txt_UseHotKeysForTocsinet, "Use hot keys to control Tocsinet"},
    {"Txt_HotKeys", &Localizations::Txt_HotKeys, "Hot keys:"},
    {"Txt_HK_StartCountdown", &Localizations::Txt_HK_StartCountdown, "Start/Stop countdown"},
    {"Txt_HK_StartStopwatch", &Localizations::Txt_HK_StartStopwatch, "Start/Stop stopwatch"},
    {"Txt_Remote", &Localizations::Txt_Remote, "Remote control:"},
    {"Txt_RemoteListen", &Localizations::Txt_RemoteListen, "Listen"},
    {"Txt_RemoteExclusiveMode", &Localizations::Txt_RemoteExclusiveMode, "Exclusive mode"},
    {"Txt_RemoteStartListeningAtLaunch", &Localizations::Txt_RemoteStartListeningAtLaunch, "Start listening at launch"},
    {"Txt_RemoteControls", &Localizations::Txt_RemoteControls,
     "+/- : Adjust delay by 30 seconds step\rPrev/Next : Adjust delay by 2 minutes step\rPlay : Start "
     "countdown/Pause\rPlay-hold : Stard stopwatch\rMenu : Stop\rMenu-hold : Toggle full screen"},
    {"Txt_FullScreenDestination", &Localizations::Txt_FullScreenDestination, "In fullscreen, display on:"},
    {"Txt_Screen", &Localizations::Txt_Screen, "Screen"},
    {"Txt_AutoFullScreen", &Localizations::Txt_AutoFullScreen, "Auto start in full screen mode"},
    {"Txt_AutoQuitFullScreen", &Localizations::Txt_AutoQuitFullScreen, "Auto quit full screen mode after ringing"},
    {"Txt_NeverEnterSeconds", &Localizations::Txt_NeverEnterSeconds, "Without seconds"},
    {"Txt_InputMode", &Localizations::Txt_InputMode, "Input mode:"},
    {"Txt_NoSleep", &Localizations::Txt_NoSleep, "Prevent sleeping"},
    {"Txt_ShowHelpTags", &Localizations::Txt_ShowHelpTags, "Show help tags"},
    {"Txt_ShowStatusItem", &Localizations::Txt_ShowStatusItem, "Show Tocsinet status in menu bar"},
    {"Txt_QuitAppWhenClose", &Localizations::Txt_QuitAppWhenClose, "Quit Tocsinet when the main window is closed"},
    {"Txt_DoNotConfirmQuit", &Localizations::Txt_DoNotConfirmQuit, "Do not confirm on quit"},
    {"Txt_Others", &Localizations::Txt_Others, "Others Options"},
    {"Txt_Updates", &Localizations::Txt_Updates, "Updates"},
    {"Txt_UpdateAutoCheck", &Localizations::Txt_UpdateAutoCheck, "Check for updates every week"},
    {"Txt_UpdateLastCheck", &Localizations::Txt_UpdateLastCheck, "Last check: "},
    {"Txt_UpdateCheckNow", &Localizations::Txt_UpdateCheckNow, "Check now"},
}};

// The list texts with their separators and item counts.
struct ListText {
  // Repeats the label used in kTexts for the same getter, again as a hand-written string the
  // compiler does not check. It allows a failed count to be traced to its text, since the
  // separator and the number alone don't identify it: Txt_PrefsTabs and Txt_AbbDays both have 7
  // items.
  const char *name;
  // Has the same type as the getter in Text, so the same static functions fit both tables. Calling
  // it yields the whole unsplit string; cutting it at the separator is left to the caller.
  QString (*getter)();
  // Kept per entry because the lists don't agree on one character: the day abbreviations use a
  // semicolon, the others a comma. Splitting Txt_AbbDays at a comma would give one single item
  // instead of 7. The u prefix in the table makes each literal a char16_t, which becomes a QChar
  // directly, without going through an 8-bit character.
  QChar separator;
  // The number of parts after splitting, which is one more than the number of separators:
  // "Black,White,Steel" has two commas and 3 items. An extra comma at the end of a list would add
  // an empty part, which QString::split keeps by default, so the count would come out one too
  // high. An item therefore can't contain its own list's separator.
  int items;
};

// The element count and type are deduced from the initializers, so a new list needs no size change
// here, unlike in kTexts. That is why each element spells out ListText: bare braces have no type
// to deduce from. The parts are not trimmed by the separator alone. Txt_HMS starts with a space
// and has one after each comma, so its 6 items are " hour", " hours" and so on, each with its
// leading space, while the items of Txt_Numbers have none and run from "1" at index 0 to "60" at
// index 59.
inline const std::array kLists = {
    ListText{"Txt_PrefsTabs", &Localizations::Txt_PrefsTabs, u',', 7},
    ListText{"Txt_Colors", &Localizations::Txt_Colors, u',', 3},
    ListText{"Txt_HMS", &Localizations::Txt_HMS, u',', 6},
    ListText{"Txt_Numbers", &Localizations::Txt_Numbers, u',', 60},
    ListText{"Txt_AbbDays", &Localizations::Txt_AbbDays, u';', 7},
};

// The composite texts: a message and an explanation separated by "/%".
inline const std::array kComposites = {
    &Localizations::Txt_CountdownIsRunning, &Localizations::Txt_StopwatchIsRunning, &Localizations::Txt_ResumeCountDown,
    &Localizations::Txt_ResumeStopwatch,    &Localizations::Txt_ChooseNotification, &Localizations::Txt_FileExists,
    &Localizations::Txt_InvalidName,
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
  // Records the present state before the body changes anything; the members are initialized in the
  // order they are declared, and all of them before the body runs. The object must be a named
  // local variable: an unnamed temporary is destroyed at the end of its own statement, and the
  // variable would be back to its old value before the next line of the test. Nested objects for
  // the same variable work because locals are destroyed in reverse order, so the inner one
  // restores the outer one's value and the outer one the original.
  ScopedEnv(const char *name, const QByteArray &value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    // Has to come after both reads above, or the new value would be saved as the old one and the
    // destructor would restore nothing. The change applies to the whole process, not just to the
    // current test, and child processes started with the inherited environment see it too. Code
    // that read the variable earlier and kept the result does not notice the change, so the object
    // should be created before the code under test looks at the variable.
    qputenv(name, value);
  }
  // Runs on every way out of the scope, including an early return from a failed fatal assertion,
  // so the change does not leak into later tests. The two cases differ because unset and empty are
  // different states on Unix: a variable that was missing is removed again, where writing back the
  // empty old_ would leave it defined. For example, with X unset, had_ is false and X is unset
  // afterwards; with X equal to "de", had_ is true and "de" is written back.
  ~ScopedEnv() {
    if (had_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  // A copy would hold the same saved value and restore it a second time, at the end of its own
  // life, possibly overwriting a value set in the meantime. Declaring this also suppresses the
  // implicit move constructor, so an existing object can't be moved into a container or another
  // scope; the restore stays bound to the scope that made the change.
  ScopedEnv(const ScopedEnv &) = delete;
  // Assignment would replace the saved name and value of the target, and the variable it had
  // changed would then never be restored.
  ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
  // Only the pointer is kept, not the characters, and the destructor uses it again. The string
  // must therefore outlive the object: a literal does, while the data of a temporary QByteArray
  // would be gone by the time of the restore.
  const char *name_;
  // Needed beside old_ because qgetenv returns an empty array both for a missing variable and for
  // one set to an empty string, so old_.isEmpty() could not tell the destructor which of its two
  // branches to take.
  bool had_;
  // Holds its own copy of the bytes, so it stays valid after qputenv replaces the value in the
  // environment. It is kept as raw bytes, with no conversion to QString, so a value that isn't
  // valid UTF-8 comes back unchanged. It has meaning only when had_ is true.
  QByteArray old_;
};

} // namespace localization_table
