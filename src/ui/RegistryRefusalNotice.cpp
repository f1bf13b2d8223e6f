#include "RegistryRefusalNotice.h"

#include "CustomMsgBoxDlg.h"
#include "RegistryFile.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace {
const qint64 kRepeatAfterMs = 60 * 1000;
}

RegistryRefusalNotice::RegistryRefusalNotice(QWidget* window) : QObject(window), m_window(window)
{
    // Called on the writer's thread; the box belongs to this one.
    RegistryFile::setRefusalObserver([this](const QString& iniPath, const QString& refusal) {
        QMetaObject::invokeMethod(
            this, [this, iniPath, refusal] { show(iniPath, refusal); }, Qt::QueuedConnection);
    });
}

RegistryRefusalNotice::~RegistryRefusalNotice()
{
    RegistryFile::setRefusalObserver({});
}

void RegistryRefusalNotice::show(const QString& iniPath, const QString& refusal)
{
    if (m_boxOpen)
        return;
    auto last = m_lastShown.find(refusal);
    if (last != m_lastShown.end() && !last->hasExpired(kRepeatAfterMs))
        return;
    m_lastShown[refusal].start();
    m_boxOpen = true;
    // Not a nested event loop: the write may have been refused in the middle
    // of a search or a batch, whose dialog stays as it is behind the box.
    QWidget* over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_window;
    auto* box =
        new CustomMsgBoxDlg(over, 1,
                            CustomMsgBoxDlg::plainText(
                                tr("%1\nThe printer list was not changed. Repeat your last step once the file can be "
                                   "written again.\nFile: %2")
                                    .arg(refusal, QDir::toNativeSeparators(iniPath))));
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, this, [this] { m_boxOpen = false; });
    box->open();
}
