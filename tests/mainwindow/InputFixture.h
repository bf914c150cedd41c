#pragma once

// The real main window on the fake clock, driven by QTest mouse and key events as a user drives it.

#include "support/EngineFixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>

namespace testing_support {

// Hands the window's key presses to its keyboard commands the way its key-down event does, so that
// these tests see the keys whatever the rest of the window's events do.
class KeysToCommands : public QObject {
public:
  explicit KeysToCommands(Tocsinet *window) : window_(window) { window_->installEventFilter(this); }
  ~KeysToCommands() override { window_->removeEventFilter(this); }
  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() != QEvent::KeyPress)
      return false;
    const QString key = Tocsinet::KeyText(*static_cast<QKeyEvent *>(event));
    if (!key.isEmpty())
      window_->mKeyDown(key);
    return true;
  }

private:
  Tocsinet *window_;
};

class InputFixture : public EngineFixture {
protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Globals.GUISoundEffects = true;
    keys = std::make_unique<KeysToCommands>(w);
  }
  void TearDown() override {
    closePopups();
    keys.reset();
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

  // ---- Keys typed into the window.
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

  std::unique_ptr<KeysToCommands> keys;
};

} // namespace testing_support
