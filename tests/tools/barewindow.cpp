// The smallest Qt Widgets program that shows a window: one label. The start-up benchmark measures
// the program against it.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("Bare window"));
  label.setWindowTitle(QStringLiteral("Bare window"));
  label.show();
  return app.exec();
}
