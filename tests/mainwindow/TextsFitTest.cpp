// Texts keep the program's one text size in every language: the menu bar's titles are never drawn
// smaller to fit the window.
#include "app/Menu.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "mainwindow/Tocsinet.h"
#include "support/FakeServices.h"
#include "support/FakeTime.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QFontInfo>
#include <QMenuBar>

namespace {

class TextsFit : public ::testing::TestWithParam<const char *> {
protected:
  void SetUp() override {
    resetGlobals();
    ASSERT_TRUE(Localizations::loadLanguage(QLatin1String(GetParam())));
    Menu::destroyInstance();
    // The whole bar, the Help menu included, as the program shows it once started.
    Menu::instance().appendHelpMenu();
  }
  void TearDown() override {
    Tocsinet::destroyInstance();
    Menu::destroyInstance();
    Localizations::loadLanguage(QStringLiteral("En"));
    resetGlobals();
  }
  testing_support::FakeTime time;
  testing_support::FakeServices services;
};

} // namespace

TEST_P(TextsFit, TheMenuBarShowsEveryTitleAtTheWindowsTextSize) {
  Tocsinet &w = Tocsinet::instance();
  QMenuBar *bar = w.menuBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(QFontInfo(bar->font()).pixelSize(), QFontInfo(w.font()).pixelSize());
  // Every title stands in the bar itself, none behind an extension button.
  for (QAction *title : bar->actions()) {
    SCOPED_TRACE(title->text().toStdString());
    const QRect place = bar->actionGeometry(title);
    EXPECT_FALSE(place.isEmpty());
    EXPECT_LE(place.right(), bar->width());
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, ::testing::Values("En", "Fr", "De"));
