// The Preset Time submenu is made from the last file read, in short steps after the read (reading
// makes no item itself), or at once when it opens or an item is looked up before the steps are done:
// whenever it shows, it shows exactly the length, the presets in order and Edit….
#include "app/Menu.h"
#include "foundations/PresetLines.h"
#include "support/EngineFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>

using testing_support::EngineFixture;

namespace {

class PresetsMenu : public EngineFixture {
protected:
  // Reads a presets file of the given lines, as the set-up and the presets sheet do.
  void load(const QStringList &lines) {
    const QString file = PresetLines::file();
    QDir().mkpath(QFileInfo(file).path());
    QSaveFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    if (!lines.isEmpty())
      f.write((lines.join(u'\n') + u'\n').toUtf8());
    ASSERT_TRUE(f.commit());
    w->LoadUserPresets(file);
  }
  QMenu *submenu() const { return w->Edit_Presets()->menu(); }
  QStringList shown() const {
    QStringList out;
    for (const QAction *a : submenu()->actions())
      out << (a->isSeparator() ? QStringLiteral("-") : Menu::plainText(a));
    return out;
  }
  // What the submenu shows for presets of these lines, with a chosen length of 90 s, Edit… aside.
  static QStringList expected(const QStringList &lines) {
    QStringList out{"00:01:30", "-"};
    for (const QString &line : lines)
      out << PresetLines::menuText(line);
    if (!lines.isEmpty())
      out << "-";
    return out;
  }
  static QStringList presets(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
      lines << QStringLiteral("00:%1:00\tPreset & %2").arg(i % 60, 2, 10, QLatin1Char('0')).arg(i);
    return lines;
  }
  // The event loop's turns until the submenu has `items` items (the steps are done), at most `turns`.
  void runSteps(int turns = 1000, int items = -1) {
    for (int i = 0; i < turns && int(submenu()->actions().size()) != items; ++i)
      QCoreApplication::processEvents();
  }
  // Every item in its place: named by the array, indexed by position, the last one Edit….
  void expectWellFormed() {
    const QList<QAction *> items = submenu()->actions();
    for (int i = 0; i < items.size(); ++i) {
      ASSERT_EQ(Menu::info(items[i]).index, i);
      ASSERT_EQ(w->Edit_PresetsItem(i), items[i]);
      ASSERT_EQ(Menu::info(items[i]).role == MenuItemInfo::Separator, items[i]->isSeparator()) << i;
    }
    EXPECT_EQ(Menu::info(items.last()).role, MenuItemInfo::EditItem);
    EXPECT_FALSE(items.last()->isCheckable());
  }
};

} // namespace

TEST_F(PresetsMenu, ItsItemsAreMadeWhenItOpensFromTheLastFileRead) {
  w->mDelai = 90;
  load({"00:05:00\tTea", "00:10:00\tEggs"});
  load({"00:03:00\tCoffee", "00:20:00\tRice", "01:00:00\tBread"});
  EXPECT_FALSE(shown().join('|').contains("Coffee")) << "nothing is made at the read";
  ASSERT_NE(submenu(), nullptr);
  emit submenu()->aboutToShow();
  QStringList presets;
  for (const QString &line : Globals.Preset)
    presets << PresetLines::menuText(line);
  const QStringList items = shown();
  ASSERT_EQ(items.size(), 2 + 3 + 2);
  EXPECT_EQ(items.first(), QStringLiteral("00:01:30"));
  EXPECT_EQ(items.mid(1, 5), QStringList({"-"}) + presets + QStringList({"-"}));
  EXPECT_EQ(Menu::info(submenu()->actions().last()).role, MenuItemInfo::EditItem);
}

TEST_F(PresetsMenu, LookingAnItemUpMakesThemToo) {
  load({"00:05:00\tTea"});
  const QAction *tea = w->Edit_PresetsItem(2);
  ASSERT_NE(tea, nullptr);
  EXPECT_EQ(Menu::plainText(tea), PresetLines::menuText("00:05:00\tTea"));
}

TEST_F(PresetsMenu, TheStepsAfterAReadMakeTheItemsWithoutTheSubmenuOpening) {
  w->mDelai = 90;
  const QStringList lines = presets(3000);
  const qsizetype before = submenu()->actions().size();
  load(lines);
  EXPECT_EQ(submenu()->actions().size(), before) << "the read itself makes nothing";
  runSteps(1000, 3000 + 4);
  EXPECT_EQ(shown().mid(0, 3003), expected(lines));
  expectWellFormed();
}

TEST_F(PresetsMenu, AnOpeningBeforeTheStepsAreDoneShowsExactlyTheLastList) {
  w->mDelai = 90;
  const struct {
    const char *name;
    int before, after;
    int turns; // of the event loop between the second read and the opening
  } cases[] = {
      {"many, then a few, opened at once", 15000, 3, 0},
      {"a few, then many, opened half made", 3, 15000, 3},
      {"many, then many others, opened half made", 12000, 15000, 3},
      {"none, then two", 0, 2, 0},
      {"two, then none, after the steps", 2, 0, 1000},
      {"more than are made ahead: made at the opening", 2, Menu::kMadeAheadAtMost + 1, 1000},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(presets(c.before));
    runSteps();
    QStringList lines = presets(c.after);
    if (c.before == 12000)
      for (QString &line : lines)
        line.replace("Preset", "Other");
    load(lines);
    runSteps(c.turns);
    if (c.turns == 3) {
      EXPECT_LT(submenu()->actions().size(), c.after) << "the steps are not done yet";
    }
    if (c.after > Menu::kMadeAheadAtMost) {
      EXPECT_EQ(submenu()->actions().size(), expected(presets(c.before)).size() + 1) << "nothing made ahead";
    }
    emit submenu()->aboutToShow();
    const QStringList items = shown();
    EXPECT_EQ(items.mid(0, items.size() - 1), expected(lines));
    expectWellFormed();
    // The steps left to do change nothing more.
    runSteps(20);
    EXPECT_EQ(shown(), items);
  }
}
