#pragma once

#include <QString>
#include <QVariantMap>

class QWidget;

namespace platform {

// The program's entry in the taskbar or dock, as docks that follow com.canonical.Unity.LauncherEntry
// show it for application://tocsinet.desktop: the urgent flag, a progress bar and the quicklist (the
// path of a menu exported with com.canonical.dbusmenu). Every change is announced at once with the
// Update signal; a dock that starts later asks with Query. Without a session bus nothing is sent,
// which the log says once.
class LauncherEntry {
public:
  static LauncherEntry &instance();
  static QString appUri();
  static QString objectPath();

  void setUrgent(bool urgent);
  bool urgent() const;
  // Progress from 0 to 1; hidden when not visible.
  void setProgress(double value, bool visible);
  void setQuicklist(const QString &menuObjectPath);
  // Everything announced so far.
  QVariantMap properties() const { return properties_; }
  // Forgets everything (between tests).
  void reset();

private:
  LauncherEntry();
  void publish(const QVariantMap &changed);
  QVariantMap properties_;
  bool exported_ = false;
};

// An attention request for the window: its urgency hint (the window manager's demands-attention
// state) and the taskbar entry's urgent flag. Withdrawing clears both, without activating the window.
void requestAttention(QWidget *window);
void withdrawAttention(QWidget *window);

} // namespace platform
