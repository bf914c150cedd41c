#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QTextEdit;

// The about box: the program's icon, its name, the version line, the maker's notice and the
// credits, in which the names of the people credited are bold. A fixed 300 x 420 dialog, shown
// modally by the About command and closed with its close box. One instance at a time, made on first
// access and destroyed when it closes.
class WindowAbout : public QDialog {
  Q_OBJECT
public:
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 420;

  // The open about box, made when none exists.
  static WindowAbout &instance();
  static WindowAbout *existing();
  // Destroys an instance that was made but never shown (between tests).
  static void destroyInstance();

  // "Version 5.0.0 (build 007) - Beta": the build number has at least three digits; a stage below
  // 3 (final release) adds its name.
  static QString VersionLine(const QString &shortVersion, int build, int stageCode);
  // The names of the people credited in a credits text: the lines under the heading of each of its
  // first five groups (groups are separated by empty lines; the later groups are thanks).
  static QStringList CreditedNames(const QString &credits);

  // Shows the box modally; Globals.DialogBoxOpen is set until it has closed, when this returns.
  void ShowModal();

  // Sets every occurrence of the name in the credits in bold, with the one character that follows
  // it (the comma or the end of the line). A name that does not occur changes nothing.
  void InBold(const QString &name);

  QLabel *Label1 = nullptr;
  QLabel *Label2 = nullptr;
  QLabel *Label3 = nullptr;
  QTextEdit *EditFieldCredits = nullptr;

  void EditFieldCredits_Open();
  void Event_Open();
  void Event_Activate();
  void Event_EnableMenuItems();
  void Event_Close();

protected:
  void paintEvent(QPaintEvent *event) override;
  void changeEvent(QEvent *event) override;
  void done(int result) override;

private:
  WindowAbout();
  ~WindowAbout() override;
  void Layout();

  bool closed_ = false;
};
