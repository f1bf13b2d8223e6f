#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class QWidget;

// Tells the user when print.ini could not be saved, whichever thread's write
// was refused. While the file stays locked or unreadable every status pass
// is refused again: one box at a time, and the same reason again only after
// a while.
class RegistryRefusalNotice : public QObject
{
    Q_OBJECT
public:
    explicit RegistryRefusalNotice(QWidget* window);
    ~RegistryRefusalNotice() override;

private:
    void show(const QString& iniPath, const QString& refusal);

    QWidget* m_window;
    bool m_boxOpen = false;
    QHash<QString, QElapsedTimer> m_lastShown;
};
