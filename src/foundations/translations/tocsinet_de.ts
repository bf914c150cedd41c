<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name></name>
    <message id="Localizations.MenuFile">
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message id="Localizations.MenuFile_CloseWindow">
        <source>&amp;Close Window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message id="Localizations.MenuEdit">
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message id="Localizations.MenuEdit_Cut">
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message id="Localizations.MenuEdit_Copy">
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message id="Localizations.MenuEdit_Paste">
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message id="Localizations.MenuEdit_SetTime">
        <source>&amp;Set Delay/Alarm Time…</source>
        <translation>&amp;Dauer oder Weckzeit einstellen…</translation>
    </message>
    <message id="Localizations.MenuEdit_PresetTime">
        <source>P&amp;reset Time</source>
        <translation>&amp;Voreingestellte Zeiten</translation>
    </message>
    <message id="Localizations.MenuEdit_Sequences">
        <source>Se&amp;quences…</source>
        <translation>&amp;Sequenzen…</translation>
    </message>
    <message id="Localizations.MenuEdit_StopwatchesItem">
        <source>Stop&amp;watches List</source>
        <translation>Stopp&amp;uhr-Liste</translation>
    </message>
    <message id="Localizations.MenuEdit_Pause">
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message id="Localizations.Txt_Edit">
        <source>&amp;Edit…</source>
        <translation>&amp;Bearbeiten…</translation>
    </message>
    <message id="Localizations.MenuOptions">
        <source>&amp;Options</source>
        <translation>&amp;Extras</translation>
    </message>
    <message id="Localizations.MenuOptions_TickTock">
        <source>&amp;Tick-Tock</source>
        <translation>&amp;Tick-Tack</translation>
    </message>
    <message id="Localizations.MenuOptions_Beeps">
        <source>&amp;Countdown Beep</source>
        <translation>&amp;Countdown-Piepton</translation>
    </message>
    <message id="Localizations.Txt_GrowlNotifications">
        <source>Desktop &amp;notifications</source>
        <translation>&amp;Desktop-Benachrichtigungen</translation>
    </message>
    <message id="Localizations.MenuOptions_SoundAlarm">
        <source>Alarm &amp;Sound</source>
        <translation>&amp;Alarmton</translation>
    </message>
    <message id="Localizations.Txt_None">
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarm_None">
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message id="Localizations.MenuOptions_VisualAlarm">
        <source>&amp;Visual Alarm</source>
        <translation>&amp;Visueller Alarm</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarm_FlashRuler">
        <source>&amp;Flash ruler</source>
        <translation>&amp;Blinkende Skala</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarm_FlashScreen">
        <source>&amp;White screen</source>
        <translation>&amp;Weißer Bildschirm</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarm_DarkScreen">
        <source>&amp;Dark screen</source>
        <translation>&amp;Dunkler Bildschirm</translation>
    </message>
    <message id="Localizations.MenuOptions_Loop">
        <source>&amp;Loop Alarm Sound</source>
        <translation>Alarmton in &amp;Schleife</translation>
    </message>
    <message id="Localizations.MenuOptions_Repeat">
        <source>&amp;Repeat Alarm Sound</source>
        <translation>Alarmton &amp;wiederholen</translation>
    </message>
    <message id="Localizations.MenuOptions_AfterAlarm">
        <source>&amp;After Alarm …</source>
        <translation>&amp;Nach dem Alarm…</translation>
    </message>
    <message id="Localizations.Txt_Stop_1">
        <source>Do &amp;nothing</source>
        <translation>&amp;Nichts tun</translation>
    </message>
    <message id="Localizations.Txt_Stop_2">
        <source>Show &amp;preset time</source>
        <translation>&amp;Voreingestellte Zeit anzeigen</translation>
    </message>
    <message id="Localizations.Txt_Stop_3">
        <source>Show time since countdown &amp;start</source>
        <translation>Zeit seit dem &amp;Start des Countdowns anzeigen</translation>
    </message>
    <message id="Localizations.Txt_Stop_4">
        <source>Show time since &amp;alarm</source>
        <translation>Zeit seit dem &amp;Alarm anzeigen</translation>
    </message>
    <message id="Localizations.Txt_Stop_5">
        <source>&amp;Restart preset countdown</source>
        <translation>Countdown neu sta&amp;rten</translation>
    </message>
    <message id="Localizations.Txt_Stop_6">
        <source>&amp;Continue in stopwatch mode</source>
        <translation>Als Stoppuhr &amp;weiterlaufen</translation>
    </message>
    <message id="Localizations.MenuOptions_ShowRemainingTimeBar">
        <source>Show the Remaining Time &amp;Bar<byte value="xd"/></source>
        <translation>&amp;Restzeitbalken anzeigen<byte value="xd"/></translation>
    </message>
    <message id="Localizations.MenuOptions_DynamicDockIcon">
        <source>&amp;Dynamic Taskbar Icon</source>
        <translation>D&amp;ynamisches Taskleisten-Symbol</translation>
    </message>
    <message id="Localizations.MenuWindow">
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message id="Localizations.MenuApp_About">
        <source>&amp;About Tocsinet</source>
        <translation>Ü&amp;ber Tocsinet</translation>
    </message>
    <message id="Localizations.MenuApp_CheckUpdate">
        <source>&amp;Check Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message id="Localizations.MenuApp_Feedback">
        <source>Tocsinet &amp;Feedback</source>
        <translation>&amp;Feedback zu Tocsinet</translation>
    </message>
    <message id="Localizations.MenuApp_Prefs">
        <source>Pr&amp;eferences…</source>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message id="Localizations.Txt_Quit">
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="Localizations.MenuWindow_FullScreen">
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message id="Localizations.MenuWindow_Float">
        <source>&amp;Keep Tocsinet on Top</source>
        <translation>Tocsinet im Vordergrund &amp;halten</translation>
    </message>
    <message id="Localizations.MenuHelp">
        <source>&amp;Help</source>
        <translation>&amp;?</translation>
    </message>
    <message id="Localizations.Txt_TocsinetHelp">
        <source>Tocsinet &amp;Help…</source>
        <translation>Tocsinet-&amp;Hilfe…</translation>
    </message>
    <message id="Localizations.Txt_TocsinetTitle">
        <source>Tocsinet</source>
        <translation>Tocsinet</translation>
    </message>
    <message id="Localizations.Txt_StartStopwatch">
        <source>Start stopwatch</source>
        <translation>Stoppuhr starten</translation>
    </message>
    <message id="Localizations.Txt_StartCountdown">
        <source>Start countdown</source>
        <translation>Countdown starten</translation>
    </message>
    <message id="Localizations.Txt_Stop">
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message id="Localizations.Txt_Pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="Localizations.Txt_TickTockOnOff">
        <source>Tick-tock on/off</source>
        <translation>Tick-Tack ein/aus</translation>
    </message>
    <message id="Localizations.Txt_SequencesList">
        <source>Sequences</source>
        <translation>Sequenzen</translation>
    </message>
    <message id="Localizations.Txt_CheckedLinesRecorded">
        <source>Checked lines will be automatically added to the current stopwatches list.</source>
        <translation>Markierte Zeilen werden automatisch zur aktuellen Stoppuhr-Liste hinzugefügt.</translation>
    </message>
    <message id="Localizations.Txt_MoveUp">
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message id="Localizations.Txt_MoveDown">
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message id="Localizations.Txt_Sequence">
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message id="Localizations.Txt_ElapsedTime">
        <source>Elapsed time</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message id="Localizations.Txt_RemainingTime">
        <source>Remaining time</source>
        <translation>Restzeit</translation>
    </message>
    <message id="Localizations.Txt_NextRinging">
        <source>Next ringing</source>
        <translation>Nächstes Klingeln</translation>
    </message>
    <message id="Localizations.Txt_Presets">
        <source>Presets</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message id="Localizations.Txt_TotalElapsedTime">
        <source>Total elapsed time</source>
        <translation>Insgesamt verstrichene Zeit</translation>
    </message>
    <message id="Localizations.Txt_Passed">
        <source>Passed</source>
        <translation>Überschritten</translation>
    </message>
    <message id="Localizations.Txt_Price">
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message id="Localizations.Txt_2Dots">
        <source>: <byte value="xd"/></source>
        <translation>: <byte value="xd"/></translation>
    </message>
    <message id="Localizations.Txt_Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Localizations.Txt_Cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Localizations.Txt_CountdownIsRunning">
        <source>A countdown is running./%If you quit Tocsinet now, you stop this countdown.<byte value="xd"/>Click Cancel to continue the countdown.</source>
        <translation>Ein Countdown läuft./%Wenn Sie Tocsinet jetzt beenden, wird dieser Countdown gestoppt.<byte value="xd"/>Klicken Sie auf „Abbrechen“, damit der Countdown weiterläuft.</translation>
    </message>
    <message id="Localizations.Txt_StopwatchIsRunning">
        <source>A stopwatch is running./%If you quit Tocsinet now, you stop this stopwatch.<byte value="xd"/>Click Cancel to continue the stopwatch.</source>
        <translation>Eine Stoppuhr läuft./%Wenn Sie Tocsinet jetzt beenden, wird diese Stoppuhr gestoppt.<byte value="xd"/>Klicken Sie auf „Abbrechen“, damit die Stoppuhr weiterläuft.</translation>
    </message>
    <message id="Localizations.Txt_Hide">
        <source>Hide Tocsinet</source>
        <translation>Tocsinet ausblenden</translation>
    </message>
    <message id="Localizations.Txt_ResumeCountDown">
        <source>A countdown was in progress during the last session./%Do you want to resume the countdown where it left off? Click Cancel to reset the counter.</source>
        <translation>Während der letzten Sitzung lief ein Countdown./%Möchten Sie ihn dort fortsetzen, wo er unterbrochen wurde? Klicken Sie auf „Abbrechen“, um den Zähler zurückzusetzen.</translation>
    </message>
    <message id="Localizations.Txt_ResumeStopwatch">
        <source>A stopwatch was in progress during the last session./%Do you want to resume the stopwatch where it left off? Click Cancel to reset the counter.</source>
        <translation>Während der letzten Sitzung lief eine Stoppuhr./%Möchten Sie sie dort fortsetzen, wo sie unterbrochen wurde? Klicken Sie auf „Abbrechen“, um den Zähler zurückzusetzen.</translation>
    </message>
    <message id="Localizations.Txt_Resume">
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="Localizations.Txt_ChooseNotification">
        <source>Attention!/%Choose at least one alarm sound or a visual alarm. At the moment, no notification is selected.</source>
        <translation>Achtung!/%Wählen Sie mindestens einen Alarmton oder einen visuellen Alarm. Zurzeit ist keine Benachrichtigung ausgewählt.</translation>
    </message>
    <message id="Localizations.Txt_ErrorFile">
        <source>Error on sound file loading.<byte value="xd"/>One or more of the sound files is not in authorized format. </source>
        <translation>Fehler beim Laden der Tondatei.<byte value="xd"/>Mindestens eine Tondatei hat kein zulässiges Format. </translation>
    </message>
    <message id="Localizations.Txt_InstallSounds">
        <source>The alarm sounds were installed in %1</source>
        <translation>Die Alarmtöne wurden im Ordner %1 installiert.</translation>
    </message>
    <message id="Localizations.Txt_UpdateAvailable">
        <source>New version of Tocsinet available</source>
        <translation>Eine neue Version von Tocsinet ist verfügbar</translation>
    </message>
    <message id="Localizations.Txt_DownloadNow">
        <source>Download now</source>
        <translation>Jetzt herunterladen</translation>
    </message>
    <message id="Localizations.Txt_UpdateOk">
        <source>You have the latest version.</source>
        <translation>Sie verwenden die neueste Version.</translation>
    </message>
    <message id="Localizations.Txt_NoConnect">
        <source>Not possible to connect to site at present.</source>
        <translation>Die Website ist zurzeit nicht erreichbar.</translation>
    </message>
    <message id="Localizations.Txt_RemoteDriverNotFound">
        <source>No remote control driver found.</source>
        <translation>Kein Treiber für die Fernbedienung gefunden.</translation>
    </message>
    <message id="Localizations.Txt_RemoteReconnecting">
        <source>Reconnecting…</source>
        <translation>Verbinde neu…</translation>
    </message>
    <message id="Localizations.Txt_HelpNotFound">
        <source>Help file not found.</source>
        <translation>Hilfedatei nicht gefunden.</translation>
    </message>
    <message id="Localizations.Txt_FileExists">
        <source>An item with this name already exists./%Please choose another name.</source>
        <translation>Ein Objekt mit diesem Namen existiert bereits./%Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message id="Localizations.Txt_InvalidName">
        <source>This name cannot be used./%A name must not be empty or begin with a dot, must not hold a slash or a control character, and must be at most 255 bytes long.</source>
        <translation>Dieser Name kann nicht verwendet werden./%Ein Name darf nicht leer sein, nicht mit einem Punkt beginnen, keinen Schrägstrich und kein Steuerzeichen enthalten und höchstens 255 Byte lang sein.</translation>
    </message>
    <message id="Localizations.Txt_FileNotRead">
        <source>This file could not be read. Tocsinet leaves it as it is and saves nothing into it.</source>
        <translation>Diese Datei konnte nicht gelesen werden. Tocsinet lässt sie unverändert und speichert nichts darin.</translation>
    </message>
    <message id="Localizations.Txt_FileNotSaved">
        <source>This file could not be saved. What it should hold is kept while Tocsinet runs.</source>
        <translation>Diese Datei konnte nicht gespeichert werden. Ihr Inhalt bleibt erhalten, solange Tocsinet läuft.</translation>
    </message>
    <message id="Localizations.Txt_PrefsNotRead">
        <source>The preferences could not be read.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message id="Localizations.Txt_PrefsNotReadExplanation">
        <source>Tocsinet runs with its default settings and leaves the file as it is.</source>
        <translation>Tocsinet läuft mit seinen Standardeinstellungen und lässt die Datei unverändert.</translation>
    </message>
    <message id="Localizations.Txt_PrefsNotSaved">
        <source>The preferences could not be saved.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message id="Localizations.Txt_SoundsNotInstalled">
        <source>The alarm sounds could not be installed.</source>
        <translation>Die Alarmtöne konnten nicht installiert werden.</translation>
    </message>
    <message id="Localizations.Txt_ListsNotCopied">
        <source>Some stopwatch lists could not be copied into the chosen folder.</source>
        <translation>Einige Stoppuhr-Listen konnten nicht in den gewählten Ordner kopiert werden.</translation>
    </message>
    <message id="Localizations.Txt_NotMovedToTrash">
        <source>The list could not be moved to the Trash.</source>
        <translation>Die Liste konnte nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message id="Localizations.Txt_HotKeyNotRegistered">
        <source>The hot key could not be registered.</source>
        <translation>Das Tastenkürzel konnte nicht registriert werden.</translation>
    </message>
    <message id="Localizations.Txt_FileReason">
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message id="Localizations.Txt_ReasonIsFolder">
        <source>is a folder</source>
        <translation>ist ein Ordner</translation>
    </message>
    <message id="Localizations.Txt_ReasonNotRegularFile">
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message id="Localizations.Txt_ReasonTooLarge">
        <source>larger than %1 MB</source>
        <translation>größer als %1 MB</translation>
    </message>
    <message id="Localizations.Txt_ReasonNoSuchFile">
        <source>no such file</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message id="Localizations.Txt_ReasonNoSuchList">
        <source>no such list</source>
        <translation>Liste nicht gefunden</translation>
    </message>
    <message id="Localizations.Txt_ReasonNameRefused">
        <source>the name cannot be used</source>
        <translation>der Name kann nicht verwendet werden</translation>
    </message>
    <message id="Localizations.Txt_ReasonTrashRefused">
        <source>the Trash refused it</source>
        <translation>der Papierkorb hat es abgelehnt</translation>
    </message>
    <message id="Localizations.Txt_ReasonFolderMissing">
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message id="Localizations.Txt_ReasonFolderNotMade">
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message id="Localizations.Txt_Percent">
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message id="Localizations.Txt_ReasonReplaced">
        <source>another file took its place since it was read</source>
        <translation>eine andere Datei hat seit dem Lesen ihren Platz eingenommen</translation>
    </message>
    <message id="Localizations.Txt_ReasonNotFolder">
        <source>is not a folder</source>
        <translation>ist kein Ordner</translation>
    </message>
    <message id="Localizations.Txt_ListNotReadKeepLines">
        <source>This list could not be read, so the lines shown cannot be saved into it./%Keep them with Save as…, or delete them to choose another list.</source>
        <translation>Diese Liste konnte nicht gelesen werden, daher können die angezeigten Zeilen nicht darin gespeichert werden./%Bewahren Sie sie mit „Speichern unter…“ auf oder löschen Sie sie, um eine andere Liste zu wählen.</translation>
    </message>
    <message id="Localizations.Txt_PrefsDamaged">
        <source>The preferences file was damaged./%Tocsinet starts with its default settings. A copy of the damaged file was kept beside it:</source>
        <translation>Die Einstellungsdatei war beschädigt./%Tocsinet startet mit den Standardeinstellungen. Eine Kopie der beschädigten Datei wurde daneben aufbewahrt:</translation>
    </message>
    <message id="Localizations.Txt_CanNotDeleteFirstLine">
        <source>You can&apos;t delete the first line.</source>
        <translation>Die erste Zeile kann nicht gelöscht werden.</translation>
    </message>
    <message id="Localizations.Txt_FolderDoesNotExist">
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message id="Localizations.Txt_LocateStopwatchesList">
        <source>Stopwatches data folder does not exist. Please change the stopwatches data folder location.</source>
        <translation>Der Datenordner der Stoppuhren existiert nicht. Bitte wählen Sie einen anderen Speicherort für die Stoppuhr-Daten.</translation>
    </message>
    <message id="Localizations.Txt_DefaultLocationRestored">
        <source>The default location was restored.</source>
        <translation>Der Standardspeicherort wurde wiederhergestellt.</translation>
    </message>
    <message id="Localizations.Txt_NewList">
        <source>New list…</source>
        <translation>Neue Liste…</translation>
    </message>
    <message id="Localizations.Txt_NewSequence">
        <source>New sequence…</source>
        <translation>Neue Sequenz…</translation>
    </message>
    <message id="Localizations.Txt_Save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="Localizations.Txt_SaveAs">
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message id="Localizations.Txt_Rename">
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message id="Localizations.Txt_Delete">
        <source>Delete…</source>
        <translation>Löschen…</translation>
    </message>
    <message id="Localizations.Txt_Untitled">
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message id="Localizations.Txt_SetTime">
        <source>Delay/alarm time:</source>
        <translation>Dauer oder Weckzeit:</translation>
    </message>
    <message id="Localizations.Txt_SetTimeExpl">
        <source>Press Shift+Enter if you want to set a specific time (hhmm).<byte value="xd"/>Press only Enter if you want to set a delay (hhmmss).</source>
        <translation>Drücken Sie Umschalt+Eingabe, um eine bestimmte Uhrzeit einzustellen (hhmm).<byte value="xd"/>Drücken Sie nur die Eingabetaste, um eine Dauer einzustellen (hhmmss).</translation>
    </message>
    <message id="Localizations.Txt_ShortCuts">
        <source>Type the shortcut of your choice, then click OK.<byte value="xd"/>The current shortcut is:</source>
        <translation>Drücken Sie die gewünschte Tastenkombination und klicken Sie dann auf OK.<byte value="xd"/>Die aktuelle Tastenkombination ist:</translation>
    </message>
    <message id="Localizations.Txt_NotAssigned">
        <source>Not assigned</source>
        <translation>Nicht zugewiesen</translation>
    </message>
    <message id="Localizations.Txt_Clear">
        <source>Clear</source>
        <translation>Entfernen</translation>
    </message>
    <message id="Localizations.Txt_Stopwatches">
        <source>Stopwatches</source>
        <translation>Stoppuhren</translation>
    </message>
    <message id="Localizations.Txt_Date">
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message id="Localizations.Txt_Time">
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message id="Localizations.Txt_Duration">
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message id="Localizations.Txt_Cost">
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message id="Localizations.Txt_Rate">
        <source>Rate</source>
        <translation>Tarif</translation>
    </message>
    <message id="Localizations.Txt_Description">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="Localizations.Txt_TotalTime">
        <source>Total time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message id="Localizations.Txt_TotalCost">
        <source>Total cost</source>
        <translation>Gesamtkosten</translation>
    </message>
    <message id="Localizations.Txt_HRByDefault">
        <source>Hourly rate by default</source>
        <translation>Standard-Stundensatz</translation>
    </message>
    <message id="Localizations.Txt_Continue">
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message id="Localizations.Txt_DefaultList">
        <source>Default list</source>
        <translation>Standardliste</translation>
    </message>
    <message id="Localizations.Txt_Delay">
        <source>Delay</source>
        <translation>Dauer</translation>
    </message>
    <message id="Localizations.Txt_Message">
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message id="Localizations.Txt_SequenceLoop">
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="Localizations.Txt_SequenceSpeakMessages">
        <source>Speak messages</source>
        <translation>Nachrichten vorlesen</translation>
    </message>
    <message id="Localizations.Txt_SequenceStepWithPause">
        <source>Pause with each step</source>
        <translation>Pause nach jedem Schritt</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarmsEnabled">
        <source>Visual alarms</source>
        <translation>Visuelle Alarme</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarmEndSequenceEnabled">
        <source>Visual alarm only at the end</source>
        <translation>Visueller Alarm nur am Ende</translation>
    </message>
    <message id="Localizations.Txt_Start">
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message id="Localizations.Txt_DefaultSequence">
        <source>Default sequence</source>
        <translation>Standardsequenz</translation>
    </message>
    <message id="Localizations.Txt_MechanicalRinging">
        <source>&amp;Mechanical ringing</source>
        <translation>&amp;Mechanisches Klingeln</translation>
    </message>
    <message id="Localizations.Txt_OpenInFinder">
        <source>&amp;Open in File Manager</source>
        <translation>&amp;Im Dateimanager öffnen</translation>
    </message>
    <message id="Localizations.Speak_Start">
        <source>Start! ,,,</source>
        <translation>Los! ,,,</translation>
    </message>
    <message id="Localizations.Speak_StartFor">
        <source>Start,,,</source>
        <translation>Start,,,</translation>
    </message>
    <message id="Localizations.Speak_Stop">
        <source>Stop.</source>
        <translation>Stopp.</translation>
    </message>
    <message id="Localizations.Speak_Pause">
        <source>Pause...</source>
        <translation>Pause...</translation>
    </message>
    <message id="Localizations.Speak_Continue">
        <source>Continue.</source>
        <translation>Weiter.</translation>
    </message>
    <message id="Localizations.Txt_HMS">
        <source> hour, hours, minute, minutes, second, seconds</source>
        <translation> Stunde, Stunden, Minute, Minuten, Sekunde, Sekunden</translation>
    </message>
    <message id="Localizations.Txt_Numbers">
        <source>1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60</source>
        <translation>eine,zwei,drei,vier,fünf,sechs,sieben,acht,neun,zehn,elf,zwölf,dreizehn,vierzehn,fünfzehn,sechzehn,siebzehn,achtzehn,neunzehn,zwanzig,einundzwanzig,zweiundzwanzig,dreiundzwanzig,vierundzwanzig,fünfundzwanzig,sechsundzwanzig,siebenundzwanzig,achtundzwanzig,neunundzwanzig,dreißig,einunddreißig,zweiunddreißig,dreiunddreißig,vierunddreißig,fünfunddreißig,sechsunddreißig,siebenunddreißig,achtunddreißig,neununddreißig,vierzig,einundvierzig,zweiundvierzig,dreiundvierzig,vierundvierzig,fünfundvierzig,sechsundvierzig,siebenundvierzig,achtundvierzig,neunundvierzig,fünfzig,einundfünfzig,zweiundfünfzig,dreiundfünfzig,vierundfünfzig,fünfundfünfzig,sechsundfünfzig,siebenundfünfzig,achtundfünfzig,neunundfünfzig,sechzig</translation>
    </message>
    <message id="Localizations.Txt_GrowlTitle">
        <source>Tocsinet - Delay: </source>
        <translation>Tocsinet - Dauer: </translation>
    </message>
    <message id="Localizations.Txt_GrowlMessage">
        <source>Time’s up!</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message id="Localizations.Txt_CoverKey">
        <source>Keyboard: </source>
        <translation>Tastatur: </translation>
    </message>
    <message id="Localizations.Txt_QuitFullScreen_1">
        <source>Ctrl+F to quit fullscreen mode</source>
        <translation>Strg+F beendet den Vollbildmodus</translation>
    </message>
    <message id="Localizations.Txt_QuitFullScreen_3">
        <source>Ctrl+F or Esc to quit fullscreen mode</source>
        <translation>Strg+F oder Esc beendet den Vollbildmodus</translation>
    </message>
    <message id="Localizations.Txt_Display">
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message id="Localizations.Txt_Icn1">
        <source>Icon 1</source>
        <translation>Symbol 1</translation>
    </message>
    <message id="Localizations.Txt_Icn2">
        <source>Icon 2</source>
        <translation>Symbol 2</translation>
    </message>
    <message id="Localizations.Txt_IconOnly">
        <source>Icon only</source>
        <translation>Nur Symbol</translation>
    </message>
    <message id="Localizations.Txt_CounterIfRunning">
        <source>The counter if running</source>
        <translation>Zähler, wenn er läuft</translation>
    </message>
    <message id="Localizations.Txt_TimeBarIfRunning">
        <source>The time bar if running</source>
        <translation>Zeitbalken, wenn ein Zähler läuft</translation>
    </message>
    <message id="Localizations.Txt_RulerIfRunning">
        <source>The ruler if running</source>
        <translation>Skala, wenn ein Zähler läuft</translation>
    </message>
    <message id="Localizations.Txt_Counter">
        <source>The counter</source>
        <translation>Zähler</translation>
    </message>
    <message id="Localizations.Txt_TimeBar">
        <source>The time bar</source>
        <translation>Zeitbalken</translation>
    </message>
    <message id="Localizations.Txt_Ruler">
        <source>The ruler</source>
        <translation>Skala</translation>
    </message>
    <message id="Localizations.Txt_AbbDays">
        <source>sun;mon;tue;wed;thu;fri;sam</source>
        <translation>So;Mo;Di;Mi;Do;Fr;Sa</translation>
    </message>
    <message id="Localizations.Language">
        <source>En</source>
        <translation>De</translation>
    </message>
    <message id="Localizations.Txt_Credits">
        <source><byte value="xd"/>Development and design<byte value="xd"/>The Tocsinet developers<byte value="xd"/>The Tocsinet designers<byte value="xd"/><byte value="xd"/>Assistance<byte value="xd"/>The Tocsinet contributors<byte value="xd"/>The Tocsinet reviewers<byte value="xd"/><byte value="xd"/>English localization<byte value="xd"/>The Tocsinet translators<byte value="xd"/><byte value="xd"/>German localization<byte value="xd"/>The Tocsinet translators<byte value="xd"/><byte value="xd"/>Icon<byte value="xd"/>The Tocsinet artists<byte value="xd"/><byte value="xd"/>Thanks to all the testers<byte value="xd"/>for their patience and their reports,<byte value="xd"/>and to everyone who supports Tocsinet.<byte value="xd"/><byte value="xd"/>Would you like Tocsinet in your language?<byte value="xd"/>Ask us for a new localization:<byte value="xd"/>Help menu ▸ Tocsinet Feedback<byte value="xd"/></source>
        <translation><byte value="xd"/>Entwicklung und Gestaltung<byte value="xd"/>Die Entwickler von Tocsinet<byte value="xd"/>Die Gestalter von Tocsinet<byte value="xd"/><byte value="xd"/>Mitarbeit<byte value="xd"/>Die Mitwirkenden von Tocsinet<byte value="xd"/>Die Korrekturleser von Tocsinet<byte value="xd"/><byte value="xd"/>Englische Lokalisierung<byte value="xd"/>Die Übersetzer von Tocsinet<byte value="xd"/><byte value="xd"/>Deutsche Lokalisierung<byte value="xd"/>Die Übersetzer von Tocsinet<byte value="xd"/><byte value="xd"/>Symbol<byte value="xd"/>Die Grafiker von Tocsinet<byte value="xd"/><byte value="xd"/>Dank an alle Tester<byte value="xd"/>für ihre Geduld und ihre Rückmeldungen<byte value="xd"/>und an alle, die Tocsinet unterstützen.<byte value="xd"/><byte value="xd"/>Möchten Sie Tocsinet in Ihrer Sprache?<byte value="xd"/>Fragen Sie uns nach einer neuen Lokalisierung:<byte value="xd"/>Menü ? ▸ Feedback zu Tocsinet<byte value="xd"/></translation>
    </message>
    <message id="Localizations.Txt_MakersNotice">
        <source>Copyright © 2026 the Tocsinet developers<byte value="xd"/>Countdowns, alarms and stopwatches<byte value="xd"/>for the Linux desktop</source>
        <translation>© 2026 die Entwickler von Tocsinet<byte value="xd"/>Countdowns, Wecker und Stoppuhren<byte value="xd"/>für den Linux-Desktop</translation>
    </message>
    <message id="Localizations.Txt_CreditsName">
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
    <message id="Localizations.Txt_VersionLine">
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (Build %2)</translation>
    </message>
    <message id="Localizations.Txt_Stages">
        <source>Development,Alpha,Beta</source>
        <translation>Entwicklung,Alpha,Beta</translation>
    </message>
    <message id="Localizations.Txt_Preferences">
        <source>Tocsinet preferences</source>
        <translation>Tocsinet-Einstellungen</translation>
    </message>
    <message id="Localizations.Txt_PrefsTabs">
        <source>Appearance,Alarms,Stopwatch,Speech,Hot Keys,Remote,Others</source>
        <translation>Darstellung,Alarme,Stoppuhr,Sprache,Tasten,Fernbedienung,Sonstiges</translation>
    </message>
    <message id="Localizations.Txt_Float">
        <source>Keep Tocsinet on top</source>
        <translation>Tocsinet im Vordergrund halten</translation>
    </message>
    <message id="Localizations.Txt_FloatOnlyIfRunning">
        <source>Only if Tocsinet is running</source>
        <translation>Nur wenn ein Zähler läuft</translation>
    </message>
    <message id="Localizations.Txt_AutoHide">
        <source>Auto hide Tocsinet&apos;s window</source>
        <translation>Tocsinet-Fenster automatisch ausblenden</translation>
    </message>
    <message id="Localizations.Txt_Window">
        <source>Window:</source>
        <translation>Fenster:</translation>
    </message>
    <message id="Localizations.Txt_Transparency">
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message id="Localizations.Txt_Color">
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message id="Localizations.Txt_Colors">
        <source>Black,White,Steel</source>
        <translation>Schwarz,Weiß,Stahl</translation>
    </message>
    <message id="Localizations.Txt_ShowBigDigits">
        <source>Use big digits for the counter</source>
        <translation>Große Ziffern für den Zähler</translation>
    </message>
    <message id="Localizations.Txt_ShowDateTime">
        <source>Show date and time in title bar</source>
        <translation>Datum und Uhrzeit in der Titelleiste anzeigen</translation>
    </message>
    <message id="Localizations.Txt_ShowLoudspeakerIcon">
        <source>Show the loudspeaker icon</source>
        <translation>Lautsprechersymbol anzeigen</translation>
    </message>
    <message id="Localizations.Txt_ShowSequencesListIcon">
        <source>Show the sequences icon</source>
        <translation>Sequenzsymbol anzeigen</translation>
    </message>
    <message id="Localizations.Txt_ShowStopwatchesListName">
        <source>Show information about the current stopwatches list or sequence</source>
        <translation>Informationen zur aktuellen Stoppuhr-Liste oder Sequenz anzeigen</translation>
    </message>
    <message id="Localizations.Txt_ShowStopwatchesListCost">
        <source>Also show total time and cost</source>
        <translation>Auch Gesamtzeit und Gesamtkosten anzeigen</translation>
    </message>
    <message id="Localizations.Txt_ShowRemainingTimeBar">
        <source>Show the remaining time bar<byte value="xd"/></source>
        <translation>Restzeitbalken anzeigen<byte value="xd"/></translation>
    </message>
    <message id="Localizations.Txt_SoundEffects">
        <source>Sound effects:</source>
        <translation>Toneffekte:</translation>
    </message>
    <message id="Localizations.Txt_TickTock">
        <source>Tick-tock</source>
        <translation>Tick-Tack</translation>
    </message>
    <message id="Localizations.Txt_Volume">
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message id="Localizations.Txt_VolumeTickTock">
        <source>Tick-tock volume</source>
        <translation>Tick-Tack-Lautstärke</translation>
    </message>
    <message id="Localizations.Txt_GUISoundEffects">
        <source>Sound effects</source>
        <translation>Toneffekte</translation>
    </message>
    <message id="Localizations.Txt_SoundAlarm">
        <source>Alarm sound:</source>
        <translation>Alarmton:</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarm">
        <source>Visual alarm:</source>
        <translation>Visueller Alarm:</translation>
    </message>
    <message id="Localizations.Txt_VolumeAlarm">
        <source>Alarm sound volume</source>
        <translation>Lautstärke des Alarmtons</translation>
    </message>
    <message id="Localizations.Txt_Repeat">
        <source>Repeat alarm sound every</source>
        <translation>Alarmton wiederholen alle</translation>
    </message>
    <message id="Localizations.Txt_Seconds">
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message id="Localizations.Txt_Minutes">
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="Localizations.Txt_Loop">
        <source>Loop alarm sound</source>
        <translation>Alarmton in Schleife abspielen</translation>
    </message>
    <message id="Localizations.Txt_AfterAlarm">
        <source>After alarm:</source>
        <translation>Nach dem Alarm:</translation>
    </message>
    <message id="Localizations.Txt_BeforeAlarm">
        <source>Before the alarm:</source>
        <translation>Vor dem Alarm:</translation>
    </message>
    <message id="Localizations.Txt_Beeps">
        <source>Countdown beeps</source>
        <translation>Countdown-Pieptöne</translation>
    </message>
    <message id="Localizations.Txt_FlashScreen">
        <source>Visual notifications for each of the 5 last minutes</source>
        <translation>Visueller Hinweis in jeder der letzten 5 Minuten</translation>
    </message>
    <message id="Localizations.Txt_BringTocsinetToTheForeground">
        <source>Bring Tocsinet to the foreground</source>
        <translation>Tocsinet in den Vordergrund holen</translation>
    </message>
    <message id="Localizations.Txt_BounceIcon">
        <source>Ask for attention</source>
        <translation>Aufmerksamkeit anfordern</translation>
    </message>
    <message id="Localizations.Txt_AutoSetSoundVolume">
        <source>Auto set the system volume when smaller than 10%</source>
        <translation>Systemlautstärke automatisch anheben, wenn sie unter 10&#xa0;% liegt</translation>
    </message>
    <message id="Localizations.Txt_iTunesVolumeControl">
        <source>Reduce the sound volume of the music player</source>
        <translation>Lautstärke des Musikplayers senken</translation>
    </message>
    <message id="Localizations.Txt_GrowlForCountdowns">
        <source>For countdowns</source>
        <translation>Für Countdowns</translation>
    </message>
    <message id="Localizations.Txt_GrowlForStopwatches">
        <source>For stopwatches</source>
        <translation>Für Stoppuhren</translation>
    </message>
    <message id="Localizations.Txt_Sticky">
        <source>Sticky</source>
        <translation>Dauerhaft</translation>
    </message>
    <message id="Localizations.Txt_GrowlOnlyShowWhenSoundMuted">
        <source>Only show when sound muted</source>
        <translation>Nur bei stummgeschaltetem Ton</translation>
    </message>
    <message id="Localizations.Txt_GrowlInterval">
        <source>Desktop notifications interval is the same as the Speech interval.</source>
        <translation>Desktop-Benachrichtigungen verwenden dasselbe Intervall wie die Sprachausgabe.</translation>
    </message>
    <message id="Localizations.Txt_Test">
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message id="Localizations.Txt_PriceHour">
        <source>Price/hour:</source>
        <translation>Preis/Stunde:</translation>
    </message>
    <message id="Localizations.Txt_SetHourlyRate">
        <source>Set your hourly rates here.<byte value="xd"/>The first is the rate by default.<byte value="xd"/>To display price as a function of elapsed time, click the counter in stopwatch mode.</source>
        <translation>Geben Sie hier Ihre Stundensätze ein.<byte value="xd"/>Der erste ist der Standardsatz.<byte value="xd"/>Um den Preis nach der verstrichenen Zeit anzuzeigen, klicken Sie im Stoppuhr-Modus auf den Zähler.</translation>
    </message>
    <message id="Localizations.Txt_DoNotShowStopwatchesListName">
        <source>Do not show the stopwatches window when stopwatch is stopped</source>
        <translation>Stoppuhr-Fenster beim Anhalten einer Stoppuhr nicht anzeigen</translation>
    </message>
    <message id="Localizations.Txt_StopwatchesLocation">
        <source>Save Stopwatches Data on:</source>
        <translation>Stoppuhr-Daten speichern in:</translation>
    </message>
    <message id="Localizations.Txt_Set">
        <source>Set…</source>
        <translation>Auswählen…</translation>
    </message>
    <message id="Localizations.Txt_Restore">
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="Localizations.Txt_ByDefault">
        <source>By default</source>
        <translation>Standard</translation>
    </message>
    <message id="Localizations.Txt_Speech">
        <source>Speech</source>
        <translation>Sprachausgabe</translation>
    </message>
    <message id="Localizations.Txt_SpeakDelay">
        <source>Speak the delay at the start</source>
        <translation>Dauer beim Start ansagen</translation>
    </message>
    <message id="Localizations.Txt_SpeakElapsedTime">
        <source>Speak elapsed time</source>
        <translation>Verstrichene Zeit ansagen</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTime">
        <source>Speak remaining time</source>
        <translation>Restzeit ansagen</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery01min">
        <source>each minute</source>
        <translation>jede Minute</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery05min">
        <source>every 5 minutes</source>
        <translation>alle 5 Minuten</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery10min">
        <source>every 10 minutes</source>
        <translation>alle 10 Minuten</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery15min">
        <source>every 15 minutes</source>
        <translation>alle 15 Minuten</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery30min">
        <source>every 30 minutes</source>
        <translation>alle 30 Minuten</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery60min">
        <source>every 60 minutes</source>
        <translation>alle 60 Minuten</translation>
    </message>
    <message id="Localizations.Txt_ReduceSpeackInterval">
        <source>Reduce the interval when only 15 minutes remain<byte value="xd"/></source>
        <translation>Intervall verkürzen, wenn nur noch 15 Minuten bleiben<byte value="xd"/></translation>
    </message>
    <message id="Localizations.Txt_Translate">
        <source>Translate</source>
        <translation>Übersetzen</translation>
    </message>
    <message id="Localizations.Txt_SpeakControls">
        <source>Speak controls</source>
        <translation>Bedienschritte ansagen</translation>
    </message>
    <message id="Localizations.Txt_UseHotKeysForTocsinet">
        <source>Use hot keys to control Tocsinet</source>
        <translation>Tocsinet mit globalen Tastenkürzeln steuern</translation>
    </message>
    <message id="Localizations.Txt_HotKeys">
        <source>Hot keys:</source>
        <translation>Tastenkürzel:</translation>
    </message>
    <message id="Localizations.Txt_HK_StartCountdown">
        <source>Start/Stop countdown</source>
        <translation>Countdown starten/stoppen</translation>
    </message>
    <message id="Localizations.Txt_HK_StartStopwatch">
        <source>Start/Stop stopwatch</source>
        <translation>Stoppuhr starten/stoppen</translation>
    </message>
    <message id="Localizations.Txt_HotKeyTaken">
        <source>This shortcut already belongs to “%1”.</source>
        <translation>Dieses Tastenkürzel gehört bereits zu „%1“.</translation>
    </message>
    <message id="Localizations.Txt_AddLine">
        <source>Add line</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message id="Localizations.Txt_DeleteLine">
        <source>Delete line</source>
        <translation>Zeile löschen</translation>
    </message>
    <message id="Localizations.Txt_DisplayMode">
        <source>Display mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message id="Localizations.Txt_ExitFullScreen">
        <source>Exit full screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message id="Localizations.Txt_RecordStep">
        <source>Record in the stopwatch list</source>
        <translation>In der Stoppuhr-Liste erfassen</translation>
    </message>
    <message id="Localizations.Txt_Remote">
        <source>Remote control:</source>
        <translation>Fernbedienung:</translation>
    </message>
    <message id="Localizations.Txt_RemoteListen">
        <source>Listen</source>
        <translation>Empfangen</translation>
    </message>
    <message id="Localizations.Txt_RemoteExclusiveMode">
        <source>Exclusive mode</source>
        <translation>Exklusivmodus</translation>
    </message>
    <message id="Localizations.Txt_RemoteStartListeningAtLaunch">
        <source>Start listening at launch</source>
        <translation>Empfang beim Programmstart einschalten</translation>
    </message>
    <message id="Localizations.Txt_RemoteControls">
        <source>+/-: Adjust delay by 30 seconds step<byte value="xd"/>Prev/Next: Adjust delay by 2 minutes step<byte value="xd"/>Play: Start countdown/Pause<byte value="xd"/>Play-hold: Start stopwatch<byte value="xd"/>Menu: Stop<byte value="xd"/>Menu-hold: Toggle full screen</source>
        <translation>+/-: Dauer in Schritten von 30 Sekunden ändern<byte value="xd"/>Zurück/Vor: Dauer in Schritten von 2 Minuten ändern<byte value="xd"/>Wiedergabe: Countdown starten/Pause<byte value="xd"/>Wiedergabe gedrückt halten: Stoppuhr starten<byte value="xd"/>Menü: Stoppen<byte value="xd"/>Menü gedrückt halten: Vollbild ein/aus</translation>
    </message>
    <message id="Localizations.Txt_FullScreenDestination">
        <source>In fullscreen, display on:</source>
        <translation>Vollbild anzeigen auf:</translation>
    </message>
    <message id="Localizations.Txt_Screen">
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message id="Localizations.Txt_AutoFullScreen">
        <source>Auto start in full screen mode</source>
        <translation>Automatisch im Vollbildmodus starten</translation>
    </message>
    <message id="Localizations.Txt_AutoQuitFullScreen">
        <source>Auto quit full screen mode after ringing</source>
        <translation>Vollbildmodus nach dem Klingeln automatisch beenden</translation>
    </message>
    <message id="Localizations.Txt_NeverEnterSeconds">
        <source>Without seconds</source>
        <translation>Ohne Sekunden</translation>
    </message>
    <message id="Localizations.Txt_InputMode">
        <source>Input mode:</source>
        <translation>Eingabemodus:</translation>
    </message>
    <message id="Localizations.Txt_NoSleep">
        <source>Prevent sleeping</source>
        <translation>Ruhezustand verhindern</translation>
    </message>
    <message id="Localizations.Txt_ShowHelpTags">
        <source>Show tooltips</source>
        <translation>Tooltips anzeigen</translation>
    </message>
    <message id="Localizations.Txt_ShowStatusItem">
        <source>Show Tocsinet status in the tray</source>
        <translation>Tocsinet-Status im Infobereich anzeigen</translation>
    </message>
    <message id="Localizations.Txt_QuitAppWhenClose">
        <source>Quit Tocsinet when the main window is closed</source>
        <translation>Tocsinet beim Schließen des Hauptfensters beenden</translation>
    </message>
    <message id="Localizations.Txt_DoNotConfirmQuit">
        <source>Do not confirm on quit</source>
        <translation>Beenden nicht bestätigen</translation>
    </message>
    <message id="Localizations.Txt_Others">
        <source>Other Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message id="Localizations.Txt_Updates">
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message id="Localizations.Txt_UpdateAutoCheck">
        <source>Check for updates every week</source>
        <translation>Wöchentlich nach Updates suchen</translation>
    </message>
    <message id="Localizations.Txt_UpdateLastCheck">
        <source>Last check: </source>
        <translation>Letzte Prüfung: </translation>
    </message>
    <message id="Localizations.Txt_UpdateCheckNow">
        <source>Check now</source>
        <translation>Jetzt prüfen</translation>
    </message>
</context>
</TS>
