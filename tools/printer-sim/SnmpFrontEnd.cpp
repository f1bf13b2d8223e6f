// net-snmp headers first (Qt's keyword macros must not see them), and
// net-snmp-config.h before all others.
// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>
#include <net-snmp/library/keytools.h>
#include <net-snmp/library/large_fd_set.h>
#include <net-snmp/library/lcd_time.h>
#include <net-snmp/library/snmpusm.h>
#include <net-snmp/library/snmpv3.h>
#include <net-snmp/library/transform_oids.h>
// clang-format on

#include "SnmpFrontEnd.h"

#include "SimPrinter.h"

#include <QDir>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QSocketNotifier>
#include <QTimer>
#include <QUdpSocket>

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>

namespace psim {

namespace {

// Name passed to net-snmp for agent start-up, transports and shutdown.
constexpr const char* kAppName = "printer-sim";

// Static library callbacks reach the single front end through this pointer; start sets it and
// shutdown clears it.
SnmpFrontEnd* g_frontEnd = nullptr;
// Remembers the engine ID last handed to set_exact_engineID, so it is only set again when a
// message for another printer arrives.
QByteArray g_currentEngineId; // the library's local engine ID right now

// One registered object with its OID in net-snmp form, used to match broadcast requests that are
// answered without the agent.
struct ObjectOid
{
    SnmpObject object;
    oid name[MAX_OID_LEN];
    size_t length = 0;
};
// Filled by initLibrary in the order of snmpObjects().
QVector<ObjectOid> g_oids;

bool g_quietLog = true; // library messages during start-up are dropped

// Prints library messages at LOG_WARNING or more severe to stderr with trailing newlines removed;
// everything is dropped while g_quietLog is set.
int logCallback(int /*majorID*/, int /*minorID*/, void* serverarg, void* /*clientarg*/)
{
    const auto* message = static_cast<const snmp_log_message*>(serverarg);
    if (g_quietLog || !message || !message->msg || message->priority > LOG_WARNING)
        return 0;
    QByteArray text(message->msg);
    while (text.endsWith('\n'))
        text.chop(1);
    if (!text.isEmpty())
        fprintf(stderr, "printer-sim: net-snmp: %s\n", text.constData());
    return 0;
}

// Splits dotted text into sub-identifiers, skipping empty parts so a leading dot is accepted:
// ".1.2.3" yields 1, 2, 3 and length 3. Fails on a part that is not a number, on more than
// MAX_OID_LEN parts, or when no part is left.
bool parseOid(const char* text, oid* out, size_t* length)
{
    *length = 0;
    const QList<QByteArray> parts = QByteArray(text).split('.');
    for (const QByteArray& part : parts) {
        if (part.isEmpty())
            continue;
        bool ok = false;
        const qulonglong v = part.toULongLong(&ok);
        if (!ok || *length >= MAX_OID_LEN)
            return false;
        out[(*length)++] = oid(v);
    }
    return *length > 0;
}

// Linear search for an exact match; an OID that only begins with a registered one does not match.
const ObjectOid* findOid(const oid* name, size_t length)
{
    for (const ObjectOid& o : g_oids) {
        if (snmp_oid_compare(name, length, o.name, o.length) == 0)
            return &o;
    }
    return nullptr;
}

void useEngineId(const QByteArray& id)
{
    if (g_currentEngineId == id)
        return;
    set_exact_engineID(reinterpret_cast<const u_char*>(id.constData()), size_t(id.size()));
    g_currentEngineId = id;
}

// The one handler behind every registered object: the printer is found by
// the agent session (one per printer transport) the request came in on.
int objectHandler(netsnmp_mib_handler* /*handler*/, netsnmp_handler_registration* reginfo,
                  netsnmp_agent_request_info* reqinfo, netsnmp_request_info* requests)
{
    // Without a front end or an agent session the whole request fails with genErr.
    if (!g_frontEnd || !reqinfo->asp)
        return SNMP_ERR_GENERR;
    SimPrinter* printer = g_frontEnd->printerForSession(reqinfo->asp->session);
    // The object comes back from my_reg_void, where initLibrary stored the enum value as a
    // pointer-sized integer.
    const auto object = static_cast<SnmpObject>(reinterpret_cast<quintptr>(reginfo->my_reg_void));
    // Every mode other than GET marks each varbind notWritable.
    if (reqinfo->mode != MODE_GET) {
        for (netsnmp_request_info* r = requests; r; r = r->next)
            netsnmp_set_request_error(reqinfo, r, SNMP_ERR_NOTWRITABLE);
        return SNMP_ERR_NOERROR;
    }
    for (netsnmp_request_info* r = requests; r; r = r->next) {
        QByteArray value;
        // A session with no printer gets the same noSuchObject as an object the printer lacks.
        if (!printer || printer->snmpValue(object, &value) == SimPrinter::ValueResult::NoSuchName) {
            // v1 requests get the error status noSuchName from the agent.
            snmp_set_var_typed_value(r->requestvb, SNMP_NOSUCHOBJECT, nullptr, 0);
            continue;
        }
        snmp_set_var_typed_value(r->requestvb, ASN_OCTET_STR, reinterpret_cast<const u_char*>(value.constData()),
                                 size_t(value.size()));
    }
    return SNMP_ERR_NOERROR;
}

QByteArray bytesOf(const u_char* data, size_t length)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(length));
}

} // namespace

SnmpFrontEnd::SnmpFrontEnd(QObject* parent) : QObject(parent) {}

SnmpFrontEnd::~SnmpFrontEnd()
{
    shutdown();
}

// Runs before each message on a printer's session; returning 0 drops it without any reply, so a
// silent or restarting printer looks absent.
int SnmpFrontEnd::preParse(snmp_session* session, netsnmp_transport_s* /*transport*/, void* /*data*/, int /*length*/)
{
    if (!g_frontEnd)
        return 0;
    SimPrinter* printer = g_frontEnd->printerForSession(session);
    if (!printer || !printer->answersSnmp())
        return 0; // dropped: no answer at all
    // USM checks and reports use the library's local engine ID: make it the
    // printer's before the message is parsed.
    useEngineId(printer->config().engineId);
    return 1;
}

int SnmpFrontEnd::postParse(snmp_session* session, snmp_pdu* pdu, int result)
{
    // A message that already failed to parse, or arrives with no front end, is dropped.
    if (result != 0 || !g_frontEnd)
        return 0;
    SimPrinter* printer = g_frontEnd->printerForSession(session);
    if (!printer)
        return 0;
    const PrinterConfig& c = printer->config();
    bool accept = false;
    switch (pdu->version) {
    case SNMP_VERSION_1:
        accept = bytesOf(pdu->community, pdu->community_len) == c.v1Community.toUtf8();
        break;
    case SNMP_VERSION_2c:
        accept = bytesOf(pdu->community, pdu->community_len) == c.v2cCommunity.toUtf8();
        break;
    case SNMP_VERSION_3:
        // v3 is accepted only with USM at authPriv, this printer's engine ID and its user name;
        // noAuth or authNoPriv requests are dropped.
        accept = pdu->securityModel == SNMP_SEC_MODEL_USM && pdu->securityLevel == SNMP_SEC_LEVEL_AUTHPRIV &&
                 bytesOf(pdu->securityEngineID, pdu->securityEngineIDLen) == c.engineId &&
                 QByteArray(pdu->securityName, int(pdu->securityNameLen)) == c.v3User.toUtf8();
        break;
    default:
        break;
    }
    if (!accept)
        return 0;
    // Access was decided here, per printer: the agent's view-based access
    // control (one for the whole process) must not decide again.
    pdu->flags |= UCD_MSG_FLAG_ALWAYS_IN_VIEW;
    // Only accepted requests are counted.
    printer->countSnmpRequest();
    return 1;
}

// Every net-snmp path is pointed at persistentDir, and config reading and persistent state are
// turned off, before init_agent and init_snmp so that start-up already follows these settings.
bool SnmpFrontEnd::initLibrary(const QString& persistentDir, QString* error)
{
    const QByteArray dir = QDir(persistentDir).absolutePath().toLocal8Bit();
    QDir().mkpath(persistentDir);
    // No MIB files, no configuration files, nothing persistent outside our
    // own folder: two simulators never share state.
    setenv("MIBS", "", 1);
    setenv("MIBDIRS", "", 1);
    setenv("SNMPCONFPATH", dir.constData(), 1);
    setenv("SNMP_PERSISTENT_DIR", dir.constData(), 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_NO_TOKEN_WARNINGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_ALARM_DONT_USE_SIG, 1);
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, dir.constData());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR, dir.constData());
    // The process acts as the master agent and opens no AgentX socket.
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_AGENTX_MASTER, 0);
    // Quiet during start-up: the library warns that no access control is
    // configured (access is decided per printer in postParse) and reports
    // the folders it creates. Failures are checked through return values.
    snmp_disable_log();
    snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_LOGGING, logCallback, nullptr);
    snmp_enable_calllog();
    g_quietLog = true;
    if (init_agent(kAppName) != 0) {
        *error = QStringLiteral("net-snmp: init_agent failed");
        return false;
    }
    // Its result is not checked; messages stay muted until it has returned.
    init_snmp(kAppName);
    g_quietLog = false;
    m_initialised = true;

    // Each object is registered once for the whole process; objectHandler picks the printer per
    // request.
    g_oids.clear();
    for (const SnmpObjectInfo& info : snmpObjects()) {
        ObjectOid o;
        o.object = info.object;
        if (!parseOid(info.oid, o.name, &o.length)) {
            *error = QStringLiteral("bad OID %1").arg(QLatin1String(info.oid));
            return false;
        }
        g_oids.append(o);
        netsnmp_handler_registration* reg =
            netsnmp_create_handler_registration(info.key, objectHandler, o.name, o.length, HANDLER_CAN_RONLY);
        if (!reg) {
            *error = QStringLiteral("net-snmp: cannot create the handler of %1").arg(QLatin1String(info.oid));
            return false;
        }
        reg->my_reg_void = reinterpret_cast<void*>(quintptr(info.object));
        if (netsnmp_register_instance(reg) != MIB_REGISTERED_OK) {
            *error = QStringLiteral("net-snmp: cannot register %1").arg(QLatin1String(info.oid));
            return false;
        }
    }

    // run_alarms each second does net-snmp's timed work from the Qt event loop, as signal-driven
    // alarms were turned off with ALARM_DONT_USE_SIG.
    m_alarmTimer = new QTimer(this);
    connect(m_alarmTimer, &QTimer::timeout, this, []() { run_alarms(); });
    m_alarmTimer->start(1000);
    return true;
}

// Creates the printer's one SNMPv3 user with MD5 authentication and DES privacy, its keys derived
// from the passphrases and localised to the printer's engine ID.
bool SnmpFrontEnd::addUser(SimPrinter* printer, QString* error)
{
    const PrinterConfig& c = printer->config();
    // Ku depends only on the passphrase, so printers sharing one reuse the cached key instead of
    // deriving it again.
    auto ku = [this, error](const QString& pass, QByteArray* out) {
        auto it = m_kuCache.constFind(pass);
        if (it != m_kuCache.constEnd()) {
            *out = it.value();
            return true;
        }
        u_char buf[SNMP_MAXBUF_SMALL];
        size_t len = sizeof(buf);
        const QByteArray p = pass.toUtf8();
        if (generate_Ku(usmHMACMD5AuthProtocol, USM_AUTH_PROTO_MD5_LEN, reinterpret_cast<const u_char*>(p.constData()),
                        size_t(p.size()), buf, &len) != SNMPERR_SUCCESS) {
            *error = QStringLiteral("net-snmp: cannot derive an SNMPv3 key");
            return false;
        }
        *out = QByteArray(reinterpret_cast<const char*>(buf), int(len));
        m_kuCache.insert(pass, *out);
        return true;
    };
    // Localised keys depend on this printer's engine ID, so they are not cached.
    auto localise = [&c, error](const QByteArray& key, QByteArray* out) {
        u_char buf[SNMP_MAXBUF_SMALL];
        size_t len = sizeof(buf);
        if (generate_kul(usmHMACMD5AuthProtocol, USM_AUTH_PROTO_MD5_LEN,
                         reinterpret_cast<const u_char*>(c.engineId.constData()), size_t(c.engineId.size()),
                         reinterpret_cast<const u_char*>(key.constData()), size_t(key.size()), buf,
                         &len) != SNMPERR_SUCCESS) {
            *error = QStringLiteral("net-snmp: cannot localise an SNMPv3 key");
            return false;
        }
        *out = QByteArray(reinterpret_cast<const char*>(buf), int(len));
        return true;
    };
    QByteArray authKu, privKu, authKul, privKul;
    if (!ku(c.v3AuthPass, &authKu) || !ku(c.v3PrivPass, &privKu) || !localise(authKu, &authKul) ||
        !localise(privKu, &privKul))
        return false;

    const QByteArray name = c.v3User.toUtf8();
    // A user already present with this engine ID and name would mean two printers share the same
    // keys, so start is refused.
    if (usm_get_user(reinterpret_cast<const u_char*>(c.engineId.constData()), size_t(c.engineId.size()),
                     name.constData())) {
        *error = QStringLiteral("engine ID %1 is used by two printers").arg(QString::fromLatin1(c.engineId.toHex()));
        return false;
    }
    struct usmUser* user = usm_create_user();
    if (!user) {
        *error = QStringLiteral("net-snmp: out of memory");
        return false;
    }
    user->engineID = static_cast<u_char*>(netsnmp_memdup(c.engineId.constData(), size_t(c.engineId.size())));
    user->engineIDLen = size_t(c.engineId.size());
    user->name = strdup(name.constData());
    user->secName = strdup(name.constData());
    // Any protocol OID the new user already holds is freed before being replaced.
    SNMP_FREE(user->authProtocol);
    user->authProtocol = snmp_duplicate_objid(usmHMACMD5AuthProtocol, USM_AUTH_PROTO_MD5_LEN);
    user->authProtocolLen = USM_AUTH_PROTO_MD5_LEN;
    user->authKey = static_cast<u_char*>(netsnmp_memdup(authKul.constData(), size_t(authKul.size())));
    user->authKeyLen = size_t(authKul.size());
    SNMP_FREE(user->privProtocol);
    user->privProtocol = snmp_duplicate_objid(usmDESPrivProtocol, USM_PRIV_PROTO_DES_LEN);
    user->privProtocolLen = USM_PRIV_PROTO_DES_LEN;
    user->privKey = static_cast<u_char*>(netsnmp_memdup(privKul.constData(), size_t(privKul.size())));
    user->privKeyLen = size_t(privKul.size());
    user->userStatus = RS_ACTIVE;
    // The user is fixed for the run and is never saved, matching the disabled persistence.
    user->userStorageType = ST_READONLY;
    usm_add_user(user);

    // Make the printer's engine ID a known, authoritative one with the
    // process's boots and time.
    set_enginetime(reinterpret_cast<const u_char*>(c.engineId.constData()), u_int(c.engineId.size()),
                   u_int(snmpv3_local_snmpEngineBoots()), u_int(snmpv3_local_snmpEngineTime()), TRUE);
    return true;
}

bool SnmpFrontEnd::start(const QList<SimPrinter*>& printers, const QString& persistentDir, QString* error)
{
    // net-snmp state is process-wide, so a second front end is refused.
    if (g_frontEnd) {
        *error = QStringLiteral("only one SNMP front end per process");
        return false;
    }
    g_frontEnd = this;
    if (!initLibrary(persistentDir, error))
        return false;

    // Printers sharing a broadcast address share one socket, found by its IPv4 value.
    QHash<quint32, Broadcast*> broadcasts;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();

    for (SimPrinter* printer : printers) {
        const PrinterConfig& c = printer->config();
        if (!addUser(printer, error))
            return false;
        // Each printer gets its own UDP transport on its own address, port 161, so the session a
        // packet arrives on tells which printer it is for.
        const QByteArray spec = "udp:" + c.address.toString().toLatin1() + ":161";
        netsnmp_transport* t = netsnmp_transport_open_server(kAppName, spec.constData());
        if (!t) {
            *error = QStringLiteral("cannot open UDP %1:161 (in use, not a local address, or not root?)")
                         .arg(c.address.toString());
            return false;
        }
        netsnmp_session s;
        snmp_sess_init(&s);
        s.version = SNMP_DEFAULT_VERSION;
        // handle_snmp_packet hands accepted requests to the agent, which reaches objectHandler.
        s.callback = handle_snmp_packet;
        s.authenticator = nullptr;
        s.flags = netsnmp_ds_get_int(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_FLAGS);
        s.isAuthoritative = SNMP_SESS_AUTHORITATIVE;
        const int fd = t->sock;
        // preParse and postParse are installed on this session only, so every check runs per
        // printer.
        netsnmp_session* sp = snmp_add(&s, t, &SnmpFrontEnd::preParse, &SnmpFrontEnd::postParse);
        if (!sp) {
            *error = QStringLiteral("net-snmp: cannot add the session of %1").arg(c.address.toString());
            return false;
        }
        Endpoint e;
        e.printer = printer;
        e.session = sp;
        // The opaque handle lets onReadable read just this session with snmp_sess_read2.
        e.opaque = snmp_sess_pointer(sp);
        e.fd = fd;
        e.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        const int endpointIndex = m_endpoints.size();
        // The index is captured rather than a reference, because m_endpoints may reallocate as
        // later printers are appended.
        connect(e.notifier, &QSocketNotifier::activated, this, [this, endpointIndex]() { onReadable(endpointIndex); });
        m_bySession.insert(sp, printer);
        m_endpoints.append(e);
        const int index = m_endpoints.size() - 1;

        // Broadcast address of this printer.
        QHostAddress bcast;
        // "auto" takes the broadcast of the interface entry carrying the printer's address, and
        // the last match found wins; "none", or "auto" with no match, leaves bcast null and no
        // broadcast socket.
        if (c.broadcast == QLatin1String("auto")) {
            for (const QNetworkInterface& iface : interfaces) {
                for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
                    if (entry.ip() == c.address && !entry.broadcast().isNull())
                        bcast = entry.broadcast();
                }
            }
        } else if (c.broadcast != QLatin1String("none")) {
            bcast.setAddress(c.broadcast);
        }
        if (!bcast.isNull()) {
            const quint32 key = bcast.toIPv4Address();
            Broadcast* b = broadcasts.value(key);
            if (!b) {
                b = new Broadcast;
                b->address = key;
                b->socket = new QUdpSocket(this);
                // Sharing flags let further binds use the same broadcast address and port.
                if (!b->socket->bind(bcast, 161, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
                    *error = QStringLiteral("cannot bind the broadcast address %1:161: %2")
                                 .arg(bcast.toString(), b->socket->errorString());
                    delete b;
                    return false;
                }
                connect(b->socket, &QUdpSocket::readyRead, this, [this, b]() { onBroadcastDatagram(b); });
                broadcasts.insert(key, b);
                m_broadcasts.append(b);
            }
            // The endpoint index is stored so the reply can leave from that printer's own socket.
            b->endpoints.append(index);
        }
    }
    return true;
}

QStringList SnmpFrontEnd::broadcastAddresses() const
{
    QStringList list;
    for (const Broadcast* b : m_broadcasts)
        list << QHostAddress(b->address).toString();
    return list;
}

void SnmpFrontEnd::onReadable(int index)
{
    // Read this printer's session only (snmp_read2 would walk all sessions).
    const Endpoint& e = m_endpoints.at(index);
    // A set sized to just this descriptor, so only this printer's session is read.
    netsnmp_large_fd_set set;
    netsnmp_large_fd_set_init(&set, e.fd + 1);
    NETSNMP_LARGE_FD_SET(e.fd, &set);
    snmp_sess_read2(e.opaque, &set);
    netsnmp_large_fd_set_cleanup(&set);
}

void SnmpFrontEnd::onBroadcastDatagram(Broadcast* b)
{
    // Each datagram is offered to every printer on that broadcast address, so one request can get
    // one reply per printer.
    while (b->socket->hasPendingDatagrams()) {
        const QNetworkDatagram d = b->socket->receiveDatagram();
        if (!d.isValid())
            continue;
        // Kept as text and turned back into a sockaddr with inet_pton when replying.
        const QByteArray sender = d.senderAddress().toString().toLatin1();
        for (int index : qAsConst(b->endpoints))
            answerBroadcast(d.data(), m_endpoints.at(index), sender, quint16(d.senderPort()));
    }
}

// Answers a broadcast GET without the agent: the version is peeked at, the PDU parsed, the
// community checked, values filled in from the printer, and the reply built and sent by hand.
void SnmpFrontEnd::answerBroadcast(const QByteArray& request, const Endpoint& endpoint, const QByteArray& sender,
                                   quint16 senderPort)
{
    SimPrinter* printer = endpoint.printer;
    if (!printer->answersSnmp())
        return;
    // Only v1 and v2c: look at the version before handing the bytes over.
    QByteArray copy = request;
    auto* data = reinterpret_cast<u_char*>(copy.data());
    size_t length = size_t(copy.size());
    u_char type = 0;
    long version = -1;
    u_char* p = asn_parse_sequence(data, &length, &type, ASN_SEQUENCE | ASN_CONSTRUCTOR, "message");
    if (!p || !asn_parse_int(p, &length, &type, &version, sizeof(version)))
        return;
    if (version != SNMP_VERSION_1 && version != SNMP_VERSION_2c)
        return;

    netsnmp_session session;
    snmp_sess_init(&session);
    session.version = version;
    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_RESPONSE);
    if (!pdu)
        return;
    copy = request;
    // Only a well-formed GET is answered; GETNEXT, SET and every other type get no reply.
    if (snmp_parse(nullptr, &session, pdu, reinterpret_cast<u_char*>(copy.data()), size_t(copy.size())) !=
            SNMP_ERR_NOERROR ||
        pdu->command != SNMP_MSG_GET) {
        snmp_free_pdu(pdu);
        return;
    }
    const PrinterConfig& c = printer->config();
    const QByteArray community = bytesOf(pdu->community, pdu->community_len);
    if (community != (version == SNMP_VERSION_1 ? c.v1Community : c.v2cCommunity).toUtf8()) {
        snmp_free_pdu(pdu);
        return;
    }
    // Counted once per accepted datagram, before any value is filled in.
    printer->countSnmpRequest();

    netsnmp_pdu* response = snmp_clone_pdu(pdu);
    snmp_free_pdu(pdu);
    if (!response)
        return;
    response->command = SNMP_MSG_RESPONSE;
    response->errstat = SNMP_ERR_NOERROR;
    response->errindex = 0;
    // Varbinds are counted from 1, as the v1 error index is.
    int index = 1;
    for (netsnmp_variable_list* vb = response->variables; vb; vb = vb->next_variable, ++index) {
        const ObjectOid* o = findOid(vb->name, vb->name_length);
        QByteArray value;
        if (o && printer->snmpValue(o->object, &value) == SimPrinter::ValueResult::Value) {
            snmp_set_var_typed_value(vb, ASN_OCTET_STR, reinterpret_cast<const u_char*>(value.constData()),
                                     size_t(value.size()));
        } else if (version == SNMP_VERSION_1) {
            // v1 reports only the first missing variable: with three varbinds where the second and
            // third are missing, errindex is 2.
            if (response->errstat == SNMP_ERR_NOERROR) {
                response->errstat = SNMP_ERR_NOSUCHNAME;
                response->errindex = index;
            }
        } else {
            snmp_set_var_typed_value(vb, SNMP_NOSUCHOBJECT, nullptr, 0);
        }
    }
    if (version == SNMP_VERSION_1 && response->errstat != SNMP_ERR_NOERROR) {
        // A v1 error response carries the request's variables unchanged.
        for (netsnmp_variable_list* vb = response->variables; vb; vb = vb->next_variable)
            snmp_set_var_typed_value(vb, ASN_NULL, nullptr, 0);
    }

    size_t bufLen = 4096;
    auto* buf = static_cast<u_char*>(malloc(bufLen));
    size_t offset = 0;
    // snmp_build may grow buf and fills it from its end, so the message is the last offset bytes,
    // sent from buf + bufLen - offset.
    if (buf && snmp_build(&buf, &bufLen, &offset, &session, response) == SNMPERR_SUCCESS) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(senderPort);
        inet_pton(AF_INET, sender.constData(), &to.sin_addr);
        // From the printer's own socket, so the reply comes from its address.
        ::sendto(endpoint.fd, buf + bufLen - offset, offset, 0, reinterpret_cast<sockaddr*>(&to), sizeof(to));
    }
    free(buf);
    snmp_free_pdu(response);
}

void SnmpFrontEnd::shutdown()
{
    // Only the first call after a successful initLibrary does anything, so stop followed by the
    // destructor shuts the library down once.
    if (!m_initialised)
        return;
    m_initialised = false;
    // Notifiers are deleted before the endpoints are cleared, so no activation reaches onReadable
    // with an index that is gone.
    for (Endpoint& e : m_endpoints)
        delete e.notifier;
    m_endpoints.clear();
    m_bySession.clear();
    for (Broadcast* b : qAsConst(m_broadcasts))
        delete b;
    m_broadcasts.clear();
    snmp_shutdown(kAppName);
    shutdown_agent();
    // Clearing the pointer lets a later front end start in the same process.
    g_frontEnd = nullptr;
}

} // namespace psim
