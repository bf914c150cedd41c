// The Preset Time submenu is made when it is needed: reading a presets file makes no item, opening
// the submenu (or looking an item up) makes them all, in order, from the last file read.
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
