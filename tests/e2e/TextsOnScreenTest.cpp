// The interface's texts in French and German on screen: numbers in the stopwatch window keep the
// locale's form while a name dialog is up over it.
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
