// Turns a help document written as HTML into the PDF that the Help button
// opens: make-help <in.html> <out.pdf>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-help <in.html> <out.pdf>\n");
        return 1;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "make-help: cannot read %s\n", argv[1]);
        return 1;
    }
    QTextStream stream(&in);
    stream.setCodec("UTF-8");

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
    document.setHtml(stream.readAll());
    document.setPageSize(QSizeF(pdf.width(), pdf.height()));
    document.print(&pdf);
    return 0;
}
