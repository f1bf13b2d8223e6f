// setup: starts tivora from the release root. Arguments are
// ignored; the process ends at once, whatever the outcome.
#include "AutorunLauncher.h"
#include "DisplayAvailable.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    AutorunLauncher::launch(AutorunLauncher::startCandidate,
                            [&argc, argv](const QString& text, const QString& caption) {
                                // Without a display the message goes to the terminal.
                                if (!displayAvailable()) {
                                    std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
                                    return;
                                }
                                // The window system is needed only for the message.
                                QApplication app(argc, argv);
                                AutorunLauncher::showMessageBox(text, caption);
                            });
    return 0;
}
