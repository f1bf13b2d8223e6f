// setup: starts tivora from the release root. Arguments are
// ignored; the process ends at once, whatever the outcome.
#include "AutorunLauncher.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    AutorunLauncher::launch(AutorunLauncher::startCandidate,
                            [&argc, argv](const QString& text, const QString& caption) {
                                // The window system is needed only for the message.
                                QApplication app(argc, argv);
                                AutorunLauncher::showMessageBox(text, caption);
                            });
    return 0;
}
