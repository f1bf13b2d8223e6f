// Turns a help document written as HTML into the PDF that the Help button
// opens: make-help <in.html> <out.pdf> [<screenshots folder>]
//
// A screenshot is marked in the HTML as
//   <!--shot name.png--> ... <img src="screenshot:name.png" ...> ... <!--/shot-->
// When the folder holds name.png the picture is embedded; otherwise the whole
// marked block (picture and caption) is left out, so the manual builds
// before any screenshot exists.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextStream>
#include <QUrl>

#include <cstdio>

namespace {
const QString kScheme = QStringLiteral("screenshot:");

// Embeds the screenshots present and drops the blocks of those missing.
QString withScreenshots(QString html, const QString& folder, QTextDocument* document)
{
    static const QRegularExpression block(QStringLiteral("<!--shot ([^>]+?)-->(.*?)<!--/shot-->"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = block.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += html.midRef(last, match.capturedStart() - last);
        last = match.capturedEnd();
        const QString name = match.captured(1).trimmed();
        const QImage image = folder.isEmpty() ? QImage() : QImage(QDir(folder).filePath(name));
        if (image.isNull())
            continue;
        document->addResource(QTextDocument::ImageResource, QUrl(kScheme + name), image);
        result += match.captured(2);
    }
    result += html.midRef(last);
    return result;
}
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: make-help <in.html> <out.pdf> [<screenshots folder>]\n");
        return 1;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "make-help: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextStream stream(&in);
    stream.setCodec("UTF-8");
    const QString screenshots = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setTitle(QStringLiteral("tivora"));
    pdf.setCreator(QStringLiteral("tivora"));

    QTextDocument document;
    // Sans-serif families that carry Latin, Cyrillic and Chinese glyphs.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPointSize(11);
    document.setDefaultFont(font);
    document.setHtml(withScreenshots(stream.readAll(), screenshots, &document));
    // No page size of our own: print() then lays the text out for the PDF's
    // resolution, so 11 pt is 11 pt on the page (a size in the PDF's device
    // pixels would shrink the text to a corner).
    document.print(&pdf);
    return 0;
}
