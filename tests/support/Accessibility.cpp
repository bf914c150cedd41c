/*
 * Asks the session bus where the accessibility bus is, connects to it, and turns D-Bus calls on it
 * into plain Qt values. The queries that read an object go through one blocking helper, and a
 * failed or empty reply becomes an empty value instead of an error. Searches start at the
 * registry's root, pick the application by name and walk its tree breadth first through
 * children(). Nothing is cached between calls, so each query sees the program as it is at that
 * moment, at the price of a round trip per object and property.
 */
#include "support/Accessibility.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QThread>

namespace testing_support {

namespace {

// Two steps: the session bus answers GetAddress with the address of a separate bus, and that
// address is then opened as a connection of its own.
QDBusConnection accessibilityBus(QString &error) {
  const QDBusMessage reply = QDBusConnection::sessionBus().call(
      QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    error = reply.errorMessage();
    // No connection is registered under this name, so the object returned is a disconnected one
    // and isConnected() answers false.
    return QDBusConnection(QStringLiteral("no-a11y"));
  }
  // Qt keeps connections by name, so a second AccessibilityBus in the same process gets the
  // connection already registered as "a11y".
  return QDBusConnection::connectToBus(reply.arguments().first().toString(), QStringLiteral("a11y"));
}

// The C++ type of each argument sets its D-Bus signature: an int goes out as i, a quint32 as u.
// Callers must pass the type the method expects.
QDBusMessage call(const QDBusConnection &bus, const Accessible &a, const QString &interface, const QString &method,
                  const QVariantList &args = {}) {
  QDBusMessage message = QDBusMessage::createMethodCall(a.service, a.path, interface, method);
  message.setArguments(args);
  // Blocks the calling thread without running its event loop, for at most 2000 ms. A timeout comes
  // back as an error message, which callers catch by testing for ReplyMessage.
  return bus.call(message, QDBus::Block, 2000);
}

// Reads an array of object references, a(so), as the bus gives children and relation targets.
QList<Accessible> readReferences(const QDBusArgument &arg) {
  QList<Accessible> result;
  arg.beginArray();
  while (!arg.atEnd()) {
    Accessible object;
    QDBusObjectPath path;
    arg.beginStructure();
    arg >> object.service >> path;
    arg.endStructure();
    object.path = path.path();
    result << object;
  }
  arg.endArray();
  return result;
}

} // namespace

AccessibilityBus::AccessibilityBus() : bus_(accessibilityBus(error_)) {}

// A property that can't be read gives the same empty string as one that is empty; callers can't
// tell the two apart.
QString AccessibilityBus::property(const Accessible &a, const QString &name) const {
  const QDBusMessage reply = call(bus_, a, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                  {QStringLiteral("org.a11y.atspi.Accessible"), name});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return {};
  // Properties.Get wraps its value in a D-Bus variant, so there are two layers to take off: the
  // QDBusVariant, then the QVariant inside it.
  return reply.arguments().first().value<QDBusVariant>().variant().toString();
}

QString AccessibilityBus::name(const Accessible &a) const { return property(a, QStringLiteral("Name")); }

QString AccessibilityBus::description(const Accessible &a) const {
  return property(a, QStringLiteral("Description"));
}

QString AccessibilityBus::roleName(const Accessible &a) const {
  const QDBusMessage reply = call(bus_, a, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRoleName"));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return {};
  return reply.arguments().first().toString();
}

QList<Accessible> AccessibilityBus::children(const Accessible &a) const {
  const QDBusMessage reply = call(bus_, a, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return {};
  return readReferences(reply.arguments().first().value<QDBusArgument>());
}

QList<Accessible> AccessibilityBus::labelledBy(const Accessible &a) const {
  // GetRelationSet answers a(ua(so)): each relation's type and its targets.
  constexpr uint kLabelledBy = 2;
  const QDBusMessage reply =
      call(bus_, a, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetRelationSet"));
  QList<Accessible> result;
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return result;
  // The const matters: it selects QDBusArgument's reading overloads of beginArray() and
  // beginStructure(); the non-const ones are for writing.
  const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
  arg.beginArray();
  while (!arg.atEnd()) {
    uint type = 0;
    arg.beginStructure();
    arg >> type;
    // The targets are read even for relations of another type, because the read position must pass
    // them before the structure can be closed and the next relation begun.
    const QList<Accessible> targets = readReferences(arg);
    arg.endStructure();
    if (type == kLabelledBy)
      result << targets;
  }
  arg.endArray();
  return result;
}

// Asks the registry's children for their names one by one and stops at the first match. An
// application that doesn't answer delays the search by up to the call's 2 seconds.
Accessible AccessibilityBus::application(const QString &appName) const {
  const Accessible registry{QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root")};
  for (const Accessible &app : children(registry))
    if (name(app) == appName)
      return app;
  return {};
}

QList<Accessible> AccessibilityBus::objects(const QString &appName, int limit) const {
  const Accessible app = application(appName);
  return app.isValid() ? descendants(app, limit) : QList<Accessible>();
}

Accessible AccessibilityBus::find(const QString &appName, const QString &wanted, const QString &role,
                                  int timeoutMs) const {
  QElapsedTimer waited;
  waited.start();
  // The tree is walked at least once, even with a timeout of 0. The time is checked only between
  // walks, so a slow walk can run past the timeout.
  do {
    for (const Accessible &a : objects(appName))
      if (name(a) == wanted && (role.isEmpty() || roleName(a) == role))
        return a;
    QThread::msleep(200);
  } while (waited.elapsed() < timeoutMs);
  return {};
}

QStringList AccessibilityBus::descriptions(const QString &appName) const {
  QStringList found;
  // Looks at the first 500 objects in breadth-first order, not the default 2000; each one costs a
  // further call for its description.
  for (const Accessible &a : objects(appName, 500)) {
    const QString text = description(a);
    if (!text.isEmpty())
      found << text;
  }
  return found;
}

// False covers a refused action, an error and a missing reply alike. After a timeout the action
// may still have run.
bool AccessibilityBus::doAction(const Accessible &a, int index) const {
  const QDBusMessage reply = call(bus_, a, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("DoAction"), {index});
  return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() && reply.arguments().first().toBool();
}

QStringList AccessibilityBus::actionNames(const Accessible &a) const {
  QStringList names;
  const QDBusMessage reply = call(bus_, a, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                  {QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("NActions")});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return names;
  const int count = reply.arguments().first().value<QDBusVariant>().variant().toInt();
  // The list keeps one entry per action, an empty string where the name can't be read, so that a
  // position in it is the index doAction() takes.
  for (int i = 0; i < count; ++i) {
    const QDBusMessage name = call(bus_, a, QStringLiteral("org.a11y.atspi.Action"), QStringLiteral("GetName"), {i});
    names << (name.type() == QDBusMessage::ReplyMessage && !name.arguments().isEmpty()
                  ? name.arguments().first().toString()
                  : QString());
  }
  return names;
}

// The state set comes as an array of 32-bit words, lowest bits first. It is empty when the call
// fails, and every state then reads as unset.
QList<uint> AccessibilityBus::stateWords(const Accessible &a) const {
  QList<uint> words;
  const QDBusMessage reply = call(bus_, a, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetState"));
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return words;
  const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
  arg >> words;
  return words;
}

namespace {

// Bit 25 (Showing) is bit 25 of word 0; bit 41 (Checkable) is bit 9 of word 1, since 41 / 32 = 1
// and 41 % 32 = 9. A bit beyond the words received counts as unset.
bool inWords(const QList<uint> &words, int bit) {
  return bit / 32 < words.size() && (words[bit / 32] >> (bit % 32)) & 1u;
}

} // namespace

bool AccessibilityBus::hasState(const Accessible &a, State state) const { return inWords(stateWords(a), int(state)); }

Accessible AccessibilityBus::focused(const QString &appName) const {
  // Qt marks as focused more than the one control with the keyboard focus: the current tab of every
  // tab bar, the current cell of every table and a tab widget along with its tab bar. So the first
  // focused control in sight counts, a tab bar by its current tab, and a cell only when nothing else
  // has the focus. Nothing under an object out of sight is in sight: the walk leaves it out (hidden
  // tabs, closed menus, cells scrolled away), which keeps it short.
  static const QStringList items = {QStringLiteral("page tab"), QStringLiteral("table cell"), QStringLiteral("cell"),
                                    QStringLiteral("list item"), QStringLiteral("filler")};
  Accessible item;
  const Accessible app = application(appName);
  QList<Accessible> pending = app.isValid() ? children(app) : QList<Accessible>();
  // The bound counts objects taken from the queue, those out of sight included, so the walk ends
  // even on a very large tree.
  for (int seen = 0; !pending.isEmpty() && seen < 2000; ++seen) {
    const Accessible a = pending.takeFirst();
    // Fetched once and tested twice; hasState() would make a bus call for each test.
    const QList<uint> states = stateWords(a);
    if (!inWords(states, Showing))
      continue;
    // Queued before the focus test, because the focused control may lie under a parent that isn't
    // focused itself.
    pending << children(a);
    if (!inWords(states, Focused))
      continue;
    const QString role = roleName(a);
    if (role == QLatin1String("page tab"))
      continue;
    if (items.contains(role)) {
      // Keeps the first focused cell or list item and walks on, since a control found later takes
      // precedence. A focused filler is never the answer, though its children are still searched.
      if (!item.isValid() && role != QLatin1String("filler"))
        item = a;
    } else if (role == QLatin1String("page tab list")) {
      for (const Accessible &c : children(a))
        if (hasState(c, Focused))
          return c;
      return a;
    } else {
      return a;
    }
  }
  return item;
}

Accessible AccessibilityBus::focused(const QString &appName, const QString &wanted, int timeoutMs) const {
  QElapsedTimer waited;
  waited.start();
  Accessible a = focused(appName);
  // The first look comes before any waiting, so a timeout of 0 means a single look.
  while (name(a) != wanted && waited.elapsed() < timeoutMs) {
    QThread::msleep(150);
    a = focused(appName);
  }
  return a;
}

QRect AccessibilityBus::extents(const Accessible &a) const {
  // Coordinates on the screen (ATSPI_COORD_TYPE_SCREEN).
  const QDBusMessage reply =
      call(bus_, a, QStringLiteral("org.a11y.atspi.Component"), QStringLiteral("GetExtents"), {quint32(0)});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return {};
  int x = 0, y = 0, width = 0, height = 0;
  const QDBusArgument arg = reply.arguments().first().value<QDBusArgument>();
  arg.beginStructure();
  // The reply is one structure of four integers, which must be read in this order: x, y, width,
  // height.
  arg >> x >> y >> width >> height;
  arg.endStructure();
  return QRect(x, y, width, height);
}

QList<Accessible> AccessibilityBus::windows(const QString &appName) const {
  const Accessible app = application(appName);
  return app.isValid() ? children(app) : QList<Accessible>();
}

QStringList AccessibilityBus::columnDescriptions(const Accessible &table) const {
  QStringList headings;
  const QDBusMessage reply = call(bus_, table, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                  {QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("NColumns")});
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    return headings;
  const int count = reply.arguments().first().value<QDBusVariant>().variant().toInt();
  for (int column = 0; column < count; ++column) {
    const QDBusMessage heading =
        call(bus_, table, QStringLiteral("org.a11y.atspi.Table"), QStringLiteral("GetColumnDescription"), {column});
    // A heading that can't be read becomes "?", which keeps the positions in step with the columns
    // and sets a failed call apart from an empty heading.
    headings << (heading.type() == QDBusMessage::ReplyMessage && !heading.arguments().isEmpty()
                     ? heading.arguments().first().toString()
                     : QStringLiteral("?"));
  }
  return headings;
}

QStringList AccessibilityBus::columnHeaderNames(const Accessible &table) const {
  QStringList names;
  // Looks at direct children only; headers nested deeper in the table are not found.
  for (const Accessible &child : children(table))
    if (roleName(child) == QLatin1String("column header"))
      names << name(child);
  return names;
}

QList<Accessible> AccessibilityBus::descendants(const Accessible &root, int limit) const {
  QList<Accessible> found;
  QList<Accessible> pending = children(root);
  // Taking from the front and appending at the back gives breadth-first order: with children A and
  // B, and C under A, the result is A, B, C, or A, B with a limit of 2. Visited objects aren't
  // remembered, so the limit is also what stops the loop if references lead back to an earlier
  // object.
  while (!pending.isEmpty() && found.size() < limit) {
    const Accessible a = pending.takeFirst();
    found << a;
    pending << children(a);
  }
  return found;
}

} // namespace testing_support
