// The preferences window's handlers: settings applied at once, the alarm test, the hourly-rate
// buttons, the stopwatch folder, the update check and the web links.
#include "preferences/WindowPrefs.h"

#include "desktop/HotKeys.h"
#include "desktop/WindowHotKeys.h"
#include "desktop/vxAppleRemote.h"
#include "desktop/vxStatusItem.h"
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/TextFile.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/MusicPlayerVolume.h"
#include "mainwindow/StopwatchSheet.h"
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Notifications.h"
#include "platform/Sound.h"
#include "platform/System.h"
#include "preferences/RatesList.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// The longest the alarm test waits for its sound.
constexpr double kTestSoundLimitSeconds = 15 * 60;

bool isChecked(QAction *a) { return a && a->isChecked(); }

// A switch of the main window's menus, by name: the boxes show and set it.
QAction *menuItem(const char *name) { return UpperLayers::menus().find(QLatin1String(name)); }

// What a screen reader meets of a label that acts as a link: a link named by its text, with a press
// that opens it as Return does.
class LinkAccessible : public QAccessibleWidget {
public:
  explicit LinkAccessible(QLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}
  QString text(QAccessible::Text t) const override {
    const QString own = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && own.isEmpty())
      return static_cast<const QLabel *>(widget())->text();
    return own;
  }
  QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
  void doAction(const QString &action) override {
    if (action != pressAction()) {
      QAccessibleWidget::doAction(action);
      return;
    }
    // Opened once the screen reader's call has its answer, as a key press on the label opens it.
    QTimer::singleShot(0, widget(), [label = widget()] {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(label, &press);
    });
  }
  QStringList keyBindingsForAction(const QString &action) const override {
    return action == pressAction() ? QStringList{} : QAccessibleWidget::keyBindingsForAction(action);
  }
};

const char *const kActsAsLink = "tocsinetActsAsLink";

QAccessibleInterface *linkAccessible(const QString &, QObject *object) {
  auto *label = qobject_cast<QLabel *>(object);
  return label && label->property(kActsAsLink).toBool() ? new LinkAccessible(label) : nullptr;
}

// Makes a label act as a link: a press on it opens the address at the release, wherever the pointer
// has gone meanwhile; Return, Enter and Space open it from the keyboard, and a screen reader meets it
// as a link it can press.
class LinkFilter : public QObject {
public:
  LinkFilter(QLabel *label, std::function<void()> open) : QObject(label), open_(std::move(open)) {
    static const bool installed = [] {
      QAccessible::installFactory(linkAccessible);
      return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(kActsAsLink, true);
    // A label's texts, set before, may have made it an interface as a plain label already: that one
    // goes, so that the next query makes the link.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(label); made && made->role() != QAccessible::Link)
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
  bool eventFilter(QObject *, QEvent *event) override {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
      pressed_ = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
      return true;
    case QEvent::MouseButtonRelease:
      if (pressed_) {
        pressed_ = false;
        open_();
      }
      return true;
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        open_();
        return true;
      }
      return false;
    }
    default:
      return false;
    }
  }

private:
  std::function<void()> open_;
  bool pressed_ = false;
};

// Selects the whole text of a field each time it takes the focus, also by a click.
class SelectAllOnFocus : public QObject {
public:
  explicit SelectAllOnFocus(QLineEdit *field) : QObject(field), field_(field) {}
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::FocusIn)
      QTimer::singleShot(0, field_, [f = field_] { f->selectAll(); });
    return false;
  }

private:
  QLineEdit *field_;
};

// The folder a Set… press offers: the desktop's folder chooser.
QString chooseFolder(QWidget *parent, const QString &start) {
  if (WindowPrefs::FolderChooser)
    return WindowPrefs::FolderChooser(parent, start);
  return QFileDialog::getExistingDirectory(parent, QString(), start);
}

} // namespace

void WindowPrefs::ConnectHandlers() {
  MainWindowCommands::MakeMainWindow();
  auto guarded = [this](auto f) {
    return [this, f](auto...) {
      if (WinInit)
        f();
    };
  };
  auto onToggle = [this](QAbstractButton *b, std::function<void()> f) {
    connect(b, &QAbstractButton::toggled, this, f);
  };
  // A box of the main window's display: its setting follows the box at once, and the main window is
  // told which setting changed.
  auto displayBox = [&](QCheckBox *box, bool &setting, MainWindowCommands::Setting which) {
    onToggle(box, guarded([box, &setting, which] {
               setting = box->isChecked();
               MainWindowCommands::SettingChanged(which);
             }));
  };

  // ---- Display and window
  connect(SliderTransparency, &QSlider::valueChanged, this, [this] { SliderTransparency_ValueChanged(); });
  connect(PopupMenuSkin, &QComboBox::currentIndexChanged, this, guarded([this] {
            Globals.Skin = qBound(0, PopupMenuSkin->currentIndex(), 2);
            MainWindowCommands::SettingChanged(MainWindowCommands::Setting::Skin);
          }));
  displayBox(CheckBoxShowLoudspeakerIcon, Globals.ShowLoudspeakerIcon, MainWindowCommands::Setting::LoudspeakerIcon);
  displayBox(CheckBoxShowSequencesIcon, Globals.ShowSequencesIcon, MainWindowCommands::Setting::SequencesIcon);
  onToggle(CheckBoxShowStopwatchesListName, guarded([this] { CheckBoxShowStopwatchesListName_Action(); }));
  displayBox(CheckBoxShowStopwatchesListCost, Globals.ShowStopwatchesListCost, MainWindowCommands::Setting::StopwatchesListCost);
  displayBox(CheckBoxShowDateTime, Globals.ShowDateTime, MainWindowCommands::Setting::DateTime);
  onToggle(CheckBoxShowBigCounter, guarded([this] {
             Globals.ShowBigCounter = CheckBoxShowBigCounter->isChecked();
             MainWindowCommands::Repaint();
           }));
  onToggle(CheckBoxShowRemainingTimeBar, guarded([this] {
             Globals.ShowRemainingTimeBar = CheckBoxShowRemainingTimeBar->isChecked();
             if (QAction *item = menuItem("Options_ShowRemainingTimeBar"))
               item->setChecked(Globals.ShowRemainingTimeBar);
             if (MainWindowCommands::RunState() == UpperLayers::CountdownRunning)
               vxMethodes::vxWindowAppear(&WindowRemainingTimeBar::instance(), Globals.ShowRemainingTimeBar, false);
           }));
  onToggle(CheckBoxDynamicDockIcon, guarded([this] {
             const bool on = CheckBoxDynamicDockIcon->isChecked();
             if (QAction *item = menuItem("Options_DynamicDockIcon"))
               item->setChecked(on);
             if (on)
               MainWindowCommands::DrawTaskbarIcon();
             else
               MainWindowCommands::ResetTaskbarIcon();
             CheckBoxShowRemainingTimeBarDockIcon->setEnabled(on);
           }));
  onToggle(CheckBoxShowRemainingTimeBarDockIcon, guarded([this] {
             Globals.ShowRemainingTimeBarDockIcon = CheckBoxShowRemainingTimeBarDockIcon->isChecked();
             if (isChecked(menuItem("Options_DynamicDockIcon")))
               MainWindowCommands::DrawTaskbarIcon();
           }));
  onToggle(CheckBoxShowStatusItem, guarded([this] {
             if (CheckBoxShowStatusItem->isChecked()) {
               MainWindowCommands::ShowTrayItem();
             } else {
               vxStatusItem::CloseMenu();
             }
           }));
  onToggle(CheckBoxWindowFloat, guarded([this] { CheckBoxWindowFloat_Action(); }));
  onToggle(CheckBoxAutoHide, [this] { CheckBoxAutoHide_Action(); });

  // ---- Sounds, alarms and notifications
  onToggle(CheckBoxSfx, guarded([this] { CheckBoxSfx_Action(); }));
  connect(SliderVolumeTicTac, &QSlider::valueChanged, this, [this] {
    if (auto ticTac = Catalogue::TicTac())
      ticTac->setVolume(SliderVolumeTicTac->value());
  });
  connect(SliderVolumeAlarme, &QSlider::valueChanged, this, [this] {
    if (Globals.SoundAlarm)
      Globals.SoundAlarm->setVolume(SliderVolumeAlarme->value());
  });
  connect(PopupMenuAlarmeSonore, &QComboBox::currentIndexChanged, this,
          guarded([this] { PopupMenuAlarmeSonore_Change(); }));
  connect(PopupMenuAlarmeVisuelle, &QComboBox::currentIndexChanged, this,
          guarded([this] { PopupMenuAlarmeVisuelle_Change(); }));
  connect(PopupMenuApresAlarme, &QComboBox::currentIndexChanged, this,
          [this] { MainWindowCommands::ChooseAfterAlarm(PopupMenuApresAlarme->currentIndex()); });
  onToggle(CheckBoxRepeat, guarded([this] { CheckBoxRepeat_Action(); }));
  EditFieldRepeatDelay->installEventFilter(new SelectAllOnFocus(EditFieldRepeatDelay));
  onToggle(CheckBoxLoop, guarded([this] { CheckBoxLoop_Action(); }));
  onToggle(CheckBoxGrowlNotifications, guarded([this] {
             ApplyGrowlRule();
             if (QAction *item = menuItem("Options_GrowlNotifications"))
               item->setChecked(CheckBoxGrowlNotifications->isChecked());
           }));
  onToggle(CheckBoxGrowlForCountdowns, guarded([this] { ApplyGrowlRule(); }));
  onToggle(CheckBoxGrowlForStopwatches, guarded([this] { ApplyGrowlRule(); }));
  connect(PushButtonTest, &QPushButton::clicked, this, [this] { PushButtonTest_Action(); });

  // ---- Speech
  onToggle(CheckBoxTranslate, [this] { Globals.Translate = CheckBoxTranslate->isChecked(); });
  onToggle(CheckBoxSpeakDelay, [this] { Globals.SpeakDelay = CheckBoxSpeakDelay->isChecked(); });
  onToggle(CheckBoxSpeakControls, [this] { Globals.SpeakControls = CheckBoxSpeakControls->isChecked(); });
  onToggle(CheckBoxSpeakRemainingTime, guarded([this] {
             const bool on = CheckBoxSpeakRemainingTime->isChecked();
             CheckBoxReduceSpeakInterval->setEnabled(on);
             PopupMenuSpeakRemainingTimeInterval->setEnabled(on);
           }));
  onToggle(CheckBoxSpeakElapsedTime,
           guarded([this] { PopupMenuSpeakElapsedTimeInterval->setEnabled(CheckBoxSpeakElapsedTime->isChecked()); }));
  // The desktop's speech settings: the speech server's own configuration folder.
  connect(PushButtonOpenSpeechPrefPane, &QPushButton::clicked, this, [] {
    const QString user = QDir::homePath() + QStringLiteral("/.config/speech-dispatcher");
    const QString folder = QFileInfo(user).isDir() ? user : QStringLiteral("/etc/speech-dispatcher");
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
  });
  LabelVoicesLink->installEventFilter(
      new LinkFilter(LabelVoicesLink, [this] { OpenLink(QString::fromLatin1(kVoicesUrl)); }));
  LabelSoundsLink->installEventFilter(
      new LinkFilter(LabelSoundsLink, [this] { OpenLink(QString::fromLatin1(kSoundsUrl)); }));

  // ---- Hot keys: the rows are usable only while the hot keys are on. Once the window is open, ticking
  // the box registers the keys at once and clearing it withdraws them; OK stores the setting.
  onToggle(CheckBoxUseHotKeysForTocsinet, [this] {
    const bool on = CheckBoxUseHotKeysForTocsinet->isChecked();
    for (int i = 0; i < 6; ++i) {
      HKst(i)->setEnabled(on);
      BevelButtonHK(i)->setEnabled(on);
    }
    if (!WinInit)
      return;
    if (on)
      HotKeys::RegisterAll();
    else
      HotKeys::RemoveAll();
  });
  for (int i = 0; i < 6; ++i)
    connect(BevelButtonHK(i), &QPushButton::clicked, this,
            [this, i] {
              WindowHotKeys::Show(i, BevelButtonHK(i), this);
              nameHotKeyButton(i);
            });

  // ---- Remote: the listener follows the Listen button and the exclusive-mode box at once.
  connect(PushButtonRemoteListen, &QPushButton::clicked, this,
          [this] { vxAppleRemote::PushButtonRemoteListen_Action(PushButtonRemoteListen); });
  onToggle(CheckBoxRemoteExclusiveMode,
           [this] { vxAppleRemote::CheckBoxRemoteExclusiveMode_Action(CheckBoxRemoteExclusiveMode->isChecked()); });
  vxAppleRemote::setButtonLabel(LabelRemoteButton);

  // ---- Hourly rates, stopwatch folder, updates
  connect(ListBoxPresets, &EditableList::commitButtonsEnabled, this, [this](bool enabled) {
    PushButtonOk->setEnabled(enabled);
    BevelButtonAdd->setEnabled(enabled);
  });
  connect(ListBoxPresets, &EditableList::rowSelectionChanged, this,
          [this] { BevelButtonDel->setEnabled(ListBoxPresets->selectionModel()->hasSelection()); });
  connect(BevelButtonAdd, &QToolButton::clicked, this, [this] { BevelButtonAdd_Action(); });
  connect(BevelButtonDel, &QToolButton::clicked, this, [this] { BevelButtonDel_Action(); });
  connect(PushButtonSet, &QPushButton::clicked, this, [this] { PushButtonSet_Action(); });
  connect(PushButtonRestore, &QPushButton::clicked, this, [this] { PushButtonRestore_Action(); });
  connect(PushButtonCheckUpdateNow, &QPushButton::clicked, this, [this] { PushButtonCheckUpdateNow_Action(); });
  connect(PushButtonOk, &QPushButton::clicked, this, [this] { PushButtonOk_Action(); });
}

// ---- Display and window

void WindowPrefs::SliderTransparency_ValueChanged() {
  const int v = SliderTransparency->value();
  Globals.TocsinetTransparency = v;
  MainWindowCommands::MakeMainWindow()->setWindowOpacity((100.0 - v) / 100.0);
  LabelTransparencyPc->setText(Percent(v));
}

void WindowPrefs::CheckBoxShowStopwatchesListName_Action() {
  MainWindowCommands::MakeMainWindow();
  const bool on = CheckBoxShowStopwatchesListName->isChecked();
  CheckBoxShowStopwatchesListCost->setEnabled(on);
  MainWindowCommands::ShowStrip(on);
}

void WindowPrefs::CheckBoxWindowFloat_Action() {
  const bool on = CheckBoxWindowFloat->isChecked();
  CheckBoxFloatOnlyIfRunning->setEnabled(on);
  if (on)
    CheckBoxAutoHide->setChecked(false);
}

void WindowPrefs::CheckBoxAutoHide_Action() {
  if (CheckBoxAutoHide->isChecked()) {
    CheckBoxWindowFloat->setChecked(false);
    CheckBoxFloatOnlyIfRunning->setEnabled(false);
  } else if (CheckBoxWindowFloat->isChecked()) {
    CheckBoxFloatOnlyIfRunning->setEnabled(true);
  }
}

// ---- Sounds, alarms and notifications

void WindowPrefs::CheckBoxSfx_Action() {
  LabelVolumeTickTock->setEnabled(CheckBoxSfx->isChecked());
  SliderVolumeTicTac->setEnabled(CheckBoxSfx->isChecked());
  Globals.VolumeTicTac = SliderVolumeTicTac->value();
  MainWindowCommands::MakeMainWindow();
  MainWindowCommands::ToggleTickTock();
}

void WindowPrefs::ApplyGrowlRule() {
  QCheckBox *const dependent[] = {CheckBoxGrowlOnlyShowWhenSoundMuted, CheckBoxGrowlForCountdowns,
                                  CheckBoxGrowlForStopwatches};
  if (!Globals.GrowlExists) {
    // Without a notification server nothing can be shown: the switch is off (stored so by OK).
    const bool blocked = CheckBoxGrowlNotifications->blockSignals(true);
    CheckBoxGrowlNotifications->setChecked(false);
    CheckBoxGrowlNotifications->blockSignals(blocked);
    CheckBoxGrowlNotifications->setEnabled(false);
    for (QCheckBox *c : dependent)
      c->setEnabled(false);
    CheckBoxStickyForCountdowns->setEnabled(false);
    CheckBoxStickyForStopwatches->setEnabled(false);
    return;
  }
  CheckBoxGrowlNotifications->setEnabled(true);
  for (QCheckBox *c : dependent)
    c->setEnabled(CheckBoxGrowlNotifications->isChecked());
  CheckBoxStickyForCountdowns->setEnabled(CheckBoxGrowlForCountdowns->isChecked() &&
                                          CheckBoxGrowlForCountdowns->isEnabled());
  CheckBoxStickyForStopwatches->setEnabled(CheckBoxGrowlForStopwatches->isChecked() &&
                                           CheckBoxGrowlForStopwatches->isEnabled());
}

void WindowPrefs::WarnWhenNoNotification() {
  // The stored switch counts, not the box: the box is stored only by OK.
  if (Globals.SoundAlarmID == 0 && Globals.VisualAlarmID == 0 && !Globals.GrowlNotifications) {
    const QString text = Localizations::Txt_ChooseNotification();
    vxMethodes::vxDialogBox(text.section(QStringLiteral("/%"), 0, 0), text.section(QStringLiteral("/%"), 1),
                            Localizations::Txt_Ok(), QString(), QString(), vxMethodes::IconCaution);
  }
}

void WindowPrefs::PopupMenuAlarmeSonore_Change() {
  MainWindowCommands::MakeMainWindow();
  const int r = PopupMenuAlarmeSonore->currentIndex();
  if (r < 0)
    return;
  if (r == MainWindowCommands::AlarmSoundCount() + 2) {
    // The last row shows the sounds folder; the pop-up goes back to the sound in use.
    Globals.kUserDomain = -32763;
    QDesktopServices::openUrl(QUrl::fromLocalFile(platform::Folders::userSounds()));
    PopupMenuAlarmeSonore->setCurrentIndex(Globals.SoundAlarmID);
    return;
  }
  MainWindowCommands::ChooseAlarmSound(r);
  WarnWhenNoNotification();
}

void WindowPrefs::PopupMenuAlarmeVisuelle_Change() {
  MainWindowCommands::MakeMainWindow();
  MainWindowCommands::ChooseVisualAlarm(PopupMenuAlarmeVisuelle->currentIndex());
  WarnWhenNoNotification();
}

void WindowPrefs::CheckBoxRepeat_Action() {
  if (CheckBoxRepeat->isChecked())
    CheckBoxLoop->setChecked(false);
  EditFieldRepeatDelay->setEnabled(CheckBoxRepeat->isChecked());
  PopupMenuRepeatUnit->setEnabled(CheckBoxRepeat->isChecked());
  if (!CheckBoxRepeat->isChecked())
    EditFieldRepeatDelay->deselect();
}

void WindowPrefs::CheckBoxLoop_Action() {
  if (CheckBoxLoop->isChecked())
    CheckBoxRepeat->setChecked(false);
}

// The alarm test: the end of a countdown rehearsed, with the music lowered and brought back by the
// alarm's own volume ramp, and the notification about a countdown. It runs once at a time; the
// window may close meanwhile, and the music still comes back.
void WindowPrefs::PushButtonTest_Action() {
  if (testRunning_)
    return;
  testRunning_ = true;
  PushButtonTest->setEnabled(false);
  QPointer<WindowPrefs> self(this);
  MainWindowCommands::MakeMainWindow();
  const bool volumeControl = CheckBoxiTunesVolumeControl->isChecked();
  const bool notify =
      Globals.GrowlNotifications && CheckBoxGrowlNotifications->isChecked() && CheckBoxGrowlForCountdowns->isChecked();
  const bool sticky = CheckBoxStickyForCountdowns->isChecked();

  if (Globals.SoundAlarmID > 1) {
    MusicPlayerVolume &player = MusicPlayerVolume::current();
    // A player the alarm already holds lowered stays the alarm's to bring back.
    const bool lowered = volumeControl && !MainWindowCommands::MusicVolumeHeldLowered() && player.runs();
    if (lowered)
      MainWindowCommands::LowerMusicVolume();
    if (std::shared_ptr<platform::Sound> sound = Globals.SoundAlarm) {
      sound->Play();
      const double limit = platform::Clock::Now() + kTestSoundLimitSeconds;
      while (sound->IsPlaying() && platform::Clock::Now() < limit)
        vxMethodes::Pause(1, true);
    }
    if (lowered && MainWindowCommands::MusicVolumeHeldLowered())
      MainWindowCommands::ReleaseMusicVolume();
  }
  if (notify)
    platform::TellGrowlCountdown(Localizations::Txt_GrowlTitle() + QStringLiteral("00:00:00"),
                                 Localizations::Txt_GrowlMessage(), sticky);
  if (self) {
    testRunning_ = false;
    PushButtonTest->setEnabled(true);
  }
}

// ---- Hourly rates

void WindowPrefs::BevelButtonAdd_Action() {
  if (Globals.CanClose)
    ListBoxPresets->addRate();
}

void WindowPrefs::BevelButtonDel_Action() { ListBoxPresets->removeRates(); }

// ---- Stopwatch folder

void WindowPrefs::PushButtonSet_Action() {
  const QString old = Globals.StopwatchesDataLocation;
  QString chosen = chooseFolder(this, old);
  if (chosen.isEmpty())
    return;
  chosen = QDir(chosen).absolutePath();
  if (!chosen.endsWith(u'/'))
    chosen += u'/';
  if (QDir(chosen) == QDir(old))
    return;
  // The list in use is saved where it is before the lists move, so the copy takes its last lines.
  MainWindowCommands::MakeMainWindow();
  if (!Globals.StopwatchesListName.isEmpty())
    MainWindowCommands::SaveStopwatchesLines(stopwatchListFile());
  Globals.StopwatchesDataLocation = chosen;
  EditFieldStopwathesLocation->setPlainText(chosen);
  // Every list file is copied; a file of the same name already there is kept, not overwritten.
  QStringList failed;
  const QDir from(old);
  if (from.exists()) {
    for (const QFileInfo &item : from.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
      const QString target = chosen + item.fileName();
      if (QFileInfo::exists(target))
        continue;
      if (!QFile::copy(item.absoluteFilePath(), target))
        failed << item.fileName();
    }
  }
  MainWindowCommands::FollowStopwatchesFolder();
  if (!failed.isEmpty())
    vxMethodes::vxDialogBox(Localizations::Txt_ListsNotCopied(),
                            chosen + QLatin1Char('\n') + failed.join(QStringLiteral(", ")), Localizations::Txt_Ok(), QString(), QString(),
                            vxMethodes::IconCaution);
}

void WindowPrefs::PushButtonRestore_Action() {
  EditFieldStopwathesLocation->setPlainText(platform::Folders::preferences() + QStringLiteral("Stopwatches/"));
}

// ---- Update check and links

void WindowPrefs::PushButtonCheckUpdateNow_Action() {
  QPointer<WindowPrefs> self(this);
  MainWindowCommands::MakeMainWindow();
  MainWindowCommands::CheckForUpdate(true);
  if (self)
    LabelMaj->setText(LastCheckText(Globals.DateCheckUpdate));
}

void WindowPrefs::OpenLink(const QString &url) { QDesktopServices::openUrl(QUrl(url)); }
