#pragma once

// What the presets and sequences sheet tests share: a fresh program state with the main window,
// the sheet run modally with a script, and keys and clicks on the list's cells as a user gives them.
#include "displays/WindowRemainingTimeBar.h"
#include "foundations/EditableList.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Tocsinet.h"
#include "platform/Folders.h"
#include "support/Fakes.h"
#include "support/FocusedKeys.h"
#include "support/FakeTime.h"
#include "support/ScriptedDialogs.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace testing_support {

class ListSheetFixture : public ::testing::Test {
protected:
  void SetUp() override {
    resetGlobals();
    Localizations::loadLanguage(QStringLiteral("En"));
    QDir(platform::Folders::preferences()).removeRecursively();
    QDir().mkpath(platform::Folders::preferences() + QStringLiteral("Sequences"));
    Tocsinet::instance();
  }
  void TearDown() override {
    Tocsinet::destroyInstance();
    WindowRemainingTimeBar::destroyInstance();
    QDir(platform::Folders::preferences()).removeRecursively();
    resetGlobals();
  }

  // Shows the sheet modally, runs the script once it is up, and returns when it has closed; a
  // sheet the script leaves open is closed after a while and the test fails.
  template <class Sheet> void run(const std::function<void(Sheet &)> &script) {
    Sheet &w = Sheet::instance();
    bool leftOpen = false;
    QTimer::singleShot(0, &w, [&w, &script] {
      // Keys go to the focused widget of the active window, as on a desktop.
      w.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      script(w);
    });
    QTimer::singleShot(8000, &w, [&w, &leftOpen] {
      leftOpen = true;
      w.reject();
    });
    w.ShowModalWithin(&Tocsinet::instance());
    EXPECT_FALSE(leftOpen) << "the sheet did not close";
    EXPECT_EQ(Sheet::existing(), nullptr) << "a closed sheet is destroyed";
  }

  static QLineEdit *editor(EditableList &list) {
    return qobject_cast<QLineEdit *>(list.indexWidget(list.currentIndex()));
  }

  // Return in a cell editor: the list commits and closes the editor on its next turn.
  static void pressReturn(QWidget *editor) {
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  static void click(EditableList &list, int row, int column) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, column)).center());
  }

  // Opens the cell's editor with two clicks (select, then edit), replaces its text and, with
  // commit, ends the edit with Return.
  static void typeInCell(EditableList &list, int row, int column, const QString &text, bool commit = true) {
    if (!(list.selectionModel()->isRowSelected(row, QModelIndex()) && vxMethodes::vxRowSelectedCount(list) == 1))
      click(list, row, column);
    click(list, row, column);
    QLineEdit *open = editor(list);
    ASSERT_NE(open, nullptr) << "no editor opened on " << row << "," << column;
    open->selectAll();
    QTest::keyClicks(open, text);
    if (commit)
      pressReturn(open);
  }

  static void keys(const QList<QKeySequence> &sequence) { focusedKeys(sequence); }
  static void typeText(const QString &text) { focusedText(text); }

  static QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }

  FakeTime time;
  BeepCounter beeps;

  // A save that fails is told to the user; the tests answer in the user's place.
  ScriptedDialogs dialogs;
};

} // namespace testing_support
