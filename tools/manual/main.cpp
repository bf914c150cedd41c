// Renders the user manual, written as Markdown text in each interface language, to the PDF files the
// Help command opens:
//
//   tocsinet-manual <output folder> <En.md> <Fr.md> <De.md> ...
//
// Each "<code>.md" becomes "Tocsinet_doc_<code>.pdf": A4 pages with margins, the desktop's sans
// family, the program's icon above the title, and page numbers.
#include <cstdio>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

namespace {

bool render(const QString &source, const QString &outputFolder, const QImage &icon) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "tocsinet-manual: cannot read %s\n", qPrintable(source));
    return false;
  }
  const QString markdown = QString::fromUtf8(in.readAll());
  const QString code = QFileInfo(source).completeBaseName();
  const QString output = outputFolder + QStringLiteral("/Tocsinet_doc_%1.pdf").arg(code);

  QPdfWriter pdf(output);
  pdf.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter));
  pdf.setResolution(144);
  pdf.setCreator(QStringLiteral("Tocsinet"));
  pdf.setTitle(markdown.section(u'\n', 0, 0).remove(QStringLiteral("# ")));

  QTextDocument doc;
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(10.5);
  doc.setDefaultFont(font);
  doc.setDocumentMargin(0);
  doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
  // Air between the blocks, a little more above the headings.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextCursor c(b);
    QTextBlockFormat f = b.blockFormat();
    f.setTopMargin(f.headingLevel() ? 14 : 3);
    f.setBottomMargin(f.headingLevel() ? 6 : 3);
    f.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
    c.setBlockFormat(f);
  }
  if (!icon.isNull()) {
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("tocsinet:icon")), icon);
    QTextCursor top(doc.begin());
    top.insertImage(QStringLiteral("tocsinet:icon"));
    top.insertBlock();
  }
  doc.print(&pdf);
  if (!QFileInfo(output).isFile() || QFileInfo(output).size() == 0) {
    std::fprintf(stderr, "tocsinet-manual: %s was not written\n", qPrintable(output));
    return false;
  }
  return true;
}

} // namespace

int main(int argc, char **argv) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 3) {
    std::fprintf(stderr, "usage: tocsinet-manual <output folder> [--icon <png>] <manual.md>...\n");
    return 2;
  }
  QImage icon;
  QStringList sources = args.mid(2);
  if (sources.size() >= 2 && sources.first() == QLatin1String("--icon")) {
    icon.load(sources.at(1));
    sources = sources.mid(2);
  }
  bool ok = true;
  for (const QString &source : sources)
    ok = render(source, args.at(1), icon) && ok;
  return ok ? 0 : 1;
}
