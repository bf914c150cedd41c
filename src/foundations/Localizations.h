#pragma once

#include <QProcessEnvironment>
#include <QString>

// The program's interface texts in the language in force.
//
// One getter per text, named after the text's role. Each getter carries the English text and looks
// up the translation under the ID "Localizations.<getter name>" in the catalogue installed for the
// run's language (French or German); without a catalogue, or when the catalogue lacks the ID, it
// returns the English text. Nothing is cached: a getter asks again at every call, so a language
// loaded later applies to the next call.
//
// Composite texts hold a message and an explanation separated by "/%" (exactly once in every
// language). List texts hold items joined by a separator; every language keeps the item count.
// A line break inside a text is one carriage return ("\r").
namespace Localizations {

// Chooses the language from the user's locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and loads its
// catalogue. Call it once after the application object exists and before any window is built.
// Answers the language code in force ("En", "Fr" or "De").
QString installTranslations();

// Loads the catalogue of a language code ("Fr", "De"), replacing the one loaded before; "En" or
// any other code removes it, so that the English texts apply. Answers false when the code names a
// catalogue that cannot be loaded (English then applies).
bool loadLanguage(const QString &code);

// The language code that the given environment asks for, following the gettext rules: the first
// of LC_ALL, LC_MESSAGES and LANG that is set names the locale; the priority list in LANGUAGE
// overrides it unless that locale is "C" or "POSIX". Answers "Fr", "De" or "En" (English for any
// language without a catalogue).
QString languageFromEnvironment(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// Menu captions carry their mnemonic in the catalogues: "&File", "Cu&t" ("&&" is an ampersand).
// Every getter answers its text without the marks; a menu asks for them through withMnemonic.
QString withMnemonic(QString (*getter)());
// A value with its caption on one line, as a screen reader reads a label that shows a value: the
// caption's own line break, colon and blanks give way to the language's colon ("Total time:
// 00:02:30", "Temps total : 00:02:30").
QString captioned(const QString &caption, const QString &value);
// A text with its mnemonic marks taken out ("Cu&t" gives "Cut", "&&" gives "&").
QString withoutMnemonic(const QString &text);

// The locale whose forms numbers and money take in the language the environment asks for: the
// user's locale for numbers (LC_ALL, LC_NUMERIC, LANG) when it speaks that language, or speaks
// none of the three while English applies; otherwise the entry of LANGUAGE that chose the language ("fr_FR" from
// LANGUAGE=fr_FR with LANG=en_US), or the language itself. Answers an empty name ("") when the
// user's locale stands.
QString numbersLocaleName(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

// The built-in ringing's caption in English, French and German, whatever language is loaded: a
// sequence step made in any of them names the built-in ringing.
QStringList MechanicalRingingCaptions();

// Menu bar.
QString MenuFile();
QString MenuFile_CloseWindow();
QString MenuEdit();
QString MenuEdit_Cut();
QString MenuEdit_Copy();
QString MenuEdit_Paste();
QString MenuEdit_SetTime();
QString MenuEdit_PresetTime();
QString MenuEdit_Sequences();
QString MenuEdit_StopwatchesItem();
QString MenuEdit_Pause();
QString Txt_Edit(); // last item of the presets and stopwatch-list submenus; handlers compare the chosen item with it
QString MenuOptions();
QString MenuOptions_TickTock();
QString MenuOptions_Beeps();
QString Txt_GrowlNotifications();
QString MenuOptions_SoundAlarm();
QString Txt_None();
QString Txt_VisualAlarm_None(); // item 0 of the Visual Alarm submenu
QString MenuOptions_VisualAlarm();
QString Txt_VisualAlarm_FlashRuler();
QString Txt_VisualAlarm_FlashScreen();
QString Txt_VisualAlarm_DarkScreen();
QString MenuOptions_Loop();
QString MenuOptions_Repeat();
QString MenuOptions_AfterAlarm(); // a blank stands before the ellipsis
QString Txt_Stop_1();
QString Txt_Stop_2();
QString Txt_Stop_3();
QString Txt_Stop_4();
QString Txt_Stop_5();
QString Txt_Stop_6();
QString MenuOptions_ShowRemainingTimeBar(); // ends with a line break
QString MenuOptions_DynamicDockIcon();
QString MenuWindow();
QString MenuApp_About();
QString MenuApp_CheckUpdate();
QString MenuApp_Feedback();
QString MenuApp_Prefs();
QString Txt_Quit();
QString MenuWindow_FullScreen();
QString MenuWindow_Float();
QString MenuHelp();
QString Txt_TocsinetHelp();

// Main window and counter.
QString Txt_TocsinetTitle();
QString Txt_StartStopwatch();
QString Txt_StartCountdown();
QString Txt_Stop();
QString Txt_Pause();
QString Txt_TickTockOnOff();
QString Txt_SequencesList();
QString Txt_CheckedLinesRecorded();
QString Txt_MoveUp();
QString Txt_MoveDown();
QString Txt_Sequence(); // placeholder of the full-screen sequence name
QString Txt_ElapsedTime();
QString Txt_RemainingTime();
QString Txt_NextRinging();
QString Txt_Presets();
QString Txt_TotalElapsedTime();
QString Txt_Passed();
QString Txt_Price();
QString Txt_2Dots(); // a colon, a blank and a line break: puts a label and its value on two lines

// Alerts and their buttons.
QString Txt_Ok();
QString Txt_Cancel();
QString Txt_CountdownIsRunning(); // composite: message "/%" explanation
QString Txt_StopwatchIsRunning(); // composite
QString Txt_Hide();
QString Txt_ResumeCountDown(); // composite; the blanks around "/%" belong to the two parts
QString Txt_ResumeStopwatch(); // composite; the blanks around "/%" belong to the two parts
QString Txt_Resume();
QString Txt_ChooseNotification(); // composite
QString Txt_ErrorFile();          // ends with a blank
QString Txt_InstallSounds();      // names the real folder of the user's alarm sounds
QString Txt_UpdateAvailable();
QString Txt_DownloadNow();
QString Txt_UpdateOk();
QString Txt_NoConnect();
QString Txt_RemoteDriverNotFound();
QString Txt_HelpNotFound();
QString Txt_FileExists(); // composite
QString Txt_InvalidName(); // composite
QString Txt_FileNotRead();
QString Txt_FileNotSaved();
QString Txt_PrefsNotRead();
QString Txt_PrefsNotReadExplanation();
QString Txt_PrefsNotSaved();
QString Txt_SoundsNotInstalled();
QString Txt_ListsNotCopied();
QString Txt_NotMovedToTrash();
QString Txt_HotKeyNotRegistered();
QString Txt_FileReason(); // a file's path and why it failed
QString Txt_ReasonIsFolder();
QString Txt_ReasonNotRegularFile();
QString Txt_ReasonTooLarge();
QString Txt_ReasonNoSuchFile();
QString Txt_ReasonNoSuchList();
QString Txt_ReasonNameRefused();
QString Txt_ReasonTrashRefused();
QString Txt_ReasonFolderMissing();
QString Txt_ReasonFolderNotMade();
QString Txt_Percent(); // a percentage: the number, then the sign as the language writes it
QString Txt_ReasonReplaced();
QString Txt_ReasonNotFolder();
QString Txt_ListNotReadKeepLines(); // composite
QString Txt_PrefsDamaged(); // composite; the path of the copy follows
QString Txt_CanNotDeleteFirstLine();
QString Txt_FolderDoesNotExist();
QString Txt_LocateStopwatchesList();
QString Txt_DefaultLocationRestored();

// Name, set-time and hot-key dialogs.
QString Txt_NewList();
QString Txt_NewSequence();
QString Txt_Save();
QString Txt_SaveAs();
QString Txt_Rename();
QString Txt_Delete();
QString Txt_Untitled();
QString Txt_SetTime();
QString Txt_SetTimeExpl();
QString Txt_ShortCuts();
QString Txt_NotAssigned();
QString Txt_Clear();

// Stopwatch lists.
QString Txt_Stopwatches();
QString Txt_Date();
QString Txt_Time();
QString Txt_Duration();
QString Txt_Cost();
QString Txt_Rate();
QString Txt_Description();
QString Txt_TotalTime();
QString Txt_TotalCost();
QString Txt_HRByDefault();
QString Txt_Continue();
QString Txt_DefaultList();

// Presets, sequences and alarm sounds.
QString Txt_Delay();
QString Txt_Message();
QString Txt_SequenceLoop();
QString Txt_SequenceSpeakMessages();
QString Txt_SequenceStepWithPause();
QString Txt_VisualAlarmsEnabled();
QString Txt_VisualAlarmEndSequenceEnabled();
QString Txt_Start();
QString Txt_DefaultSequence();
QString Txt_MechanicalRinging();
QString Txt_OpenInFinder();

// Spoken texts.
QString Speak_Start();
QString Speak_StartFor();
QString Speak_Stop();
QString Speak_Pause();
QString Speak_Continue();
QString Txt_HMS();     // list of 6 unit words separated by ",", each with a leading blank
QString Txt_Numbers(); // list of the 60 number words 1 to 60, separated by ","

// Notifications and alarm displays.
QString Txt_GrowlTitle(); // ends with a blank; the length follows
QString Txt_GrowlMessage();
QString Txt_CoverKey(); // ends with a blank; the names of a screen-cover button's keys follow
QString Txt_QuitFullScreen_1();
QString Txt_QuitFullScreen_3();

// Status item.
QString Txt_Display();
QString Txt_Icn1();
QString Txt_Icn2();
QString Txt_IconOnly();
QString Txt_CounterIfRunning();
QString Txt_TimeBarIfRunning();
QString Txt_RulerIfRunning();
QString Txt_Counter();
QString Txt_TimeBar();
QString Txt_Ruler();

// Dates, language and credits.
QString Txt_AbbDays(); // list of 7 day abbreviations, Sunday first, separated by ";"
QString Language();    // "En", "Fr" or "De"
QString Txt_Credits(); // text of the about box
QString Txt_MakersNotice(); // maker's notice of the about box
QString Txt_CreditsName(); // accessible name of the about box's credits
QString Txt_VersionLine(); // version line of the about box
QString Txt_Stages(); // list: the stage names of a pre-release

// Preferences window: whole window.
QString Txt_Preferences();
QString Txt_PrefsTabs(); // list of the 7 tab captions, separated by ","

// Preferences window: Appearance tab.
QString Txt_Float();
QString Txt_FloatOnlyIfRunning();
QString Txt_AutoHide();
QString Txt_Window();
QString Txt_Transparency();
QString Txt_Color();
QString Txt_Colors(); // list of the 3 skin names (Black, White, Steel), separated by ","
QString Txt_ShowBigDigits();
QString Txt_ShowDateTime();
QString Txt_ShowLoudspeakerIcon();
QString Txt_ShowSequencesListIcon();
QString Txt_ShowStopwatchesListName();
QString Txt_ShowStopwatchesListCost();
QString Txt_ShowRemainingTimeBar(); // ends with a line break
QString Txt_SoundEffects();
QString Txt_TickTock();
QString Txt_Volume();
QString Txt_VolumeTickTock();
QString Txt_GUISoundEffects();

// Preferences window: Alarms tab.
QString Txt_SoundAlarm();
QString Txt_VisualAlarm();
QString Txt_VolumeAlarm();
QString Txt_Repeat();
QString Txt_Seconds();
QString Txt_Minutes();
QString Txt_Loop();
QString Txt_AfterAlarm();
QString Txt_BeforeAlarm();
QString Txt_Beeps();
QString Txt_FlashScreen();
QString Txt_BringTocsinetToTheForeground();
QString Txt_BounceIcon();
QString Txt_AutoSetSoundVolume();
QString Txt_iTunesVolumeControl();
QString Txt_GrowlForCountdowns();
QString Txt_GrowlForStopwatches();
QString Txt_Sticky();
QString Txt_GrowlOnlyShowWhenSoundMuted();
QString Txt_GrowlInterval();
QString Txt_Test();

// Preferences window: Stopwatch tab.
QString Txt_PriceHour();
QString Txt_SetHourlyRate();
QString Txt_DoNotShowStopwatchesListName();
QString Txt_StopwatchesLocation();
QString Txt_Set();
QString Txt_Restore();
QString Txt_ByDefault();

// Preferences window: Speech tab.
QString Txt_Speech();
QString Txt_SpeakDelay();
QString Txt_SpeakElapsedTime();
QString Txt_SpeakRemainingTime();
QString Txt_SpeakRemainingTimeEvery01min();
QString Txt_SpeakRemainingTimeEvery05min();
QString Txt_SpeakRemainingTimeEvery10min();
QString Txt_SpeakRemainingTimeEvery15min();
QString Txt_SpeakRemainingTimeEvery30min();
QString Txt_SpeakRemainingTimeEvery60min();
QString Txt_ReduceSpeackInterval(); // ends with a line break
QString Txt_Translate();
QString Txt_SpeakControls();

// Preferences window: Hot Keys tab.
QString Txt_UseHotKeysForTocsinet();
QString Txt_HotKeys();
QString Txt_HK_StartCountdown();
QString Txt_HK_StartStopwatch();
QString Txt_HotKeyTaken(); // a key that another hot key has; %1 names that hot key
QString Txt_AddLine(); // the + button of the list windows
QString Txt_DeleteLine(); // the − button of the list windows
QString Txt_DisplayMode(); // the light beside the counter, which switches the display mode
QString Txt_ExitFullScreen(); // the exit button of the full-screen window
QString Txt_RecordStep(); // the check of a sequence step

// Preferences window: Remote tab.
QString Txt_Remote();
QString Txt_RemoteListen();
QString Txt_RemoteExclusiveMode();
QString Txt_RemoteStartListeningAtLaunch();
QString Txt_RemoteControls();
QString Txt_RemoteReconnecting(); // the daemon went away; the listener tries again

// Preferences window: Others tab.
QString Txt_FullScreenDestination();
QString Txt_Screen(); // followed by a blank and the screen number
QString Txt_AutoFullScreen();
QString Txt_AutoQuitFullScreen();
QString Txt_NeverEnterSeconds();
QString Txt_InputMode();
QString Txt_NoSleep();
QString Txt_ShowHelpTags();
QString Txt_ShowStatusItem();
QString Txt_QuitAppWhenClose();
QString Txt_DoNotConfirmQuit();
QString Txt_Others();
QString Txt_Updates();
QString Txt_UpdateAutoCheck();
QString Txt_UpdateLastCheck(); // ends with a blank; the date follows
QString Txt_UpdateCheckNow();

} // namespace Localizations
