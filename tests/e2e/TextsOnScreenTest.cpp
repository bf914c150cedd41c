// The interface's texts in French and German on screen: numbers in the stopwatch window keep the
// locale's form while a name dialog is up over it.
#include "foundations/Localizations.h"
#include "support/Accessibility.h"
#include "support/ProgramOnScreen.h"
#include "support/ProgramSession.h"
#include "support/Xvfb.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>

using testing_support::AccessibilityBus;
using testing_support::ProgramUnderTest;
using testing_support::run;

namespace {

class TextsOnScreen : public testing_support::ProgramOnScreen {
protected:
  void writeList(const QString &name, const QByteArray &content) {
    QDir().mkpath(program.configHome() + "/Tocsinet/Stopwatches");
    QFile list(program.configHome() + "/Tocsinet/Stopwatches/" + name);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(content);
  }
  // A window's screenshot, cut out of the screen.
  QImage shot(qulonglong id, const QString &name) {
    QThread::msleep(400);
    const QString path = ProgramUnderTest::screenshot(name);
    const QImage part = QImage(path).copy(program.windowGeometry(id));
    part.save(path);
    return part;
  }
  // Starts the program with LANG and LANGUAGE as given.
  void startWithLanguages(const QString &lang, const QString &language, const QStringList &prefs) {
    testing_support::setLanguage(program, lang);
    program.environment().insert("LANGUAGE", language);
    program.environment().insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    testing_support::prepareReturningUser(program, prefs);
    ASSERT_TRUE(program.start());
    window = testing_support::waitForMainWindow(program);
    ASSERT_NE(window, 0u) << program.output().toStdString();
    QThread::msleep(600);
  }
  void clickIn(qulonglong id, QPoint p) {
    const QRect geo = program.windowGeometry(id);
    run("xdotool", {"mousemove", QString::number(geo.left() + p.x()), QString::number(geo.top() + p.y()), "click", "1"});
  }
};

} // namespace

// French chosen by LANGUAGE alone (LANG names no language): the stopwatch window's numbers are
// French too, before and while New list… is up over it.
TEST_F(TextsOnScreen, NumbersOfTheFrenchStopwatchWindowAreFrench) {
  writeList("Work", "1\n12/16/26\t09:05:07\t00:00:02\tCall\t2\t1\n");
  startWithLanguages("C.UTF-8", "fr_FR.UTF-8", {"StopwatchesListName = Work"});
  testing_support::typeKeys(window, {"ctrl+shift+s"});
  const qulonglong list = testing_support::waitForDialog(program, 10000);
  ASSERT_NE(list, 0u) << program.output().toStdString();
  // The list pop-up, then its item New list… (the last items: New, Save, Save as, Rename).
  clickIn(list, QPoint(120, 22));
  QThread::msleep(400);
  run("xdotool", {"key", "--delay", "120", "End", "Up", "Up", "Up", "Return"});
  QThread::msleep(800);
  ProgramUnderTest::screenshot("texts-new-list-fr");
  run("xdotool", {"key", "Escape"});
  QThread::msleep(400);
  // Copier puts the rows on the clipboard as the window shows them.
  const AccessibilityBus bus;
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();
  const auto copy = bus.find("Tocsinet", "Copier", "push button");
  ASSERT_TRUE(copy.isValid());
  ASSERT_TRUE(bus.doAction(copy));
  QThread::msleep(300);
  const QStringList lines = testing_support::clipboardText().split('\n');
  ASSERT_EQ(lines.size(), 3) << lines.join(" | ").toStdString();
  EXPECT_TRUE(lines[1].contains("\t0,05\t")) << lines[1].toStdString();
  EXPECT_EQ(lines[2], "\t\t00:00:02\t0,05");
  run("xdotool", {"key", "Escape"});
}

// A tour of the windows, menus and messages in French and German, kept as screenshots for people
// to look at: each menu of the bar, the preferences window and its folder chooser, a text field's
// context menu and the quit confirmation. Qt's own texts (the chooser, the context menu, key names
// in menus) come in the interface's language too.
class TextsTour : public TextsOnScreen, public ::testing::WithParamInterface<const char *> {
protected:
  void TearDown() override {
    Localizations::loadLanguage(QStringLiteral("En"));
    TextsOnScreen::TearDown();
  }
  QString code() const { return QString::fromLatin1(GetParam()).left(2); }
  void keys(const QStringList &names) {
    QStringList args{"key", "--delay", "150"};
    args += names;
    run("xdotool", args);
    QThread::msleep(500);
  }
};

TEST_P(TextsTour, WindowsMenusAndMessages) {
  const QString locale = QString::fromLatin1(GetParam());
  ASSERT_TRUE(Localizations::loadLanguage(code() == "fr" ? "Fr" : "De"));
  start({}, locale);
  const AccessibilityBus bus;
  ASSERT_TRUE(bus.connected()) << bus.error().toStdString();

  // Each menu of the bar, from the first title rightwards.
  const QRect geo = program.windowGeometry(window);
  run("xdotool", {"mousemove", QString::number(geo.x() + 12), QString::number(geo.y() + (geo.height() - 84) / 2),
                  "click", "1"});
  QThread::msleep(500);
  for (int menu = 1; menu <= 5; ++menu) {
    ProgramUnderTest::screenshot(QStringLiteral("tour-%1-menu-%2").arg(code()).arg(menu));
    keys({"Right"});
  }
  keys({"Escape", "Escape"});

  // The set-time dialog, and its text field's context menu.
  keys({"ctrl+shift+p"});
  const qulonglong setTime = testing_support::waitForDialog(program, 5000);
  ASSERT_NE(setTime, 0u);
  keys({"1", "2", "Menu"});
  ProgramUnderTest::screenshot(QStringLiteral("tour-%1-field-context-menu").arg(code()));
  keys({"Escape", "Escape"});

  // The preferences, their Stopwatch tab and the folder chooser of Set….
  keys({"ctrl+comma"});
  const qulonglong prefs = testing_support::waitForDialog(program, 5000);
  ASSERT_NE(prefs, 0u);
  shot(prefs, QStringLiteral("tour-%1-preferences").arg(code()));
  // The Alarms tab: its pop-ups name the built-in ringing and "none" in the language.
  const auto alarms = bus.find("Tocsinet", Localizations::Txt_PrefsTabs().section(u',', 1, 1), "page tab");
  ASSERT_TRUE(alarms.isValid());
  ASSERT_TRUE(bus.doAction(alarms));
  shot(prefs, QStringLiteral("tour-%1-preferences-alarms").arg(code()));
  const auto set = bus.find("Tocsinet", Localizations::Txt_Set(), "push button");
  ASSERT_TRUE(set.isValid());
  ASSERT_TRUE(bus.doAction(set));
  QThread::msleep(1200);
  ProgramUnderTest::screenshot(QStringLiteral("tour-%1-folder-chooser").arg(code()));
  const QString chooser = testing_support::windowName(run("xdotool", {"getactivewindow"}).trimmed().toULongLong());
  EXPECT_FALSE(chooser.isEmpty());
  EXPECT_NE(chooser, "Find Directory") << "Qt's own texts stay English";
  keys({"Escape"});
  keys({"Escape"});

  // The quit confirmation while a countdown runs; Esc answers Cancel.
  QThread::msleep(500);
  keys({"Return"});
  keys({"ctrl+q"});
  const qulonglong confirm = testing_support::waitForDialog(program, 5000);
  ASSERT_NE(confirm, 0u) << "Ctrl+Q during a countdown asked nothing";
  shot(confirm, QStringLiteral("tour-%1-quit-confirmation").arg(code()));
  keys({"Escape"});
  keys({"Escape"});
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsTour, ::testing::Values("fr_FR.UTF-8", "de_DE.UTF-8"),
                         [](const auto &info) { return std::string(info.param).substr(0, 2); });
