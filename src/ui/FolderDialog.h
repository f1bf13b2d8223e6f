#pragma once

#include <QString>

class QWidget;

// The standard directory dialog, with a seam for tests: the next question can
// be answered in advance instead of showing the dialog.
namespace FolderDialog {
// An empty answer means the user cancelled.
QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& startFolder);

// The next getExistingDirectory returns this path (empty: cancelled) without
// showing anything. Used by tests only.
void answerNextWith(const QString& path);
} // namespace FolderDialog
