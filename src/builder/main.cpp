// pkgbuilder: with arguments the command-line mode,
// without them the window.
#include "BuilderCommandLine.h"
#include "BuilderWindow.h"

#include <QApplication>
#include <QCoreApplication>

int main(int argc, char* argv[])
{
    if (argc > 1) {
        QCoreApplication app(argc, argv);
        return BuilderCommandLine::run(QCoreApplication::arguments());
    }
    QApplication app(argc, argv);
    BuilderWindow window;
    window.show();
    return app.exec();
}
