/*
 * Builds and runs the about box, of which at most one exists, held in a pointer private to these
 * functions. The constructor does the preparation in a needed order: Layout creates the labels and
 * the credits view, then the credited names are set in bold, then the version line is filled in.
 * ShowModal centres the box and blocks in its own event loop. Closing passes through done, after
 * which the dialog is deleted and its destructor clears the pointer, so the next instance() builds
 * a new box.
 */
#include "app/WindowAbout.h"

#include "app/App.h"
#include "app/Menu.h"
#include "foundations/Globals.h"
#include "foundations/Localizations.h"
#include "foundations/UpperLayers.h"
#include "foundations/vxMethodes.h"
#include "platform/WindowGroup.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Null while no box exists. The destructor resets it, since the dialog can delete itself without
// going through destroyInstance.
WindowAbout *theBox = nullptr;

QFont pixelFont(int pixels, bool bold = false) {
  QFont f = QGuiApplication::font();
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// The program's texts mark line breaks with carriage returns.
QString withLineFeeds(QString text) {
  // The pairs must go first: replacing single carriage returns first would turn each pair into two
  // line feeds, and CreditedNames would take the extra empty line for the end of a group.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

QLabel *newLabel(QWidget *parent, const char *name, const QFont &font, const QString &text) {
  auto *label = new QLabel(text, parent);
  label->setObjectName(QLatin1String(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setFont(font);
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  label->setPalette(p);
  return label;
}

} // namespace

WindowAbout &WindowAbout::instance() {
  if (!theBox)
    theBox = new WindowAbout;
  return *theBox;
}

WindowAbout *WindowAbout::existing() { return theBox; }

void WindowAbout::destroyInstance() { delete theBox; }

QString WindowAbout::VersionLine(const QString &shortVersion, int build, int stageCode) {
  // Both texts are filled in by one arg call, so a percent sign in shortVersion is never taken for
  // a place marker. The build is padded, not cut: 7 gives 007 and 1234 stays 1234.
  QString line =
      Localizations::Txt_VersionLine().arg(shortVersion, QStringLiteral("%1").arg(build, 3, 10, QLatin1Char('0')));
  // The stage names are one comma-separated text with fields counted from 0; a code outside 0 to 2
  // adds nothing.
  if (stageCode >= 0 && stageCode < 3)
    line += QStringLiteral(" - ") + Localizations::Txt_Stages().section(QLatin1Char(','), stageCode, stageCode);
  return line;
}

// Reads line by line with two states, heading expected or names expected. For the lines H1, A, B,
// empty, empty, H2, C it answers A, B, C.
QStringList WindowAbout::CreditedNames(const QString &credits) {
  const QString text = withLineFeeds(credits);
  QStringList names;
  int group = 0;
  bool heading = true; // the next non-empty line heads a group
  for (const QString &raw : text.split(u'\n')) {
    const QString line = raw.trimmed();
    if (line.isEmpty()) {
      // Only the first empty line after a group counts; leading or repeated empty lines find
      // heading still true and do not use up one of the five groups.
      if (!heading)
        ++group;
      heading = true;
      continue;
    }
    if (group >= 5)
      break;
    if (heading)
      heading = false;
    else
      names.append(line);
  }
  return names;
}

WindowAbout::WindowAbout() : QDialog(UpperLayers::mainWindow()) {
  setObjectName(QStringLiteral("WindowAbout"));
  setAttribute(Qt::WA_DeleteOnClose);
  // The window's name for the taskbar and screen readers; the box shows no title text of its own.
  setWindowTitle(Localizations::MenuApp_About());
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);
  Layout();
  Menu::instance().setEnablingEvent(this, [this] { Event_EnableMenuItems(); });
  EditFieldCredits_Open();
  Event_Open();
}

WindowAbout::~WindowAbout() {
  if (theBox == this)
    theBox = nullptr;
}

void WindowAbout::Layout() {
  setFixedSize(kWidth, kHeight);
  // The system's window background, with black text.
  Label1 = newLabel(this, "Label1", pixelFont(16, true), QStringLiteral("Tocsinet"));
  Label1->setGeometry(20, 84, 260, 20);
  Label2 = newLabel(this, "Label2", pixelFont(10), QString());
  Label2->setGeometry(20, 110, 260, 16);
  Label3 = newLabel(this, "Label3", pixelFont(10), withLineFeeds(Localizations::Txt_MakersNotice()));
  Label3->setWordWrap(true);
  Label3->setGeometry(20, 136, 260, 52);

  EditFieldCredits = new QTextEdit(this);
  EditFieldCredits->setObjectName(QStringLiteral("EditFieldCredits"));
  EditFieldCredits->setAccessibleName(Localizations::Txt_CreditsName());
  EditFieldCredits->setReadOnly(true);
  EditFieldCredits->setAcceptRichText(false);
  EditFieldCredits->setTabChangesFocus(true);
  EditFieldCredits->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EditFieldCredits->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  EditFieldCredits->setFrameShape(QFrame::Box);
  EditFieldCredits->setFont(pixelFont(11));
  // Comes after setReadOnly, which sets interaction flags of its own and would otherwise replace
  // this choice.
  EditFieldCredits->setTextInteractionFlags(Qt::TextSelectableByMouse);
  QPalette p = EditFieldCredits->palette();
  p.setColor(QPalette::Base, Qt::white);
  p.setColor(QPalette::Text, Qt::black);
  EditFieldCredits->setPalette(p);
  // Each line of the credits becomes a centred paragraph.
  EditFieldCredits->setPlainText(withLineFeeds(Localizations::Txt_Credits()));
  QTextCursor all(EditFieldCredits->document());
  all.select(QTextCursor::Document);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  all.mergeBlockFormat(centred);
  EditFieldCredits->setGeometry(0, 200, 300, 130);

  setTabOrder(Label1, Label2);
  setTabOrder(Label2, Label3);
  setTabOrder(Label3, EditFieldCredits);
}

void WindowAbout::InBold(const QString &name) {
  if (name.isEmpty())
    return;
  QTextDocument *doc = EditFieldCredits->document();
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  QTextCursor found = doc->find(name, 0, QTextDocument::FindCaseSensitively);
  while (!found.isNull()) {
    // Kept before the cursor moves, because setPosition without KeepAnchor drops the selection.
    const int end = found.selectionEnd();
    found.setPosition(found.selectionStart());
    // The character after the name comes too, as long as the text goes on.
    found.setPosition(qMin(end + 1, doc->characterCount() - 1), QTextCursor::KeepAnchor);
    found.mergeCharFormat(bold);
    // Resumes at the end of the name, not of the widened selection, so a name that follows
    // directly is still found.
    found = doc->find(name, end, QTextDocument::FindCaseSensitively);
  }
}

void WindowAbout::EditFieldCredits_Open() {
  for (const QString &name : CreditedNames(Localizations::Txt_Credits()))
    InBold(name);
  // Nothing selected, the first line in view.
  QTextCursor start(EditFieldCredits->document());
  EditFieldCredits->setTextCursor(start);
  EditFieldCredits->verticalScrollBar()->setValue(0);
}

void WindowAbout::Event_Open() {
  Label2->setText(VersionLine(App::shortVersion(), App::NonReleaseVersion(), App::StageCode()));
}

void WindowAbout::ShowModal() {
  setWindowModality(Qt::ApplicationModal);
  // Centred on the screen of the main window.
  QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    // On an available area of 1920 x 1040 at the origin, the box goes to 810, 310.
    move(area.left() + (area.width() - kWidth) / 2, area.top() + (area.height() - kHeight) / 2);
  }
  Globals.DialogBoxOpen = true;
  exec(); // the box deletes itself when it closes
  // The box no longer exists here, so nothing after exec may touch a member.
  Globals.DialogBoxOpen = false;
}

void WindowAbout::Event_Activate() {
  // A floating main window must not stay above the box; its own activation puts it back later.
  if (QWidget *main = UpperLayers::mainWindow()) {
    if (Globals.WindowTocsinetNormal)
      Globals.WindowTocsinetNormal->add(main);
    else
      platform::WindowGroup(platform::WindowGroup::Normal).add(main);
  }
}

void WindowAbout::Event_EnableMenuItems() { vxMethodes::MenuBarEnabler(false); }

void WindowAbout::Event_Close() { Globals.DialogBoxOpen = false; }

void WindowAbout::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  // The event comes on losing activation as well as on gaining it; only gaining it matters here.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    Event_Activate();
}

void WindowAbout::done(int result) {
  // Guards against a second call, so Event_Close runs once per box, before the base class ends the
  // dialog.
  if (!closed_) {
    closed_ = true;
    Event_Close();
  }
  QDialog::done(result);
}

void WindowAbout::paintEvent(QPaintEvent *event) {
  QDialog::paintEvent(event);
  const QImage &logo = Globals.Logo64;
  if (logo.isNull())
    return;
  QPainter g(this);
  // Centred across the width: a logo 64 pixels wide starts at x 118.
  g.drawImage(int(width() / 2.0 - logo.width() / 2.0), 14, logo);
}
