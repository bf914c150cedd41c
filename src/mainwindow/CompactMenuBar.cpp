/*
 * Fits a menu bar's titles into a given width by trying smaller paddings, then smaller fonts. A
 * proxy style gives each title its text width plus the padding, and an event filter fits once when
 * made and again as the bar's actions change. The two share the padding: the fit writes it, the
 * style reads it.
 */
#include "mainwindow/CompactMenuBar.h"

#include <QAction>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

constexpr int kLargestPadding = 4; // pixels each side of a title, the desktop's own spacing
constexpr int kSmallestPadding = 2;
constexpr int kSmallestPixelSize = 9;

// The application's style, with the bar's titles set side by side, each with `padding` pixels on
// either side of its text.
class CompactMenuBarStyle : public QProxyStyle {
public:
  int padding = kLargestPadding;

  int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
    // With no spacing or margin, the laid-out width equals the sum fit() computes.
    if (metric == PM_MenuBarItemSpacing || metric == PM_MenuBarHMargin)
      return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  // Alt pressed and released alone puts the keyboard on the bar, and the titles' mnemonics show,
  // whatever the desktop's style does.
  int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                QStyleHintReturn *returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation || hint == SH_UnderlineShortcut)
      return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                         const QWidget *widget) const override {
    QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Replaces the base style's width but keeps its height; an empty item keeps the base size.
    if (type == CT_MenuBarItem && !size.isEmpty())
      s.setWidth(size.width() + 2 * padding);
    return s;
  }
};

// Keeps the bar fitted as its titles change.
class Fitter : public QObject {
public:
  Fitter(QMenuBar *bar, int width, CompactMenuBarStyle *style) : QObject(bar), bar_(bar), width_(width), style_(style) {
    bar->installEventFilter(this);
    fit();
  }

  bool eventFilter(QObject *watched, QEvent *event) override {
    const QEvent::Type t = event->type();
    // fitting_ keeps changes made by fit() itself from starting another fit.
    if (watched == bar_ && !fitting_ &&
        (t == QEvent::ActionAdded || t == QEvent::ActionChanged || t == QEvent::ActionRemoved))
      fit();
    return QObject::eventFilter(watched, event);
  }

private:
  int titlesWidth(const QFont &font) const {
    const QFontMetrics fm(font);
    int total = 0;
    for (QAction *a : bar_->actions())
      if (a->isVisible() && !a->isSeparator())
        total += fm.size(Qt::TextShowMnemonic, a->text()).width();
    return total;
  }

  void fit() {
    fitting_ = true;
    // The bar's own font may already be shrunk; starting from the parent's lets titles grow back
    // after one is removed.
    QFont font = bar_->parentWidget() ? bar_->parentWidget()->font() : bar_->font();
    const int largest = QFontInfo(font).pixelSize();
    int count = 0;
    for (QAction *a : bar_->actions())
      if (a->isVisible() && !a->isSeparator())
        ++count;
    bool done = false;
    for (int px = largest; px >= kSmallestPixelSize && !done; --px) {
      font.setPixelSize(px);
      const int text = titlesWidth(font);
      // With width 200 and five titles of 170 pixels together, padding 4 needs 210 and fails;
      // padding 3 needs exactly 200 and is taken before a smaller font is tried.
      for (int pad = kLargestPadding; pad >= kSmallestPadding && !done; --pad)
        if (text + count * 2 * pad <= width_) {
          style_->padding = pad;
          done = true;
        }
    }
    // Also reached when the starting font is under the minimum, as the loop then never runs. The
    // titles may still overflow.
    if (!done) {
      font.setPixelSize(kSmallestPixelSize);
      style_->padding = kSmallestPadding;
    }
    bar_->setFont(font);
    bar_->updateGeometry();
    bar_->update();
    fitting_ = false;
  }

  QMenuBar *bar_;
  int width_;
  CompactMenuBarStyle *style_;
  bool fitting_ = false;
};

} // namespace

void makeMenuBarCompact(QMenuBar *bar, int width) {
  if (!bar)
    return;
  auto *style = new CompactMenuBarStyle;
  // setStyle takes no ownership, so the bar is made the style's parent and deletes it.
  style->setParent(bar);
  bar->setStyle(style);
  new Fitter(bar, width, style);
}
