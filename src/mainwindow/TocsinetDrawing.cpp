// Drawing of the counter and its mirrors, the whole face, the bottom strip, the remaining-time bar
// and the taskbar tile. Every drawing goes into the backing pictures of the canvases; the windows
// only copy those pictures when they paint.
#include "mainwindow/Tocsinet.h"

#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/StopwatchRows.h"
#include "foundations/TextNumbers.h"
#include "foundations/vxMethodes.h"
#include "mainwindow/Catalogue.h"
#include "mainwindow/CountViews.h"
#include "platform/Clock.h"
#include "platform/LauncherEntry.h"

#include <cmath>
#include <QAction>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>

using TextNumbers::twoDigits;

namespace {

// The seconds of a duration text hh:mm:ss: its first two, its fourth and fifth and its last two
// characters.
double textSeconds(const QString &text) {
  return TextNumbers::val(text.mid(0, 2)) * 3600 + TextNumbers::val(text.mid(3, 2)) * 60 +
         TextNumbers::val(text.right(2));
}

// hh:mm from an hour on, mm:ss below; a negative count shows as 00:00.
QString shortDuration(qint64 seconds) {
  seconds = qMax<qint64>(0, seconds);
  if (seconds >= 3600)
    return twoDigits(seconds / 3600) + u':' + twoDigits(seconds / 60 % 60);
  return twoDigits(seconds / 60 % 60) + u':' + twoDigits(seconds % 60);
}

double textWidth(const QFont &font, const QString &text) { return QFontMetricsF(font).horizontalAdvance(text); }

// The room the bottom strip keeps at either end for its pop-up triangle.
constexpr int kStripMargin = 14;

// The text as it fits into the width: whole, or cut at its end with an ellipsis.
QString fitted(const QFont &font, const QString &text, int width) {
  return QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
}

// Draws a text with its left end at x and its baseline at y.
void drawText(QImage &image, const QFont &font, const QColor &colour, int x, int y, const QString &text) {
  QPainter p(&image);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QPoint(x, y), text);
}

// A copy of a one-colour icon in another colour.
QImage recoloured(const QImage &icon, const QColor &colour) {
  QImage copy = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QPainter p(&copy);
  p.setCompositionMode(QPainter::CompositionMode_SourceIn);
  p.fillRect(copy.rect(), colour);
  return copy;
}

// The circular buttons that a run state shows, in drawing order: (column, row) of Btn.
struct ButtonState {
  int column;
  int row;
};
QList<ButtonState> runStateButtons(int etat) {
  switch (etat) {
  case Tocsinet::StopwatchRunning:
    return {{4, 0}, {2, 1}, {1, 0}};
  case Tocsinet::CountdownRunning:
    return {{4, 0}, {3, 1}, {1, 0}};
  case Tocsinet::Idle:
    return {{4, 0}, {2, 0}, {3, 0}, {1, 1}};
  default:
    return {};
  }
}

} // namespace

// ---- Shared pieces

QFont Tocsinet::DrawingFont(int pixelSize) {
  static const QString family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(true);
  return font;
}

QFont Tocsinet::CounterFont(int pixelSize) {
  QFont font = DrawingFont(pixelSize);
  font.setStretch(QFont::SemiCondensed);
  return font;
}

void Tocsinet::ClearCanvas(platform::Canvas *c) {
  // A canvas that has not been shown yet has no backing picture of its size.
  if (c->Graphics().size() != c->size())
    c->Graphics() = QImage(c->size(), QImage::Format_ARGB32_Premultiplied);
  c->clear();
}

bool Tocsinet::DigitsPending() { return !Globals.DelaiClavier.isEmpty(); }

bool Tocsinet::DigitsPendingForLayout() { return DigitsPending() && TextNumbers::val(Globals.DelaiClavier) != 0; }

void Tocsinet::PatchBackground(platform::Canvas *c) {
  ClearCanvas(c);
  QPainter p(&c->Graphics());
  p.drawImage(QPoint(0, 0), Globals.Fond, c->geometry());
  // The canvas now covers its area with the opaque backdrop: redrawing it never repaints the face
  // and the window beneath.
  c->setAttribute(Qt::WA_OpaquePaintEvent, !Globals.Fond.isNull());
}

void Tocsinet::ShowNow(platform::Canvas *c) {
  if (InRepaint || paintingActive())
    c->Refresh();
  else
    c->Update();
}

void Tocsinet::ShowPicture(platform::Canvas *c, const QImage &picture) {
  PatchBackground(c);
  {
    QPainter p(&c->Graphics());
    p.drawImage(0, 0, picture);
  }
  c->Refresh();
}

QImage Tocsinet::PopupTriangle(const QColor &colour) {
  const QImage &mask = Catalogue::PopupPetitTriangleMask();
  QImage square(mask.size(), QImage::Format_ARGB32_Premultiplied);
  square.fill(colour);
  return Catalogue::withMask(square, mask);
}

QDateTime Tocsinet::RingingDate() const {
  const QDateTime start = StartDate.isValid() ? StartDate : WallDateOf(StartTime);
  return start.addMSecs(std::llround((Delai + TimePause) * 1000.0));
}

// ---- The counter

QString Tocsinet::FormatCounter(const QString &text) {
  if (!Globals.ShowBigCounter || DigitsPendingForLayout())
    return text;
  return textSeconds(text) < 3600 ? text.right(5) : text.left(5);
}

bool Tocsinet::CounterValue(const QString &text, QString &value, QString &helpTag) {
  switch (DisplayMode) {
  case DisplayModeCounter:
    value = FormatCounter(text);
    helpTag =
        Etat == CountdownRunning || Reste == 0 ? Localizations::Txt_RemainingTime() : Localizations::Txt_ElapsedTime();
    return true;
  case DisplayModeNextRinging:
    if (Etat == CountdownRunning) {
      const QTime t = RingingDate().time();
      value = FormatCounter(vxMethodes::FormatTotalSeconds(t.hour() * 3600 + t.minute() * 60 + t.second()));
      helpTag = Localizations::Txt_NextRinging();
    } else {
      value = FormatCounter(text);
      helpTag = Localizations::Txt_RemainingTime();
    }
    return true;
  case DisplayModeChosenLength:
    value = FormatCounter(vxMethodes::FormatTotalSeconds(mDelai));
    helpTag = Localizations::Txt_Presets();
    return true;
  case DisplayModeTotalElapsed:
    value = FormatCounter(vxMethodes::FormatTotalSeconds(RealTime));
    helpTag = Localizations::Txt_TotalElapsedTime();
    return true;
  case DisplayModeOvertime:
    value = FormatCounter(vxMethodes::FormatTotalSeconds(Depassement));
    helpTag = Localizations::Txt_Passed();
    return true;
  case DisplayModePrice:
    value = Tocsinet::Money(textSeconds(text) * Globals.HRP / 3600, false);
    helpTag = Localizations::Txt_Price();
    return true;
  default:
    return false;
  }
}

int Tocsinet::CounterLed(const QString &text) const {
  if (DigitsPending()) {
    if (DisplayMode == DisplayModeTotalElapsed)
      return 3;
    if (DisplayMode == DisplayModeCounter)
      return 4;
    return text == QLatin1String("00:00:00") ? 3 : 4;
  }
  switch (DisplayMode) {
  case DisplayModePrice:
    return 4;
  case DisplayModeOvertime:
    return 1;
  case DisplayModeNextRinging:
    return Etat == Idle ? 3 : 1;
  case DisplayModeCounter:
    return 0;
  case DisplayModeChosenLength:
    return 3;
  case DisplayModeTotalElapsed:
    return 2;
  default:
    return -1;
  }
}

int Tocsinet::RepaintLed() const {
  static const int cells[] = {0, 1, 3, 2, 4};
  return DisplayMode >= 0 && DisplayMode < 5 ? cells[DisplayMode] : -1;
}

void Tocsinet::DrawLed(int cell) {
  platform::Canvas *c = CanvasLeds();
  if (cell >= 0 && cell < 5) {
    ShowPicture(c, BtnLeds[size_t(cell)]);
  } else {
    PatchBackground(c);
    c->Refresh();
  }
}

void Tocsinet::DrawCounter(const QString &text) {
  platform::Canvas *c = CanvasDelai();
  const int skin = SkinIndex();

  // Big digits (mm:ss or hh:mm) unless the price or typed digits are shown. The text starts where
  // the template of its layout would start, whatever its own width.
  const bool big = Globals.ShowBigCounter && DisplayMode != DisplayModePrice && !DigitsPendingForLayout();
  const QFont font = CounterFont(big ? 17 : 12);
  const int x = int(c->width() / 2.0 - textWidth(font, big ? QStringLiteral("00:00") : QStringLiteral("00:00:00")) / 2);
  const int baseline = big ? 19 : 17;

  PatchBackground(c);

  const int etatOnEntry = Etat;
  if (FullScreen)
    MirrorFullScreen(text, etatOnEntry);

  if (!Globals.MouseInBtn) {
    DeriveEtat();
    DrawRunStateButtons();
  }

  MirrorStatusItem();

  QString value;
  QString helpTag;
  if (CounterValue(text, value, helpTag)) {
    drawText(c->Graphics(), font, CounterColor[size_t(skin)], x, baseline, value);
    c->setHelpTag(helpTag);
    // A screen reader reads what the counter shows, after what it counts.
    c->setAccessibleName(Localizations::captioned(helpTag, value));
  }

  DrawLed(CounterLed(text));

  if (MouseInCanvasDelai) {
    QPainter p(&c->Graphics());
    const QPoint at = Globals.ShowBigCounter && DisplayMode != DisplayModePrice ? QPoint(5, c->height() - 5)
                                                                                : QPoint(2, c->height() - 6);
    p.drawImage(at, PopupTriangle(CounterColor[size_t(skin)]));
  }
  c->Refresh();

  if (Globals.ShowRemainingTimeBar && Etat == CountdownRunning)
    DrawJauge();
  DrawIcone();
  for (platform::Canvas *drawn : {CanvasDelai(), CanvasLeds(), Pause(), Start1(), Start2(), Stop()})
    ShowNow(drawn);
  // Back to one second after a caller asked for an immediate tick; the phase stays when unchanged.
  TimerBarre().setPeriod(1000);
}

// ---- Run state and the circular buttons

void Tocsinet::DeriveEtat() {
  if (ox < 0 || Etat == StopwatchRunning) {
    Etat = Chrono ? StopwatchRunning : CountdownRunning;
  } else if (Etat == CountdownRunning && !RulerGesture) {
    // The ruler at zero ends a countdown only when the user put it there; a countdown that has
    // just reached zero is ended by the engine, alarm included.
  } else {
    Etat = Idle;
    Chrono = false;
  }
}

void Tocsinet::DrawRunStateButtons() {
  platform::Canvas *const byColumn[] = {nullptr, Stop(), Start1(), Start2(), Pause()};
  for (const ButtonState &b : runStateButtons(Etat))
    DrawButton(byColumn[b.column], b.column, b.row);
}

void Tocsinet::DrawRunStateBigButtons() {
  CountViews::FullScreen *fs = CountViews::openFullScreen();
  if (!fs)
    return;
  platform::Canvas *const byColumn[] = {nullptr, fs->Stop(), fs->Start1(), fs->Start2(), fs->Pause()};
  const QList<ButtonState> buttons = runStateButtons(Etat);
  for (const ButtonState &b : buttons)
    ClearCanvas(byColumn[b.column]);
  for (const ButtonState &b : buttons)
    DrawBigButton(byColumn[b.column], b.column, b.row);
}

QString Tocsinet::Money(double value, bool grouped) {
  QLocale locale;
  locale.setNumberOptions(grouped ? locale.numberOptions() & ~QLocale::OmitGroupSeparator
                                  : locale.numberOptions() | QLocale::OmitGroupSeparator);
  return locale.toString(std::isfinite(value) ? value : 0.0, 'f', 2);
}

// ---- Mirrors

QString Tocsinet::FullScreenInfoText(int etat) const {
  if (Globals.ModeSequence)
    return Globals.SequenceLine.value(Globals.IndexSequence).value(1);
  if (etat == CountdownRunning && !CountDownComment.isEmpty())
    return CountDownComment;
  // The list's time and cost with this run, as the strip shows them.
  if (Globals.ShowStopwatchesListName && etat == StopwatchRunning)
    return ListStripText(Reste - Globals.StopwatchStart);
  return {};
}

void Tocsinet::MirrorFullScreen(const QString &text, int etatOnEntry) {
  CountViews::FullScreen *fs = CountViews::openFullScreen();
  if (!fs)
    return;
  fs->ShowDelai(vxMethodes::FormatTotalSeconds(mDelai));

  auto drawCentred = [](platform::Canvas *c, const QString &text, int baseline) {
    ClearCanvas(c);
    const QFont font = c->font();
    const QString line = fitted(font, text, c->width());
    drawText(c->Graphics(), font, c->palette().color(QPalette::WindowText),
             int(c->width() / 2.0 - textWidth(font, line) / 2), baseline, line);
    c->Refresh();
  };
  platform::Canvas *counter = fs->CanvasTextTimer();
  drawCentred(counter, text, int(QFontMetricsF(counter->font()).height() * 0.8));
  drawCentred(fs->CanvasTextInfos(), FullScreenInfoText(etatOnEntry), 60);

  if (!Globals.MouseInBtn) {
    DeriveEtat();
    DrawRunStateBigButtons();
  }
}

QString Tocsinet::StatusItemPreview() const {
  const qint64 value = qint64(TextNumbers::val(Globals.DelaiClavier)) * (Globals.OptionKeyPressed ? 100 : 1);
  const QString digits = QString::number(value).rightJustified(6, u'0');
  const qsizetype n = digits.size();
  return digits.left(n - 4) + u':' + digits.mid(n - 4, 2) + u':' + digits.right(2);
}

void Tocsinet::MirrorStatusItem() {
  CountViews::Tray *tray = CountViews::tray();
  if (!Globals.ShowStatusItem || !tray || !tray->Exists())
    return;
  if (DigitsPending()) {
    tray->DisplayCounter(StatusItemPreview(), 4, false);
    return;
  }
  ShowStatusImage(Etat + 1);
}

// ---- The whole face

void Tocsinet::Repaint() {
  // The window's paint event repaints through here: its canvases are then shown with the rest of
  // the paint, never repainted from inside it.
  const QScopedValueRollback<bool> inRepaint(InRepaint, true);
  ShowPicture(Pause(), Btn[4][0]);
  for (platform::Canvas *c : {Start1(), Start2(), Stop()}) {
    PatchBackground(c);
    c->Refresh();
  }
  if (Etat >= Idle && Etat <= CountdownRunning) {
    DrawButton(Start1(), 2, Etat == StopwatchRunning ? 1 : 0, false);
    DrawButton(Start2(), 3, Etat == CountdownRunning ? 1 : 0, false);
    DrawButton(Stop(), 1, Etat == Idle ? 1 : 0, false);
  }
  DrawRuler(int(-ox), false);
  Regle()->setAttribute(Qt::WA_OpaquePaintEvent); // the ruler picture covers the whole canvas

  DrawCounter(vxMethodes::FormatTotalSeconds(Etat != Idle ? Reste : mDelai));
  DrawIcone();
  DrawListName(StripText(), ListNameColor[size_t(SkinIndex())]);

  if (Globals.ShowLoudspeakerIcon) {
    QAction *tickTock = Options_TickTock();
    ShowPicture(CanvasHP(), BtnHP[tickTock && tickTock->isChecked() ? 0 : 1]);
  }
  if (Globals.ShowSequencesIcon)
    ShowPicture(CanvasSequences(), BtnSL[0]);
  // The price keeps the light the counter gave it.
  if (DisplayMode != DisplayModePrice)
    DrawLed(RepaintLed());
}

// ---- The bottom strip and the help tags

QString Tocsinet::ListStripText(double run) const {
  // The window shows before the list is read: its name alone until then.
  if (!Globals.ShowStopwatchesListCost || !Init)
    return Globals.StopwatchesListName;
  // A continued line held more than the stopwatch counts up to: the list has its time already.
  run = qMax(0.0, run);
  const double cost = Globals.TotalCost + StopwatchRows::costOf(run, Globals.HRP);
  return Globals.StopwatchesListName + QStringLiteral(", ") + vxMethodes::FormatTotalSeconds(Globals.TotalRezudev + run) +
         QStringLiteral(" (") + Tocsinet::Money(cost, true) + u')';
}

QString Tocsinet::IdleStripText() const {
  if (Globals.ModeSequence)
    return Globals.SequenceLine.value(Globals.IndexSequence).value(1);
  return ListStripText(0);
}

QString Tocsinet::StripText() const {
  if (Globals.ModeSequence || Etat != StopwatchRunning)
    return IdleStripText();
  return ListStripText(Reste - Globals.StopwatchStart);
}

void Tocsinet::DrawListName(const QString &text, const QColor &colour) {
  ListNameTxt = text;
  const QString shown =
      Etat == CountdownRunning && !CountDownComment.isEmpty() && !Globals.ModeSequence ? CountDownComment : text;
  platform::Canvas *c = CanvasStopwatches();
  // A screen reader reads the strip as it shows.
  c->setAccessibleName(shown);
  const QFont font = DrawingFont(9);
  // The text stays clear of the pop-up triangle at either end; a longer one ends with an ellipsis.
  const QString line = fitted(font, shown, c->width() - 2 * kStripMargin);
  const int x = int(c->width() / 2.0 - textWidth(font, line) / 2);
  PatchBackground(c);
  drawText(c->Graphics(), font, colour, x, 8, line);
  if (MouseInCanvasListName) {
    QPainter p(&c->Graphics());
    p.drawImage(kWidth - 13, 3, PopupTriangle(ListNameColor[size_t(SkinIndex())]));
  }
  ShowNow(c);
}

void Tocsinet::UpdateHelpTags() {
  CanvasSequences()->setHelpTag(Globals.ShowSequencesIcon ? Localizations::MenuEdit_Sequences() : QString());
  QString start = Localizations::Txt_StartStopwatch();
  if (!Globals.ShowStopwatchesListName && !Globals.ShowSequencesIcon)
    start += QStringLiteral(" (") + Globals.StopwatchesListName + u')';
  Start1()->setHelpTag(start);
  DrawListName(IdleStripText(), ListNameColor[size_t(SkinIndex())]);
}

// ---- The remaining-time bar

int Tocsinet::GaugeWidth(int width) const {
  // The elapsed share of the countdown; a length of 0 or a remainder outside the length gives an
  // empty or a full gauge.
  double elapsed = 100 - double(Reste) / Delai * 100;
  if (Delai <= 0 || std::isnan(elapsed))
    elapsed = 0;
  elapsed = qBound(0.0, elapsed, 100.0);
  return int(std::ceil(width * elapsed / 100));
}

void Tocsinet::DrawJauge() {
  CountViews::RemainingTimeBar *const shown = CountViews::makeRemainingTimeBar();
  if (!shown)
    return;
  CountViews::RemainingTimeBar &bar = *shown;
  QImage &g = bar.Graphics();
  {
    QPainter p(&g);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(8, 8), Catalogue::RemainingTimeBar2(), QRect(8, 8, 284, 72));
  }

  platform::Canvas *close = bar.CanvasClose();
  ClearCanvas(close);
  {
    QPainter p(&close->Graphics());
    p.drawImage(0, 0, Catalogue::Close());
  }
  close->Refresh();

  // The loudspeaker always in the black skin's light icon colour, whatever the main window's skin.
  platform::Canvas *tickTock = bar.CanvasTicTac();
  ClearCanvas(tickTock);
  {
    QAction *item = Options_TickTock();
    QPainter p(&tickTock->Graphics());
    p.drawImage(0, 0, recoloured(BtnHP[item && item->isChecked() ? 0 : 1], IconColor[0]));
  }
  tickTock->Refresh();

  platform::Canvas *gauge = bar.CanvasBar();
  ClearCanvas(gauge);
  {
    QPainter p(&gauge->Graphics());
    p.drawImage(0, 0, Catalogue::Bar2b());
    const int w = GaugeWidth(gauge->width());
    if (w > 0)
      p.drawImage(QPoint(0, 0), Catalogue::Bar2a(), QRect(0, 0, w, gauge->height()));
  }
  gauge->Refresh();

  const QColor colour = CounterColor[size_t(SkinIndex())];
  const int width = g.width();
  const int height = g.height();
  const QFont small = DrawingFont(10);
  drawText(g, small, colour, 14, height - 42, vxMethodes::FormatTotalSeconds(Delai));
  const QTime t = RingingDate().time();
  const QString ringing = vxMethodes::FormatTotalSeconds(t.hour() * 3600 + t.minute() * 60 + t.second());
  const double ringingWidth = textWidth(small, ringing);
  drawText(g, small, colour, int(width - (14 + ringingWidth)), height - 42, ringing);
  {
    QPainter p(&g);
    p.drawImage(int(width - (27 + ringingWidth)), height - 51, BtnLeds[1]);
  }
  const QFont large = CounterFont(38);
  const QString remaining = shortDuration(Reste);
  drawText(g, large, colour, int(width / 2.0 - textWidth(large, remaining) / 2), height - 42, remaining);
  // A screen reader reads the remaining time on the gauge, and the length and the ringing time with it.
  gauge->setAccessibleName(Localizations::captioned(Localizations::Txt_RemainingTime(), remaining));
  gauge->setAccessibleDescription(Localizations::captioned(Localizations::Txt_NextRinging(), ringing));

  bar.UpdateNow();
}

// ---- The taskbar tile

int Tocsinet::DockBarWidth() const {
  if (Delai <= 0)
    return 0;
  const double w = double(Reste) / Delai * 100 * 120 / 100;
  return int(qBound(0.0, w, 120.0));
}

void Tocsinet::DrawIcone() {
  QAction *dynamic = Options_DynamicDockIcon();
  if (!dynamic || !dynamic->isChecked())
    return;
  const int skin = SkinIndex();
  const QColor colour = CounterColor[size_t(skin)];
  const QImage &frames = Catalogue::DockIcon();

  QImage tile(128, 128, QImage::Format_ARGB32_Premultiplied);
  tile.fill(Qt::transparent);
  {
    QPainter p(&tile);
    p.drawImage(QRect(0, 0, 128, 128), frames, QRect(128 * skin, 0, 128, 128));
    p.drawImage(100, 58, Btn[4][Globals.Paused ? 1 : 0]);
    if (Globals.ShowRemainingTimeBarDockIcon && Etat == CountdownRunning)
      p.fillRect(4, 121, DockBarWidth(), 4, colour);
    const QFont font = CounterFont(39);
    const QString time = shortDuration(Reste);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPoint(int(64 - textWidth(font, time) / 2), 115), time);
  }
  DockTile = Catalogue::withMask(tile, frames.copy(384, 0, 128, 128));
  setWindowIcon(QIcon(QPixmap::fromImage(DockTile)));
  // Docks that draw a progress bar on the taskbar entry show the same remaining share.
  const bool bar = Globals.ShowRemainingTimeBarDockIcon && Etat == CountdownRunning;
  platform::LauncherEntry::instance().setProgress(DockBarWidth() / 120.0, bar);
}

void Tocsinet::ResetDockTile() {
  DockTile = QImage();
  platform::LauncherEntry::instance().setProgress(0, false);
  // The program's own icon, which the dialogs over the window take too (an empty icon would leave
  // the desktop's generic picture).
  setWindowIcon(Catalogue::programIcon());
}
