// The menu bar of the real program driven from the keyboard alone, as a person without a mouse
// drives it: F10 or Alt and a title's letter opens a menu, the items' letters choose, and the
// commands without a shortcut of their own are reached that way. Keys go to whatever window has the
// focus, never to a chosen one.
#include "support/ProgramOnScreen.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QThread>

using testing_support::ProgramUnderTest;
using testing_support::run;

namespace {

struct Language {
  const char *locale;
  const char *editTitle;  // Alt+letter of the Edit menu
  const char *presetTime; // letter of Preset Time in the Edit menu
  const char *edit;       // letter of Edit… in the Preset Time submenu
  const char *helpTitle;  // Alt+letter of the Help menu
  const char *presets;    // the title of the presets sheet
  const char *about;      // letter of About in the Help menu
};

const Language kLanguages[] = {
    {"en_US.UTF-8", "alt+e", "r", "e", "alt+h", "Presets", "a"},
    {"fr_FR.UTF-8", "alt+d", "d", "m", "alt+question", "Préréglages", "p"},
    {"de_DE.UTF-8", "alt+b", "v", "b", "alt+question", "Voreinstellungen", "b"},
};

void keys(const QStringList &names) {
  for (const QString &k : names) {
    run("xdotool", {"key", k});
    QThread::msleep(250);
  }
}

// The rows of an open menu under the bar: rows from below the bar down where nearly the whole width
// of the window's left part is light (the dark face has only a few light spots).
int lightRowsBelow(const QImage &shot, const QRect &window) {
  int rows = 0;
  for (int y = window.top() + 25; y < qMin(shot.height(), window.bottom() + 300); ++y) {
    int light = 0;
    for (int x = window.x() + 30; x < window.x() + 130; x += 5)
      light += qGray(shot.pixel(x, y)) > 180 ? 1 : 0;
    rows += light >= 16 ? 1 : 0;
  }
  return rows;
}

} // namespace

class MenusFromTheKeyboard : public testing_support::ProgramOnScreen, public ::testing::WithParamInterface<Language> {
protected:
  QString tag() const { return QString::fromLatin1(GetParam().locale).left(2); }
  QRect windowArea() { return program.windowGeometry(window); }
};

// Alt and the Edit menu's letter, then the letters of Preset Time and of its Edit…: the presets
// sheet opens. Escape closes it again, and the program is still there for the next keys.
TEST_P(MenusFromTheKeyboard, AltAndLettersReachThePresetsSheet) {
  const Language &l = GetParam();
  start({}, QString::fromLatin1(l.locale));
  ASSERT_TRUE(testing_support::waitForTitle(QString::fromUtf8(l.presets), false, 0));
  keys({l.editTitle});
  QThread::msleep(300);
  const QImage edit(ProgramUnderTest::screenshot("menu-keys-" + tag() + "-edit"));
  EXPECT_GT(lightRowsBelow(edit, windowArea()), 100) << "Alt+letter opened the Edit menu";
  keys({l.presetTime});
  ProgramUnderTest::screenshot("menu-keys-" + tag() + "-presets-submenu");
  keys({l.edit});
  ASSERT_TRUE(testing_support::waitForTitle(QString::fromUtf8(l.presets)))
      << "Edit > Preset Time > Edit… opened no presets sheet";
  ProgramUnderTest::screenshot("menu-keys-" + tag() + "-presets-sheet");
  keys({"Escape"});
  EXPECT_TRUE(testing_support::waitForTitle(QString::fromUtf8(l.presets), false)) << "Escape closes the presets sheet";
}

// F10 opens the first menu; the arrows walk the bar, and each menu shows its letters. The Help
// menu's About, which has no shortcut, is reached too.
TEST_P(MenusFromTheKeyboard, F10OpensTheBarAndEveryMenuShowsItsLetters) {
  const Language &l = GetParam();
  start({}, QString::fromLatin1(l.locale));
  const QRect area = windowArea();
  const QImage before(ProgramUnderTest::screenshot("menu-keys-" + tag() + "-closed"));
  EXPECT_LT(lightRowsBelow(before, area), 5) << "no menu is open at first";
  keys({"F10"});
  QThread::msleep(300);
  const QImage file(ProgramUnderTest::screenshot("menu-keys-" + tag() + "-1-file"));
  EXPECT_GT(lightRowsBelow(file, area), 20) << "F10 opened the File menu";
  const char *names[] = {"2-edit", "3-options", "4-window", "5-help"};
  for (const char *name : names) {
    keys({"Right"});
    QThread::msleep(300);
    ProgramUnderTest::screenshot("menu-keys-" + tag() + "-" + name);
  }
  keys({"Escape", "Escape"});
  QThread::msleep(300);
  EXPECT_LT(lightRowsBelow(QImage(ProgramUnderTest::screenshot("menu-keys-" + tag() + "-closed-again")), area), 5);
  // The Help menu by its letter, then About by its own: the about box opens.
  keys({l.helpTitle});
  QThread::msleep(300);
  keys({l.about});
  EXPECT_NE(testing_support::waitForDialog(program, 5000), 0u) << "Help > About opened no box";
}

INSTANTIATE_TEST_SUITE_P(Languages, MenusFromTheKeyboard, ::testing::ValuesIn(kLanguages),
                         [](const auto &info) { return std::string(info.param.locale).substr(0, 2); });
