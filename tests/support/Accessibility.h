#pragma once

#include <QDBusConnection>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace testing_support {

// The program's windows as a screen reader reaches them: through the accessibility bus of the
// desktop session (at-spi2), where every control is an object with a name, a description (the help
// tag), a role and actions. End-to-end tests find controls by their accessible name and press them.
// A program started for this needs QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 in its environment.
struct Accessible {
  QString service;
  QString path;
  bool isValid() const { return !service.isEmpty(); }
};

class AccessibilityBus {
public:
  // Connects to the session's accessibility bus; connected() is false when there is none.
  AccessibilityBus();
  bool connected() const { return bus_.isConnected(); }
  QString error() const { return error_; }

  // The application's root object (its Name is the application name), invalid when not registered.
  Accessible application(const QString &appName) const;
  // Every object of the application, breadth first, at most `limit` of them.
  QList<Accessible> objects(const QString &appName, int limit = 2000) const;
  // The first object of the application whose name is `name` (and whose role name is `role`, when
  // given: "push button", "label", "combo box", "table", ...), waiting up to the timeout for it to
  // appear. Invalid when none did.
  Accessible find(const QString &appName, const QString &name, const QString &role = QString(),
                  int timeoutMs = 10000) const;
  // The descriptions (help tags) of every object of the application.
  QStringList descriptions(const QString &appName) const;

  QString name(const Accessible &a) const;
  QString description(const Accessible &a) const;
  QString roleName(const Accessible &a) const;
  QList<Accessible> children(const Accessible &a) const;
  // The objects that label this one (its "labelled by" relation: a caption beside a pop-up or a slider).
  QList<Accessible> labelledBy(const Accessible &a) const;
  // Runs the object's action `index` (a button's press); false when it has none.
  bool doAction(const Accessible &a, int index = 0) const;
  // The names of the object's actions (empty when it offers none).
  QStringList actionNames(const Accessible &a) const;

  // AT-SPI states (AtspiStateType numbers).
  enum State {
    Checked = 4,
    Enabled = 8,
    Focusable = 11,
    Focused = 12,
    Showing = 25,
    Visible = 30,
    Checkable = 41
  };
  bool hasState(const Accessible &a, State state) const;
  // The object of the application that has the keyboard focus, invalid when none has.
  Accessible focused(const QString &appName) const;
  // The same, waiting up to the timeout for the focus to reach a control named `wanted`; the control
  // that has the focus then, whatever its name.
  Accessible focused(const QString &appName, const QString &wanted, int timeoutMs = 3000) const;
  // Where the object lies on the screen; an empty rectangle when it does not say.
  QRect extents(const Accessible &a) const;
  // The application's top-level windows (frames and dialogs) as the bus lists them.
  QList<Accessible> windows(const QString &appName) const;
  // Every object under `root`, breadth first, at most `limit` of them.
  QList<Accessible> descendants(const Accessible &root, int limit = 2000) const;
  // A table's columns as a screen reader meets them: the heading of each column the table says it
  // has (its column count, each column's description), and the names of its column-header children.
  QStringList columnDescriptions(const Accessible &table) const;
  QStringList columnHeaderNames(const Accessible &table) const;

private:
  QList<uint> stateWords(const Accessible &a) const;
  QString property(const Accessible &a, const QString &name) const;
  QDBusConnection bus_;
  QString error_;
};

} // namespace testing_support
