#pragma once

#include <QString>
#include <QStringList>

// The command-line mode of pkgbuilder.
// arguments[0] is the program; positions 1 to 8: release source folder,
// firmware image, zip file, model names, VIDs, PIDs (comma lists, hex),
// firmware version, model type name. Returns the process exit code.
namespace BuilderCommandLine {
enum ExitCode
{
    Success = 1,             // package written, release zipped, work folder removed
    FirmwareMissing = -1,    // the firmware image does not exist, cannot be read or is empty
    ZipNameWithoutZip = -2,  // the zip path does not contain "zip"
    ZipFailed = -3,          // zipping the work folder failed
    SourceOrTarget = -4,     // source folder missing or without "Application", work folder missing
                             // after the copy, or no main program in the copy's "bin"
    PackageWriteFailed = -5, // the main program in "bin" could not be opened or written in full
    ListLengths = -6,        // names, VIDs and PIDs differ in number
    RemoveFailed = -7,       // zipped, but the work folder could not be removed
    RenameFailed = -8,       // renaming "Base" to "bin" failed
    FieldTooLong = -9,       // a model name over 32 bytes or a version over 10 bytes
    EncryptionFailed = -10,  // the ciphertext buffer could not be had ("Memory not enough")
    NoDisplay = 2,           // no arguments, and no display for the window
};

// Number of argument slots (position 0 included); later arguments are logged and ignored.
constexpr int kArgumentSlots = 10;

// On failure `cause` gets one sentence naming what went wrong, for the user.
int run(const QStringList& arguments, QString* cause = nullptr);

// What `pkgbuilder --help` prints.
QString usage();
} // namespace BuilderCommandLine
