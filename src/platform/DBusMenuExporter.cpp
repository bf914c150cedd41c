/*
 * Offers a menu on the session bus through the com.canonical.dbusmenu interface, so that a host
 * such as a taskbar can show it and report clicks. The adaptor takes the bus calls and answers
 * them from a tree of items that the exporter's builder callback supplies. Each call of layout()
 * runs the builder and keeps the result in lastBuilt_, and clicks are checked against that list,
 * so an id counts only once a build has contained it. invalidate() raises the revision and tells
 * the host to read the menu again.
 */
#include "platform/DBusMenuExporter.h"

#include "platform/DBusMenuTypes.h"
#include "platform/System.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMetaType>

namespace platform {

// ---- Protocol types

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuLayout &item) {
  argument.beginStructure();
  argument << item.id << item.properties;
  // Naming the element type gives the array its signature even when the item has no children.
  argument.beginArray(QMetaType::fromType<QDBusVariant>());
  // Children travel inside variants because a D-Bus signature cannot describe a type that contains
  // itself.
  for (const DBusMenuLayout &child : item.children)
    argument << QDBusVariant(QVariant::fromValue(child));
  argument.endArray();
  argument.endStructure();
  return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuLayout &item) {
  argument.beginStructure();
  argument >> item.id >> item.properties;
  item.children.clear();
  argument.beginArray();
  while (!argument.atEnd()) {
    QDBusVariant child;
    argument >> child;
    const QVariant value = child.variant();
    // A child that came over the bus is still an undecoded QDBusArgument, and decoding it recurses
    // into this operator; otherwise the variant already holds a finished layout.
    if (value.canConvert<QDBusArgument>())
      item.children.append(qdbus_cast<DBusMenuLayout>(value.value<QDBusArgument>()));
    else
      item.children.append(value.value<DBusMenuLayout>());
  }
  argument.endArray();
  argument.endStructure();
  return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuItemProperties &item) {
  argument.beginStructure();
  argument << item.id << item.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuItemProperties &item) {
  argument.beginStructure();
  argument >> item.id >> item.properties;
  argument.endStructure();
  return argument;
}

// The order of the fields is the wire format, so the reading operator below must take them in the
// same order.
QDBusArgument &operator<<(QDBusArgument &argument, const DBusMenuEvent &event) {
  argument.beginStructure();
  argument << event.id << event.eventId << event.data << event.timestamp;
  argument.endStructure();
  return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, DBusMenuEvent &event) {
  argument.beginStructure();
  argument >> event.id >> event.eventId >> event.data >> event.timestamp;
  argument.endStructure();
  return argument;
}

// Must run before the adaptor is registered, as Qt can only marshal slot arguments of known types.
// The list types need registrations of their own.
void registerDBusMenuTypes() {
  static const bool once = [] {
    qDBusRegisterMetaType<DBusMenuLayout>();
    qDBusRegisterMetaType<DBusMenuItemProperties>();
    qDBusRegisterMetaType<QList<DBusMenuItemProperties>>();
    qDBusRegisterMetaType<DBusMenuEvent>();
    qDBusRegisterMetaType<QList<DBusMenuEvent>>();
    return true;
  }();
  Q_UNUSED(once);
}

// ---- The adaptor: the interface as the bus sees it

namespace {

// One flag serves all messages: after the first line, whatever its text, nothing more is logged
// here.
void reportOnce(const QString &line) {
  static bool told = false;
  if (!told)
    DebugLog(line);
  told = true;
}

QVariantMap propertiesOf(const DBusMenuItem &item) {
  QVariantMap p;
  // A separator carries its type alone; GetProperty fills in the protocol's defaults for the rest.
  if (item.separator) {
    p.insert(QStringLiteral("type"), QStringLiteral("separator"));
    return p;
  }
  p.insert(QStringLiteral("label"), item.label);
  p.insert(QStringLiteral("enabled"), item.enabled);
  p.insert(QStringLiteral("visible"), true);
  if (item.checkable) {
    p.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
    p.insert(QStringLiteral("toggle-state"), item.checked ? 1 : 0);
  }
  // A submenu that is still empty is marked as well, so that the host can open it and have its
  // items made then.
  if (!item.children.isEmpty() || item.submenu)
    p.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
  return p;
}

QVariantMap filtered(const QVariantMap &all, const QStringList &names) {
  // In the protocol an empty list of names asks for every property. Names the item does not have
  // are left out without an error.
  if (names.isEmpty())
    return all;
  QVariantMap p;
  for (const QString &name : names)
    if (all.contains(name))
      p.insert(name, all.value(name));
  return p;
}

DBusMenuLayout layoutOf(const DBusMenuItem &item, int depth, const QStringList &names) {
  DBusMenuLayout node;
  node.id = item.id;
  node.properties = filtered(propertiesOf(item), names);
  // Depth 0 gives the item alone, 1 adds its direct children (they are called with 0), and a
  // negative depth stays -1 all the way down, giving the whole tree.
  if (depth != 0)
    for (const DBusMenuItem &child : item.children)
      node.children.append(layoutOf(child, depth < 0 ? -1 : depth - 1, names));
  return node;
}

// The values the protocol gives a property an item does not set (a separator's label, the toggle
// state of an item that has none).
QVariant defaultOf(const QString &name) {
  static const QVariantMap defaults{
      {QStringLiteral("type"), QStringLiteral("standard")},
      {QStringLiteral("label"), QString()},
      {QStringLiteral("enabled"), true},
      {QStringLiteral("visible"), true},
      {QStringLiteral("icon-name"), QString()},
      {QStringLiteral("icon-data"), QByteArray()},
      {QStringLiteral("toggle-type"), QString()},
      {QStringLiteral("toggle-state"), -1},
      {QStringLiteral("children-display"), QString()},
      {QStringLiteral("disposition"), QStringLiteral("normal")},
      {QStringLiteral("accessible-desc"), QString()},
  };
  // An unknown name yields an invalid QVariant, which GetProperty turns into an error.
  return defaults.value(name);
}

// Searches depth first. The pointer leads into the given list, so it holds only while that list is
// alive and unchanged.
const DBusMenuItem *find(const QList<DBusMenuItem> &items, int id) {
  for (const DBusMenuItem &item : items) {
    if (item.id == id)
      return &item;
    if (const DBusMenuItem *inner = find(item.children, id))
      return inner;
  }
  return nullptr;
}

} // namespace

// This object, not the exporter, is what gets registered on the bus. QDBusContext gives its slots
// sendErrorReply().
class DBusMenuAdaptor : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
  Q_PROPERTY(uint Version READ Version)
  Q_PROPERTY(QString TextDirection READ TextDirection)
  Q_PROPERTY(QString Status READ Status)
  Q_PROPERTY(QStringList IconThemePath READ IconThemePath)
public:
  explicit DBusMenuAdaptor(DBusMenuExporter *owner) : QObject(owner), owner_(owner) {}

  uint Version() const { return 3; }
  QString TextDirection() const { return QStringLiteral("ltr"); }
  QString Status() const { return QStringLiteral("normal"); }
  QStringList IconThemePath() const { return {}; }

public slots:
  Q_SCRIPTABLE uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                              platform::DBusMenuLayout &layout) {
    // Comes before the build, so that items made on opening are already in the layout returned.
    if (parentId != 0)
      owner_->opening(parentId);
    const DBusMenuItem root = owner_->layout();
    const DBusMenuItem *parent = parentId == 0 ? &root : find(root.children, parentId);
    // An unknown parent gets the root without children rather than an error.
    layout = parent ? layoutOf(*parent, recursionDepth, propertyNames) : layoutOf(root, 0, propertyNames);
    return owner_->revision_;
  }

  Q_SCRIPTABLE QList<platform::DBusMenuItemProperties> GetGroupProperties(const QList<int> &ids,
                                                                          const QStringList &propertyNames) {
    QList<DBusMenuItemProperties> result;
    // One build serves all the ids. Unknown ids are skipped, so the answer can be shorter than the
    // request.
    const DBusMenuItem root = owner_->layout();
    for (int id : ids)
      if (const DBusMenuItem *item = id == 0 ? &root : find(root.children, id))
        result.append({id, filtered(propertiesOf(*item), propertyNames)});
    return result;
  }

  // Every call is answered: a value, the protocol's default for a property the item does not set,
  // or an error for an item or a property the menu does not know (an empty value cannot be sent).
  Q_SCRIPTABLE QDBusVariant GetProperty(int id, const QString &name) {
    // Reads the menu as last built, and runs the builder only when that list is empty.
    const DBusMenuItem root = owner_->lastBuilt_.isEmpty() ? owner_->layout() : rootOfLastBuilt();
    const DBusMenuItem *item = id == 0 ? &root : find(root.children, id);
    if (!item) {
      sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("The menu has no item %1.").arg(id));
      // The error already sent is the reply; this value only satisfies the return type.
      return QDBusVariant(QString());
    }
    QVariant value = propertiesOf(*item).value(name);
    // For a plain item "toggle-state" thus answers -1, and a separator's "label" an empty string.
    if (!value.isValid())
      value = defaultOf(name);
    if (!value.isValid()) {
      sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Menu items have no property \"%1\".").arg(name));
      return QDBusVariant(QString());
    }
    return QDBusVariant(value);
  }

  // Other events, such as hovering or opening, are ignored, and a click that activate() refuses
  // goes unreported.
  Q_SCRIPTABLE void Event(int id, const QString &eventId, const QDBusVariant &, uint) {
    if (eventId == QLatin1String("clicked"))
      owner_->activate(id);
  }

  Q_SCRIPTABLE QList<int> EventGroup(const QList<platform::DBusMenuEvent> &events) {
    QList<int> errors;
    for (const DBusMenuEvent &e : events) {
      // Only ids missing from the last build count as errors; a click on a disabled item does
      // nothing and is not listed.
      if (!find(owner_->lastBuilt_, e.id))
        errors.append(e.id);
      else if (e.eventId == QLatin1String("clicked"))
        owner_->activate(e.id);
    }
    return errors;
  }

  // The menu is built at each layout request; only a submenu whose items are made when it opens
  // asks the host to read it again.
  Q_SCRIPTABLE bool AboutToShow(int id) { return owner_->opening(id); }
  Q_SCRIPTABLE QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors) {
    // Stays empty, because opening() says only whether the items changed, not whether the id
    // exists.
    idErrors.clear();
    QList<int> changed;
    for (int id : ids)
      if (owner_->opening(id))
        changed.append(id);
    return changed;
  }

signals:
  Q_SCRIPTABLE void LayoutUpdated(uint revision, int parent);

private:
  // The returned root holds its own reference to the list, so an item found in it stays valid even
  // if lastBuilt_ is replaced meanwhile.
  DBusMenuItem rootOfLastBuilt() const {
    DBusMenuItem root;
    root.children = owner_->lastBuilt_;
    return root;
  }
  DBusMenuExporter *owner_;
};

// ---- The exporter

DBusMenuExporter::DBusMenuExporter(const QString &objectPath, Builder build, Activation activated, QObject *parent)
    : QObject(parent), path_(objectPath), build_(std::move(build)), activated_(std::move(activated)) {
  registerDBusMenuTypes();
  // Made before the bus is checked, so that invalidate() has an adaptor to emit from even when
  // nothing is exported.
  adaptor_ = new DBusMenuAdaptor(this);
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) {
    reportOnce(QStringLiteral("no session bus: the taskbar menu is not offered"));
    return;
  }
  exported_ = bus.registerObject(path_, adaptor_,
                                 QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals |
                                     QDBusConnection::ExportAllProperties);
  if (!exported_)
    reportOnce(QStringLiteral("the taskbar menu could not be put on the session bus"));
}

DBusMenuExporter::~DBusMenuExporter() {
  // Without the check, a failed registration could end in removing another object that holds the
  // same path.
  if (exported_)
    QDBusConnection::sessionBus().unregisterObject(path_);
}

void DBusMenuExporter::invalidate() {
  // Raised before the signal, so that a host reading in response gets the new number from
  // GetLayout.
  ++revision_;
  emit adaptor_->LayoutUpdated(revision_, 0);
}

DBusMenuItem DBusMenuExporter::layout() const {
  // Reading is const to callers, yet the build must be recorded, since activate() checks clicks
  // against it.
  auto *self = const_cast<DBusMenuExporter *>(this);
  self->lastBuilt_ = build_ ? build_() : QList<DBusMenuItem>();
  DBusMenuItem root;
  root.id = 0;
  root.children = lastBuilt_;
  return root;
}

bool DBusMenuExporter::opening(int id) { return id != 0 && opening_ && opening_(id); }

bool DBusMenuExporter::activate(int id) {
  // A host may send a click for a menu that has changed since, so the item must still exist, be
  // enabled and open no submenu. `item` is not used after the callback, which may cause a rebuild
  // that replaces the list it points into.
  const DBusMenuItem *item = find(lastBuilt_, id);
  if (!item || item->separator || !item->enabled || !item->children.isEmpty() || item->submenu)
    return false;
  if (activated_)
    activated_(id);
  return true;
}

} // namespace platform

#include "DBusMenuExporter.moc"
