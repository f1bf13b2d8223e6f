/*
 * Wraps the platform directory picker and adds one pending answer for tests. An answer set in
 * advance is returned and cleared by the next call, which then shows nothing.
 */
#include "FolderDialog.h"

#include <QFileDialog>

#include <optional>

namespace {
std::optional<QString>& nextAnswer()
{
    static std::optional<QString> answer;
    return answer;
}
} // namespace

QString FolderDialog::getExistingDirectory(QWidget* parent, const QString& caption, const QString& startFolder)
{
    if (nextAnswer()) {
        const QString answer = *nextAnswer();
        nextAnswer().reset();
        return answer;
    }
    return QFileDialog::getExistingDirectory(parent, caption, startFolder, QFileDialog::ShowDirsOnly);
}

void FolderDialog::answerNextWith(const QString& path)
{
    // A second call before the answer is used replaces the first one.
    nextAnswer() = path;
}
