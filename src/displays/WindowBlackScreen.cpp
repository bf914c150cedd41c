#include "displays/WindowBlackScreen.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/MainWindowCommands.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QScreen>

// One round button of the cover: its fill, its caption ("OK" or the minutes) and, on a snooze, a
// small "+" before the minutes. It acts on the press of the mouse; a screen reader presses it as a
// button (its click), and its tooltip names the key that does the same.
class CoverButton : public QAbstractButton {
public:
  CoverButton(WindowBlackScreen *cover, int index) : QAbstractButton(cover), cover_(cover), index_(index) {
    setObjectName(QStringLiteral("OvalPlus%1").arg(index));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    fill = index == 0 ? QColor(0x7F, 0x7F, 0x7F) : QColor(0x65, 0x65, 0x65);
    caption = index == 0 ? Localizations::Txt_Ok() : QString::number(WindowBlackScreen::snoozeMinutes(index));
    setText(caption);
    // Screen readers read "OK" and "+1" ... "+10".
    setAccessibleName(index == 0 ? caption : QStringLiteral("+") + caption);
    setToolTip(Localizations::Txt_CoverKey() + WindowBlackScreen::keyNames(index));
    connect(this, &QAbstractButton::clicked, this, [this] { cover_->OvalPlus_MouseDown(index_); });
  }
  QColor fill;
  QString caption;

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawEllipse(rect());
    QFont big = font();
    big.setPixelSize(20);
    big.setBold(true);
    g.setFont(big);
    g.setPen(index_ == 0 ? QColor(0xE6, 0xE6, 0xE6) : QColor(0xBF, 0xBF, 0xBF));
    g.drawText(rect(), Qt::AlignCenter, caption);
    if (index_ > 0) {
      // The "+" stands before the minutes, a little lower than the middle of the number.
      QFont small = font();
      small.setPixelSize(12);
      g.setFont(small);
      const int captionLeft = (width() - QFontMetrics(big).horizontalAdvance(caption)) / 2;
      const int plusWidth = QFontMetrics(small).horizontalAdvance(u'+');
      g.drawText(QRect(captionLeft - plusWidth - 1, 18, plusWidth + 1, 14), Qt::AlignLeft | Qt::AlignVCenter,
                 QStringLiteral("+"));
    }
  }
  void enterEvent(QEnterEvent *) override { cover_->OvalPlus_MouseEnter(index_); }
  void leaveEvent(QEvent *) override { cover_->OvalPlus_MouseExit(index_); }
  // The press acts at once: no release is awaited.
  void mousePressEvent(QMouseEvent *event) override {
    event->accept();
    cover_->OvalPlus_MouseDown(index_);
  }
  void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }

private:
  WindowBlackScreen *cover_;
  int index_;
};

namespace {

WindowBlackScreen *theCover = nullptr;

} // namespace

WindowBlackScreen &WindowBlackScreen::instance() {
  if (!theCover) {
    theCover = new WindowBlackScreen;
    theCover->LabelMessage_Open();
    for (int i = 0; i < kButtons; ++i)
      theCover->OvalPlus_Open(i);
    theCover->Event_Open();
  }
  return *theCover;
}

WindowBlackScreen *WindowBlackScreen::existing() { return theCover; }

void WindowBlackScreen::destroyInstance() {
  delete theCover;
  // A cover that was sliding out goes too.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *cover = qobject_cast<WindowBlackScreen *>(w))
      delete cover;
}

void WindowBlackScreen::Show() {
  WindowBlackScreen &cover = instance();
  cover.show();
  cover.raise();
  cover.activateWindow();
}

QRect WindowBlackScreen::openingGeometry(const QRect &screen) {
  // From 36 pixels above the screen's top to its bottom, at first entirely above the screen.
  return {screen.left(), screen.top() - (screen.height() + 36), screen.width(), screen.height() + 36};
}

QList<int> WindowBlackScreen::slideInTops(const QRect &screen) {
  QList<int> tops = Slide::tops(screen.top() - (screen.height() + 36), 8, screen.top() - 36);
  if (tops.isEmpty() || tops.last() != screen.top() - 36)
    tops.append(screen.top() - 36); // at rest exactly
  return tops;
}

QList<int> WindowBlackScreen::slideOutTops(const QRect &screen) {
  return Slide::tops(screen.top() - 36, -8, screen.top() - (screen.height() + 36));
}

int WindowBlackScreen::messageTextSize(int labelWidth) { return labelWidth / 5; }

QRect WindowBlackScreen::messageGeometry(const QRect &screen) {
  // Sized from the label's designed width of 600 pixels, whatever the screen.
  const int height = messageTextSize(600) + 40;
  const int top = int(screen.height() / 2.0 - height / 2.0 - 36);
  return {0, top, screen.width(), height};
}

QRect WindowBlackScreen::buttonGeometry(const QRect &screen, int index) {
  const QRect message = messageGeometry(screen);
  const int top = int(message.top() + message.height() * 1.2);
  const int left = int(screen.width() / 2.0 - kButtonSize / 2.0) + index * (kButtonSize + 8);
  return {left, top, kButtonSize, kButtonSize};
}

int WindowBlackScreen::snoozeMinutes(int index) { return index >= 6 ? 10 : index; }

QString WindowBlackScreen::keyNames(int index) {
  if (index == 0)
    return QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText) + QStringLiteral(", ") +
           QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText);
  return QString::number(snoozeMinutes(index) % 10);
}

int WindowBlackScreen::buttonOfKey(const QString &key) {
  if (key == QChar(27) || key == QChar(u'\r'))
    return 0;
  if (key.size() == 1 && key.at(0) >= u'1' && key.at(0) <= u'5')
    return key.at(0).unicode() - u'0';
  if (key == QLatin1String("0"))
    return 6;
  return -1;
}

WindowBlackScreen::WindowBlackScreen()
    : SlidingWindow(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint |
                    Qt::NoDropShadowWindowHint),
      timerRun_(QStringLiteral("TimerRun"), 1, 50, [this](platform::Timer &) { TimerRun_Action(); }) {
  setObjectName(QStringLiteral("WindowBlackScreen"));
  setWindowTitle(Localizations::Txt_GrowlMessage());
  setFocusPolicy(Qt::StrongFocus);
  resize(600, 300);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  labelMessage_ = new QLabel(Localizations::Txt_GrowlMessage(), this);
  labelMessage_->setObjectName(QStringLiteral("LabelMessage"));
  labelMessage_->setTextFormat(Qt::PlainText);
  labelMessage_->setAlignment(Qt::AlignCenter);
  labelMessage_->setGeometry(0, 90, 600, 110);
  for (int i = 0; i < kButtons; ++i)
    ovals_[i] = new CoverButton(this, i);
}

WindowBlackScreen::~WindowBlackScreen() {
  if (theCover == this)
    theCover = nullptr;
}

QWidget *WindowBlackScreen::OvalPlus(int index) const { return ovals_.at(index); }

QColor WindowBlackScreen::ovalFill(int index) const { return ovals_.at(index)->fill; }

void WindowBlackScreen::LabelMessage_Open() {
  const QRect screen = mainScreen();
  const QRect area = messageGeometry(screen);
  QFont font = QGuiApplication::font();
  font.setBold(true);
  font.setPixelSize(messageTextSize(600));
  // On a narrow screen the message shrinks until it fits.
  while (font.pixelSize() > 24 && QFontMetrics(font).horizontalAdvance(labelMessage_->text()) > screen.width() - 20)
    font.setPixelSize(font.pixelSize() - 4);
  labelMessage_->setFont(font);
  QPalette pal = labelMessage_->palette();
  pal.setColor(QPalette::WindowText, QColor(0xCC, 0xCC, 0xCC));
  labelMessage_->setPalette(pal);
  labelMessage_->setGeometry(area);
}

void WindowBlackScreen::OvalPlus_Open(int index) { ovals_[index]->setGeometry(buttonGeometry(mainScreen(), index)); }

void WindowBlackScreen::Event_Open() {
  const QRect screen = mainScreen();
  setGeometry(openingGeometry(screen));
  labelMessage_->setGeometry(messageGeometry(screen));
  QColor background = Qt::black;
  QColor message(0xCC, 0xCC, 0xCC);
  if (Globals.VisualAlarmID == 3) {
    background = Qt::white;
    message = QColor(0x3F, 0x3F, 0x3F);
  } else if (Globals.VisualAlarmID == 4) {
    message = QColor(0xE6, 0xE6, 0xE6);
  }
  QPalette pal = palette();
  pal.setColor(QPalette::Window, background);
  setPalette(pal);
  QPalette labelPal = labelMessage_->palette();
  labelPal.setColor(QPalette::WindowText, message);
  labelMessage_->setPalette(labelPal);
  setWindowOpacity(0.95);
  // One alarm asks for the cover once.
  MainWindowCommands::StopAlarmRepeat();
  show();
  raise();
  activateWindow();
  holdKeyboard();
}

void WindowBlackScreen::holdKeyboard() {
  // The cover lies over everything and takes no focus from the window manager: it holds the
  // keyboard itself while it is up, so that its keys reach it whichever window the alarm brings
  // forward, and no key reaches a window it hides.
  if (!closing())
    grabKeyboard();
}

void WindowBlackScreen::TimerRun_Action() {
  if (closing())
    return;
  // Taken again at rest, in case another program held the keyboard when the cover came.
  slide_.start(slideInTops(mainScreen()), [this] {
    repaint();
    holdKeyboard();
  });
}

void WindowBlackScreen::OvalPlus_MouseEnter(int index) {
  ovals_[index]->fill = vxMethodes::ChangeColorLuminance(ovals_[index]->fill, -50);
  ovals_[index]->update();
}

void WindowBlackScreen::OvalPlus_MouseExit(int index) {
  ovals_[index]->fill = vxMethodes::ChangeColorLuminance(ovals_[index]->fill, 50);
  ovals_[index]->update();
}

bool WindowBlackScreen::OvalPlus_MouseDown(int index) {
  if (closing())
    return false;
  if (index == 0)
    dismiss();
  else
    snooze(snoozeMinutes(index));
  return false;
}

bool WindowBlackScreen::Event_KeyDown(const QString &key) {
  // Esc and Return act as OK, the digits 1 to 5 and 0 as the snooze buttons.
  const int button = buttonOfKey(key);
  if (button >= 0)
    OvalPlus_MouseDown(button);
  return false;
}

void WindowBlackScreen::keyPressEvent(QKeyEvent *event) {
  QString key = event->text();
  if (event->key() == Qt::Key_Escape)
    key = QChar(27);
  else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    key = QChar(u'\r');
  if (!event->isAutoRepeat())
    Event_KeyDown(key);
  event->accept();
}

void WindowBlackScreen::keyReleaseEvent(QKeyEvent *event) { event->accept(); }

void WindowBlackScreen::dismiss() {
  // The cover goes first: a stop may open the stopwatch sheet, which must not lie under the cover
  // nor find the keyboard held by it.
  close();
  if (!Globals.ModeSequence)
    MainWindowCommands::Stop(QString());
}

void WindowBlackScreen::snooze(int minutes) {
  close();
  // The snooze's digits are a length in minutes (and seconds, unless lengths are typed without).
  QString digits = QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0'));
  if (!Globals.NeverEnterSeconds)
    digits += QStringLiteral("00");
  MainWindowCommands::StartTypedCountdown(digits);
}

void WindowBlackScreen::Event_Close() {
  timerRun_.setMode(0);
  // A cover closed during its slide-in jumps to its resting place and slides out from there.
  slide_.start(slideOutTops(mainScreen()), [this] { finish(); });
}

void WindowBlackScreen::closingStarts() {
  // The cover is no longer open: a later alarm gets a cover of its own, and the keyboard goes back
  // to the windows it leaves.
  if (theCover == this)
    theCover = nullptr;
  releaseKeyboard();
}
