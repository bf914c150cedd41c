#pragma once

#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeySequence>
#include <QTest>
#include <QTimer>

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

// Down on the focused pop-up: answers whether it opened the pop-up's list (closed again with Esc). A
// dialog that a row's command opened instead is closed after a second, so that the test goes on.
inline bool downOpensPopUp(const QComboBox *popup) {
  QWidget *before = QApplication::activeModalWidget();
  QTimer closer;
  closer.setSingleShot(true);
  QObject::connect(&closer, &QTimer::timeout, [before] {
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (dialog && dialog != before)
      dialog->reject();
  });
  closer.start(1000);
  focusedKeys({Qt::Key_Down});
  closer.stop();
  const bool open = popup->view()->isVisible();
  if (open)
    focusedKeys({Qt::Key_Escape});
  return open;
}

// Text typed letter by letter into whatever has the focus (the first letter may open an editor that
// takes the others).
inline void focusedText(const QString &text) {
  for (const QChar c : text)
    QTest::keyClicks(QApplication::focusWidget(), QString(c));
}

} // namespace testing_support
