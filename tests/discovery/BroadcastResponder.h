/*
 * Runs a worker thread that reads SNMP requests on the broadcast address at UDP port 161. It
 * answers each request from one socket per simulated printer, bound to that printer's own address.
 * The constructor blocks until the sockets are bound. The destructor sets a stop flag, which the
 * loop checks at least every 50 ms, and joins the thread.
 */
#pragma once

// Simulated printers answering SNMP GETs sent to a subnet's broadcast
// address, the way a printer does: the request arrives on the broadcast
// address, the reply leaves from the printer's own address.

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <QAtomicInt>
#include <QHostAddress>
#include <QThread>
#include <QUdpSocket>

#include <atomic>
#include <memory>
#include <vector>

struct SimulatedPrinter
{
    QString address; // on the test interface
    QByteArray serial;
    QByteArray model;
};

class BroadcastResponder
{
public:
    BroadcastResponder(const QString& broadcast, const QList<SimulatedPrinter>& printers)
        : m_broadcast(broadcast), m_printers(printers)
    {
        m_thread.reset(QThread::create([this] { serve(); }));
        m_thread->start();
        // Waits for serve() to finish binding, so a test may send right after construction;
        // m_ready is set even when a bind failed.
        while (!m_ready)
            QThread::msleep(5);
    }
    ~BroadcastResponder()
    {
        m_stop = true;
        m_thread->wait();
    }
    BroadcastResponder(const BroadcastResponder&) = delete;
    BroadcastResponder& operator=(const BroadcastResponder&) = delete;

    int requests() const { return m_requests; }
    bool bound() const { return m_bound; }

private:
    void serve()
    {
        QUdpSocket listener;
        m_bound = listener.bind(QHostAddress(m_broadcast), 161, QUdpSocket::ShareAddress);
        std::vector<std::unique_ptr<QUdpSocket>> senders;
        for (const SimulatedPrinter& printer : m_printers) {
            senders.push_back(std::make_unique<QUdpSocket>());
            // m_bound ends true only if the listener and every sender bound.
            m_bound = m_bound && senders.back()->bind(QHostAddress(printer.address), 161);
        }
        m_ready = true;
        while (!m_stop) {
            if (!listener.hasPendingDatagrams() && !listener.waitForReadyRead(50))
                continue;
            QByteArray datagram(2048, 0);
            QHostAddress from;
            quint16 port = 0;
            // The 2048-byte buffer is cut to the length readDatagram reports.
            datagram.resize(int(listener.readDatagram(datagram.data(), datagram.size(), &from, &port)));
            ++m_requests;
            // Every printer is asked about every request; a printer whose answer is empty stays
            // silent.
            for (size_t i = 0; i < senders.size(); ++i) {
                const QByteArray reply = answer(datagram, m_printers[int(i)]);
                if (!reply.isEmpty())
                    senders[i]->writeDatagram(reply, from, port);
            }
        }
    }

    static QByteArray answer(const QByteArray& datagram, const SimulatedPrinter& printer)
    {
        netsnmp_session session;
        snmp_sess_init(&session);
        netsnmp_pdu* request = snmp_pdu_create(SNMP_MSG_GET);
        QByteArray copy = datagram;
        QByteArray reply;
        if (snmp_parse(nullptr, &session, request, reinterpret_cast<u_char*>(copy.data()), size_t(copy.size())) ==
                SNMPERR_SUCCESS &&
            request->variables) {
            const QByteArray oidText = dotted(request->variables);
            // Only the first variable of the GET is checked; any OID other than these two gives an
            // empty value and no reply.
            const QByteArray value = oidText == "1.3.6.1.4.1.57319.1.1.1.5"    ? printer.serial
                                     : oidText == "1.3.6.1.4.1.57319.1.1.1.10" ? printer.model
                                                                               : QByteArray();
            if (!value.isEmpty()) {
                netsnmp_pdu* response = snmp_clone_pdu(request);
                response->command = SNMP_MSG_RESPONSE;
                snmp_set_var_typed_value(response->variables, ASN_OCTET_STR,
                                         reinterpret_cast<const u_char*>(value.constData()), size_t(value.size()));
                // The reply is encoded with the request's version and community.
                session.version = request->version;
                session.community = request->community;
                session.community_len = request->community_len;
                u_char* packet = static_cast<u_char*>(malloc(2048));
                size_t length = 2048;
                size_t offset = 0;
                // The encoded message is taken as the last offset bytes of the buffer.
                if (snmp_build(&packet, &length, &offset, &session, response) == 0)
                    reply = QByteArray(reinterpret_cast<const char*>(packet + length - offset), int(offset));
                free(packet);
                snmp_free_pdu(response);
            }
        }
        snmp_free_pdu(request);
        return reply;
    }

    static QByteArray dotted(const netsnmp_variable_list* variable)
    {
        QByteArray text;
        for (size_t i = 0; i < variable->name_length; ++i)
            text += (i ? "." : "") + QByteArray::number(qulonglong(variable->name[i]));
        return text;
    }

    QString m_broadcast;
    QList<SimulatedPrinter> m_printers;
    std::unique_ptr<QThread> m_thread;
    // Atomic because the test thread reads these flags and counters while the worker writes them.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_bound{false};
    std::atomic<int> m_requests{0};
};
