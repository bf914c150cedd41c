/*
 * Puts a tray item on the session bus under org.kde.StatusNotifierItem, with its menu beside it,
 * and announces it to the tray's watcher. show() exports the adaptor object, builds the menu
 * exporter, takes a bus name and registers with the watcher, at once or whenever one appears;
 * hide() undoes this. The panel reads icon and tool tip through the adaptor, while changes send it
 * bare signals that make it read again. The menu is rebuilt from the QMenu on request, and
 * actions_ from the latest build turns the ids the panel sends back into actions.
 */
#include "platform/StatusNotifierItem.h"

#include "platform/DBusMenuExporter.h"
#include "platform/DBusMenuTypes.h"
#include "platform/System.h"

#include <QAction>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QtEndian>

namespace platform {

// A picture of the item, signature (iiay): width, height, ARGB32 pixels in network byte order.
struct SniPixmap {
  int width = 0;
  int height = 0;
  QByteArray pixels;
};
using SniPixmaps = QList<SniPixmap>;
// The tool tip, signature (sa(iiay)ss): icon name, pictures, title, text.
struct SniToolTip {
  QString iconName;
  SniPixmaps pixmaps;
  QString title;
  QString text;
};

} // namespace platform

// Has to stand at global scope, which is why the namespace is closed around it. The list of
// pictures needs no line of its own: Qt derives QList of a declared type.
Q_DECLARE_METATYPE(platform::SniPixmap)
Q_DECLARE_METATYPE(platform::SniToolTip)

namespace platform {

// The order of the fields is the wire format, so it has to match both the signature and the reader
// below.
QDBusArgument &operator<<(QDBusArgument &argument, const SniPixmap &p) {
  argument.beginStructure();
  argument << p.width << p.height << p.pixels;
  argument.endStructure();
  return argument;
}
const QDBusArgument &operator>>(const QDBusArgument &argument, SniPixmap &p) {
  argument.beginStructure();
  argument >> p.width >> p.height >> p.pixels;
  argument.endStructure();
  return argument;
}
QDBusArgument &operator<<(QDBusArgument &argument, const SniToolTip &t) {
  argument.beginStructure();
  argument << t.iconName << t.pixmaps << t.title << t.text;
  argument.endStructure();
  return argument;
}
const QDBusArgument &operator>>(const QDBusArgument &argument, SniToolTip &t) {
  argument.beginStructure();
  argument >> t.iconName >> t.pixmaps >> t.title >> t.text;
  argument.endStructure();
  return argument;
}


namespace {

constexpr char kWatcher[] = "org.kde.StatusNotifierWatcher";
constexpr char kItemPath[] = "/StatusNotifierItem";
constexpr char kMenuPath[] = "/StatusNotifierItem/Menu";
// The ids of the provided submenu's items: its positions from here on, apart from the actions'.
constexpr int kFirstProvidedId = 1 << 24;

// Qt D-Bus can marshal these types in properties only after this has run. The static initialiser
// makes further items skip the work.
void registerTypes() {
  static const bool once = [] {
    qDBusRegisterMetaType<SniPixmap>();
    qDBusRegisterMetaType<SniPixmaps>();
    qDBusRegisterMetaType<SniToolTip>();
    return true;
  }();
  Q_UNUSED(once);
}

// A null image gives an empty list, which is how "no picture" is told on the bus.
SniPixmaps pixmapsOf(const QImage &image) {
  if (image.isNull())
    return {};
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  SniPixmap p;
  p.width = argb.width();
  p.height = argb.height();
  // Four bytes a pixel with no padding between rows: a 22 by 22 icon takes 1936 bytes.
  p.pixels.resize(qsizetype(p.width) * p.height * 4);
  auto *out = reinterpret_cast<quint32 *>(p.pixels.data());
  for (int y = 0; y < p.height; ++y) {
    // Rows are fetched one by one, since the image decides where each begins. Swapping to big
    // endian puts the bytes in the order A, R, G, B whatever the machine's own order.
    const auto *line = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
    for (int x = 0; x < p.width; ++x)
      *out++ = qToBigEndian(line[x]);
  }
  return {p};
}

QString labelOf(const QAction *action) {
  // A mnemonic's "&" becomes the protocol's "_"; a doubled "&" is a plain one.
  QString text = action->text();
  // The order matters: real underscores are doubled before any mnemonic makes new ones, and "&&"
  // is parked as character 1 so that the single "&" step misses it. "a_b && &Quit" becomes "a__b
  // && &Quit", then "a__b & _Quit" at the end.
  text.replace(QLatin1String("_"), QLatin1String("__"));
  text.replace(QLatin1String("&&"), QChar(0x1));
  text.replace(QLatin1Char('&'), QLatin1Char('_'));
  text.replace(QChar(0x1), QLatin1Char('&'));
  return text;
}

// The flag is shared by all callers: after the first line, a different reason is not logged
// either.
void reportOnce(const QString &line) {
  static bool told = false;
  if (!told)
    DebugLog(line);
  told = true;
}

} // namespace

// The item as the bus sees it.
class StatusNotifierItemAdaptor : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
  Q_PROPERTY(QString Category READ Category)
  Q_PROPERTY(QString Id READ Id)
  Q_PROPERTY(QString Title READ Title)
  Q_PROPERTY(QString Status READ Status)
  Q_PROPERTY(int WindowId READ WindowId)
  Q_PROPERTY(QString IconName READ IconName)
  Q_PROPERTY(platform::SniPixmaps IconPixmap READ IconPixmap)
  Q_PROPERTY(QString OverlayIconName READ IconName)
  Q_PROPERTY(platform::SniPixmaps OverlayIconPixmap READ NoPixmaps)
  Q_PROPERTY(QString AttentionIconName READ IconName)
  Q_PROPERTY(platform::SniPixmaps AttentionIconPixmap READ NoPixmaps)
  Q_PROPERTY(QString AttentionMovieName READ IconName)
  Q_PROPERTY(platform::SniToolTip ToolTip READ ToolTip)
  Q_PROPERTY(bool ItemIsMenu READ ItemIsMenu)
  Q_PROPERTY(QDBusObjectPath Menu READ Menu)
public:
  explicit StatusNotifierItemAdaptor(StatusNotifierItem *item) : QObject(item), item_(item) {}

  QString Category() const { return QStringLiteral("ApplicationStatus"); }
  QString Id() const { return QStringLiteral("tocsinet"); }
  QString Title() const { return QStringLiteral("Tocsinet"); }
  QString Status() const { return QStringLiteral("Active"); }
  int WindowId() const { return 0; }
  // The empty name also answers for the overlay, attention and movie properties; the icon itself
  // travels as pixels in IconPixmap.
  QString IconName() const { return QString(); }
  SniPixmaps IconPixmap() const { return pixmapsOf(item_->icon()); }
  SniPixmaps NoPixmaps() const { return {}; }
  SniToolTip ToolTip() const { return {QString(), {}, item_->toolTip(), QString()}; }
  // Tells the panel that a click should open the menu. Panels that call Activate() regardless get
  // the same through requestMenu().
  bool ItemIsMenu() const { return true; }
  QDBusObjectPath Menu() const { return QDBusObjectPath(item_->menuPath()); }

public slots:
  void Activate(int x, int y) { item_->requestMenu({x, y}); }
  void SecondaryActivate(int, int) {}
  void ContextMenu(int x, int y) { item_->requestMenu({x, y}); }
  void Scroll(int, const QString &) {}

signals:
  void NewTitle();
  void NewIcon();
  void NewAttentionIcon();
  void NewOverlayIcon();
  void NewToolTip();
  void NewStatus(const QString &status);

private:
  StatusNotifierItem *item_;
};

StatusNotifierItem::StatusNotifierItem(QObject *parent) : QObject(parent) {
  registerTypes();
  registerDBusMenuTypes();
}

StatusNotifierItem::~StatusNotifierItem() { hide(); }

bool StatusNotifierItem::watcherPresent() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  return bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(QLatin1String(kWatcher));
}

QString StatusNotifierItem::menuPath() const { return QLatin1String(kMenuPath); }

// True means the item is on the bus, not that a tray shows it: with no watcher yet, registration
// waits for one, and registeredChanged() tells of it.
bool StatusNotifierItem::show() {
  if (shown_)
    return true;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    reportOnce(QStringLiteral("No session bus: the tray item is offered to X11 trays only"));
    return false;
  }
  adaptor_ = new StatusNotifierItemAdaptor(this);
  if (!bus.registerObject(QLatin1String(kItemPath), adaptor_,
                          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                              QDBusConnection::ExportAllProperties)) {
    reportOnce(QStringLiteral("The tray item's object is taken on the session bus"));
    delete adaptor_;
    adaptor_ = nullptr;
    return false;
  }
  exporter_ = std::make_unique<DBusMenuExporter>(
      QLatin1String(kMenuPath),
      [this] {
        // The menu as it is now, its items numbered in order from 1.
        actions_.clear();
        // Ids run through all levels, parents before children: with A, B holding B1, and C, they
        // are A 1, B 2, B1 3, C 4. Hidden actions take no number. An id is therefore good for the
        // latest build, and actions_ holds its action at id - 1.
        std::function<QList<DBusMenuItem>(QMenu *)> itemsOf = [&](QMenu *menu) {
          QList<DBusMenuItem> out;
          if (!menu)
            return out;
          // Installing the filter again on each build does not double it; Qt just moves it to the
          // front.
          menu->installEventFilter(this);
          for (QAction *action : menu->actions()) {
            if (!action->isVisible())
              continue;
            actions_.append(action);
            DBusMenuItem item;
            item.id = int(actions_.size());
            item.separator = action->isSeparator();
            item.label = labelOf(action);
            item.enabled = action->isEnabled();
            item.checkable = action->isCheckable();
            item.checked = action->isChecked();
            // The provided submenu's own actions are not walked. Its children come from the
            // provider, and are asked for only once the panel has opened it.
            if (action->menu() && action->menu() == provided_) {
              item.submenu = true;
              if (providedShown_ && providedItems_)
                for (DBusMenuItem child : providedItems_()) {
                  // Position 3 becomes 16777219, far above any number counted from actions_; the
                  // activation handler subtracts the same offset.
                  child.id += kFirstProvidedId;
                  item.children.append(child);
                }
            } else if (action->menu()) {
              item.children = itemsOf(action->menu());
            }
            out.append(item);
          }
          return out;
        };
        return itemsOf(menu_);
      },
      [this](int id) {
        if (id >= kFirstProvidedId) {
          if (providedActivated_)
            providedActivated_(id - kFirstProvidedId);
          return;
        }
        // An id outside the list, such as 0 for the root, yields a null action and is ignored.
        const QPointer<QAction> action = actions_.value(id - 1);
        // As a click in the menu: after the panel's call has been answered.
        if (action)
          QTimer::singleShot(0, action, [action] {
            // Checked again when the timer fires, as the action may have been disabled or deleted
            // since the call.
            if (action && action->isEnabled())
              action->trigger();
          });
      });
  // Answers true just for the opening that makes the provided children available to the next
  // build. Later openings answer false until providedItemsReplaced() closes the submenu again.
  exporter_->setOpening([this](int id) {
    const QPointer<QAction> action = actions_.value(id - 1);
    if (!action || !provided_ || action->menu() != provided_ || providedShown_)
      return false;
    providedShown_ = true;
    return true;
  });
  // The count keeps names apart within one process: process 4242 takes the ending 4242-1, then
  // 4242-2 for the next show().
  static int count = 0;
  service_ = QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(++count);
  // Without the well-known name, the connection's unique name identifies the item to the watcher
  // instead.
  if (!bus.registerService(service_))
    service_ = bus.baseService();
  shown_ = true;
  // The watch is set up before looking for a present watcher, so one that starts in between is not
  // missed. It also registers the item anew after a panel restarts.
  watcher_ = std::make_unique<QDBusServiceWatcher>(
      QLatin1String(kWatcher), bus, QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration);
  connect(watcher_.get(), &QDBusServiceWatcher::serviceRegistered, this, [this] { registerWithWatcher(); });
  connect(watcher_.get(), &QDBusServiceWatcher::serviceUnregistered, this, [this] { setRegistered(false); });
  if (watcherPresent())
    registerWithWatcher();
  return true;
}

void StatusNotifierItem::hide() {
  if (!shown_)
    return;
  // Cleared first, so that a registration reply still under way finds the item hidden and does not
  // mark it registered.
  shown_ = false;
  watcher_.reset();
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Panels drop an item whose name leaves the bus.
  if (service_ != bus.baseService())
    bus.unregisterService(service_);
  bus.unregisterObject(QLatin1String(kItemPath));
  exporter_.reset();
  delete adaptor_;
  adaptor_ = nullptr;
  setRegistered(false);
}

void StatusNotifierItem::registerWithWatcher() {
  if (!shown_)
    return;
  QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kWatcher), QStringLiteral("/StatusNotifierWatcher"),
                                                     QLatin1String(kWatcher), QStringLiteral("RegisterStatusNotifierItem"));
  // Only the bus name is passed; the tray looks for the object at the conventional path
  // /StatusNotifierItem.
  call << service_;
  auto *pending = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
  connect(pending, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
    w->deleteLater();
    if (!shown_)
      return;
    if (w->isError()) {
      DebugLog(QStringLiteral("The tray refused the item: ") + w->error().message());
      return;
    }
    setRegistered(true);
  });
}

// Logs and signals on a change of state only, so a repeated registration is silent.
void StatusNotifierItem::setRegistered(bool registered) {
  if (registered_ == registered)
    return;
  registered_ = registered;
  DebugLog(registered ? QStringLiteral("A tray shows the status item") : QStringLiteral("The tray went away"));
  emit registeredChanged(registered);
}

// The signal carries no picture: the panel reads IconPixmap in answer, so icon_ must be set before
// it is sent.
void StatusNotifierItem::setIcon(const QImage &image) {
  icon_ = image;
  if (adaptor_)
    emit adaptor_->NewIcon();
}

void StatusNotifierItem::setToolTip(const QString &text) {
  if (toolTip_ == text)
    return;
  toolTip_ = text;
  if (adaptor_)
    emit adaptor_->NewToolTip();
}

void StatusNotifierItem::setMenu(QMenu *menu) {
  menu_ = menu;
  menuChanged();
}

void StatusNotifierItem::setProvidedSubmenu(QMenu *submenu, ItemsProvider items,
                                            std::function<void(int position)> activated) {
  provided_ = submenu;
  providedItems_ = std::move(items);
  providedActivated_ = std::move(activated);
  providedItemsReplaced();
}

// Keeps an opened submenu open, so that the next build asks the provider for its children afresh.
void StatusNotifierItem::providedItemsChanged() { menuChanged(); }

void StatusNotifierItem::providedItemsReplaced() {
  providedShown_ = false;
  menuChanged();
}

// Watches the menus that a build has walked, and lets the events through. Changes in the provided
// items do not pass here and have to be told by the two methods above.
bool StatusNotifierItem::eventFilter(QObject *watched, QEvent *event) {
  switch (event->type()) {
  case QEvent::ActionAdded:
  case QEvent::ActionChanged:
  case QEvent::ActionRemoved:
    menuChanged();
    break;
  default:
    break;
  }
  return QObject::eventFilter(watched, event);
}

void StatusNotifierItem::menuChanged() {
  // Many changes in a row make one announcement.
  if (!exporter_ || invalidating_)
    return;
  // Set until the timer fires on the event loop. By then hide() may have dropped the exporter,
  // hence the second check.
  invalidating_ = true;
  QTimer::singleShot(0, this, [this] {
    invalidating_ = false;
    if (exporter_)
      exporter_->invalidate();
  });
}

} // namespace platform

#include "StatusNotifierItem.moc"
