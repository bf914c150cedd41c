#pragma once

// The real main window on the fake clock, driven by QTest mouse and key events as a user drives it.

#include "support/EngineFixture.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

namespace testing_support {

class InputFixture : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Globals.GUISoundEffects = true;
  }
  void TearDown() override {
    closePopups();
    EngineFixture::TearDown();
  }

  // ---- Mouse: press, drag and release on a canvas, positions in its own coordinates.
  void press(platform::Canvas *c, QPoint at, Qt::KeyboardModifiers mods = {}, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(c, button, mods, at);
  }
  void drag(platform::Canvas *c, QPoint to, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseEvent(QTest::MouseMove, c, Qt::NoButton, mods, to);
  }
  void release(platform::Canvas *c, QPoint at, Qt::KeyboardModifiers mods = {}) {
    QTest::mouseRelease(c, Qt::LeftButton, mods, at);
  }
  void click(platform::Canvas *c, QPoint at, Qt::KeyboardModifiers mods = {}) {
    press(c, at, mods);
    release(c, at, mods);
  }
  // Grabs the ruler at x, drags it to x + distance in one step and, when asked, lets it go there.
  void dragRuler(int distance, Qt::KeyboardModifiers mods = {}, bool letGo = true) {
    const int from = 200;
    press(w->Regle(), {from, 16}, mods);
    drag(w->Regle(), {from + distance, 16}, mods);
    if (letGo)
      release(w->Regle(), {from + distance, 16}, mods);
  }

  // ---- Keys typed into the window (its key-down event hands them to the keyboard commands).
  void type(const QString &text, Qt::KeyboardModifiers mods = {}) {
    for (QChar c : text)
      QTest::keyClick(w, c.toLatin1(), mods);
  }
  void key(Qt::Key k, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(w, k, mods); }

  // The presets menu when it is popped up.
  QMenu *presetsPopup() const {
    QAction *holder = Menu::instance().item(QStringLiteral("Edit_Presets"));
    return holder && holder->menu() && holder->menu()->isVisible() ? holder->menu() : nullptr;
  }
  static void closePopups() {
    while (QWidget *popup = QApplication::activePopupWidget())
      popup->close();
  }

  int clicks() const { return services.sounds.count(QStringLiteral("play"), QStringLiteral("Tick3.wav")); }
};

} // namespace testing_support
