#include "desktop/vxStatusItem.h"

#include "app/Menu.h"
#include "desktop/MenuCommands.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/MainWindowCommands.h"
#include "platform/DBusMenuExporter.h"
#include "platform/StatusNotifierItem.h"
#include "platform/System.h"
#include "platform/Termination.h"

#include <memory>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

namespace vxStatusItem {

namespace {

// Geometry of the image (pixels).
constexpr int kHeight = 20;
constexpr int kIconWidth = 20;
constexpr int kWideWidth = 74;
const QRect kBox(22, 3, 52, 15);
const QRect kTrack(24, 5, 48, 11);
const QColor kBoxColour(32, 32, 32);
const QColor kTrackColour(230, 230, 230);

// Watches the main window: while a modal window blocks it (a sheet, a dialog, the preferences
// window) the item is disabled.
class BlockWatcher : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::WindowBlocked)
      SetEnabled(false);
    else if (event->type() == QEvent::WindowUnblocked)
      SetEnabled(true);
    return false;
  }
};

struct TrayItem {
  // The item on the session bus, for panels that follow the StatusNotifierItem protocol (their
  // watcher may come later, or go and come back), and the X11 tray icon for trays that embed icons.
  std::unique_ptr<platform::StatusNotifierItem> bus;
  std::unique_ptr<QSystemTrayIcon> tray;
  std::unique_ptr<QMenu> menu;
  QPointer<QMenu> display;
  QPointer<QMenu> presets;
  // What the Preset Time submenu shows: the length and the presets as last given. The panel on the
  // bus reads its items from them when it opens the submenu (busLines and busLength: those it was
  // last given, which its clicks refer to); the submenu's own actions are made only when it opens
  // as a menu of ours (an X11 tray) or is asked for.
  QStringList presetLines;
  int presetLength = 0;
  bool presetsGiven = false;
  bool presetActionsStale = true;
  QStringList busLines;
  int busLength = 0;
  std::unique_ptr<BlockWatcher> watcher;
  QImage image;
  QString title;
  bool enabled = true;
  bool shown = false; // in the tray, between CreateMenu and CloseMenu
};

// Released by Release(), at the latest when the application quits; never by a static destructor,
// which would come after the application object.
TrayItem *&item() {
  static TrayItem *one = nullptr;
  return one;
}

// Whether Qt's own tray icon embeds itself in an X11 tray. Qt looks for a panel's watcher once, when
// its first tray icon is made, and would then register on the bus itself: that icon is never shown,
// the item on the bus does that work.
bool qtTrayEmbeds() {
  static const bool embeds = !platform::StatusNotifierItem::watcherPresent();
  return embeds;
}

// The X11 tray shows the item only while no panel on the bus has it.
void showInX11Tray() {
  TrayItem *it = item();
  if (it)
    it->tray->setVisible(it->shown && qtTrayEmbeds() && !it->bus->isRegistered());
}

void reportNoHostOnce() {
  static bool told = false;
  if (!told)
    platform::DebugLog(QStringLiteral("No tray on this desktop: the status item is not shown"));
  told = true;
}

// Queued, so that the command runs after the menu has closed (and after a bus call has been
// answered), as the choice of an item does.
void connectCommand(QAction *action) {
  QObject::connect(action, &QAction::triggered, action, [action] {
    const StatusMenuTag tag = TagOf(action);
    QTimer::singleShot(0, qApp, [tag] { Event_Action(tag); });
  });
}

StatusMenuTag tag(StatusMenuTag::Command command, int index = 0, const QString &line = QString()) {
  StatusMenuTag t;
  t.command = command;
  t.index = index;
  t.line = line;
  return t;
}

QAction *addItem(QMenu *menu, const QString &caption, StatusMenuTag tag, bool checkable = false) {
  QAction *action = menu->addAction(caption);
  action->setData(QVariant::fromValue(tag));
  action->setEnabled(true);
  action->setCheckable(checkable);
  connectCommand(action);
  return action;
}

// An item of the Preset Time submenu: the length, a separator, the presets, a separator, Edit….
struct PresetEntry {
  bool separator = false;
  QString caption;
  StatusMenuTag tag;
};

int presetEntryCount(const QStringList &lines) { return int(lines.size()) + 4; }

PresetEntry presetEntry(const QStringList &lines, int length, int position) {
  using T = StatusMenuTag;
  const int presets = int(lines.size());
  if (position == 0)
    return {false, vxMethodes::FormatTotalSeconds(length), tag(T::CurrentLength, length)};
  if (position == 1 || position == presets + 2)
    return {true, QString(), tag(T::None)};
  if (position == presets + 3)
    return {false, Localizations::Txt_Edit(), tag(T::EditPresets)};
  const QString &line = lines.at(position - 2);
  return {false, MenuCommands::PresetCaption(line), tag(T::Preset, position - 2, line)};
}

int boundedLength() {
  return qBound(0, int(MainWindowCommands::ChosenLength()), MainWindowCommands::kMaxSeconds);
}

// The run state the images read.
struct RunState {
  int etat = 0;
  int reste = 0;
  int delai = 0;
};
RunState runState() {
  if (UpperLayers::mainWindow())
    return {MainWindowCommands::RunState(), MainWindowCommands::Remaining(), MainWindowCommands::CountLength()};
  return {};
}

// The image and its mask (black shows, white hides), begun with the icon of `state`.
struct Picture {
  QImage image;
  QImage mask;
  explicit Picture(int width, int state)
      : image(width, kHeight, QImage::Format_ARGB32_Premultiplied), mask(width, kHeight, QImage::Format_RGB32) {
    image.fill(Qt::transparent);
    mask.fill(Qt::white);
    const QImage &strip =
        Globals.StatusItemDisplayIcon == 0 ? Catalogue::BtnStatusItem20a() : Catalogue::BtnStatusItem20();
    const int frame = qBound(0, state, 4);
    QPainter(&image).drawImage(QRect(0, 1, kIconWidth, kIconWidth), strip, QRect(20 * frame, 0, 20, 20));
    QPainter(&mask).drawImage(QRect(0, 1, kIconWidth, kIconWidth), strip, QRect(100, 0, 20, 20));
  }
  void maskBox();
};

void frameBox(QPainter &p, const QRect &box) {
  p.setPen(kBoxColour);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
}

// Fills a rounded rectangle without an outline.
void fill(QPainter &p, const QRect &r, const QColor &colour, qreal radius) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRoundedRect(r, radius, radius);
}

void Picture::maskBox() {
  QPainter m(&mask);
  fill(m, kBox, Qt::black, 2);
}

void clearTitle() {
  if (!Title().isEmpty())
    SetMenuTitle(QString());
}

void present(const Picture &picture) {
  TrayItem *it = item();
  if (!it)
    return;
  it->image = Catalogue::withMask(picture.image, picture.mask);
  it->tray->setIcon(QIcon(QPixmap::fromImage(it->image)));
  it->bus->setIcon(it->image);
}

bool boxShown(bool onlyIfRunning) { return !onlyIfRunning || runState().etat > 0 || !Globals.DelaiClavier.isEmpty(); }

void checkOnly(QMenu *menu, int from, int to, QAction *picked) {
  if (!menu)
    return;
  const QList<QAction *> actions = menu->actions();
  for (int i = from; i <= to && i < actions.size(); ++i)
    actions[i]->setChecked(false);
  if (picked)
    picked->setChecked(true);
}

QAction *displayItemFor(const StatusMenuTag &tag) {
  TrayItem *it = item();
  if (!it || !it->display)
    return nullptr;
  for (QAction *a : it->display->actions()) {
    const StatusMenuTag t = TagOf(a);
    if (t.command == tag.command && t.index == tag.index)
      return a;
  }
  return nullptr;
}

void bringForward() {
  MainWindowCommands::BringToFront(true);
}

// The commands refused while a modal window is up: those that start, stop, open a window or quit.
// Showing the program, pausing and the display choices stay offered.
bool refusable(StatusMenuTag::Command command) {
  using T = StatusMenuTag;
  switch (command) {
  case T::Preferences:
  case T::SetTime:
  case T::StartStopwatch:
  case T::Stop:
  case T::Quit:
  case T::CurrentLength:
  case T::Preset:
  case T::EditPresets:
    return true;
  default:
    return false;
  }
}

bool refusedNow() {
  const TrayItem *it = item();
  return (it && !it->enabled) || MenuCommands::CommandsRefused();
}

// The enabled state the engine wants for an item (by the run state), kept beside the shown one.
constexpr char kRunStateEnabled[] = "runStateEnabled";

void applyEnabling(QAction *action, bool refused) {
  const QVariant wanted = action->property(kRunStateEnabled);
  const bool offered = !wanted.isValid() || wanted.toBool();
  const TrayItem *it = item();
  const bool isRefusable = action->menu() ? it && action->menu() == it->presets.data() : refusable(TagOf(action).command);
  action->setEnabled(offered && !(refused && isRefusable));
}

void showRefusals();

// The Preset Time submenu's actions, made from what it shows when they are out of date.
void fillPresetActions() {
  TrayItem *it = item();
  if (!it || !it->presets || !it->presetActionsStale)
    return;
  it->presetActionsStale = false;
  QMenu *m = it->presets;
  m->clear();
  const QStringList lines = it->presetLines;
  const int count = presetEntryCount(lines);
  for (int i = 0; i < count; ++i) {
    // A very long list takes a while: a session that ends meanwhile stops it.
    if (i % 512 == 511 && platform::terminationPending()) {
      it->presetActionsStale = true;
      return;
    }
    const PresetEntry entry = presetEntry(lines, it->presetLength, i);
    if (entry.separator)
      m->addSeparator();
    else
      addItem(m, QString(entry.caption).replace(QLatin1Char('&'), QLatin1String("&&")), entry.tag);
  }
  showRefusals();
}

// The Preset Time submenu's items as the panel on the bus gets them, each with its position as id.
QList<platform::DBusMenuItem> presetBusItems() {
  TrayItem *it = item();
  if (!it)
    return {};
  it->busLines = it->presetLines;
  it->busLength = it->presetLength;
  const bool enabled = !refusedNow();
  const int count = presetEntryCount(it->busLines);
  QList<platform::DBusMenuItem> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i) {
    const PresetEntry entry = presetEntry(it->busLines, it->busLength, i);
    platform::DBusMenuItem busItem;
    busItem.id = i;
    busItem.separator = entry.separator;
    // The protocol's mnemonic sign is "_": a caption's own is doubled.
    busItem.label = QString(entry.caption).replace(QLatin1Char('_'), QLatin1String("__"));
    busItem.enabled = enabled;
    out.append(busItem);
  }
  return out;
}

// A click of the panel on the item at `position` of what it was last given.
void presetBusClicked(int position) {
  const TrayItem *it = item();
  if (!it || position < 0 || position >= presetEntryCount(it->busLines))
    return;
  const PresetEntry entry = presetEntry(it->busLines, it->busLength, position);
  if (entry.separator)
    return;
  QTimer::singleShot(0, qApp, [tag = entry.tag] { Event_Action(tag); });
}

void popupMenu(const QPoint &at) {
  TrayItem *it = item();
  if (!it || !it->menu)
    return;
  showRefusals();
  it->menu->popup(at);
}

// Shows the refused items disabled, or enabled again once nothing modal is up.
void showRefusals() {
  TrayItem *it = item();
  if (!it || !it->menu)
    return;
  const bool refused = refusedNow();
  for (QAction *a : it->menu->actions())
    applyEnabling(a, refused);
  if (it->presets)
    for (QAction *a : it->presets->actions())
      applyEnabling(a, refused);
}

} // namespace

// ---- The item and its menu

bool InitStatusItem() {
  Release();
  auto it = std::make_unique<TrayItem>();
  qtTrayEmbeds();
  it->bus = std::make_unique<platform::StatusNotifierItem>();
  it->bus->setToolTip(QStringLiteral("Tocsinet"));
  it->tray = std::make_unique<QSystemTrayIcon>();
  it->tray->setToolTip(QStringLiteral("Tocsinet"));
  // A click opens the menu, as the right button does.
  QObject::connect(it->tray.get(), &QSystemTrayIcon::activated, it->tray.get(),
                   [](QSystemTrayIcon::ActivationReason reason) {
                     if (reason == QSystemTrayIcon::Trigger)
                       popupMenu(QCursor::pos());
                   });
  QObject::connect(it->bus.get(), &platform::StatusNotifierItem::menuRequested, it->bus.get(),
                   [](const QPoint &at) { popupMenu(at); });
  QObject::connect(it->bus.get(), &platform::StatusNotifierItem::registeredChanged, it->bus.get(),
                   [] { showInX11Tray(); });
  if (QWidget *w = UpperLayers::mainWindow()) {
    it->watcher = std::make_unique<BlockWatcher>();
    w->installEventFilter(it->watcher.get());
  }
  item() = it.release();
  static const bool once = [] {
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] { Release(); });
    return true;
  }();
  Q_UNUSED(once);
  return true;
}

void CreateMenu() {
  TrayItem *it = item();
  if (!it)
    return;
  const RunState s = runState();
  switch (Globals.StatusItemDisplayMode) {
  case 0:
    DisplayIcon(s.etat + 1);
    break;
  case 1:
  case 4:
    DisplayCounter(QStringLiteral("00:00:00"), s.etat + 1, Globals.StatusItemDisplayMode == 1);
    break;
  case 2:
  case 5:
    DisplayBar(s.etat + 1, Globals.StatusItemDisplayMode == 2);
    break;
  case 3:
  case 6:
    DisplayRegle(s.etat + 1, Globals.StatusItemDisplayMode == 3);
    break;
  default:
    break;
  }
  it->shown = true;
  it->bus->show();
  showInX11Tray();
  if (!platform::StatusNotifierItem::watcherPresent() && !QSystemTrayIcon::isSystemTrayAvailable())
    reportNoHostOnce();
}

void AddMenu() {
  TrayItem *it = item();
  if (!it)
    return;
  auto menu = std::make_unique<QMenu>();
  menu->setObjectName(QStringLiteral("StatusMenu"));
  using T = StatusMenuTag;
  addItem(menu.get(), QStringLiteral("Tocsinet"), tag(T::ShowProgram));
  addItem(menu.get(), Localizations::MenuApp_Prefs(), tag(T::Preferences));
  menu->addSeparator();
  it->display = new QMenu(Localizations::Txt_Display(), menu.get());
  menu->addMenu(it->display);
  menu->addSeparator();
  addItem(menu.get(), Localizations::MenuEdit_SetTime(), tag(T::SetTime));
  it->presets = new QMenu(Localizations::MenuEdit_PresetTime(), menu.get());
  menu->addMenu(it->presets);
  addItem(menu.get(), Localizations::Txt_StartStopwatch(), tag(T::StartStopwatch));
  addItem(menu.get(), Localizations::Txt_Stop(), tag(T::Stop));
  menu->addSeparator();
  addItem(menu.get(), Localizations::Txt_Pause(), tag(T::Pause), true);
  menu->addSeparator();
  addItem(menu.get(), Localizations::Txt_Quit(), tag(T::Quit));
  for (QAction *a : menu->actions())
    a->setEnabled(true);
  // The submenus are in place before the menu is handed over, so that a tray that shows menus
  // through the bus exports them too; later fillings change them in place.
  it->tray->setContextMenu(menu.get());
  it->bus->setMenu(menu.get());
  // However many presets there are, the panel gets them only when it opens their submenu, and the
  // submenu's actions are made only when it opens here.
  it->bus->setProvidedSubmenu(it->presets, presetBusItems, presetBusClicked);
  QObject::connect(it->presets, &QMenu::aboutToShow, it->presets, [] { fillPresetActions(); });
  QObject::connect(menu.get(), &QMenu::aboutToShow, menu.get(), [] { showRefusals(); });
  it->menu = std::move(menu);
  showRefusals();
}

void AddSubMenuPresets() {
  TrayItem *it = item();
  if (!it || !it->presets)
    return;
  it->presetLines = Globals.Preset;
  it->presetLength = boundedLength();
  it->presetsGiven = true;
  it->presetActionsStale = true;
  // A submenu open on screen shows the new list at once.
  if (it->presets->isVisible())
    fillPresetActions();
  it->bus->providedItemsReplaced();
}

void ShowPresetsLength() {
  TrayItem *it = item();
  if (!it || !it->presets)
    return;
  if (!it->presetsGiven) {
    AddSubMenuPresets();
    return;
  }
  it->presetLength = boundedLength();
  const QList<QAction *> actions = it->presets->actions();
  if (!it->presetActionsStale && !actions.isEmpty()) {
    const PresetEntry first = presetEntry(it->presetLines, it->presetLength, 0);
    actions.first()->setText(first.caption);
    actions.first()->setData(QVariant::fromValue(first.tag));
  }
  it->bus->providedItemsChanged();
}

void AddSubMenuDisplay() {
  TrayItem *it = item();
  if (!it || !it->display)
    return;
  QMenu *m = it->display;
  m->clear();
  using T = StatusMenuTag;
  addItem(m, Localizations::Txt_Icn1(), tag(T::Icon1), true)->setChecked(Globals.StatusItemDisplayIcon == 0);
  addItem(m, Localizations::Txt_Icn2(), tag(T::Icon2), true)->setChecked(Globals.StatusItemDisplayIcon == 1);
  m->addSeparator();
  const auto mode = [m](const QString &caption, int index) {
    addItem(m, caption, tag(T::DisplayMode, index), true)->setChecked(Globals.StatusItemDisplayMode == index);
  };
  mode(Localizations::Txt_IconOnly(), 0);
  m->addSeparator();
  mode(Localizations::Txt_CounterIfRunning(), 1);
  mode(Localizations::Txt_TimeBarIfRunning(), 2);
  mode(Localizations::Txt_RulerIfRunning(), 3);
  m->addSeparator();
  mode(Localizations::Txt_Counter(), 4);
  mode(Localizations::Txt_TimeBar(), 5);
  mode(Localizations::Txt_Ruler(), 6);
}

void CloseMenu() {
  if (TrayItem *it = item()) {
    it->shown = false;
    it->tray->hide();
    it->bus->hide();
  }
}

void SetMenuTitle(const QString &title) {
  TrayItem *it = item();
  if (!it)
    return;
  it->title = title;
  it->tray->setToolTip(title.isEmpty() ? QStringLiteral("Tocsinet") : title);
  it->bus->setToolTip(title.isEmpty() ? QStringLiteral("Tocsinet") : title);
}

QString Title() { return item() ? item()->title : QString(); }

bool Exists() { return item() != nullptr; }

bool Available() {
  const TrayItem *it = item();
  return it && it->shown &&
         (it->bus->isRegistered() || (it->tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable()));
}

void SetEnabled(bool enabled) {
  TrayItem *it = item();
  if (!it)
    return;
  it->enabled = enabled;
  showRefusals();
  // A closing window clears its flags after this call: the items are looked at again once it has.
  if (enabled)
    QTimer::singleShot(0, qApp, [] { showRefusals(); });
}

bool Enabled() { return item() && item()->enabled; }

void SetItemEnabled(int index, bool enabled) {
  if (QAction *a = Item(index)) {
    a->setProperty(kRunStateEnabled, enabled);
    applyEnabling(a, refusedNow());
  }
}

void SetItemState(int index, int state) {
  if (QAction *a = Item(index))
    a->setChecked(state == 1);
}

QMenu *Menu() { return item() ? item()->menu.get() : nullptr; }
QMenu *DisplayMenu() { return item() ? item()->display.data() : nullptr; }
QMenu *PresetMenu() {
  fillPresetActions();
  return item() ? item()->presets.data() : nullptr;
}

QAction *Item(int index) {
  QMenu *menu = Menu();
  if (!menu)
    return nullptr;
  const QList<QAction *> actions = menu->actions();
  return index >= 0 && index < actions.size() ? actions[index] : nullptr;
}

StatusMenuTag TagOf(const QAction *action) {
  if (!action || !action->data().canConvert<StatusMenuTag>())
    return {};
  return action->data().value<StatusMenuTag>();
}

// ---- Images

void DisplayIcon(int state) {
  if (!Exists())
    return;
  clearTitle();
  present(Picture(kIconWidth, state));
}

void DisplayCounter(const QString &text, int state, bool onlyIfRunning) {
  if (!Exists())
    return;
  clearTitle();
  const bool shown = boxShown(onlyIfRunning);
  Picture picture(shown ? kWideWidth : kIconWidth, state);
  if (shown) {
    // hh:mm from one hour on, mm:ss below.
    const QString five =
        text.compare(QStringLiteral("00:59:59"), Qt::CaseInsensitive) > 0 ? text.left(5) : text.right(5);
    QPainter p(&picture.image);
    p.setRenderHint(QPainter::Antialiasing);
    fill(p, kBox, kBoxColour, 2);
    frameBox(p, kBox);
    const QFont font = MainWindowCommands::DrawingFont(12);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QPointF(int(49 - QFontMetricsF(font).horizontalAdvance(five) / 2), 15), five);
    p.end();
    picture.maskBox();
  }
  present(picture);
}

void DisplayBar(int state, bool onlyIfRunning) {
  if (!Exists())
    return;
  const RunState s = runState();
  if (s.etat == UpperLayers::Idle) {
    DisplayCounter(QStringLiteral("00:00:00"), s.etat + 1, onlyIfRunning);
    return;
  }
  if (s.etat == UpperLayers::StopwatchRunning) {
    DisplayCounter(vxMethodes::FormatTotalSeconds(s.reste), s.etat + 1, onlyIfRunning);
    return;
  }
  clearTitle();
  Picture picture(kWideWidth, state);
  // The dark part is the share of the countdown that remains; a zero length and the overtime show an
  // empty track.
  const int percent = s.delai > 0 ? int(double(s.reste) / s.delai * 100) : 0;
  const int w = qBound(0, percent * 48 / 100, 48);
  QPainter p(&picture.image);
  p.setRenderHint(QPainter::Antialiasing);
  fill(p, kBox, Qt::white, 2);
  frameBox(p, kBox);
  fill(p, kTrack, kTrackColour, 1);
  if (w > 0)
    fill(p, QRect(kTrack.left(), kTrack.top(), w, kTrack.height()), kBoxColour, 1);
  p.end();
  picture.maskBox();
  present(picture);
}

void DisplayRegle(int state, bool onlyIfRunning) {
  if (!Exists())
    return;
  clearTitle();
  const bool shown = boxShown(onlyIfRunning);
  const int e = shown ? kWideWidth : kIconWidth;
  Picture picture(e, state);
  if (shown) {
    // The offset on the main ruler's scale (an overtime shows the zero mark), halved for the small
    // ruler and centred on the 52-pixel window.
    const int reste = qMax(0, runState().reste);
    const int d = int(-MainWindowCommands::RulerPosition(reste));
    const int f = e - 22;
    const int g = int(d / 2.0 - (100 - f) / 2.0);
    const int h = int((e - 122) / 2.0);
    QPainter p(&picture.image);
    p.drawImage(QRect(22, 2, f, 16), Catalogue::MiniRegleTemps(), QRect(-g, 0, f, 16));
    // The overlay is centred on the window and kept inside it, off the icon.
    p.setClipRect(QRect(22, 2, f, 16));
    p.drawImage(QPoint(22 + h, 2), Catalogue::MiniMasqueRegle());
    p.setClipping(false);
    p.setRenderHint(QPainter::Antialiasing);
    frameBox(p, QRect(22, 3, f, 15));
    p.end();
    picture.maskBox();
  }
  present(picture);
}

QImage Image() { return item() ? item()->image : QImage(); }

// ---- Commands

void Event_Action(const StatusMenuTag &tag) {
  QWidget *w = UpperLayers::mainWindow();
  TrayItem *it = item();
  // A choice that reaches a refused item (a menu opened before a sheet came up) is refused.
  if (!w || !it || (refusable(tag.command) && refusedNow())) {
    platform::Beep();
    return;
  }
  using T = StatusMenuTag;
  switch (tag.command) {
  case T::ShowProgram:
    bringForward();
    return;
  case T::Preferences:
    bringForward();
    vxMethodes::Pause(15, true);
    // The one opener of the preferences window, as the Edit menu's item calls it.
    if (QAction *prefs = ::Menu::App_Prefs(); prefs && !MenuCommands::CommandsRefused())
      ::Menu::instance().choose(prefs);
    return;
  case T::SetTime:
    // Checked again: the run state may have changed since the menu opened.
    if (MainWindowCommands::RunState() == UpperLayers::StopwatchRunning)
      break;
    bringForward();
    vxMethodes::Pause(15, true);
    if (!MenuCommands::CommandsRefused())
      MenuCommands::OpenSetTime();
    return;
  case T::StartStopwatch:
    if (MainWindowCommands::RunState() != UpperLayers::Idle)
      break;
    MainWindowCommands::Start(true);
    return;
  case T::Stop:
    if (MainWindowCommands::RunState() == UpperLayers::StopwatchRunning && !Globals.DoNotShowStopwatchesListName)
      bringForward();
    vxMethodes::Pause(15, true);
    MainWindowCommands::Stop(QString());
    return;
  case T::Pause:
    MainWindowCommands::Pause(true);
    // The item's own toggle is undone where nothing paused (idle): the mark shows the pause.
    SetItemState(10, Globals.Paused ? 1 : 0);
    return;
  case T::Quit:
    Globals.WantQuit = true;
    w->close();
    return;
  case T::Icon1:
  case T::Icon2:
    Globals.StatusItemDisplayIcon = tag.command == T::Icon1 ? 0 : 1;
    checkOnly(it->display, 0, 1, displayItemFor(tag));
    MainWindowCommands::Repaint();
    return;
  case T::DisplayMode:
    if (tag.index < 0 || tag.index > 6)
      break;
    checkOnly(it->display, 3, 11, displayItemFor(tag));
    Globals.StatusItemDisplayMode = tag.index;
    MainWindowCommands::Repaint();
    return;
  case T::CurrentLength:
    MenuCommands::StartCountdown(tag.index, QString());
    return;
  case T::Preset:
    MenuCommands::StartPreset(tag.index, tag.line);
    return;
  case T::EditPresets:
    bringForward();
    vxMethodes::Pause(15, true);
    if (!MenuCommands::CommandsRefused())
      MenuCommands::OpenPresetsEditor();
    return;
  case T::None:
    break;
  }
  platform::Beep();
}

void Release() {
  TrayItem *it = item();
  if (!it)
    return;
  item() = nullptr;
  if (it->tray)
    it->tray->hide();
  if (QWidget *w = UpperLayers::mainWindow(); w && it->watcher)
    w->removeEventFilter(it->watcher.get());
  delete it;
}

} // namespace vxStatusItem
