<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name></name>
    <message id="Localizations.MenuFile">
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message id="Localizations.MenuFile_CloseWindow">
        <source>&amp;Close Window</source>
        <translation>&amp;Fermer la fenêtre</translation>
    </message>
    <message id="Localizations.MenuEdit">
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message id="Localizations.MenuEdit_Cut">
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message id="Localizations.MenuEdit_Copy">
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message id="Localizations.MenuEdit_Paste">
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message id="Localizations.MenuEdit_SetTime">
        <source>&amp;Set Delay/Alarm Time…</source>
        <translation>&amp;Régler la durée ou l’heure d’alarme…</translation>
    </message>
    <message id="Localizations.MenuEdit_PresetTime">
        <source>P&amp;reset Time</source>
        <translation>&amp;Durées préréglées</translation>
    </message>
    <message id="Localizations.MenuEdit_Sequences">
        <source>Se&amp;quences…</source>
        <translation>&amp;Séquences…</translation>
    </message>
    <message id="Localizations.MenuEdit_StopwatchesItem">
        <source>Stop&amp;watches List</source>
        <translation>&amp;Liste de chronomètres</translation>
    </message>
    <message id="Localizations.MenuEdit_Pause">
        <source>P&amp;ause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message id="Localizations.Txt_Edit">
        <source>&amp;Edit…</source>
        <translation>&amp;Modifier…</translation>
    </message>
    <message id="Localizations.MenuOptions">
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message id="Localizations.MenuOptions_TickTock">
        <source>&amp;Tick-Tock</source>
        <translation>&amp;Tic-tac</translation>
    </message>
    <message id="Localizations.MenuOptions_Beeps">
        <source>&amp;Countdown Beep</source>
        <translation>&amp;Bip du compte à rebours</translation>
    </message>
    <message id="Localizations.Txt_GrowlNotifications">
        <source>Desktop &amp;notifications</source>
        <translation>&amp;Notifications du bureau</translation>
    </message>
    <message id="Localizations.MenuOptions_SoundAlarm">
        <source>Alarm &amp;Sound</source>
        <translation>&amp;Son d’alarme</translation>
    </message>
    <message id="Localizations.Txt_None">
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarm_None">
        <source>&amp;None</source>
        <translation>&amp;Aucune</translation>
    </message>
    <message id="Localizations.MenuOptions_VisualAlarm">
        <source>&amp;Visual Alarm</source>
        <translation>Alarme &amp;visuelle</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarm_FlashRuler">
        <source>&amp;Flash ruler</source>
        <translation>&amp;Règle clignotante</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarm_FlashScreen">
        <source>&amp;White screen</source>
        <translation>Écran &amp;blanc</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarm_DarkScreen">
        <source>&amp;Dark screen</source>
        <translation>Écran &amp;sombre</translation>
    </message>
    <message id="Localizations.MenuOptions_Loop">
        <source>&amp;Loop Alarm Sound</source>
        <translation>Son d’alarme en bo&amp;ucle</translation>
    </message>
    <message id="Localizations.MenuOptions_Repeat">
        <source>&amp;Repeat Alarm Sound</source>
        <translation>&amp;Répéter le son d’alarme</translation>
    </message>
    <message id="Localizations.MenuOptions_AfterAlarm">
        <source>&amp;After Alarm …</source>
        <translation>&amp;Après l’alarme…</translation>
    </message>
    <message id="Localizations.Txt_Stop_1">
        <source>Do &amp;nothing</source>
        <translation>&amp;Ne rien faire</translation>
    </message>
    <message id="Localizations.Txt_Stop_2">
        <source>Show &amp;preset time</source>
        <translation>Afficher la durée &amp;préréglée</translation>
    </message>
    <message id="Localizations.Txt_Stop_3">
        <source>Show time since countdown &amp;start</source>
        <translation>Afficher le temps écoulé depuis le &amp;départ</translation>
    </message>
    <message id="Localizations.Txt_Stop_4">
        <source>Show time since &amp;alarm</source>
        <translation>Afficher le temps écoulé depuis l’&amp;alarme</translation>
    </message>
    <message id="Localizations.Txt_Stop_5">
        <source>&amp;Restart preset countdown</source>
        <translation>&amp;Relancer le compte à rebours</translation>
    </message>
    <message id="Localizations.Txt_Stop_6">
        <source>&amp;Continue in stopwatch mode</source>
        <translation>&amp;Continuer en mode chronomètre</translation>
    </message>
    <message id="Localizations.MenuOptions_ShowRemainingTimeBar">
        <source>Show the Remaining Time &amp;Bar<byte value="xd"/></source>
        <translation>A&amp;fficher la barre du temps restant<byte value="xd"/></translation>
    </message>
    <message id="Localizations.MenuOptions_DynamicDockIcon">
        <source>&amp;Dynamic Taskbar Icon</source>
        <translation>&amp;Icône dynamique dans la barre des tâches</translation>
    </message>
    <message id="Localizations.MenuWindow">
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message id="Localizations.MenuApp_About">
        <source>&amp;About Tocsinet</source>
        <translation>À &amp;propos de Tocsinet</translation>
    </message>
    <message id="Localizations.MenuApp_CheckUpdate">
        <source>&amp;Check Update</source>
        <translation>&amp;Rechercher une mise à jour</translation>
    </message>
    <message id="Localizations.MenuApp_Feedback">
        <source>Tocsinet &amp;Feedback</source>
        <translation>&amp;Vos remarques sur Tocsinet</translation>
    </message>
    <message id="Localizations.MenuApp_Prefs">
        <source>Pr&amp;eferences…</source>
        <translation>Pré&amp;férences…</translation>
    </message>
    <message id="Localizations.Txt_Quit">
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message id="Localizations.MenuWindow_FullScreen">
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message id="Localizations.MenuWindow_Float">
        <source>&amp;Keep Tocsinet on Top</source>
        <translation>&amp;Garder Tocsinet au premier plan</translation>
    </message>
    <message id="Localizations.MenuHelp">
        <source>&amp;Help</source>
        <translation>&amp;?</translation>
    </message>
    <message id="Localizations.Txt_TocsinetHelp">
        <source>Tocsinet &amp;Help…</source>
        <translation>&amp;Aide de Tocsinet…</translation>
    </message>
    <message id="Localizations.Txt_TocsinetTitle">
        <source>Tocsinet</source>
        <translation>Tocsinet</translation>
    </message>
    <message id="Localizations.Txt_StartStopwatch">
        <source>Start stopwatch</source>
        <translation>Démarrer le chronomètre</translation>
    </message>
    <message id="Localizations.Txt_StartCountdown">
        <source>Start countdown</source>
        <translation>Démarrer le compte à rebours</translation>
    </message>
    <message id="Localizations.Txt_Stop">
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message id="Localizations.Txt_Pause">
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message id="Localizations.Txt_TickTockOnOff">
        <source>Tick-tock on/off</source>
        <translation>Tic-tac activé/désactivé</translation>
    </message>
    <message id="Localizations.Txt_SequencesList">
        <source>Sequences</source>
        <translation>Séquences</translation>
    </message>
    <message id="Localizations.Txt_CheckedLinesRecorded">
        <source>Checked lines will be automatically added to the current stopwatches list.</source>
        <translation>Les lignes cochées seront ajoutées automatiquement à la liste de chronomètres en cours.</translation>
    </message>
    <message id="Localizations.Txt_MoveUp">
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message id="Localizations.Txt_MoveDown">
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message id="Localizations.Txt_Sequence">
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message id="Localizations.Txt_ElapsedTime">
        <source>Elapsed time</source>
        <translation>Temps écoulé</translation>
    </message>
    <message id="Localizations.Txt_RemainingTime">
        <source>Remaining time</source>
        <translation>Temps restant</translation>
    </message>
    <message id="Localizations.Txt_NextRinging">
        <source>Next ringing</source>
        <translation>Prochaine sonnerie</translation>
    </message>
    <message id="Localizations.Txt_Presets">
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message id="Localizations.Txt_TotalElapsedTime">
        <source>Total elapsed time</source>
        <translation>Temps total écoulé</translation>
    </message>
    <message id="Localizations.Txt_Passed">
        <source>Passed</source>
        <translation>Dépassement</translation>
    </message>
    <message id="Localizations.Txt_Price">
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message id="Localizations.Txt_2Dots">
        <source>: <byte value="xd"/></source>
        <translation>&#xa0;: <byte value="xd"/></translation>
    </message>
    <message id="Localizations.Txt_Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="Localizations.Txt_Cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="Localizations.Txt_CountdownIsRunning">
        <source>A countdown is running./%If you quit Tocsinet now, you stop this countdown.<byte value="xd"/>Click Cancel to continue the countdown.</source>
        <translation>Un compte à rebours est en cours./%Si vous quittez Tocsinet maintenant, vous arrêtez ce compte à rebours.<byte value="xd"/>Cliquez sur «&#xa0;Annuler&#xa0;» pour poursuivre le compte à rebours.</translation>
    </message>
    <message id="Localizations.Txt_StopwatchIsRunning">
        <source>A stopwatch is running./%If you quit Tocsinet now, you stop this stopwatch.<byte value="xd"/>Click Cancel to continue the stopwatch.</source>
        <translation>Un chronomètre est en cours./%Si vous quittez Tocsinet maintenant, vous arrêtez ce chronomètre.<byte value="xd"/>Cliquez sur «&#xa0;Annuler&#xa0;» pour que le chronomètre continue.</translation>
    </message>
    <message id="Localizations.Txt_Hide">
        <source>Hide Tocsinet</source>
        <translation>Masquer Tocsinet</translation>
    </message>
    <message id="Localizations.Txt_ResumeCountDown">
        <source>A countdown was in progress during the last session./%Do you want to resume the countdown where it left off? Click Cancel to reset the counter.</source>
        <translation>Un compte à rebours était en cours lors de la dernière session./%Voulez-vous le reprendre là où il s’était arrêté&#xa0;? Cliquez sur «&#xa0;Annuler&#xa0;» pour remettre le compteur à zéro.</translation>
    </message>
    <message id="Localizations.Txt_ResumeStopwatch">
        <source>A stopwatch was in progress during the last session./%Do you want to resume the stopwatch where it left off? Click Cancel to reset the counter.</source>
        <translation>Un chronomètre était en cours lors de la dernière session./%Voulez-vous le reprendre là où il s’était arrêté&#xa0;? Cliquez sur «&#xa0;Annuler&#xa0;» pour remettre le compteur à zéro.</translation>
    </message>
    <message id="Localizations.Txt_Resume">
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message id="Localizations.Txt_ChooseNotification">
        <source>Attention!/%Choose at least one alarm sound or a visual alarm. At the moment, no notification is selected.</source>
        <translation>Attention&#xa0;!/%Choisissez au moins un son d’alarme ou une alarme visuelle. Pour l’instant, aucune notification n’est sélectionnée.</translation>
    </message>
    <message id="Localizations.Txt_ErrorFile">
        <source>Error on sound file loading.<byte value="xd"/>One or more of the sound files is not in authorized format. </source>
        <translation>Erreur lors du chargement du fichier son.<byte value="xd"/>Un ou plusieurs fichiers son ne sont pas dans un format autorisé. </translation>
    </message>
    <message id="Localizations.Txt_InstallSounds">
        <source>The alarm sounds were installed in %1</source>
        <translation>Les sons d’alarme ont été installés dans le dossier %1</translation>
    </message>
    <message id="Localizations.Txt_UpdateAvailable">
        <source>New version of Tocsinet available</source>
        <translation>Une nouvelle version de Tocsinet est disponible</translation>
    </message>
    <message id="Localizations.Txt_DownloadNow">
        <source>Download now</source>
        <translation>Télécharger maintenant</translation>
    </message>
    <message id="Localizations.Txt_UpdateOk">
        <source>You have the latest version.</source>
        <translation>Vous avez la dernière version.</translation>
    </message>
    <message id="Localizations.Txt_NoConnect">
        <source>Not possible to connect to site at present.</source>
        <translation>Connexion au site impossible pour le moment.</translation>
    </message>
    <message id="Localizations.Txt_RemoteDriverNotFound">
        <source>No remote control driver found.</source>
        <translation>Aucun pilote de télécommande trouvé.</translation>
    </message>
    <message id="Localizations.Txt_RemoteReconnecting">
        <source>Reconnecting…</source>
        <translation>Reconnexion…</translation>
    </message>
    <message id="Localizations.Txt_HelpNotFound">
        <source>Help file not found.</source>
        <translation>Fichier d’aide introuvable.</translation>
    </message>
    <message id="Localizations.Txt_FileExists">
        <source>An item with this name already exists./%Please choose another name.</source>
        <translation>Un élément portant ce nom existe déjà./%Veuillez choisir un autre nom.</translation>
    </message>
    <message id="Localizations.Txt_InvalidName">
        <source>This name cannot be used./%A name must not be empty or begin with a dot, must not hold a slash or a control character, and must be at most 255 bytes long.</source>
        <translation>Ce nom ne peut pas être utilisé./%Un nom ne doit pas être vide ni commencer par un point, ne doit contenir ni barre oblique ni caractère de contrôle et ne doit pas dépasser 255 octets.</translation>
    </message>
    <message id="Localizations.Txt_FileNotRead">
        <source>This file could not be read. Tocsinet leaves it as it is and saves nothing into it.</source>
        <translation>Ce fichier n’a pas pu être lu. Tocsinet le laisse tel quel et n’y enregistre rien.</translation>
    </message>
    <message id="Localizations.Txt_FileNotSaved">
        <source>This file could not be saved. What it should hold is kept while Tocsinet runs.</source>
        <translation>Ce fichier n’a pas pu être enregistré. Son contenu est conservé tant que Tocsinet fonctionne.</translation>
    </message>
    <message id="Localizations.Txt_PrefsNotRead">
        <source>The preferences could not be read.</source>
        <translation>Les préférences n’ont pas pu être lues.</translation>
    </message>
    <message id="Localizations.Txt_PrefsNotReadExplanation">
        <source>Tocsinet runs with its default settings and leaves the file as it is.</source>
        <translation>Tocsinet fonctionne avec ses réglages par défaut et laisse le fichier tel quel.</translation>
    </message>
    <message id="Localizations.Txt_PrefsNotSaved">
        <source>The preferences could not be saved.</source>
        <translation>Les préférences n’ont pas pu être enregistrées.</translation>
    </message>
    <message id="Localizations.Txt_SoundsNotInstalled">
        <source>The alarm sounds could not be installed.</source>
        <translation>Les sons d’alarme n’ont pas pu être installés.</translation>
    </message>
    <message id="Localizations.Txt_ListsNotCopied">
        <source>Some stopwatch lists could not be copied into the chosen folder.</source>
        <translation>Certaines listes de chronomètres n’ont pas pu être copiées dans le dossier choisi.</translation>
    </message>
    <message id="Localizations.Txt_NotMovedToTrash">
        <source>The list could not be moved to the Trash.</source>
        <translation>La liste n’a pas pu être placée dans la corbeille.</translation>
    </message>
    <message id="Localizations.Txt_HotKeyNotRegistered">
        <source>The hot key could not be registered.</source>
        <translation>Le raccourci n’a pas pu être enregistré.</translation>
    </message>
    <message id="Localizations.Txt_FileReason">
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message id="Localizations.Txt_ReasonIsFolder">
        <source>is a folder</source>
        <translation>est un dossier</translation>
    </message>
    <message id="Localizations.Txt_ReasonNotRegularFile">
        <source>is not a regular file</source>
        <translation>n’est pas un fichier ordinaire</translation>
    </message>
    <message id="Localizations.Txt_ReasonTooLarge">
        <source>larger than %1 MB</source>
        <translation>plus de %1&#xa0;Mo</translation>
    </message>
    <message id="Localizations.Txt_ReasonNoSuchFile">
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message id="Localizations.Txt_ReasonNoSuchList">
        <source>no such list</source>
        <translation>liste introuvable</translation>
    </message>
    <message id="Localizations.Txt_ReasonNameRefused">
        <source>the name cannot be used</source>
        <translation>le nom ne peut pas être utilisé</translation>
    </message>
    <message id="Localizations.Txt_ReasonTrashRefused">
        <source>the Trash refused it</source>
        <translation>la corbeille l’a refusé</translation>
    </message>
    <message id="Localizations.Txt_ReasonFolderMissing">
        <source>the folder does not exist</source>
        <translation>le dossier n’existe pas</translation>
    </message>
    <message id="Localizations.Txt_ReasonFolderNotMade">
        <source>the folder cannot be made</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message id="Localizations.Txt_Percent">
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message id="Localizations.Txt_ReasonReplaced">
        <source>another file took its place since it was read</source>
        <translation>un autre fichier a pris sa place depuis sa lecture</translation>
    </message>
    <message id="Localizations.Txt_ReasonNotFolder">
        <source>is not a folder</source>
        <translation>n’est pas un dossier</translation>
    </message>
    <message id="Localizations.Txt_ListNotReadKeepLines">
        <source>This list could not be read, so the lines shown cannot be saved into it./%Keep them with Save as…, or delete them to choose another list.</source>
        <translation>Cette liste n’a pas pu être lue, les lignes affichées ne peuvent donc pas y être enregistrées./%Conservez-les avec Enregistrer sous…, ou supprimez-les pour choisir une autre liste.</translation>
    </message>
    <message id="Localizations.Txt_PrefsDamaged">
        <source>The preferences file was damaged./%Tocsinet starts with its default settings. A copy of the damaged file was kept beside it:</source>
        <translation>Le fichier des préférences était endommagé./%Tocsinet démarre avec ses réglages par défaut. Une copie du fichier endommagé a été conservée à côté de lui :</translation>
    </message>
    <message id="Localizations.Txt_CanNotDeleteFirstLine">
        <source>You can&apos;t delete the first line.</source>
        <translation>Vous ne pouvez pas supprimer la première ligne.</translation>
    </message>
    <message id="Localizations.Txt_FolderDoesNotExist">
        <source>The folder does not exist.</source>
        <translation>Le dossier n’existe pas.</translation>
    </message>
    <message id="Localizations.Txt_LocateStopwatchesList">
        <source>Stopwatches data folder does not exist. Please change the stopwatches data folder location.</source>
        <translation>Le dossier des données des chronomètres n’existe pas. Veuillez choisir un autre emplacement pour ces données.</translation>
    </message>
    <message id="Localizations.Txt_DefaultLocationRestored">
        <source>The default location was restored.</source>
        <translation>L’emplacement par défaut a été rétabli.</translation>
    </message>
    <message id="Localizations.Txt_NewList">
        <source>New list…</source>
        <translation>Nouvelle liste…</translation>
    </message>
    <message id="Localizations.Txt_NewSequence">
        <source>New sequence…</source>
        <translation>Nouvelle séquence…</translation>
    </message>
    <message id="Localizations.Txt_Save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="Localizations.Txt_SaveAs">
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message id="Localizations.Txt_Rename">
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message id="Localizations.Txt_Delete">
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message id="Localizations.Txt_Untitled">
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message id="Localizations.Txt_SetTime">
        <source>Delay/alarm time:</source>
        <translation>Durée ou heure d’alarme&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_SetTimeExpl">
        <source>Press Shift+Enter if you want to set a specific time (hhmm).<byte value="xd"/>Press only Enter if you want to set a delay (hhmmss).</source>
        <translation>Appuyez sur Maj+Entrée pour régler une heure précise (hhmm).<byte value="xd"/>Appuyez seulement sur Entrée pour régler une durée (hhmmss).</translation>
    </message>
    <message id="Localizations.Txt_ShortCuts">
        <source>Type the shortcut of your choice, then click OK.<byte value="xd"/>The current shortcut is:</source>
        <translation>Tapez le raccourci de votre choix, puis cliquez sur OK.<byte value="xd"/>Le raccourci actuel est&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_NotAssigned">
        <source>Not assigned</source>
        <translation>Non attribué</translation>
    </message>
    <message id="Localizations.Txt_Clear">
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message id="Localizations.Txt_Stopwatches">
        <source>Stopwatches</source>
        <translation>Chronomètres</translation>
    </message>
    <message id="Localizations.Txt_Date">
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message id="Localizations.Txt_Time">
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message id="Localizations.Txt_Duration">
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message id="Localizations.Txt_Cost">
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message id="Localizations.Txt_Rate">
        <source>Rate</source>
        <translation>Tarif</translation>
    </message>
    <message id="Localizations.Txt_Description">
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message id="Localizations.Txt_TotalTime">
        <source>Total time</source>
        <translation>Temps total</translation>
    </message>
    <message id="Localizations.Txt_TotalCost">
        <source>Total cost</source>
        <translation>Coût total</translation>
    </message>
    <message id="Localizations.Txt_HRByDefault">
        <source>Hourly rate by default</source>
        <translation>Taux horaire par défaut</translation>
    </message>
    <message id="Localizations.Txt_Continue">
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message id="Localizations.Txt_DefaultList">
        <source>Default list</source>
        <translation>Liste par défaut</translation>
    </message>
    <message id="Localizations.Txt_Delay">
        <source>Delay</source>
        <translation>Durée</translation>
    </message>
    <message id="Localizations.Txt_Message">
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message id="Localizations.Txt_SequenceLoop">
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message id="Localizations.Txt_SequenceSpeakMessages">
        <source>Speak messages</source>
        <translation>Lire les messages à voix haute</translation>
    </message>
    <message id="Localizations.Txt_SequenceStepWithPause">
        <source>Pause with each step</source>
        <translation>Pause à chaque étape</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarmsEnabled">
        <source>Visual alarms</source>
        <translation>Alarmes visuelles</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarmEndSequenceEnabled">
        <source>Visual alarm only at the end</source>
        <translation>Alarme visuelle seulement à la fin</translation>
    </message>
    <message id="Localizations.Txt_Start">
        <source>Start</source>
        <translation>Départ</translation>
    </message>
    <message id="Localizations.Txt_DefaultSequence">
        <source>Default sequence</source>
        <translation>Séquence par défaut</translation>
    </message>
    <message id="Localizations.Txt_MechanicalRinging">
        <source>&amp;Mechanical ringing</source>
        <translation>Sonnerie &amp;mécanique</translation>
    </message>
    <message id="Localizations.Txt_OpenInFinder">
        <source>&amp;Open in File Manager</source>
        <translation>&amp;Ouvrir dans le gestionnaire de fichiers</translation>
    </message>
    <message id="Localizations.Speak_Start">
        <source>Start! ,,,</source>
        <translation>C’est parti&#xa0;! ,,,</translation>
    </message>
    <message id="Localizations.Speak_StartFor">
        <source>Start,,,</source>
        <translation>Départ,,,</translation>
    </message>
    <message id="Localizations.Speak_Stop">
        <source>Stop.</source>
        <translation>Arrêt.</translation>
    </message>
    <message id="Localizations.Speak_Pause">
        <source>Pause...</source>
        <translation>Pause...</translation>
    </message>
    <message id="Localizations.Speak_Continue">
        <source>Continue.</source>
        <translation>On continue.</translation>
    </message>
    <message id="Localizations.Txt_HMS">
        <source> hour, hours, minute, minutes, second, seconds</source>
        <translation> heure, heures, minute, minutes, seconde, secondes</translation>
    </message>
    <message id="Localizations.Txt_Numbers">
        <source>1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60</source>
        <translation>une,deux,trois,quatre,cinq,six,sept,huit,neuf,dix,onze,douze,treize,quatorze,quinze,seize,dix-sept,dix-huit,dix-neuf,vingt,vingt et une,vingt-deux,vingt-trois,vingt-quatre,vingt-cinq,vingt-six,vingt-sept,vingt-huit,vingt-neuf,trente,trente et une,trente-deux,trente-trois,trente-quatre,trente-cinq,trente-six,trente-sept,trente-huit,trente-neuf,quarante,quarante et une,quarante-deux,quarante-trois,quarante-quatre,quarante-cinq,quarante-six,quarante-sept,quarante-huit,quarante-neuf,cinquante,cinquante et une,cinquante-deux,cinquante-trois,cinquante-quatre,cinquante-cinq,cinquante-six,cinquante-sept,cinquante-huit,cinquante-neuf,soixante</translation>
    </message>
    <message id="Localizations.Txt_GrowlTitle">
        <source>Tocsinet - Delay: </source>
        <translation>Tocsinet - Durée&#xa0;: </translation>
    </message>
    <message id="Localizations.Txt_GrowlMessage">
        <source>Time’s up!</source>
        <translation>C’est l’heure&#xa0;!</translation>
    </message>
    <message id="Localizations.Txt_CoverKey">
        <source>Keyboard: </source>
        <translation>Clavier&#xa0;: </translation>
    </message>
    <message id="Localizations.Txt_QuitFullScreen_1">
        <source>Ctrl+F to quit fullscreen mode</source>
        <translation>Ctrl+F pour quitter le mode plein écran</translation>
    </message>
    <message id="Localizations.Txt_QuitFullScreen_3">
        <source>Ctrl+F or Esc to quit fullscreen mode</source>
        <translation>Ctrl+F ou Échap pour quitter le mode plein écran</translation>
    </message>
    <message id="Localizations.Txt_Display">
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message id="Localizations.Txt_Icn1">
        <source>Icon 1</source>
        <translation>Icône 1</translation>
    </message>
    <message id="Localizations.Txt_Icn2">
        <source>Icon 2</source>
        <translation>Icône 2</translation>
    </message>
    <message id="Localizations.Txt_IconOnly">
        <source>Icon only</source>
        <translation>Icône seule</translation>
    </message>
    <message id="Localizations.Txt_CounterIfRunning">
        <source>The counter if running</source>
        <translation>Le compteur s’il tourne</translation>
    </message>
    <message id="Localizations.Txt_TimeBarIfRunning">
        <source>The time bar if running</source>
        <translation>La barre de temps si le compteur tourne</translation>
    </message>
    <message id="Localizations.Txt_RulerIfRunning">
        <source>The ruler if running</source>
        <translation>La règle si le compteur tourne</translation>
    </message>
    <message id="Localizations.Txt_Counter">
        <source>The counter</source>
        <translation>Le compteur</translation>
    </message>
    <message id="Localizations.Txt_TimeBar">
        <source>The time bar</source>
        <translation>La barre de temps</translation>
    </message>
    <message id="Localizations.Txt_Ruler">
        <source>The ruler</source>
        <translation>La règle</translation>
    </message>
    <message id="Localizations.Txt_AbbDays">
        <source>sun;mon;tue;wed;thu;fri;sam</source>
        <translation>dim;lun;mar;mer;jeu;ven;sam</translation>
    </message>
    <message id="Localizations.Language">
        <source>En</source>
        <translation>Fr</translation>
    </message>
    <message id="Localizations.Txt_Credits">
        <source><byte value="xd"/>Development and design<byte value="xd"/>The Tocsinet developers<byte value="xd"/>The Tocsinet designers<byte value="xd"/><byte value="xd"/>Assistance<byte value="xd"/>The Tocsinet contributors<byte value="xd"/>The Tocsinet reviewers<byte value="xd"/><byte value="xd"/>English localization<byte value="xd"/>The Tocsinet translators<byte value="xd"/><byte value="xd"/>German localization<byte value="xd"/>The Tocsinet translators<byte value="xd"/><byte value="xd"/>Icon<byte value="xd"/>The Tocsinet artists<byte value="xd"/><byte value="xd"/>Thanks to all the testers<byte value="xd"/>for their patience and their reports,<byte value="xd"/>and to everyone who supports Tocsinet.<byte value="xd"/><byte value="xd"/>Would you like Tocsinet in your language?<byte value="xd"/>Ask us for a new localization:<byte value="xd"/>Help menu ▸ Tocsinet Feedback<byte value="xd"/></source>
        <translation><byte value="xd"/>Développement et conception<byte value="xd"/>Les développeurs de Tocsinet<byte value="xd"/>Les concepteurs de Tocsinet<byte value="xd"/><byte value="xd"/>Assistance<byte value="xd"/>Les contributeurs de Tocsinet<byte value="xd"/>Les relecteurs de Tocsinet<byte value="xd"/><byte value="xd"/>Localisation anglaise<byte value="xd"/>Les traducteurs de Tocsinet<byte value="xd"/><byte value="xd"/>Localisation allemande<byte value="xd"/>Les traducteurs de Tocsinet<byte value="xd"/><byte value="xd"/>Icône<byte value="xd"/>Les graphistes de Tocsinet<byte value="xd"/><byte value="xd"/>Merci à tous les testeurs<byte value="xd"/>pour leur patience et leurs retours,<byte value="xd"/>et à tous ceux qui soutiennent Tocsinet.<byte value="xd"/><byte value="xd"/>Vous aimeriez Tocsinet dans votre langue&#xa0;?<byte value="xd"/>Demandez-nous une nouvelle localisation&#xa0;:<byte value="xd"/>menu&#xa0;? ▸ Vos remarques sur Tocsinet<byte value="xd"/></translation>
    </message>
    <message id="Localizations.Txt_MakersNotice">
        <source>Copyright © 2026 the Tocsinet developers<byte value="xd"/>Countdowns, alarms and stopwatches<byte value="xd"/>for the Linux desktop</source>
        <translation>© 2026 les développeurs de Tocsinet<byte value="xd"/>Comptes à rebours, alarmes et chronomètres<byte value="xd"/>pour le bureau Linux</translation>
    </message>
    <message id="Localizations.Txt_CreditsName">
        <source>Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message id="Localizations.Txt_VersionLine">
        <source>Version %1 (build %2)</source>
        <translation>Version %1 (compilation %2)</translation>
    </message>
    <message id="Localizations.Txt_Stages">
        <source>Development,Alpha,Beta</source>
        <translation>Développement,Alpha,Bêta</translation>
    </message>
    <message id="Localizations.Txt_Preferences">
        <source>Tocsinet preferences</source>
        <translation>Préférences de Tocsinet</translation>
    </message>
    <message id="Localizations.Txt_PrefsTabs">
        <source>Appearance,Alarms,Stopwatch,Speech,Hot Keys,Remote,Others</source>
        <translation>Apparence,Alarmes,Chronomètre,Parole,Raccourcis,Télécommande,Autres</translation>
    </message>
    <message id="Localizations.Txt_Float">
        <source>Keep Tocsinet on top</source>
        <translation>Garder Tocsinet au premier plan</translation>
    </message>
    <message id="Localizations.Txt_FloatOnlyIfRunning">
        <source>Only if Tocsinet is running</source>
        <translation>Seulement si un compteur tourne</translation>
    </message>
    <message id="Localizations.Txt_AutoHide">
        <source>Auto hide Tocsinet&apos;s window</source>
        <translation>Masquer automatiquement la fenêtre de Tocsinet</translation>
    </message>
    <message id="Localizations.Txt_Window">
        <source>Window:</source>
        <translation>Fenêtre&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_Transparency">
        <source>Transparency:</source>
        <translation>Transparence&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_Color">
        <source>Color:</source>
        <translation>Couleur&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_Colors">
        <source>Black,White,Steel</source>
        <translation>Noir,Blanc,Acier</translation>
    </message>
    <message id="Localizations.Txt_ShowBigDigits">
        <source>Use big digits for the counter</source>
        <translation>Grands chiffres pour le compteur</translation>
    </message>
    <message id="Localizations.Txt_ShowDateTime">
        <source>Show date and time in title bar</source>
        <translation>Afficher la date et l’heure dans la barre de titre</translation>
    </message>
    <message id="Localizations.Txt_ShowLoudspeakerIcon">
        <source>Show the loudspeaker icon</source>
        <translation>Afficher l’icône du haut-parleur</translation>
    </message>
    <message id="Localizations.Txt_ShowSequencesListIcon">
        <source>Show the sequences icon</source>
        <translation>Afficher l’icône des séquences</translation>
    </message>
    <message id="Localizations.Txt_ShowStopwatchesListName">
        <source>Show information about the current stopwatches list or sequence</source>
        <translation>Afficher des informations sur la liste de chronomètres ou la séquence en cours</translation>
    </message>
    <message id="Localizations.Txt_ShowStopwatchesListCost">
        <source>Also show total time and cost</source>
        <translation>Afficher aussi le temps total et le coût</translation>
    </message>
    <message id="Localizations.Txt_ShowRemainingTimeBar">
        <source>Show the remaining time bar<byte value="xd"/></source>
        <translation>Afficher la barre du temps restant<byte value="xd"/></translation>
    </message>
    <message id="Localizations.Txt_SoundEffects">
        <source>Sound effects:</source>
        <translation>Effets sonores&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_TickTock">
        <source>Tick-tock</source>
        <translation>Tic-tac</translation>
    </message>
    <message id="Localizations.Txt_Volume">
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_VolumeTickTock">
        <source>Tick-tock volume</source>
        <translation>Volume du tic-tac</translation>
    </message>
    <message id="Localizations.Txt_GUISoundEffects">
        <source>Sound effects</source>
        <translation>Effets sonores</translation>
    </message>
    <message id="Localizations.Txt_SoundAlarm">
        <source>Alarm sound:</source>
        <translation>Son d’alarme&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_VisualAlarm">
        <source>Visual alarm:</source>
        <translation>Alarme visuelle&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_VolumeAlarm">
        <source>Alarm sound volume</source>
        <translation>Volume du son d’alarme</translation>
    </message>
    <message id="Localizations.Txt_Repeat">
        <source>Repeat alarm sound every</source>
        <translation>Répéter le son d’alarme toutes les</translation>
    </message>
    <message id="Localizations.Txt_Seconds">
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message id="Localizations.Txt_Minutes">
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message id="Localizations.Txt_Loop">
        <source>Loop alarm sound</source>
        <translation>Son d’alarme en boucle</translation>
    </message>
    <message id="Localizations.Txt_AfterAlarm">
        <source>After alarm:</source>
        <translation>Après l’alarme&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_BeforeAlarm">
        <source>Before the alarm:</source>
        <translation>Avant l’alarme&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_Beeps">
        <source>Countdown beeps</source>
        <translation>Bips du compte à rebours</translation>
    </message>
    <message id="Localizations.Txt_FlashScreen">
        <source>Visual notifications for each of the 5 last minutes</source>
        <translation>Notification visuelle à chacune des 5 dernières minutes</translation>
    </message>
    <message id="Localizations.Txt_BringTocsinetToTheForeground">
        <source>Bring Tocsinet to the foreground</source>
        <translation>Mettre Tocsinet au premier plan</translation>
    </message>
    <message id="Localizations.Txt_BounceIcon">
        <source>Ask for attention</source>
        <translation>Demander l’attention</translation>
    </message>
    <message id="Localizations.Txt_AutoSetSoundVolume">
        <source>Auto set the system volume when smaller than 10%</source>
        <translation>Monter le volume du système s’il est inférieur à 10&#xa0;%</translation>
    </message>
    <message id="Localizations.Txt_iTunesVolumeControl">
        <source>Reduce the sound volume of the music player</source>
        <translation>Baisser le volume du lecteur de musique</translation>
    </message>
    <message id="Localizations.Txt_GrowlForCountdowns">
        <source>For countdowns</source>
        <translation>Pour les comptes à rebours</translation>
    </message>
    <message id="Localizations.Txt_GrowlForStopwatches">
        <source>For stopwatches</source>
        <translation>Pour les chronomètres</translation>
    </message>
    <message id="Localizations.Txt_Sticky">
        <source>Sticky</source>
        <translation>Persistantes</translation>
    </message>
    <message id="Localizations.Txt_GrowlOnlyShowWhenSoundMuted">
        <source>Only show when sound muted</source>
        <translation>Seulement si le son est coupé</translation>
    </message>
    <message id="Localizations.Txt_GrowlInterval">
        <source>Desktop notifications interval is the same as the Speech interval.</source>
        <translation>Les notifications du bureau suivent l’intervalle choisi pour la parole.</translation>
    </message>
    <message id="Localizations.Txt_Test">
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message id="Localizations.Txt_PriceHour">
        <source>Price/hour:</source>
        <translation>Prix/heure&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_SetHourlyRate">
        <source>Set your hourly rates here.<byte value="xd"/>The first is the rate by default.<byte value="xd"/>To display price as a function of elapsed time, click the counter in stopwatch mode.</source>
        <translation>Saisissez ici vos taux horaires.<byte value="xd"/>Le premier est le taux par défaut.<byte value="xd"/>Pour afficher le prix en fonction du temps écoulé, cliquez sur le compteur en mode chronomètre.</translation>
    </message>
    <message id="Localizations.Txt_DoNotShowStopwatchesListName">
        <source>Do not show the stopwatches window when stopwatch is stopped</source>
        <translation>Ne pas afficher la fenêtre des chronomètres à l’arrêt d’un chronomètre</translation>
    </message>
    <message id="Localizations.Txt_StopwatchesLocation">
        <source>Save Stopwatches Data on:</source>
        <translation>Enregistrer les données des chronomètres dans&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_Set">
        <source>Set…</source>
        <translation>Choisir…</translation>
    </message>
    <message id="Localizations.Txt_Restore">
        <source>Restore</source>
        <translation>Rétablir</translation>
    </message>
    <message id="Localizations.Txt_ByDefault">
        <source>By default</source>
        <translation>Par défaut</translation>
    </message>
    <message id="Localizations.Txt_Speech">
        <source>Speech</source>
        <translation>Parole</translation>
    </message>
    <message id="Localizations.Txt_SpeakDelay">
        <source>Speak the delay at the start</source>
        <translation>Annoncer la durée au départ</translation>
    </message>
    <message id="Localizations.Txt_SpeakElapsedTime">
        <source>Speak elapsed time</source>
        <translation>Annoncer le temps écoulé</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTime">
        <source>Speak remaining time</source>
        <translation>Annoncer le temps restant</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery01min">
        <source>each minute</source>
        <translation>chaque minute</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery05min">
        <source>every 5 minutes</source>
        <translation>toutes les 5 minutes</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery10min">
        <source>every 10 minutes</source>
        <translation>toutes les 10 minutes</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery15min">
        <source>every 15 minutes</source>
        <translation>toutes les 15 minutes</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery30min">
        <source>every 30 minutes</source>
        <translation>toutes les 30 minutes</translation>
    </message>
    <message id="Localizations.Txt_SpeakRemainingTimeEvery60min">
        <source>every 60 minutes</source>
        <translation>toutes les 60 minutes</translation>
    </message>
    <message id="Localizations.Txt_ReduceSpeackInterval">
        <source>Reduce the interval when only 15 minutes remain<byte value="xd"/></source>
        <translation>Réduire l’intervalle quand il ne reste que 15 minutes<byte value="xd"/></translation>
    </message>
    <message id="Localizations.Txt_Translate">
        <source>Translate</source>
        <translation>Traduire</translation>
    </message>
    <message id="Localizations.Txt_SpeakControls">
        <source>Speak controls</source>
        <translation>Annoncer les commandes</translation>
    </message>
    <message id="Localizations.Txt_UseHotKeysForTocsinet">
        <source>Use hot keys to control Tocsinet</source>
        <translation>Piloter Tocsinet avec des raccourcis globaux</translation>
    </message>
    <message id="Localizations.Txt_HotKeys">
        <source>Hot keys:</source>
        <translation>Raccourcis&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_HK_StartCountdown">
        <source>Start/Stop countdown</source>
        <translation>Démarrer/arrêter le compte à rebours</translation>
    </message>
    <message id="Localizations.Txt_HK_StartStopwatch">
        <source>Start/Stop stopwatch</source>
        <translation>Démarrer/arrêter le chronomètre</translation>
    </message>
    <message id="Localizations.Txt_HotKeyTaken">
        <source>This shortcut already belongs to “%1”.</source>
        <translation>Ce raccourci appartient déjà à « %1 ».</translation>
    </message>
    <message id="Localizations.Txt_AddLine">
        <source>Add line</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message id="Localizations.Txt_DeleteLine">
        <source>Delete line</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message id="Localizations.Txt_DisplayMode">
        <source>Display mode</source>
        <translation>Mode d’affichage</translation>
    </message>
    <message id="Localizations.Txt_ExitFullScreen">
        <source>Exit full screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message id="Localizations.Txt_RecordStep">
        <source>Record in the stopwatch list</source>
        <translation>Enregistrer dans la liste de chronomètres</translation>
    </message>
    <message id="Localizations.Txt_Remote">
        <source>Remote control:</source>
        <translation>Télécommande&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_RemoteListen">
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message id="Localizations.Txt_RemoteExclusiveMode">
        <source>Exclusive mode</source>
        <translation>Mode exclusif</translation>
    </message>
    <message id="Localizations.Txt_RemoteStartListeningAtLaunch">
        <source>Start listening at launch</source>
        <translation>Écouter dès le lancement</translation>
    </message>
    <message id="Localizations.Txt_RemoteControls">
        <source>+/-: Adjust delay by 30 seconds step<byte value="xd"/>Prev/Next: Adjust delay by 2 minutes step<byte value="xd"/>Play: Start countdown/Pause<byte value="xd"/>Play-hold: Start stopwatch<byte value="xd"/>Menu: Stop<byte value="xd"/>Menu-hold: Toggle full screen</source>
        <translation>+/-&#xa0;: ajuster la durée par pas de 30 secondes<byte value="xd"/>Préc./Suiv.&#xa0;: ajuster la durée par pas de 2 minutes<byte value="xd"/>Lecture&#xa0;: démarrer le compte à rebours/pause<byte value="xd"/>Lecture maintenue&#xa0;: démarrer le chronomètre<byte value="xd"/>Menu&#xa0;: arrêter<byte value="xd"/>Menu maintenu&#xa0;: basculer en plein écran</translation>
    </message>
    <message id="Localizations.Txt_FullScreenDestination">
        <source>In fullscreen, display on:</source>
        <translation>En plein écran, afficher sur&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_Screen">
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message id="Localizations.Txt_AutoFullScreen">
        <source>Auto start in full screen mode</source>
        <translation>Passer automatiquement en plein écran au départ</translation>
    </message>
    <message id="Localizations.Txt_AutoQuitFullScreen">
        <source>Auto quit full screen mode after ringing</source>
        <translation>Quitter automatiquement le plein écran après la sonnerie</translation>
    </message>
    <message id="Localizations.Txt_NeverEnterSeconds">
        <source>Without seconds</source>
        <translation>Sans les secondes</translation>
    </message>
    <message id="Localizations.Txt_InputMode">
        <source>Input mode:</source>
        <translation>Mode de saisie&#xa0;:</translation>
    </message>
    <message id="Localizations.Txt_NoSleep">
        <source>Prevent sleeping</source>
        <translation>Empêcher la mise en veille</translation>
    </message>
    <message id="Localizations.Txt_ShowHelpTags">
        <source>Show tooltips</source>
        <translation>Afficher les infobulles</translation>
    </message>
    <message id="Localizations.Txt_ShowStatusItem">
        <source>Show Tocsinet status in the tray</source>
        <translation>Afficher l’état de Tocsinet dans la zone de notification</translation>
    </message>
    <message id="Localizations.Txt_QuitAppWhenClose">
        <source>Quit Tocsinet when the main window is closed</source>
        <translation>Quitter Tocsinet à la fermeture de la fenêtre principale</translation>
    </message>
    <message id="Localizations.Txt_DoNotConfirmQuit">
        <source>Do not confirm on quit</source>
        <translation>Ne pas demander de confirmation pour quitter</translation>
    </message>
    <message id="Localizations.Txt_Others">
        <source>Other Options</source>
        <translation>Autres options</translation>
    </message>
    <message id="Localizations.Txt_Updates">
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message id="Localizations.Txt_UpdateAutoCheck">
        <source>Check for updates every week</source>
        <translation>Rechercher les mises à jour chaque semaine</translation>
    </message>
    <message id="Localizations.Txt_UpdateLastCheck">
        <source>Last check: </source>
        <translation>Dernière vérification&#xa0;: </translation>
    </message>
    <message id="Localizations.Txt_UpdateCheckNow">
        <source>Check now</source>
        <translation>Vérifier maintenant</translation>
    </message>
</context>
</TS>
