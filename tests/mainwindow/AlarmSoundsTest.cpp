/*
 * Drives the window's alarm-sound functions against real files in a temporary folder, with fakes
 * for sounds, clock and dialogs. A test writes files, sets Globals.SoundAlarmID, calls
 * LoadAlarmSounds, then compares the menu, its check mark and the sound held in
 * Globals.SoundAlarm. Menu indexes carry the choice: 0 is "None", 1 a separator, 2 the built-in
 * ringing, and the user's sounds follow from 3. While the window's Init is false a load opens the
 * stored index; once a test sets it true, a load follows the current choice instead.
 */
#include "app/Menu.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/Tocsinet.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"
#include "support/ScriptedDialogs.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The length is given because the size field holds NUL bytes: without it the text would end after
// "RIFF\x24", 5 bytes instead of 16.
const QByteArray kWave = QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
// The literal is split after \x20 because a hex escape takes every hex digit that follows, and the
// "A" of "AIFF" is one.
const QByteArray kAiff = QByteArray("FORM\x00\x00\x00\x20"
                                    "AIFFCOMM",
                                    16);

// Creates the parent folders first, so a test can write straight into a folder that does not exist
// yet. A failed ASSERT leaves this helper alone: the failure is recorded, but the calling test
// goes on.
void makeFile(const QString &path, const QByteArray &content) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
  f.write(content);
}

// The marker text keeps a file that cannot be opened apart from an empty one in the comparisons.
QByteArray contentOf(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class AlarmSounds : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    // A QTemporaryDir is open to its owner alone. Others need to read and enter it for the step
    // that runs as an ordinary user to reach the sounds folder below.
    QFile::setPermissions(home.path(),
                          QFile::permissions(home.path()) | QFileDevice::ReadOther | QFileDevice::ExeOther);
    savedData = qgetenv("XDG_DATA_HOME");
    savedBundle = qgetenv("TOCSINET_DATA_DIR");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    // Globals, catalogue and window are shared by the whole process, so they are reset before the
    // window is created and again in TearDown; otherwise a choice or a volume would leak from one
    // test into the next.
    resetGlobals();
    Catalogue::unloadAll();
    window = &Tocsinet::instance();
    // As the set-up fills them.
    window->SonType = QStringList{"AIFF", "sfil", "WAVE", "MPG3"};
    window->SonExt = QStringList{".aif", ".aiff", ".sfil", ".wav", ".mp3"};
    // Makes the test's first LoadAlarmSounds count as the set-up's own build, which opens the
    // sound at Globals.SoundAlarmID.
    window->Init = false;
  }
  void TearDown() override {
    // One test takes the write permission away. It has to come back before the temporary folder is
    // deleted, or the files inside could not be removed.
    QFile::setPermissions(sounds(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Tocsinet::destroyInstance();
    // The menu outlives the window, so what a test built from index 2 on is dropped here; "None"
    // and the separator stay.
    Menu::instance().clearFrom(QStringLiteral("Options_SoundAlarmItem"), 2);
    resetGlobals();
    Catalogue::unloadAll();
    qputenv("XDG_DATA_HOME", savedData);
    qputenv("TOCSINET_DATA_DIR", savedBundle);
  }

  // Ends with a slash because file names are appended to it directly. The path follows from the
  // XDG_DATA_HOME set in SetUp.
  QString sounds() const { return home.path() + "/data/sounds/"; }
  // The fixture folder: sounds with lower- and upper-case extensions, a WAV without extension, a
  // hidden sound, a sub-folder holding a sound, files that are no sounds.
  void makeFixture() {
    makeFile(sounds() + "Bell.aif", kAiff);
    makeFile(sounds() + "Chime.WAV", kWave);
    makeFile(sounds() + "Zap.Mp3", QByteArray("ID3\x03\x00", 5));
    makeFile(sounds() + "Ring", kWave);
    makeFile(sounds() + "README", "Sounds for the timer.\n");
    makeFile(sounds() + "notes.txt", "not a sound");
    // Content of a sound under an extension that is not in SonExt: it must stay out of the menu,
    // whereas "Ring", with the same content and no extension, gets in.
    makeFile(sounds() + "wave.txt", kWave);
    makeFile(sounds() + ".hidden.aif", kAiff);
    makeFile(sounds() + "Old/Inside.wav", kWave);
    // A final dot is not the same as no extension: this file holds the same bytes as "Ring" but is
    // not listed.
    makeFile(sounds() + "Trailing.", kWave);
  }
  // Flattens the menu to its texts, so that one comparison checks order, separators and length
  // together. The null test comes first because the other two branches use the action.
  QStringList items() const {
    QStringList texts;
    for (int i = 0; i < Menu::instance().count(QStringLiteral("Options_SoundAlarmItem")); ++i) {
      QAction *a = window->Options_SoundAlarmItem(i);
      texts << (!a ? QStringLiteral("<none>") : a->isSeparator() ? QStringLiteral("-") : Menu::plainText(a));
    }
    return texts;
  }
  // Returns each checked index rather than the first, so comparing with a one-element list also
  // proves that no second item kept its mark.
  QList<int> checkedItems() const {
    QList<int> checked;
    for (int i = 0; i < Menu::instance().count(QStringLiteral("Options_SoundAlarmItem")); ++i)
      if (QAction *a = window->Options_SoundAlarmItem(i); a && a->isChecked())
        checked << i;
    return checked;
  }
  // Names the sound actually held, which can differ from what SoundAlarmID suggests: with "None"
  // chosen the ID is 0 while the built-in ringing is held.
  QString chosenSound() const {
    return Globals.SoundAlarm ? QFileInfo(Globals.SoundAlarm->path()).fileName() : QStringLiteral("<none>");
  }

  // The fakes are members, so they exist before SetUp creates the window and until after TearDown
  // has destroyed it.
  testing_support::FakeTime time;
  testing_support::FakeSoundFactory soundFactory;
  testing_support::ScriptedDialogs dialogs;
  QTemporaryDir home;
  QByteArray savedData, savedBundle;
  Tocsinet *window = nullptr;
};

TEST_F(AlarmSounds, FolderFixtureGivesTheMenu) {
  makeFixture();
  Globals.SoundAlarmID = 5;
  // The result is the index of the last sound, not a count: four user sounds from index 3 on end
  // at 6.
  EXPECT_EQ(window->LoadAlarmSounds(sounds()), 6);
  EXPECT_EQ(items(), QStringList({"None", "-", "Mechanical ringing", "Bell", "Chime", "Ring", "Zap", "-",
                                  "Open in File Manager"}));
  EXPECT_EQ(Menu::info(window->Options_SoundAlarmItem(8)).role, MenuItemInfo::FolderItem);
  // The first build opens the stored choice, "Ring" (index 5), the WAV without extension.
  EXPECT_EQ(chosenSound(), "Ring");
  EXPECT_EQ(Globals.SoundAlarmID, 5);
}

TEST_F(AlarmSounds, EmptyAndMissingFolders) {
  QDir().mkpath(sounds());
  // With no user sound the last one is the built-in ringing at 2, and the folder item is still
  // offered.
  EXPECT_EQ(window->LoadAlarmSounds(sounds()), 2);
  EXPECT_EQ(items(), QStringList({"None", "-", "Mechanical ringing", "-", "Open in File Manager"}));

  Globals.SoundAlarm = Catalogue::Sonnerie();
  // A missing folder gives -1 and a menu without the folder item, since there is nothing to open.
  EXPECT_EQ(window->LoadAlarmSounds(home.path() + "/nowhere/"), -1);
  EXPECT_EQ(items(), QStringList({"None", "-", "Mechanical ringing"}));
  EXPECT_EQ(chosenSound(), "Sonnerie.wav");
}

TEST_F(AlarmSounds, ARebuildFollowsTheChoiceByItsName) {
  makeFixture();
  Globals.SoundAlarmID = 2;
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  window->Init = true;
  window->mAlarmeSonore(4); // Chime
  EXPECT_EQ(chosenSound(), "Chime.WAV");

  makeFile(sounds() + "Alpha.aiff", kAiff);
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  EXPECT_EQ(items().mid(3, 5), QStringList({"Alpha", "Bell", "Chime", "Ring", "Zap"}));
  // "Alpha" sorts in at 3 and pushes Bell to 4 and Chime to 5. Keeping the old index 4 would have
  // switched the alarm to Bell.
  EXPECT_EQ(Globals.SoundAlarmID, 5);
  EXPECT_EQ(checkedItems(), QList<int>{5});
  EXPECT_EQ(chosenSound(), "Chime.WAV");

  // The chosen file has gone: the built-in ringing takes over.
  QFile::remove(sounds() + "Chime.WAV");
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  EXPECT_EQ(Globals.SoundAlarmID, 2);
  EXPECT_EQ(checkedItems(), QList<int>{2});
  EXPECT_EQ(chosenSound(), "Sonnerie.wav");

  // "None" survives every rebuild.
  window->mAlarmeSonore(0);
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  EXPECT_EQ(Globals.SoundAlarmID, 0);
  EXPECT_EQ(checkedItems(), QList<int>{0});
}

TEST_F(AlarmSounds, TwoFilesOfOneNameKeepTheFirst) {
  makeFile(sounds() + "Bell.aif", kAiff);
  makeFile(sounds() + "Bell.wav", kWave);
  Globals.SoundAlarmID = 2;
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  window->Init = true;
  // Both files show as "Bell", at 3 for the .aif and 4 for the .wav. A choice by index tells them
  // apart, but a rebuild looks for the shown name and stops at the first match, so the choice
  // moves from 4 to 3.
  window->mAlarmeSonore(4);
  EXPECT_EQ(chosenSound(), "Bell.wav");
  makeFile(sounds() + "Zed.wav", kWave); // the folder changes: the menu is built again
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  EXPECT_EQ(Globals.SoundAlarmID, 3);
  EXPECT_EQ(chosenSound(), "Bell.aif");
}

TEST_F(AlarmSounds, AStoredChoiceWithoutASoundRingsTheBuiltInRinging) {
  makeFixture();
  soundFactory.refused << "Zap.Mp3";
  struct Case {
    const char *name;
    int stored;
    QString folder;
    int id;
  };
  // Zap is at 6 and refused by the factory; 9 lies past the folder item at 8; 4 would be Chime if
  // the folder existed. These fall back to 2, while a stored 0 stays 0.
  const Case cases[] = {{"a file that is no sound", 6, sounds(), 2},
                        {"an index beyond the list", 9, sounds(), 2},
                        {"the sounds folder gone", 4, home.path() + "/nowhere/", 2},
                        {"no sound", 0, sounds(), 0},
                        {"the ringing", 2, sounds(), 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Dropping the held sound, with Init still false, makes each case open its stored choice
    // afresh instead of passing on the sound of the case before.
    Globals.SoundAlarm.reset();
    Globals.SoundAlarmID = c.stored;
    window->LoadAlarmSounds(c.folder);
    EXPECT_EQ(Globals.SoundAlarmID, c.id);
    EXPECT_EQ(chosenSound(), "Sonnerie.wav");
  }
}

TEST_F(AlarmSounds, ChoosingASound) {
  makeFixture();
  Globals.SoundAlarmID = 3;
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  window->Init = true;
  window->CheckSoundItem(3);

  // A ringing, repeating alarm stops when the choice changes.
  Globals.SoundAlarm->PlayLooping();
  // Mode 2 is the repeating timer. The choice has to end both the looping sound and this timer, or
  // the old alarm would start again at the next interval.
  window->TimerRepetition().setMode(2);
  window->mAlarmeSonore(0);
  EXPECT_EQ(soundFactory.count("stop", "Bell.aif"), 1);
  EXPECT_EQ(window->TimerRepetition().Mode(), 0);
  EXPECT_EQ(Globals.SoundAlarmID, 0);
  EXPECT_EQ(checkedItems(), QList<int>{0});
  // "None" does not leave a null sound: the built-in ringing takes the place of Bell, and the ID
  // of 0 is what records the silence.
  EXPECT_EQ(chosenSound(), "Sonnerie.wav");

  window->mAlarmeSonore(6);
  EXPECT_EQ(Globals.SoundAlarmID, 6);
  EXPECT_EQ(checkedItems(), QList<int>{6});
  EXPECT_EQ(chosenSound(), "Zap.Mp3");
  // The single event is the PlayLooping called by this test.
  EXPECT_EQ(soundFactory.count("play") + soundFactory.count("loop"), 1) << "choosing plays nothing";

  // A file that has gone since the menu was built: the previous choice stays.
  QFile::remove(sounds() + "Bell.aif");
  // The menu has not been rebuilt, so index 3 still stands for Bell. A vanished file is passed
  // over without a dialog, unlike the unreadable one below.
  window->mAlarmeSonore(3);
  EXPECT_EQ(Globals.SoundAlarmID, 6);
  EXPECT_EQ(checkedItems(), QList<int>{6});
  EXPECT_TRUE(dialogs.shown.isEmpty());

  // A file that is no sound: the error, and the previous choice stays.
  soundFactory.refused << "Ring";
  window->mAlarmeSonore(5);
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown[0].message.startsWith("Error on sound file loading."));
  EXPECT_EQ(Globals.SoundAlarmID, 6);
  EXPECT_EQ(checkedItems(), QList<int>{6});
  EXPECT_EQ(chosenSound(), "Zap.Mp3");
}

TEST_F(AlarmSounds, ChoosingAVisualAlarm) {
  // The order moves the mark from the last item to the first and then to the middle, so a mark
  // left behind in either direction would make the count 2.
  for (const int index : {4, 0, 2}) {
    window->mAlarmeVisuelle(index);
    EXPECT_EQ(Globals.VisualAlarmID, index);
    int checked = 0;
    for (int i = 0; i <= 4; ++i)
      if (QAction *a = window->Options_VisualAlarmItem(i); a && a->isChecked())
        ++checked;
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(window->Options_VisualAlarmItem(index)->isChecked());
  }
}

TEST_F(AlarmSounds, InstallingNeverOverwritesAndTellsOnlyWhatHappened) {
  const QString bundle = home.path() + "/bundle/";
  // The suffixes "bundle" and "mine" show in the comparisons which copy a file came from.
  makeFile(bundle + "Sounds/Bell.wav", kWave + "bundle");
  makeFile(bundle + "Sounds/Chime.wav", kWave + "bundle");
  qputenv("TOCSINET_DATA_DIR", QFile::encodeName(bundle));
  makeFile(sounds() + "bell.WAV", kWave + "mine");

  window->InstallAlarmSounds();
  EXPECT_EQ(contentOf(sounds() + "bell.WAV"), kWave + "mine");
  // Names are compared without regard to case: "bell.WAV" counts as the bundle's "Bell.wav", even
  // where the file system could hold both.
  EXPECT_FALSE(QFile::exists(sounds() + "Bell.wav"));
  EXPECT_EQ(contentOf(sounds() + "Chime.wav"), kWave + "bundle");
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_EQ(dialogs.shown[0].message, "The alarm sounds were installed in " + sounds());

  // Nothing left to copy: nothing to tell.
  window->InstallAlarmSounds();
  EXPECT_EQ(dialogs.shown.size(), 1);

  // A folder the user cannot write to: told, nothing lost.
  makeFile(bundle + "Sounds/Harp.wav", kWave);
  QFile::setPermissions(sounds(), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
  {
    // Permission bits do not hold back root, so without this guard the copy would succeed when the
    // tests run as root. The block limits it to the one call.
    testing_support::AsOrdinaryUser user;
    window->InstallAlarmSounds();
  }
  ASSERT_EQ(dialogs.shown.size(), 2);
  EXPECT_EQ(dialogs.shown[1].message, "The alarm sounds could not be installed.");
  EXPECT_TRUE(dialogs.shown[1].explanation.contains("Harp.wav"));

  // No bundle folder: silence.
  qputenv("TOCSINET_DATA_DIR", QFile::encodeName(home.path() + "/nothing/"));
  window->InstallAlarmSounds();
  EXPECT_EQ(dialogs.shown.size(), 2);
}

TEST_F(AlarmSounds, ARingingSoundIsNeverReplacedAndTheMenuIsBuiltAgainOnlyWhenTheFolderChanged) {
  makeFixture();
  Globals.SoundAlarmID = 3; // Bell
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  window->Init = true;
  const std::shared_ptr<platform::Sound> ringing = Globals.SoundAlarm;
  ringing->PlayLooping();
  QAction *bell = window->Options_SoundAlarmItem(3);

  // Activations with the folder as it was: the same menu, the same ringing sound.
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  // The same action object means the menu was left alone; equal texts could not tell that from a
  // rebuild.
  EXPECT_EQ(window->Options_SoundAlarmItem(3), bell);
  EXPECT_EQ(Globals.SoundAlarm, ringing);

  // A new file: the menu is built again around the choice, which keeps ringing.
  makeFile(sounds() + "Alpha.aiff", kAiff);
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  EXPECT_EQ(items().mid(3, 2), QStringList({"Alpha", "Bell"}));
  EXPECT_EQ(Globals.SoundAlarmID, 4);
  // The same object, not just the same file: opening Bell again would give a second sound and
  // leave the ringing one out of reach of a later stop.
  EXPECT_EQ(Globals.SoundAlarm, ringing);
  EXPECT_TRUE(ringing->IsPlaying());
  EXPECT_EQ(soundFactory.count("stop"), 0);
}

TEST_F(AlarmSounds, ASoundRenamedOrRemovedIsSeenAtTheNextActivation) {
  makeFixture();
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  window->Init = true;
  window->NbSonneries = window->LoadAlarmSounds(sounds()); // unchanged: the folder is not listed again
  ASSERT_TRUE(items().contains("Chime"));
  // A rename leaves the number of files as it was, so a check that merely counted them would miss
  // it. The removal further down covers a changed count.
  ASSERT_TRUE(QFile::rename(sounds() + "Chime.WAV", sounds() + "Gong.wav"));
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  EXPECT_FALSE(items().contains("Chime"));
  EXPECT_TRUE(items().contains("Gong"));
  ASSERT_TRUE(QFile::remove(sounds() + "Zap.Mp3"));
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  EXPECT_FALSE(items().contains("Zap"));
}

// The window shows before the set-up builds the Alarm Sound menu, and opening a sound can handle
// pending events (the window's activation, the rest of the set-up). The stored choice survives both.
TEST_F(AlarmSounds, TheStoredChoiceSurvivesAnActivationAndTheSetUpsEndWhileItsSoundOpens) {
  makeFixture();
  Globals.SoundAlarmID = 4; // Chime

  const QStringList unbuilt = items();
  window->Event_Activate();
  EXPECT_EQ(items(), unbuilt) << "an activation during the set-up leaves the first build to the set-up";

  int nested = 0;
  // Runs in the middle of LoadAlarmSounds, while the stored sound is being opened, so the
  // activations below re-enter the window before the outer load has finished.
  soundFactory.whileOpening = [&](const QString &) {
    // An activation may open a sound itself and come back here; without the counter the scenario
    // would nest again each time.
    if (nested++ > 0)
      return;
    // The first activation finds the set-up unfinished. The second, with Init true, is free to
    // load the sounds while the outer load is still under way.
    window->Event_Activate();
    window->Init = true;
    window->Event_Activate();
  };
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  // The lambda refers to the local counter, and the factory outlives this test body, so it must
  // not be called during TearDown.
  soundFactory.whileOpening = nullptr;

  EXPECT_EQ(Globals.SoundAlarmID, 4);
  EXPECT_EQ(chosenSound(), "Chime.WAV");
  EXPECT_EQ(items(), QStringList({"None", "-", "Mechanical ringing", "Bell", "Chime", "Ring", "Zap", "-",
                                  "Open in File Manager"}));
}

TEST_F(AlarmSounds, EveryAlarmSoundRingsAtTheAlarmVolume) {
  makeFixture();
  Globals.VolumeAlarme = 40;
  Globals.SoundAlarmID = 3;
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  EXPECT_EQ(chosenSound(), "Bell.aif");
  EXPECT_EQ(Globals.SoundAlarm->Volume(), 40) << "the first build";
  window->Init = true;
  window->mAlarmeSonore(4);
  EXPECT_EQ(chosenSound(), "Chime.WAV");
  EXPECT_EQ(Globals.SoundAlarm->Volume(), 40) << "a choice";
  QFile::remove(sounds() + "Zap.Mp3");
  window->mAlarmeSonore(0);
  // Simulates another first build: the removed Zap has changed the folder, "None" has let go of
  // Chime, and Init at false makes the load open index 5.
  window->Init = false;
  Globals.SoundAlarmID = 5;
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  EXPECT_EQ(chosenSound(), "Ring");
  EXPECT_EQ(Globals.SoundAlarm->Volume(), 40) << "a later build";
}

// The set-up chose a sound of the user's folder, so the built-in ringing never got a volume; chosen
// later from the menu, or named by a sequence step, it still rings at the alarm volume.
TEST_F(AlarmSounds, TheBuiltInRingingRingsAtTheAlarmVolumeAfterAUserSound) {
  makeFixture();
  Globals.VolumeAlarme = 30;
  Globals.SoundAlarmID = 3;
  window->NbSonneries = window->LoadAlarmSounds(sounds());
  ASSERT_EQ(chosenSound(), "Bell.aif");
  window->Init = true;

  // The step's sound is fetched and played before the menu choice, so a volume set by that choice
  // cannot hide one missing here.
  std::shared_ptr<platform::Sound> step = window->SequenceStepSound(Localizations::Txt_MechanicalRinging());
  ASSERT_NE(step, nullptr);
  step->Play();
  window->mAlarmeSonore(2);
  EXPECT_EQ(Globals.SoundAlarmID, 2);
  Globals.SoundAlarm->Play();

  QList<int> volumes;
  // Each event keeps the volume at the moment of playing, so both plays are checked as they were
  // heard, whatever was set afterwards.
  for (const testing_support::SoundEvent &e : soundFactory.events())
    if (e.what == "play")
      volumes << e.volume;
  EXPECT_EQ(volumes, (QList<int>{30, 30}));
}
