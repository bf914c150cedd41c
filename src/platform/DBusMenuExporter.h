#pragma once

#include <functional>
#include <memory>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace platform {

// One item of a menu exported over D-Bus. Ids are chosen by the owner of the menu; 0 is the root.
struct DBusMenuItem {
  int id = 0;
  QString label;
  bool separator = false;
  bool enabled = true;
  bool checkable = false;
  bool checked = false;
  QList<DBusMenuItem> children; // not empty: the item holds a submenu
  bool submenu = false;          // holds a submenu whose items are not given yet
};

class DBusMenuAdaptor;

// A menu exported on the session bus with the com.canonical.dbusmenu interface, the protocol by which
// docks and panels show a program's menus (the taskbar entry's quicklist). Qt has no public exporter
// for a menu of our own making, so this is a small one.
//
// The menu is built anew by `build` whenever a host asks for its layout, so it always shows the state
// of the moment the host opens it. A click on an item reaches `activated` with the item's id.
class DBusMenuExporter : public QObject {
  Q_OBJECT
public:
  using Builder = std::function<QList<DBusMenuItem>()>;
  using Activation = std::function<void(int id)>;
  // Asked when a host is about to show the submenu of item `id` (AboutToShow, or a layout asked from
  // that item down); answers whether the menu changed for it, so that the host reads it again.
  using Opening = std::function<bool(int id)>;

  DBusMenuExporter(const QString &objectPath, Builder build, Activation activated, QObject *parent = nullptr);
  ~DBusMenuExporter() override;

  // Whether the object is on the session bus (false without one: it then says so once in the log).
  bool isExported() const { return exported_; }
  QString objectPath() const { return path_; }
  // Tells hosts that the menu has changed, so that they read it again.
  void invalidate();
  void setOpening(Opening opening) { opening_ = std::move(opening); }

  // The layout the host gets (also for tests): the root item with the built items as children.
  DBusMenuItem layout() const;
  // Runs the activation of an item as a host's click does; false for an id the menu lacks or a
  // disabled item.
  bool activate(int id);
  // Runs the opening hook as a host's AboutToShow does.
  bool opening(int id);

private:
  friend class DBusMenuAdaptor;
  QString path_;
  Builder build_;
  Activation activated_;
  Opening opening_;
  bool exported_ = false;
  uint revision_ = 1;
  // The items last handed out, by id: a click is checked against what the host was shown.
  QList<DBusMenuItem> lastBuilt_;
  DBusMenuAdaptor *adaptor_ = nullptr;
};

} // namespace platform
