#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeySequence>
#include <QTest>

namespace testing_support {

// Keys as a keyboard gives them: each to the widget that has the focus at that moment (a menu that
// popped up takes them while it is up), never to a widget the test chose.
inline void focusedKeys(const QList<QKeySequence> &sequence) {
  for (const QKeySequence &k : sequence) {
    QWidget *target =
        QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, k[0].key(), k[0].keyboardModifiers());
    QCoreApplication::processEvents();
  }
}

// Text typed letter by letter into whatever has the focus (the first letter may open an editor that
// takes the others).
inline void focusedText(const QString &text) {
  for (const QChar c : text)
    QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

} // namespace testing_support
