// printer-sim itself: its command line, Debian's snmpget as the SNMP peer
// (v1, v2c, v3 authPriv MD5/DES), the fault modes, TCP 9100 images and the
// restart, HTTP, broadcast inside a network namespace, and 1000 printers.
// Every test uses its own addresses 127.41.<n>.x (ports 80/161 need root).

// net-snmp first: Qt's keyword macros must not see its headers.
// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkDatagram>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {

const QString kSnmpget = QStringLiteral("/usr/bin/snmpget");
// Objects the tests query. Every printer answers the first five; the extra object is served only
// when extraInfo is configured, as snmpFaults checks.
const char* const kSerialOid = "1.3.6.1.4.1.57319.1.1.1.5";
const char* const kModelOid = "1.3.6.1.4.1.57319.1.1.1.10";
const char* const kVersionOid = "1.3.6.1.4.1.57319.1.1.3.16.1";
const char* const kStatusOid = "1.3.6.1.4.1.57319.1.1.3.16.2";
const char* const kDescrOid = "1.3.6.1.2.1.25.3.2.1.3.1";
const char* const kExtraOid = "1.3.6.1.4.1.57319.1.1.2.6";
// Pass phrases that a printer without its own v3 settings accepts for the user Snmpv3_user, used
// with MD5 authentication and DES privacy.
const QString kAuth = QStringLiteral("chwch4_fdkr_vvi_5294");
const QString kPriv = QStringLiteral("kyoqa4_bjqa_cnr_7803");

QString simBinary()
{
    // The build directory macro is fixed at compile time; initTestCase fails early when the binary
    // is not there.
    return QStringLiteral(TIVORA_BINARY_DIR "/tools/bin/printer-sim");
}

// Deterministic: the generator is seeded from n (the quint32 product wraps modulo 2^32), so the
// same length always gives the same bytes and a failing run can be repeated exactly.
QByteArray randomBytes(int n)
{
    QByteArray b(n, '\0');
    QRandomGenerator gen(quint32(n) * 2654435761u);
    for (int i = 0; i < n; ++i)
        b[i] = char(gen.generate() & 0xFF);
    return b;
}

// A running simulator with its configuration and state folder.
class SimRunner
{
public:
    // Writes the configuration into its own temporary folder and prepares the command line. With a
    // namespace name it runs through ip netns exec, so the simulator binds its addresses inside
    // that namespace. Nothing runs until start().
    explicit SimRunner(const QByteArray& config, const QString& netns = QString())
    {
        m_configPath = m_dir.filePath(QStringLiteral("config.json"));
        QFile f(m_configPath);
        if (f.open(QIODevice::WriteOnly))
            f.write(config);
        f.close();
        QStringList args{QStringLiteral("--config"), m_configPath, QStringLiteral("--state-dir"),
                         m_dir.filePath(QStringLiteral("state"))};
        if (netns.isEmpty()) {
            m_proc.setProgram(simBinary());
            m_proc.setArguments(args);
        } else {
            m_proc.setProgram(QStringLiteral("ip"));
            m_proc.setArguments(QStringList{QStringLiteral("netns"), QStringLiteral("exec"), netns, simBinary()} +
                                args);
        }
        // Standard output arrives in arbitrary chunks; m_pending keeps a trailing partial line
        // until its newline arrives, so m_lines only holds whole lines. Chunks "ab" and "c\nd"
        // give the line "abc" and leave "d" pending.
        QObject::connect(&m_proc, &QProcess::readyReadStandardOutput, [this]() {
            m_pending += m_proc.readAllStandardOutput();
            int nl;
            while ((nl = m_pending.indexOf('\n')) >= 0) {
                m_lines << QString::fromUtf8(m_pending.left(nl));
                m_pending.remove(0, nl + 1);
            }
        });
    }
    // Ends the process on scope exit, so a test that returns early from a failed check leaves no
    // simulator behind.
    ~SimRunner() { stop(); }

    // Counts as started only when the process launched within 5 s and printed its ready line
    // within timeoutMs; a simulator that exits first fails at once instead of after the full wait.
    bool start(int timeoutMs = 15000)
    {
        m_proc.start();
        if (!m_proc.waitForStarted(5000))
            return false;
        return !waitForLine(QStringLiteral("printer-sim: ready"), timeoutMs).isNull();
    }

    // The first line (from the start) that contains the text; null on time-out.
    QString waitForLine(const QString& text, int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        // Every round rescans all collected lines. qWait in between runs the event loop, which is
        // the only way the readyRead handler adds to m_lines here.
        for (;;) {
            for (const QString& l : qAsConst(m_lines)) {
                if (l.contains(text))
                    return l;
            }
            // Gives up on time-out or as soon as the simulator has exited, so a crash does not
            // cost the full wait.
            if (t.elapsed() > timeoutMs || m_proc.state() == QProcess::NotRunning)
                return QString();
            QTest::qWait(20);
        }
    }

    // Only what is buffered at the call; used for failure messages.
    QString stderrText() { return QString::fromUtf8(m_proc.readAllStandardError()); }

    // Reads state.json fresh on each call. It gives an empty object when the file cannot be opened
    // or no printer has that address, so value(...) then yields defaults.
    QJsonObject printerState(const QString& address)
    {
        QFile f(m_dir.filePath(QStringLiteral("state/state.json")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QJsonArray printers =
            QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("printers")).toArray();
        for (const QJsonValue& v : printers) {
            if (v.toObject().value(QStringLiteral("address")).toString() == address)
                return v.toObject();
        }
        return {};
    }

    // -1 tells an unreadable state file apart from an empty printer list.
    int printerCount()
    {
        QFile f(m_dir.filePath(QStringLiteral("state/state.json")));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        return QJsonDocument::fromJson(f.readAll()).object().value(QStringLiteral("printers")).toArray().size();
    }

    // terminate first, which on Linux sends SIGTERM so the simulator can finish cleanly; after 5 s
    // without exit it is killed.
    void stop()
    {
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.terminate();
            if (!m_proc.waitForFinished(5000)) {
                m_proc.kill();
                m_proc.waitForFinished(2000);
            }
        }
    }

    QProcess& process() { return m_proc; }

private:
    QTemporaryDir m_dir;
    QString m_configPath;
    QProcess m_proc;
    QByteArray m_pending;
    QStringList m_lines;
};

// exitCode stays -1 when the process timed out or crashed.
struct CmdResult
{
    int exitCode = -1;
    QString out;
    QString err;
};

// One folder for the whole run, created on first use and shared by every snmpget process and the
// in-process library client.
QTemporaryDir& clientDir()
{
    static QTemporaryDir dir;
    return dir;
}

// Debian's snmpget, with its own persistent folder and no MIB files.
CmdResult snmpget(const QStringList& args)
{
    // MIBS left empty keeps snmpget from loading MIB files; the persistent and configuration paths
    // point at the private folder, so host settings and data saved by earlier runs cannot change
    // the answers.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MIBS"), QString());
    env.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), clientDir().path());
    env.insert(QStringLiteral("SNMPCONFPATH"), clientDir().path());
    p.setProcessEnvironment(env);
    p.start(kSnmpget, args);
    CmdResult r;
    // 15 s cap: a hung snmpget is killed and the default result, with exitCode -1 and no text,
    // comes back.
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    r.err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    return r;
}

// Numeric OIDs and values only (-On, -Oqv), a single try (-r 0) and a timeout of timeoutS seconds,
// so a request that gets no answer fails after about a second.
QStringList common(int timeoutS = 1)
{
    return {QStringLiteral("-On"),     QStringLiteral("-Oqv"), QStringLiteral("-t"),
            QString::number(timeoutS), QStringLiteral("-r"),   QStringLiteral("0")};
}

CmdResult getV1(const QString& addr, const QString& community, const QStringList& oids)
{
    // The + builds a new list from version, community and the common options; << then appends the
    // address and OIDs to it.
    return snmpget(QStringList{QStringLiteral("-v1"), QStringLiteral("-c"), community} + common() << addr << oids);
}

// hex adds -Ox so octet strings come back as hex pairs, which hexValue turns back into bytes.
CmdResult getV2c(const QString& addr, const QString& community, const QStringList& oids, bool hex = false)
{
    QStringList args{QStringLiteral("-v2c"), QStringLiteral("-c"), community};
    args << common();
    if (hex)
        args << QStringLiteral("-Ox");
    return snmpget(args << addr << oids);
}

// MD5 authentication always; the default level authPriv also adds DES privacy with the priv pass
// phrase, while any other level leaves privacy options out, as the authNoPriv check needs.
CmdResult getV3(const QString& addr, const QString& user, const QString& auth, const QString& priv,
                const QStringList& oids, const QString& level = QStringLiteral("authPriv"))
{
    QStringList args{
        QStringLiteral("-v3"), QStringLiteral("-l"), level, QStringLiteral("-u"), user, QStringLiteral("-a"),
        QStringLiteral("MD5"), QStringLiteral("-A"), auth};
    if (level == QLatin1String("authPriv"))
        args << QStringLiteral("-x") << QStringLiteral("DES") << QStringLiteral("-X") << priv;
    args << common();
    return snmpget(args << addr << oids);
}

// snmpget with -Oqv prints text values in double quotes, so expected values are compared in that
// form.
QString q(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Turns -Ox output, quoted and possibly spread over lines, into raw bytes by dropping quotes and
// all whitespace first: "03 00 50" gives the three bytes 0x03, 0x00, 0x50.
QByteArray hexValue(const QString& out)
{
    QString s = out;
    s.remove(QLatin1Char('"'));
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return QByteArray::fromHex(s.toLatin1());
}

// Sends an image on 9100 and waits until the printer closes the connection.
// Returns the socket error at the end (RemoteHostClosedError when the
// printer closed it normally).
QAbstractSocket::SocketError sendImage(const QString& addr, const QByteArray& image, int waitMs,
                                       qint64* elapsedMs = nullptr)
{
    QTcpSocket s;
    // NoProxy so an application or environment proxy cannot redirect the connection to port 9100.
    s.setProxy(QNetworkProxy::NoProxy);
    s.connectToHost(QHostAddress(addr), 9100);
    // A refused or failed connect returns its error at once, e.g. ConnectionRefusedError for a
    // silent or restarting printer.
    if (!s.waitForConnected(3000))
        return s.error();
    // t runs from the write until the printer closes; the slow-reader check reads it through
    // elapsedMs, while waitMs only bounds the wait.
    QElapsedTimer t;
    t.start();
    s.write(image);
    QElapsedTimer w;
    w.start();
    // qWait keeps the event loop turning, which is what lets the socket send its buffered data and
    // notice the remote close.
    while (s.state() != QAbstractSocket::UnconnectedState && w.elapsed() < waitMs)
        QTest::qWait(10);
    if (elapsedMs)
        *elapsedMs = t.elapsed();
    // Still connected after waitMs counts as SocketTimeoutError, so a printer that never closes is
    // told apart from a normal close.
    if (s.state() != QAbstractSocket::UnconnectedState)
        return QAbstractSocket::SocketTimeoutError;
    return s.error();
}

QString sha256Hex(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

// Output and errors merged into one text, which the skip messages quote; returns -1 on time-out or
// crash, else the exit code.
int runCommand(const QString& program, const QStringList& args, QString* output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (output)
        *output = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// One SNMPv3 GET through the library's single-session API, as the product's
// client does (fresh session per target, keys derived from pass phrases).
QString libraryV3Get(const QString& addr, const QString& user, const QString& auth, const QString& priv,
                     const char* oidText)
{
    // snmp_sess_init fills in library defaults first. The session fields then point into the local
    // byte arrays, which stay alive until the session is closed at the end.
    netsnmp_session s;
    snmp_sess_init(&s);
    const QByteArray peer = addr.toLatin1();
    const QByteArray name = user.toUtf8();
    const QByteArray a = auth.toUtf8();
    const QByteArray p = priv.toUtf8();
    s.peername = const_cast<char*>(peer.constData());
    s.version = SNMP_VERSION_3;
    s.securityName = const_cast<char*>(name.constData());
    s.securityNameLen = size_t(name.size());
    s.securityLevel = SNMP_SEC_LEVEL_AUTHPRIV;
    s.securityAuthProto = usmHMACMD5AuthProtocol;
    s.securityAuthProtoLen = USM_AUTH_PROTO_MD5_LEN;
    // Key lengths start at the buffer size; generate_Ku replaces them with the real length of the
    // key it writes.
    s.securityAuthKeyLen = USM_AUTH_KU_LEN;
    s.securityPrivProto = usmDESPrivProtocol;
    s.securityPrivProtoLen = USM_PRIV_PROTO_DES_LEN;
    s.securityPrivKeyLen = USM_PRIV_KU_LEN;
    // Both keys are derived from their pass phrases with the auth protocol; any failure returns
    // "<key error>" before a session is opened.
    if (generate_Ku(s.securityAuthProto, u_int(s.securityAuthProtoLen), reinterpret_cast<const u_char*>(a.constData()),
                    size_t(a.size()), s.securityAuthKey, &s.securityAuthKeyLen) != SNMPERR_SUCCESS ||
        generate_Ku(s.securityAuthProto, u_int(s.securityAuthProtoLen), reinterpret_cast<const u_char*>(p.constData()),
                    size_t(p.size()), s.securityPrivKey, &s.securityPrivKeyLen) != SNMPERR_SUCCESS)
        return QStringLiteral("<key error>");
    // The timeout is given in microseconds: 2 s, with no retries.
    s.timeout = 2000000;
    s.retries = 0;
    void* sp = snmp_sess_open(&s);
    if (!sp)
        return QStringLiteral("<open error>");
    netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GET);
    oid name_[MAX_OID_LEN];
    size_t len = MAX_OID_LEN;
    // read_objid parses the dotted text and sets len to the number of sub-identifiers; the GET
    // carries the OID with a null value.
    read_objid(oidText, name_, &len);
    snmp_add_null_var(pdu, name_, len);
    netsnmp_pdu* response = nullptr;
    QString result = QStringLiteral("<no answer>");
    // Only a successful, error-free answer whose first variable is an octet string counts;
    // anything else keeps "<no answer>".
    if (snmp_sess_synch_response(sp, pdu, &response) == STAT_SUCCESS && response &&
        response->errstat == SNMP_ERR_NOERROR && response->variables && response->variables->type == ASN_OCTET_STR) {
        result = QString::fromUtf8(reinterpret_cast<const char*>(response->variables->val.string),
                                   int(response->variables->val_len));
    }
    if (response)
        snmp_free_pdu(response);
    snmp_sess_close(sp);
    return result;
}

// Deletes the named network namespace when it leaves scope, also after QSKIP or a failed check; an
// empty name disarms it.
class NetnsGuard
{
public:
    QString name;
    ~NetnsGuard()
    {
        if (!name.isEmpty())
            runCommand(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("del"), name});
    }
};

} // namespace

// Slots run in declaration order; a QSKIP in initTestCase skips all of them.
class TestPrinterSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commandLine();
    void snmpVersions();
    void v3TwoPrintersOneClient();
    void snmpFaults();
    void imageAndRestart();
    void tcpFaults();
    void http();
    void broadcastInNamespace();
    void thousandPrinters();
};

void TestPrinterSim::initTestCase()
{
    QVERIFY2(QFile::exists(simBinary()), qPrintable(simBinary()));
    // geteuid() != 0 skips the whole class before the snmpget check, since the simulator cannot
    // bind its ports without root.
    if (geteuid() != 0)
        QSKIP("printer-sim binds ports 80 and 161: run as root");
    QVERIFY2(QFile::exists(kSnmpget), "Debian's snmp package is missing (scripts/install-deps)");
    QVERIFY(clientDir().isValid());
    // The in-process client of v3TwoPrintersOneClient.
    setenv("MIBS", "", 1);
    setenv("SNMP_PERSISTENT_DIR", qPrintable(clientDir().path()), 1);
    // The library neither reads configuration files nor saves state, so earlier runs and host
    // settings cannot affect the in-process client.
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    // init_snmp comes after the settings above so that they are already set when the library
    // initialises.
    init_snmp("tst_printersim");
}

void TestPrinterSim::commandLine()
{
    QString out;
    // --help exits with 0 and must mention both options and the ready line that SimRunner::start
    // waits for.
    QCOMPARE(runCommand(simBinary(), {QStringLiteral("--help")}, &out), 0);
    QVERIFY(out.contains(QLatin1String("--config")));
    QVERIFY(out.contains(QLatin1String("--state-dir")));
    QVERIFY(out.contains(QLatin1String("printer-sim: ready")));

    // No arguments: exit code 1.
    QCOMPARE(runCommand(simBinary(), {}, &out), 1);

    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.json"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"printers": [{"address": "127.41.0.1", "serial": "A", "faults": ["explode"]}]})");
    f.close();
    // An unknown fault name: exit code 2, with the path of the offending entry in the message.
    QCOMPARE(runCommand(simBinary(), {QStringLiteral("--config"), bad}, &out), 2);
    QVERIFY2(out.contains(QLatin1String("printers[0].faults[0]")), qPrintable(out));

    const QString good = dir.filePath(QStringLiteral("good.json"));
    QFile g(good);
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.write(R"({"printers": [{"address": "127.41.0.1", "serial": "A"}],
               "generate": {"firstAddress": "127.41.0.10", "count": 3}})");
    g.close();
    // --check validates and returns instead of serving: 1 listed printer plus 3 generated ones
    // gives the expected 4 printers.
    QCOMPARE(runCommand(simBinary(), {QStringLiteral("--config"), good, QStringLiteral("--check")}, &out), 0);
    QVERIFY2(out.contains(QLatin1String("4 printers")), qPrintable(out));
}

void TestPrinterSim::snmpVersions()
{
    // Printer A keeps every default; B overrides communities, v3 user and pass phrases, model,
    // version and status values, so each check below tells defaults apart from configured values.
    SimRunner sim(R"({"printers": [
        {"address": "127.41.1.1", "serial": "SN-A1"},
        {"address": "127.41.1.2", "serial": "SN-B2", "model": "TX9000", "version": "3.4.5",
         "v1Community": "ring1", "v2cCommunity": "ring2", "v3User": "admin",
         "v3AuthPass": "auth-pass-B2", "v3PrivPass": "priv-pass-B2",
         "engineState": 4, "consumable": 33, "readiness": 0, "statusBytes": {"41": 7}}
    ]})");
    QVERIFY2(sim.start(), qPrintable(sim.stderrText()));
    const QString a = QStringLiteral("127.41.1.1");
    const QString b = QStringLiteral("127.41.1.2");

    // v1 with the default community: the four text objects.
    CmdResult r = getV1(a, QStringLiteral("public"), {kSerialOid, kModelOid, kVersionOid, kDescrOid});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.split(QLatin1Char('\n')),
             QStringList({q("SN-A1"), q("TX8820QE"), q("1.0.0"), q("TX8820QE Laser Printer")}));

    // v2c: the status block with its defaults.
    r = getV2c(a, QStringLiteral("v2cviewer"), {kStatusOid}, true);
    QCOMPARE(r.exitCode, 0);
    // Default block: 64 bytes with 3 at offset 0, 80 at 2, 0 at 3, 0xFF at 36 and 1 at 55. B's
    // configuration fills the same offsets: engineState 4 at 0, consumable 33 at 2, readiness 0 at
    // 55 and statusBytes {"41": 7} at 41.
    QByteArray block = hexValue(r.out);
    QCOMPARE(block.size(), 64);
    QCOMPARE(quint8(block[0]), quint8(3));
    QCOMPARE(quint8(block[2]), quint8(80));
    QCOMPARE(quint8(block[3]), quint8(0));
    QCOMPARE(quint8(block[36]), quint8(0xFF));
    QCOMPARE(quint8(block[55]), quint8(1));

    // v3, authPriv, MD5 and DES, with the client's default user.
    r = getV3(a, QStringLiteral("Snmpv3_user"), kAuth, kPriv, {kSerialOid, kVersionOid});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.split(QLatin1Char('\n')), QStringList({q("SN-A1"), q("1.0.0")}));

    // Printer B: its own communities and user.
    r = getV1(b, QStringLiteral("ring1"), {kSerialOid, kModelOid, kVersionOid});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out.split(QLatin1Char('\n')), QStringList({q("SN-B2"), q("TX9000"), q("3.4.5")}));
    r = getV2c(b, QStringLiteral("ring2"), {kStatusOid}, true);
    QCOMPARE(r.exitCode, 0);
    block = hexValue(r.out);
    QCOMPARE(quint8(block[0]), quint8(4));
    QCOMPARE(quint8(block[2]), quint8(33));
    QCOMPARE(quint8(block[41]), quint8(7));
    QCOMPARE(quint8(block[55]), quint8(0));
    // B's own v3 user and pass phrases, with the same MD5 and DES protocols as A.
    r = getV3(b, QStringLiteral("admin"), QStringLiteral("auth-pass-B2"), QStringLiteral("priv-pass-B2"), {kSerialOid});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, q("SN-B2"));

    // Wrong community: no answer at all.
    r = getV1(b, QStringLiteral("public"), {kSerialOid});
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.err.contains(QLatin1String("Timeout")), qPrintable(r.err));
    r = getV2c(b, QStringLiteral("ring1"), {kSerialOid}); // the v1 community over v2c
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.err.contains(QLatin1String("Timeout")), qPrintable(r.err));
    // A answers v2c only with its v2c community v2cviewer, so public fails there too.
    r = getV2c(a, QStringLiteral("public"), {kSerialOid});
    QVERIFY(r.exitCode != 0);

    // Wrong v3 pass phrases or user: no value (the USM answers with a
    // report, as any agent does, so snmpget names the failure).
    r = getV3(b, QStringLiteral("admin"), QStringLiteral("wrong-auth-pass"), QStringLiteral("priv-pass-B2"),
              {kSerialOid});
    QVERIFY(r.exitCode != 0);
    QVERIFY(!r.out.contains(QLatin1String("SN-B2")));
    r = getV3(b, QStringLiteral("admin"), QStringLiteral("auth-pass-B2"), QStringLiteral("wrong-priv-pass"),
              {kSerialOid});
    QVERIFY(r.exitCode != 0);
    QVERIFY(!r.out.contains(QLatin1String("SN-B2")));
    r = getV3(b, QStringLiteral("Snmpv3_user"), kAuth, kPriv, {kSerialOid}); // A's user, not B's
    QVERIFY(r.exitCode != 0);
    QVERIFY(!r.out.contains(QLatin1String("SN-B2")));
    // v3 below authPriv is not answered.
    r = getV3(a, QStringLiteral("Snmpv3_user"), kAuth, QString(), {kSerialOid}, QStringLiteral("authNoPriv"));
    QVERIFY(r.exitCode != 0);
    QVERIFY(!r.out.contains(QLatin1String("SN-A1")));

    // An object the printers do not have.
    r = getV2c(a, QStringLiteral("v2cviewer"), {QStringLiteral("1.3.6.1.2.1.1.5.0")});
    QVERIFY2(r.out.contains(QLatin1String("No Such Object")), qPrintable(r.out + r.err));

    // Counted answers reach the state file.
    QTRY_VERIFY_WITH_TIMEOUT(sim.printerState(a).value(QStringLiteral("snmpRequests")).toInt() >= 3, 3000);
}

void TestPrinterSim::v3TwoPrintersOneClient()
{
    // Same user name, different pass phrases: one client process that talks
    // to A, then B, then A again must get each printer's answer (each
    // printer has its own engine ID, so the client's user entries differ).
    SimRunner sim(R"({"printers": [
        {"address": "127.41.6.1", "serial": "ENG-A"},
        {"address": "127.41.6.2", "serial": "ENG-B", "v3AuthPass": "another-auth", "v3PrivPass": "another-priv"},
        {"address": "127.41.6.3", "serial": "ENG-C"}
    ]})");
    QVERIFY2(sim.start(), qPrintable(sim.stderrText()));
    const QString user = QStringLiteral("Snmpv3_user");
    // All four calls run in this process and share one library state; the last one goes back to A
    // after B's different pass phrases and must still get A's model.
    QCOMPARE(libraryV3Get(QStringLiteral("127.41.6.1"), user, kAuth, kPriv, kSerialOid), QStringLiteral("ENG-A"));
    QCOMPARE(libraryV3Get(QStringLiteral("127.41.6.2"), user, QStringLiteral("another-auth"),
                          QStringLiteral("another-priv"), kSerialOid),
             QStringLiteral("ENG-B"));
    QCOMPARE(libraryV3Get(QStringLiteral("127.41.6.3"), user, kAuth, kPriv, kSerialOid), QStringLiteral("ENG-C"));
    QCOMPARE(libraryV3Get(QStringLiteral("127.41.6.1"), user, kAuth, kPriv, kModelOid), QStringLiteral("TX8820QE"));
    // (Wrong pass phrases are checked with snmpget, one process per query:
    // inside one process the library keeps the keys of a user it has met
    // for an engine ID, whatever a later session says.)
}

void TestPrinterSim::snmpFaults()
{
    // One printer per fault: silent, noSuchName on the model, an over-long status, an unsupported
    // model (default and named) and an over-long serial together with extraInfo.
    SimRunner sim(R"({"printers": [
        {"address": "127.41.2.1", "serial": "F-SILENT", "faults": ["silent"]},
        {"address": "127.41.2.2", "serial": "F-NOSUCH", "faults": [{"noSuchName": "model"}]},
        {"address": "127.41.2.3", "serial": "F-LONG", "faults": [{"longValue": "status", "length": 600}]},
        {"address": "127.41.2.4", "serial": "F-MODEL", "faults": ["unsupportedModel"]},
        {"address": "127.41.2.5", "serial": "F-EXTRA", "extraInfo": "third object",
         "faults": [{"longValue": "serial", "length": 700}, {"unsupportedModel": "XP-1"}]}
    ]})");
    QVERIFY2(sim.start(), qPrintable(sim.stderrText()));

    // Silent: no SNMP answer, TCP refused.
    CmdResult r = getV1(QStringLiteral("127.41.2.1"), QStringLiteral("public"), {kSerialOid});
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.err.contains(QLatin1String("Timeout")), qPrintable(r.err));
    QCOMPARE(sendImage(QStringLiteral("127.41.2.1"), "x", 1000), QAbstractSocket::ConnectionRefusedError);

    // noSuchName for the model only.
    r = getV1(QStringLiteral("127.41.2.2"), QStringLiteral("public"), {kModelOid});
    QVERIFY(r.exitCode != 0);
    QVERIFY2(r.err.contains(QLatin1String("noSuchName")), qPrintable(r.err));
    r = getV2c(QStringLiteral("127.41.2.2"), QStringLiteral("v2cviewer"), {kSerialOid, kModelOid});
    QCOMPARE(r.out.split(QLatin1Char('\n')).value(0), q("F-NOSUCH"));
    QVERIFY2(r.out.split(QLatin1Char('\n')).value(1).contains(QLatin1String("No Such Object")), qPrintable(r.out));

    // A 600-byte status block whose first bytes keep their meaning.
    r = getV2c(QStringLiteral("127.41.2.3"), QStringLiteral("v2cviewer"), {kStatusOid}, true);
    QCOMPARE(r.exitCode, 0);
    const QByteArray block = hexValue(r.out);
    QCOMPARE(block.size(), 600);
    // Bytes 0 and 55 keep their defaults 3 and 1 in the longer block.
    QCOMPARE(quint8(block[0]), quint8(3));
    QCOMPARE(quint8(block[55]), quint8(1));

    // Unsupported model, default and named.
    r = getV1(QStringLiteral("127.41.2.4"), QStringLiteral("public"), {kModelOid, kSerialOid});
    // Without a name the fault reports UNSUPPORTED-0000; the serial is unaffected.
    QCOMPARE(r.out.split(QLatin1Char('\n')), QStringList({q("UNSUPPORTED-0000"), q("F-MODEL")}));
    // {"unsupportedModel": "XP-1"} names the model, and extraInfo is served at kExtraOid.
    r = getV1(QStringLiteral("127.41.2.5"), QStringLiteral("public"), {kModelOid, kExtraOid});
    QCOMPARE(r.out.split(QLatin1Char('\n')), QStringList({q("XP-1"), q("third object")}));
    // A 700-byte serial number (padded with '#').
    r = getV1(QStringLiteral("127.41.2.5"), QStringLiteral("public"), {kSerialOid});
    QCOMPARE(r.exitCode, 0);
    // Quotes removed before counting: 700 characters, the serial followed by '#' padding.
    QString serial = r.out;
    serial.remove(QLatin1Char('"'));
    QCOMPARE(serial.size(), 700);
    QVERIFY(serial.startsWith(QLatin1String("F-EXTRA#")));
    // The third object is served only when configured.
    r = getV2c(QStringLiteral("127.41.2.4"), QStringLiteral("v2cviewer"), {kExtraOid});
    QVERIFY2(r.out.contains(QLatin1String("No Such Object")), qPrintable(r.out));
}

void TestPrinterSim::imageAndRestart()
{
    // A goes from readiness 0 to 1 and to version 2.0.0 on restart and overrides the restart time
    // with 3 s; B uses the 2 s default and, through oldVersionAfterRestart, comes back with
    // version 1.0.0.
    SimRunner sim(R"({"defaults": {"restartSeconds": 2, "imageIdleMs": 200},
        "printers": [
        {"address": "127.41.3.1", "serial": "IMG-1", "newVersion": "2.0.0", "readiness": 0, "readinessAfterRestart": 1,
         "restartSeconds": 3},
        {"address": "127.41.3.2", "serial": "IMG-2", "faults": ["oldVersionAfterRestart"]}
    ]})");
    QVERIFY2(sim.start(), qPrintable(sim.stderrText()));
    const QString a = QStringLiteral("127.41.3.1");
    const QString b = QStringLiteral("127.41.3.2");

    CmdResult r = getV2c(a, QStringLiteral("v2cviewer"), {kStatusOid}, true);
    // Offset 55 reads 0, A's configured readiness before any restart.
    QCOMPARE(quint8(hexValue(r.out)[55]), quint8(0));

    // 3 MiB plus 17 bytes, 3145745 in all, so a truncated transfer shows both in the logged length
    // and in the hash.
    const QByteArray image = randomBytes(3 * 1024 * 1024 + 17);
    // t starts before the image is sent, so the end of A's restart can later be checked against
    // its 3 s.
    QElapsedTimer t;
    t.start();
    // The printer takes the whole image and closes the connection itself.
    QCOMPARE(sendImage(a, image, 10000), QAbstractSocket::RemoteHostClosedError);
    QCOMPARE(sendImage(b, image.left(1000), 10000), QAbstractSocket::RemoteHostClosedError);

    // The image line holds address, serial, complete or incomplete, length and SHA-256; for this
    // image the expected text is "IMG-1 complete length=3145745 sha256=" followed by the hash.
    const QString line = sim.waitForLine(QStringLiteral("printer-sim: image 127.41.3.1 "), 3000);
    QVERIFY(!line.isNull());
    QVERIFY2(
        line.contains(QStringLiteral("IMG-1 complete length=%1 sha256=%2").arg(image.size()).arg(sha256Hex(image))),
        qPrintable(line));
    QJsonObject st = sim.printerState(a);
    QJsonArray images = st.value(QStringLiteral("images")).toArray();
    QCOMPARE(images.size(), 1);
    QCOMPARE(images[0].toObject().value(QStringLiteral("sha256")).toString(), sha256Hex(image));
    QCOMPARE(qint64(images[0].toObject().value(QStringLiteral("length")).toDouble()), qint64(image.size()));
    QCOMPARE(images[0].toObject().value(QStringLiteral("complete")).toBool(), true);
    // B received only the first 1000 bytes; its record's hash must match exactly those.
    QCOMPARE(sim.printerState(b)
                 .value(QStringLiteral("images"))
                 .toArray()[0]
                 .toObject()
                 .value(QStringLiteral("sha256"))
                 .toString(),
             sha256Hex(image.left(1000)));

    // Restarting: TCP refused, silent on SNMP.
    QVERIFY(!sim.waitForLine(QStringLiteral("restart 127.41.3.1 IMG-1 begin seconds=3"), 1000).isNull());
    QVERIFY(sim.printerState(a).value(QStringLiteral("restarting")).toBool());
    QCOMPARE(sendImage(a, "x", 1000), QAbstractSocket::ConnectionRefusedError);
    r = getV1(a, QStringLiteral("public"), {kVersionOid});
    QVERIFY2(r.err.contains(QLatin1String("Timeout")), qPrintable(r.out + r.err));

    // Back with the new version and readiness; B with its old version.
    QVERIFY(!sim.waitForLine(QStringLiteral("restart 127.41.3.1 IMG-1 end version=2.0.0"), 5000).isNull());
    // At least 2800 ms since before the send, consistent with A's 3 s restart plus a little slack.
    QVERIFY(t.elapsed() >= 2800);
    r = getV1(a, QStringLiteral("public"), {kVersionOid, kSerialOid});
    QCOMPARE(r.out.split(QLatin1Char('\n')), QStringList({q("2.0.0"), q("IMG-1")}));
    r = getV2c(a, QStringLiteral("v2cviewer"), {kStatusOid}, true);
    QCOMPARE(quint8(hexValue(r.out)[55]), quint8(1));
    // B's restart ends with its old version because of the fault.
    QVERIFY(!sim.waitForLine(QStringLiteral("restart 127.41.3.2 IMG-2 end version=1.0.0"), 4000).isNull());
    r = getV1(b, QStringLiteral("public"), {kVersionOid});
    QCOMPARE(r.out, q("1.0.0"));
    st = sim.printerState(a);
    QCOMPARE(st.value(QStringLiteral("version")).toString(), QStringLiteral("2.0.0"));
    // One complete image led to exactly one restart, and the flag is cleared again.
    QCOMPARE(st.value(QStringLiteral("restarts")).toInt(), 1);
    QCOMPARE(st.value(QStringLiteral("restarting")).toBool(), false);

    // A second image after the restart is taken too.
    const QByteArray second = randomBytes(5000);
    QCOMPARE(sendImage(a, second, 5000), QAbstractSocket::RemoteHostClosedError);
    // A second record is appended after the first rather than replacing it.
    QTRY_COMPARE_WITH_TIMEOUT(sim.printerState(a).value(QStringLiteral("images")).toArray().size(), 2, 3000);
    QCOMPARE(sim.printerState(a)
                 .value(QStringLiteral("images"))
                 .toArray()[1]
                 .toObject()
                 .value(QStringLiteral("sha256"))
                 .toString(),
             sha256Hex(second));
}

void TestPrinterSim::tcpFaults()
{
    // One fault per printer: close after 1000 bytes, never close, and a slow reader limited to
    // 262144 bytes per second.
    SimRunner sim(R"({"defaults": {"restartSeconds": 1, "imageIdleMs": 200},
        "printers": [
        {"address": "127.41.4.1", "serial": "T-CLOSE", "faults": [{"closeAfterBytes": 1000}]},
        {"address": "127.41.4.2", "serial": "T-NEVER", "faults": ["neverClose"]},
        {"address": "127.41.4.3", "serial": "T-SLOW", "faults": [{"slowReader": 262144}]}
    ]})");
    QVERIFY2(sim.start(), qPrintable(sim.stderrText()));

    // Close after 1000 bytes: the connection ends early, the record says
    // incomplete, and the printer does not restart.
    const QByteArray image = randomBytes(2 * 1024 * 1024);
    const QAbstractSocket::SocketError e = sendImage(QStringLiteral("127.41.4.1"), image, 5000);
    // A close while the client is still writing can surface as a normal remote close or as a
    // network error such as a reset, so both are accepted.
    QVERIFY2(e == QAbstractSocket::RemoteHostClosedError || e == QAbstractSocket::NetworkError,
             qPrintable(QString::number(e)));
    // The record holds exactly the first 1000 bytes: length 1000 and the hash of image.left(1000).
    QVERIFY(!sim.waitForLine(QStringLiteral("image 127.41.4.1 T-CLOSE incomplete length=1000 sha256=") +
                                 sha256Hex(image.left(1000)),
                             3000)
                 .isNull());
    CmdResult r = getV1(QStringLiteral("127.41.4.1"), QStringLiteral("public"), {kSerialOid});
    QCOMPARE(r.out, q("T-CLOSE"));
    // An incomplete image leads to no restart, so SNMP still answers and restarts stays 0.
    QCOMPARE(sim.printerState(QStringLiteral("127.41.4.1")).value(QStringLiteral("restarts")).toInt(), 0);

    // Never close: the image is recorded, the connection stays open; the
    // restart follows when the sender gives up.
    {
        // A socket of its own instead of sendImage, which would only wait for a close that never
        // comes.
        QTcpSocket s;
        s.setProxy(QNetworkProxy::NoProxy);
        s.connectToHost(QHostAddress(QStringLiteral("127.41.4.2")), 9100);
        QVERIFY(s.waitForConnected(3000));
        const QByteArray img = randomBytes(300000);
        s.write(img);
        QVERIFY(
            !sim.waitForLine(QStringLiteral("image 127.41.4.2 T-NEVER complete length=300000 sha256=") + sha256Hex(img),
                             3000)
                 .isNull());
        // One more second: still connected and no restart line yet; a 10 ms look is enough because
        // waitForLine scans all output collected so far.
        QTest::qWait(1000);
        QCOMPARE(s.state(), QAbstractSocket::ConnectedState);
        QVERIFY(sim.waitForLine(QStringLiteral("restart 127.41.4.2"), 10).isNull());
        // The client closing is what starts the restart.
        s.disconnectFromHost();
        QVERIFY(!sim.waitForLine(QStringLiteral("restart 127.41.4.2 T-NEVER begin"), 3000).isNull());
    }

    // Slow reader: 512 KiB at 256 KiB/s take about two seconds.
    const QByteArray slow = randomBytes(512 * 1024);
    qint64 elapsed = 0;
    QCOMPARE(sendImage(QStringLiteral("127.41.4.3"), slow, 10000, &elapsed), QAbstractSocket::RemoteHostClosedError);
    // 524288 / 262144 = 2 s expected; the 1500 ms bound leaves slack for timing.
    QVERIFY2(elapsed >= 1500, qPrintable(QString::number(elapsed)));
    QVERIFY(!sim.waitForLine(QStringLiteral("image 127.41.4.3 T-SLOW complete length=524288 sha256=") + sha256Hex(slow),
                             1000)
                 .isNull());
}

void TestPrinterSim::http()
{
    // H-1 serves its default page with serial, model and its version 7.7; H-2 answers with status
    // 404 and a fixed body.
    SimRunner sim(R"({"printers": [
        {"address": "127.41.5.1", "serial": "H-1", "version": "7.7"},
        {"address": "127.41.5.2", "serial": "H-2", "httpStatus": 404, "httpBody": "nothing here"}
    ]})");
    QVERIFY2(sim.start(), qPrintable(sim.stderrText()));
    QNetworkAccessManager nam;
    nam.setProxy(QNetworkProxy::NoProxy);
    // Waits up to 5 s for finished. Without it the status attribute reads 0 and the body is empty,
    // so the checks below fail instead of hanging.
    auto get = [&nam](const QString& url, int* status) {
        QNetworkReply* reply = nam.get(QNetworkRequest(QUrl(url)));
        QSignalSpy spy(reply, &QNetworkReply::finished);
        spy.wait(5000);
        *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        return body;
    };
    int status = 0;
    QByteArray body = get(QStringLiteral("http://127.41.5.1:80"), &status);
    QCOMPARE(status, 200);
    QVERIFY2(body.contains("H-1") && body.contains("TX8820QE") && body.contains("7.7"), body.constData());
    body = get(QStringLiteral("http://127.41.5.2/index.html"), &status);
    QCOMPARE(status, 404);
    QCOMPARE(body, QByteArray("nothing here"));
    // Exactly 1: only the single request to H-1 is counted; QTRY waits for the state file to catch
    // up.
    QTRY_COMPARE_WITH_TIMEOUT(
        sim.printerState(QStringLiteral("127.41.5.1")).value(QStringLiteral("httpRequests")).toInt(), 1, 2000);
}

void TestPrinterSim::broadcastInNamespace()
{
    // A namespace of our own with a veth pair on a private test subnet:
    // printers .11 and .12, the client at .1, broadcast .255.
    NetnsGuard ns;
    // The process id in the name keeps parallel runs from colliding.
    ns.name = QStringLiteral("psimtest%1").arg(QCoreApplication::applicationPid());
    QString out;
    if (runCommand(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("add"), ns.name}, &out) != 0) {
        // Cleared before the skip so the guard does not try to delete a namespace that was never
        // created.
        ns.name.clear();
        QSKIP(qPrintable(QStringLiteral("cannot create a network namespace: ") + out));
    }
    const QStringList setup[] = {
        {QStringLiteral("link"), QStringLiteral("add"), QStringLiteral("psv0"), QStringLiteral("type"),
         QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"), QStringLiteral("psv1")},
        {QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("10.251.7.1/24"), QStringLiteral("brd"),
         QStringLiteral("+"), QStringLiteral("dev"), QStringLiteral("psv0")},
        {QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("10.251.7.11/24"), QStringLiteral("brd"),
         QStringLiteral("+"), QStringLiteral("dev"), QStringLiteral("psv0")},
        {QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("10.251.7.12/24"), QStringLiteral("brd"),
         QStringLiteral("+"), QStringLiteral("dev"), QStringLiteral("psv0")},
        {QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("10.251.7.13/24"), QStringLiteral("brd"),
         QStringLiteral("+"), QStringLiteral("dev"), QStringLiteral("psv0")},
        {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("psv0"), QStringLiteral("up")},
        {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("psv1"), QStringLiteral("up")},
        {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"), QStringLiteral("up")},
    };
    for (const QStringList& cmd : setup) {
        // Any failing setup step skips the test; the guard then removes the partly built
        // namespace.
        if (runCommand(QStringLiteral("ip"), QStringList{QStringLiteral("-n"), ns.name} + cmd, &out) != 0)
            QSKIP(qPrintable(QStringLiteral("cannot set up the test network: ") + cmd.join(QLatin1Char(' ')) + out));
    }

    SimRunner sim(R"({"printers": [
        {"address": "10.251.7.11", "serial": "BC-11"},
        {"address": "10.251.7.12", "serial": "BC-12", "v1Community": "other", "model": "TX7000"},
        {"address": "10.251.7.13", "serial": "BC-13", "faults": ["silent"]}
    ]})",
                  ns.name);
    QVERIFY2(sim.start(), qPrintable(sim.stderrText()));
    // The simulator must have announced the broadcast address; its output up to the ready line is
    // already collected, so 10 ms suffice.
    QVERIFY(!sim.waitForLine(QStringLiteral("broadcast 10.251.7.255"), 10).isNull());

    // The client socket is made inside the namespace, then this thread goes
    // back to its own namespace; the socket stays where it was made.
    const int own = ::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
    const int target = ::open(qPrintable(QStringLiteral("/run/netns/") + ns.name), O_RDONLY | O_CLOEXEC);
    QVERIFY(own >= 0 && target >= 0);
    // setns changes only the calling thread's namespace, and the socket keeps the namespace it was
    // created in.
    QVERIFY(::setns(target, CLONE_NEWNET) == 0);
    QUdpSocket client;
    const bool bound = client.bind(QHostAddress(QStringLiteral("10.251.7.1")), 63769);
    QVERIFY(::setns(own, CLONE_NEWNET) == 0);
    ::close(own);
    ::close(target);
    // bound is checked only after switching back, so a failed bind cannot leave this thread inside
    // the test namespace.
    QVERIFY(bound);

    // v1 and v2c GETs for the serial number and the model, built by the
    // library as the product's datagram encoder does.
    auto request = [](long version, const char* community, const char* oidText) {
        netsnmp_session s;
        snmp_sess_init(&s);
        s.version = version;
        s.community = reinterpret_cast<u_char*>(const_cast<char*>(community));
        s.community_len = strlen(community);
        netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_GET);
        pdu->version = version;
        // A strdup'd copy because freeing the pdu also frees its community; the session's pointer
        // to the literal is never freed.
        pdu->community = reinterpret_cast<u_char*>(strdup(community));
        pdu->community_len = strlen(community);
        oid name[MAX_OID_LEN];
        size_t len = MAX_OID_LEN;
        read_objid(oidText, name, &len);
        snmp_add_null_var(pdu, name, len);
        size_t bufLen = 2048;
        auto* buf = static_cast<u_char*>(malloc(bufLen));
        size_t offset = 0;
        QByteArray bytes;
        if (snmp_build(&buf, &bufLen, &offset, &s, pdu) == SNMPERR_SUCCESS)
            bytes = QByteArray(reinterpret_cast<const char*>(buf + bufLen - offset), int(offset));
        free(buf);
        snmp_free_pdu(pdu);
        return bytes;
    };
    const QHostAddress bcast(QStringLiteral("10.251.7.255"));
    // Three requests to the broadcast address: v1 serial and model with public, and a v2c serial
    // with v2cviewer.
    QVERIFY(client.writeDatagram(request(SNMP_VERSION_1, "public", kSerialOid), bcast, 161) > 0);
    QVERIFY(client.writeDatagram(request(SNMP_VERSION_1, "public", kModelOid), bcast, 161) > 0);
    QVERIFY(client.writeDatagram(request(SNMP_VERSION_2c, "v2cviewer", kSerialOid), bcast, 161) > 0);

    QMultiMap<QString, QString> answers; // sender -> "version value"
    QElapsedTimer t;
    t.start();
    // Collects for a fixed 1.5 s instead of stopping at a count, so a late or unexpected answer,
    // such as one from the silent printer, would still be seen.
    while (t.elapsed() < 1500) {
        QTest::qWait(20);
        while (client.hasPendingDatagrams()) {
            const QNetworkDatagram d = client.receiveDatagram();
            // Every reply must come from port 161.
            QCOMPARE(d.senderPort(), 161);
            QByteArray data = d.data();
            netsnmp_session s;
            snmp_sess_init(&s);
            netsnmp_pdu* pdu = snmp_pdu_create(SNMP_MSG_RESPONSE);
            // Parsed with a fresh session; 0 means success, and the pdu's version tells v1 answers
            // from v2c answers.
            QCOMPARE(snmp_parse(nullptr, &s, pdu, reinterpret_cast<u_char*>(data.data()), size_t(data.size())), 0);
            QVERIFY(pdu->variables && pdu->variables->type == ASN_OCTET_STR);
            // Keyed by sender address, which shows that each printer answers from its own address.
            answers.insert(d.senderAddress().toString(),
                           QStringLiteral("v%1 ").arg(pdu->version == SNMP_VERSION_1 ? 1 : 2) +
                               QString::fromUtf8(reinterpret_cast<const char*>(pdu->variables->val.string),
                                                 int(pdu->variables->val_len)));
            snmp_free_pdu(pdu);
        }
    }
    // .11 answers all three from its own address; .12 only v2c (its v1
    // community differs); the silent .13 nothing.
    QCOMPARE(QSet<QString>(answers.keyBegin(), answers.keyEnd()),
             QSet<QString>({QStringLiteral("10.251.7.11"), QStringLiteral("10.251.7.12")}));
    // Sorted because arrival order is not fixed; .12 has a single answer and needs no sorting.
    QStringList a11 = answers.values(QStringLiteral("10.251.7.11"));
    a11.sort();
    QCOMPARE(a11, QStringList({QStringLiteral("v1 BC-11"), QStringLiteral("v1 TX8820QE"), QStringLiteral("v2 BC-11")}));
    QCOMPARE(answers.values(QStringLiteral("10.251.7.12")), QStringList({QStringLiteral("v2 BC-12")}));

    // The unicast path inside the namespace works as on loopback.
    QString unicast;
    // snmpget runs inside the namespace through ip netns exec and asks .12 directly over v2c; it
    // must return its configured model TX7000.
    QCOMPARE(runCommand(QStringLiteral("ip"),
                        {QStringLiteral("netns"), QStringLiteral("exec"), ns.name, kSnmpget, QStringLiteral("-v2c"),
                         QStringLiteral("-c"), QStringLiteral("v2cviewer"), QStringLiteral("-On"),
                         QStringLiteral("-Oqv"), QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-r"),
                         QStringLiteral("0"), QStringLiteral("10.251.7.12"), QString::fromLatin1(kModelOid)},
                        &unicast),
             0);
    QVERIFY2(unicast.contains(QLatin1String("\"TX7000\"")), qPrintable(unicast));
    sim.stop();
}

void TestPrinterSim::thousandPrinters()
{
    // 1000 printers from 127.41.100.1 on (host parts 0 and 255 skipped):
    // the last one is 127.41.103.238 with serial K01000.
    SimRunner sim(R"({"generate": {"firstAddress": "127.41.100.1", "count": 1000,
                                   "serialPrefix": "K", "serialDigits": 5}})");
    QElapsedTimer t;
    t.start();
    // 30 s instead of the usual 15, since all 1000 printers have to come up before the ready line;
    // the time taken is logged.
    QVERIFY2(sim.start(30000), qPrintable(sim.stderrText()));
    qInfo("1000 printers ready after %lld ms", t.elapsed());
    QCOMPARE(sim.printerCount(), 1000);

    // Numbering skips host parts 0 and 255, so each third octet holds 254 printers: 100.x are 1 to
    // 254, 101.x 255 to 508, 102.x 509 to 762, and 103.1 to 103.238 are 763 to 1000.
    CmdResult r = getV1(QStringLiteral("127.41.100.1"), QStringLiteral("public"), {kSerialOid});
    QCOMPARE(r.out, q("K00001"));
    r = getV2c(QStringLiteral("127.41.101.200"), QStringLiteral("v2cviewer"), {kSerialOid});
    QCOMPARE(r.out, q("K00454")); // 254 + 200
    r = getV3(QStringLiteral("127.41.102.17"), QStringLiteral("Snmpv3_user"), kAuth, kPriv, {kSerialOid});
    QCOMPARE(r.out, q("K00525")); // 508 + 17
    r = getV1(QStringLiteral("127.41.103.238"), QStringLiteral("public"), {kSerialOid, kModelOid});
    QCOMPARE(r.out.split(QLatin1Char('\n')), QStringList({q("K01000"), q("TX8820QE")}));
    r = getV1(QStringLiteral("127.41.103.239"), QStringLiteral("public"), {kSerialOid});
    QVERIFY(r.exitCode != 0); // no printer there

    QTcpSocket s;
    s.setProxy(QNetworkProxy::NoProxy);
    // HTTP on port 80 of the last generated printer.
    s.connectToHost(QHostAddress(QStringLiteral("127.41.103.238")), 80);
    QVERIFY(s.waitForConnected(3000));
    s.write("GET / HTTP/1.0\r\n\r\n");
    // Waits for either the close or more than 12 bytes, enough for the 12 characters of "HTTP/1.1
    // 200".
    QTRY_VERIFY_WITH_TIMEOUT(s.state() == QAbstractSocket::UnconnectedState || s.bytesAvailable() > 12, 3000);
    QVERIFY(s.readAll().startsWith("HTTP/1.1 200"));
    // 102.100 is printer 508 + 100 = 608, hence K00608 in the expected image line.
    QCOMPARE(sendImage(QStringLiteral("127.41.102.100"), randomBytes(10000), 5000),
             QAbstractSocket::RemoteHostClosedError);
    QVERIFY(!sim.waitForLine(QStringLiteral("image 127.41.102.100 K00608 complete length=10000"), 3000).isNull());
}

QTEST_GUILESS_MAIN(TestPrinterSim)
#include "tst_printersim.moc"
