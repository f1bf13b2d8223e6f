#include "SnmpClass.h"

#include "SnmpEngineProbe.h"
#include "SnmpLibrary.h"

#include <net-snmp/library/large_fd_set.h>
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <QDebug>
#include <QHostAddress>
#include <QMutexLocker>

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <type_traits>

static_assert(std::is_same<oid, unsigned long>::value, "SnmpOidEntry stores net-snmp sub-identifiers");

std::atomic<bool> SnmpClass::s_stopFlag{false};

namespace {
const int kGetRequest = SNMP_MSG_GET;
const int kMaxTurnMs = 1000;
const int kV3TimeoutMs = 2000;

QString dottedOid(const oid* name, size_t length)
{
    QStringList parts;
    parts.reserve(int(length));
    for (size_t i = 0; i < length; ++i)
        parts.append(QString::number(name[i]));
    return parts.join(QLatin1Char('.'));
}

// A library-owned error text of one session.
QString sessionError(void* sessp)
{
    int libError = 0;
    int sysError = 0;
    char* text = nullptr;
    snmp_sess_error(sessp, &libError, &sysError, &text);
    const QString result = QString::fromLocal8Bit(text ? text : "");
    free(text);
    return result;
}

// Picks the protocol OID the way the v3 set-up asks: the looked-up type, the
// library's default, then the standard protocol.
const oid* protocolOid(const oid* looked, const oid* fallbackDefault, const oid* standard, size_t* length,
                       size_t lookedLength, size_t defaultLength)
{
    if (looked) {
        *length = lookedLength;
        return looked;
    }
    if (fallbackDefault) {
        *length = defaultLength;
        return fallbackDefault;
    }
    *length = 10;
    return standard;
}

void setupV3(netsnmp_session& session, const SNMP_HOST& host)
{
    session.securityLevel = SNMP_SEC_LEVEL_AUTHPRIV;
    session.securityName = const_cast<char*>(host.userName);
    session.securityNameLen = strlen(host.userName);

    const int authType = usm_lookup_auth_type("MD5");
    if (authType < 0) {
        qDebug() << "usm_lookup_auth_type() error";
    } else {
        size_t lookedLength = 0;
        size_t defaultLength = 0;
        const oid* looked = sc_get_auth_oid(authType, &lookedLength);
        const oid* fallback = looked ? nullptr : get_default_authtype(&defaultLength);
        size_t length = 0;
        const oid* chosen = protocolOid(looked, fallback, usmHMACMD5AuthProtocol, &length, lookedLength, defaultLength);
        session.securityAuthProto = snmp_duplicate_objid(chosen, length);
        session.securityAuthProtoLen = length;
        session.securityAuthKeyLen = USM_AUTH_KU_LEN;
        if (generate_Ku(session.securityAuthProto, u_int(session.securityAuthProtoLen),
                        reinterpret_cast<const u_char*>(host.authPassPhrase), strlen(host.authPassPhrase),
                        session.securityAuthKey, &session.securityAuthKeyLen) != SNMPERR_SUCCESS)
            qDebug() << "generate_Ku() error";
    }

    const int privType = usm_lookup_priv_type("DES");
    if (privType < 0) {
        qDebug() << "usm_lookup_priv_type() error";
        return;
    }
    size_t lookedLength = 0;
    size_t defaultLength = 0;
    const oid* looked = sc_get_priv_oid(privType, &lookedLength);
    const oid* fallback = looked ? nullptr : get_default_privtype(&defaultLength);
    size_t length = 0;
    const oid* chosen = protocolOid(looked, fallback, usmDESPrivProtocol, &length, lookedLength, defaultLength);
    session.securityPrivProto = snmp_duplicate_objid(chosen, length);
    session.securityPrivProtoLen = length;
    session.securityPrivKeyLen = USM_PRIV_KU_LEN;
    if (generate_Ku(session.securityAuthProto, u_int(session.securityAuthProtoLen),
                    reinterpret_cast<const u_char*>(host.privPassPhrase), strlen(host.privPassPhrase),
                    session.securityPrivKey, &session.securityPrivKeyLen) != SNMPERR_SUCCESS)
        qDebug() << "generate_Ku() error";
}
} // namespace

void registerSnmpHostMetaType()
{
    qRegisterMetaType<SNMP_HOST>("SNMP_HOST");
}

SnmpClass::SnmpClass(QObject* parent, bool stoppable) : QObject(parent), m_bStoppable(stoppable)
{
    registerSnmpHostMetaType();
}

SnmpClass::~SnmpClass()
{
    closeSessions();
}

void SnmpClass::setStopFlag(bool stop)
{
    s_stopFlag = stop;
}

bool SnmpClass::stopFlag()
{
    return s_stopFlag;
}

bool SnmpClass::stopRequested() const
{
    return m_bStoppable && s_stopFlag;
}

void SnmpClass::setHosts(const QList<SNMP_HOST*>& hosts)
{
    m_hosts = hosts;
}

void SnmpClass::setOids(const QList<SnmpOidEntry*>& oids)
{
    m_oids = oids;
}

void SnmpClass::setTimeoutRetries(int timeoutSeconds, int retries)
{
    m_nTimeout = timeoutSeconds;
    m_nRetries = retries;
}

void SnmpClass::initSnmp()
{
    SnmpLibrary::ensureInitialised();
}

void SnmpClass::sendRequests()
{
    closeTargetSessions(); // of an earlier cycle of this client
    for (SNMP_HOST* host : qAsConst(m_hosts)) {
        host->answerState = 0;
        host->completed = 0;
    }
    for (SnmpOidEntry* entry : qAsConst(m_oids)) {
        memset(entry->subIds, 0, sizeof(entry->subIds));
        size_t length = MAX_OID_LEN;
        if (!read_objid(entry->oidText, reinterpret_cast<oid*>(entry->subIds), &length)) {
            qDebug() << "Oid error" << entry->oidText;
            length = 0;
        }
        entry->subIdCount = qint32(length);
    }

    // Contexts are the callbacks' arguments: sized once so that they never move.
    m_targets.assign(size_t(m_hosts.size()), TargetContext());
    int v3ResendBudget = 0;
    // v1 and v2c requests go out first, so that their time-outs run while
    // the SNMPv3 engines are being discovered.
    QStringList v3Addresses;
    QHash<QString, QByteArray> engines;
    for (const bool v3Turn : {false, true}) {
        if (v3Turn)
            engines = discoverEngines(v3Addresses);
        for (int i = 0; i < m_hosts.size(); ++i) {
            const bool v3 = m_hosts[i]->version == SNMP_VERSION_3;
            if (v3 != v3Turn) {
                if (v3)
                    v3Addresses.append(QString::fromUtf8(m_hosts[i]->peer));
                continue;
            }
            if (stopRequested())
                break;
            TargetContext& target = m_targets[size_t(i)];
            target.client = this;
            target.host = m_hosts[i];
            if (v3)
                openV3Session(target, engines);
            else
                openSession(target);
            if (target.host->session)
                sendAll(target, v3ResendBudget);
        }
    }
    // Targets never reached because of a stop count as ended too.
    for (TargetContext& target : m_targets) {
        if (!target.host)
            target.unusable = true;
    }
}

void SnmpClass::openV3Session(TargetContext& target, const QHash<QString, QByteArray>& engines)
{
    const QString address = QString::fromUtf8(target.host->peer);
    const auto engine = engines.constFind(address);
    if (engine != engines.cend()) {
        openSession(target, *engine);
    } else if (isPlainIPv4(address)) {
        // Its agent did not answer the discovery: a session would only
        // repeat that wait inside the library.
        qDebug() << "SNMPv3 engine ID not found:" << address;
        qDebug() << "snmp_open() error";
        target.unusable = true;
    } else {
        // A peer the discovery cannot address: the library probes it.
        openSession(target);
    }
}

QHash<QString, QByteArray> SnmpClass::discoverEngines(const QStringList& addresses) const
{
    if (addresses.isEmpty())
        return {};
    // Bounded like the requests that follow: the SNMPv3 time-out, or the
    // client's own when that is shorter.
    int timeoutMs = kV3TimeoutMs;
    if (m_nTimeout > 0)
        timeoutMs = qMin(timeoutMs, m_nTimeout * 1000);
    return SnmpEngineProbe::discover(addresses, timeoutMs, [this] { return stopRequested(); });
}

bool SnmpClass::isPlainIPv4(const QString& peer)
{
    return QHostAddress(peer).protocol() == QAbstractSocket::IPv4Protocol;
}

void SnmpClass::openSession(TargetContext& target, const QByteArray& engineId)
{
    SNMP_HOST& host = *target.host;
    netsnmp_session session;
    snmp_sess_init(&session);
    session.version = host.version;
    session.peername = host.peer;
    session.callback = &SnmpClass::responseCallback;
    session.callback_magic = &target;

    QMutexLocker lock(&SnmpLibrary::sessionMutex());
    if (host.version == SNMP_VERSION_3) {
        session.timeout = long(kV3TimeoutMs) * 1000L;
        session.retries = 0;
        if (!engineId.isEmpty()) {
            // Known engine: the library skips its own blocking probe and
            // derives the user's keys for this engine (the session copies
            // the IDs).
            session.flags |= SNMP_FLAGS_DONT_PROBE;
            session.securityEngineID = reinterpret_cast<u_char*>(const_cast<char*>(engineId.constData()));
            session.securityEngineIDLen = size_t(engineId.size());
            session.contextEngineID = session.securityEngineID;
            session.contextEngineIDLen = session.securityEngineIDLen;
        }
        setupV3(session, host);
    } else {
        session.timeout = long(m_nTimeout) * 1000000L;
        session.retries = m_nRetries - 1;
        session.community = reinterpret_cast<u_char*>(host.community);
        session.community_len = strlen(host.community);
    }
    host.session = snmp_sess_open(&session);
    // The library keeps its own copies of the protocol OIDs.
    free(session.securityAuthProto);
    free(session.securityPrivProto);
    if (!host.session) {
        qDebug() << "snmp_open() error";
        target.unusable = true;
    }
}

void SnmpClass::sendAll(TargetContext& target, int& v3ResendBudget)
{
    SNMP_HOST& host = *target.host;
    for (int k = 0; k < m_oids.size(); ++k) {
        const SnmpOidEntry& entry = *m_oids[k];
        netsnmp_pdu* pdu = snmp_pdu_create(kGetRequest);
        bool sent = false;
        if (entry.subIdCount > 0) {
            snmp_add_null_var(pdu, reinterpret_cast<const oid*>(entry.subIds), size_t(entry.subIdCount));
            sent = snmp_sess_send(host.session, pdu) != 0;
        }
        if (sent)
            continue;
        if (host.version == SNMP_VERSION_3 && v3ResendBudget < m_nRetries - 1) {
            ++v3ResendBudget;
            snmp_free_pdu(pdu);
            k = -1;
            continue;
        }
        ++host.completed;
        qDebug() << "Host name:" << host.peer << "Mib id:" << entry.oidText;
        qDebug() << "snmp_send Reason: " << sessionError(host.session);
        snmp_free_pdu(pdu);
    }
}

int SnmpClass::responseCallback(int operation, snmp_session*, int, snmp_pdu* pdu, void* magic)
{
    auto* target = static_cast<TargetContext*>(magic);
    target->client->handleResponse(operation, pdu, target);
    return 1;
}

void SnmpClass::handleResponse(int operation, snmp_pdu* pdu, TargetContext* target)
{
    if (stopRequested())
        return;
    SNMP_HOST& host = *target->host;
    ++host.completed;
    // An SNMPv3 report (unknown user, wrong digest…) answers no object.
    if (operation != NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE || pdu->command == SNMP_MSG_REPORT) {
        host.answerState = -1;
        return;
    }
    const netsnmp_variable_list* variable = pdu->variables;
    // A v2c agent says "no such object" inside the variable instead of the
    // error status: both mean the object is not there.
    const bool exception = variable && (variable->type == SNMP_NOSUCHOBJECT || variable->type == SNMP_NOSUCHINSTANCE ||
                                        variable->type == SNMP_ENDOFMIBVIEW);
    if (pdu->errstat == SNMP_ERR_NOSUCHNAME || exception) {
        host.answerState = 0;
        qDebug() << "End of MIB";
        return;
    }
    if (pdu->errindex != 0)
        qDebug() << "Failed object: ";
    host.answerState = 0;
    SNMP_HOST answer = host;
    answer.answerOid[0] = '\0';
    answer.answerOidLength = 0;
    answer.answerValueLength = 0;
    if (variable) {
        const QByteArray oidText = dottedOid(variable->name, variable->name_length).toLatin1();
        copyField(answer.answerOid, oidText);
        answer.answerOidLength = qint32(strlen(answer.answerOid));
        const size_t valueLength = qMin(variable->val_len, sizeof(answer.answerValue));
        if (variable->val.string && valueLength > 0)
            memcpy(answer.answerValue, variable->val.string, valueLength);
        answer.answerValueLength = qint32(valueLength);
    }
    emit recvResponseData(answer);
}

bool SnmpClass::cycleComplete() const
{
    for (const TargetContext& target : m_targets) {
        if (!target.unusable && target.host->completed < m_oids.size())
            return false;
    }
    return true;
}

void SnmpClass::waitResponses()
{
    std::vector<void*> sessions;
    for (const TargetContext& target : m_targets) {
        if (target.host && target.host->session)
            sessions.push_back(target.host->session);
    }
    std::vector<pollfd> fds(sessions.size());
    for (size_t i = 0; i < sessions.size(); ++i) {
        netsnmp_transport* transport = snmp_sess_transport(sessions[i]);
        fds[i].fd = transport ? transport->sock : -1;
        fds[i].events = POLLIN;
    }
    int largestFd = 0;
    for (const pollfd& fd : fds)
        largestFd = qMax(largestFd, fd.fd);

    netsnmp_large_fd_set readable;
    netsnmp_large_fd_set_init(&readable, largestFd + 1);
    forever
    {
        if (stopRequested())
            break;
        // Ends as soon as every request has ended instead of idling one more turn.
        if (cycleComplete())
            break;
        int numfds = 0;
        int block = 1;
        timeval wait{1, 0};
        NETSNMP_LARGE_FD_ZERO(&readable);
        for (void* sessp : sessions)
            snmp_sess_select_info2(sessp, &numfds, &readable, &wait, &block);
        // The library may ask for a longer wait (its earliest time-out); a
        // turn lasts at most a second so that the stop flag is seen.
        const int waitMs = qMin(kMaxTurnMs, int(wait.tv_sec * 1000 + (wait.tv_usec + 999) / 1000));
        for (pollfd& fd : fds)
            fd.revents = 0;
        const int ready = poll(fds.data(), nfds_t(fds.size()), waitMs);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            qDebug() << "select() error";
            break;
        }
        if (ready > 0) {
            NETSNMP_LARGE_FD_ZERO(&readable);
            for (const pollfd& fd : fds) {
                if (fd.revents & (POLLIN | POLLERR | POLLHUP))
                    NETSNMP_LARGE_FD_SET(fd.fd, &readable);
            }
            for (size_t i = 0; i < sessions.size(); ++i) {
                if (fds[i].revents & (POLLIN | POLLERR | POLLHUP))
                    snmp_sess_read2(sessions[i], &readable);
            }
        }
        // Time-outs are handled only once nothing is left to read: a client
        // that starts reading late (an address search worker waits for the
        // others' turns) finds answers in its socket for requests whose
        // time-out has passed, and these must not be thrown away.
        if (ready == 0) {
            for (void* sessp : sessions)
                snmp_sess_timeout(sessp);
        }
    }
    netsnmp_large_fd_set_cleanup(&readable);
}

void SnmpClass::closeTargetSessions()
{
    QMutexLocker lock(&SnmpLibrary::sessionMutex());
    // Only the targets of the last sendRequests are touched: once closed they
    // are forgotten, so a second call (the destructor's) reads no host record.
    for (const TargetContext& target : m_targets) {
        if (target.host && target.host->session) {
            snmp_sess_close(target.host->session);
            target.host->session = nullptr;
        }
    }
    m_targets.clear();
}

void SnmpClass::closeSessions()
{
    closeTargetSessions();
    m_datagramSession.reset();
}

void SnmpClass::DatagramSessionDeleter::operator()(snmp_session* session) const
{
    free(session->community);
    delete session;
}

void SnmpClass::buildGetRequest(unsigned char* buffer, int* length, int version, const char* community,
                                const char* oidText)
{
    m_datagramSession.reset();
    oid name[MAX_OID_LEN];
    size_t nameLength = MAX_OID_LEN;
    if (!read_objid(oidText, name, &nameLength)) {
        qDebug() << "Oid error" << oidText;
        return;
    }
    // The datagram session is a plain record: the broadcast search sends and
    // receives on its own socket, so no library socket is opened.
    m_datagramSession.reset(new netsnmp_session);
    snmp_sess_init(m_datagramSession.get());
    m_datagramSession->version = version;
    m_datagramSession->community = reinterpret_cast<u_char*>(strdup(community ? community : ""));
    m_datagramSession->community_len = strlen(community ? community : "");

    netsnmp_pdu* pdu = snmp_pdu_create(kGetRequest);
    pdu->version = version;
    snmp_add_null_var(pdu, name, nameLength);
    u_char* packet = static_cast<u_char*>(malloc(SNMP_MAX_MSG_SIZE));
    size_t packetLength = SNMP_MAX_MSG_SIZE;
    size_t offset = 0;
    if (packet && snmp_build(&packet, &packetLength, &offset, m_datagramSession.get(), pdu) == 0 &&
        int(offset) <= *length) {
        // The encoded message is the last `offset` bytes of the buffer.
        memcpy(buffer, packet + packetLength - offset, offset);
        *length = int(offset);
    }
    free(packet);
    snmp_free_pdu(pdu);
}

int SnmpClass::parseResponse(const unsigned char* data, int length, QString* community, QString* oidText,
                             QString* valueText)
{
    if (!m_datagramSession)
        return -1;
    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_RESPONSE);
    std::vector<u_char> copy(data, data + length);
    // The session of the last request built may be SNMPv2c while an SNMPv1
    // answer arrives: decode whatever version the datagram carries.
    netsnmp_session decoder = *m_datagramSession;
    decoder.version = SNMP_DEFAULT_VERSION;
    if (snmp_parse(nullptr, &decoder, pdu, copy.data(), copy.size()) == SNMPERR_SUCCESS) {
        const netsnmp_variable_list* variable = pdu->variables;
        if (variable) {
            *oidText = dottedOid(variable->name, variable->name_length);
            if (variable->val.string && variable->val_len > 0 &&
                (variable->type == ASN_OCTET_STR || variable->type == ASN_OPAQUE)) {
                const char* text = reinterpret_cast<const char*>(variable->val.string);
                *valueText = QString::fromLatin1(text, int(strnlen(text, variable->val_len)));
            } else {
                valueText->clear();
            }
        }
        *community = QString::fromUtf8(reinterpret_cast<const char*>(pdu->community), int(pdu->community_len));
    }
    snmp_free_pdu(pdu);
    return 0;
}
