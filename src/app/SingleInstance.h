#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;
class QWidget;

// One running copy per user. The first start holds a lock file and listens
// on a local socket; later starts hand it a message and leave.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString& identifier, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another process is the running instance.
    bool isRunning() const;
    // Delivers the message to the running instance; false when none took it in time.
    bool sendMessage(const QString& message, int timeoutMs);

    // The window restored, raised and activated when a message arrives.
    void setActivationWindow(QWidget* window, bool activateOnMessage = true);

public slots:
    void activateWindow();

signals:
    void messageReceived(const QString& message);

private:
    void startListening();
    void readMessage();
    QString serverName() const;

    QString m_identifier;
    std::unique_ptr<QLockFile> m_lock;
    bool m_primary = false;
    QLocalServer* m_server = nullptr;
    QPointer<QWidget> m_window;
};
