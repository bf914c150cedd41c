#include "displays/WindowBlackScreen.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "mainwindow/Tocsinet.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {
WindowBlackScreen *theCover = nullptr;
}

WindowBlackScreen &WindowBlackScreen::instance() {
  if (!theCover) {
    theCover = new WindowBlackScreen;
    theCover->Event_Open();
  }
  return *theCover;
}

WindowBlackScreen *WindowBlackScreen::existing() { return theCover; }

void WindowBlackScreen::Show() {
  WindowBlackScreen &cover = instance();
  cover.show();
  cover.raise();
  cover.activateWindow();
}

WindowBlackScreen::WindowBlackScreen()
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("WindowBlackScreen"));
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  message_ = new QLabel(this);
  message_->setTextFormat(Qt::PlainText);
  message_->setAlignment(Qt::AlignCenter);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(message_);
}

WindowBlackScreen::~WindowBlackScreen() {
  if (theCover == this)
    theCover = nullptr;
}

void WindowBlackScreen::Event_Open() {
  if (QScreen *screen = QGuiApplication::primaryScreen())
    setGeometry(screen->geometry());
  const bool white = Globals.VisualAlarmID == 3;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, white ? QColor(0xFF, 0xFF, 0xFF) : QColor(0, 0, 0));
  pal.setColor(QPalette::WindowText, white ? QColor(0x3F, 0x3F, 0x3F) : QColor(0xE6, 0xE6, 0xE6));
  setPalette(pal);
  QFont font = message_->font();
  font.setBold(true);
  font.setPixelSize(qMax(24, width() / 10));
  message_->setFont(font);
  message_->setText(Localizations::Txt_GrowlMessage());
  if (Tocsinet *main = Tocsinet::existing())
    main->TimerAlarme().setMode(0);
}

void WindowBlackScreen::dismiss() {
  if (!Globals.ModeSequence)
    if (Tocsinet *main = Tocsinet::existing())
      main->mStop(QString());
  close();
}

void WindowBlackScreen::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape)
    dismiss();
}

void WindowBlackScreen::mousePressEvent(QMouseEvent *) { dismiss(); }
