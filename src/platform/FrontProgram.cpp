/*
 * Tells whether the application is active by asking Qt, unless setCurrent() has installed another
 * answerer.
 */
#include "platform/FrontProgram.h"

#include <QGuiApplication>

namespace platform {

namespace {

class RealFrontProgram : public FrontProgram {
public:
  bool isOwnInFront() override {
    // The cast gives null without an application or with a console-only one, so the answer is then
    // false.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
           QGuiApplication::applicationState() == Qt::ApplicationActive;
  }
};

FrontProgram *installed = nullptr;

} // namespace

FrontProgram &FrontProgram::current() {
  static RealFrontProgram real;
  return installed ? *installed : real;
}

void FrontProgram::setCurrent(FrontProgram *front) { installed = front; }

} // namespace platform
