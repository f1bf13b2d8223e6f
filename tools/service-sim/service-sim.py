#!/usr/bin/python3
"""service-sim: an HTTPS upgrade service for the tests and the demo.

Serves getLatestVersion, getDownloadUrl, upgradeProgress and the firmware
files of a JSON catalogue, checks every request's app key, signature and
timestamp, records what it saw in a state file and can misbehave on purpose.
See README.md beside this file.
"""

import argparse
import hashlib
import http.server
import json
import os
import signal
import socket
import ssl
import string
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

ENCRYPT_VERSION = "1.0.1"
NONCE_ALPHABET = set(string.ascii_letters + string.digits)
ENDPOINT_NAMES = {"latest": "getLatestVersion", "url": "getDownloadUrl", "progress": "upgradeProgress"}
ENDPOINTS = {
    "/upgrade/printer/getLatestVersion": "latest",
    "/upgrade/printer/getDownloadUrl": "url",
    "/upgrade/printer/upgradeProgress": "progress",
}
FAULTS = {"http500", "notjson", "array", "code", "silence", "late", "cutoff", "stall", "badmd5", "slow"}
FAULT_TARGETS = {"latest", "url", "progress", "download"}
# Where a fault applies when the configuration names no endpoint.
DEFAULT_TARGET = {"http500": "latest", "notjson": "latest", "array": "latest", "code": "latest",
                  "silence": "latest", "late": "latest", "cutoff": "download", "stall": "download", "badmd5": "download", "slow": "download"}


def sha256_hex(text):
    return hashlib.sha256(text.encode("utf-8")).hexdigest()


def expected_signature(query, sn, nonce, timestamp, secret):
    key = sha256_hex(sn + secret)[:32]
    return sha256_hex(query + sn + nonce + ENCRYPT_VERSION + timestamp + key)[:32]


def parse_fault(text, where):
    mode, _, target = text.partition(":")
    target = target or DEFAULT_TARGET.get(mode, "")
    if mode not in FAULTS:
        raise ValueError(f'{where}: unknown fault "{mode}"')
    if target not in FAULT_TARGETS:
        raise ValueError(f'{where}: unknown endpoint "{target}"')
    return (mode, target)


class Catalogue:
    """serial number → what the service offers that printer."""

    def __init__(self, path):
        self.printers = {}
        self.by_token = {}
        if not path:
            return
        base = os.path.dirname(os.path.abspath(path))
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        entries = doc.get("printers")
        if not isinstance(entries, dict):
            raise ValueError('"printers" must be an object of serial number → entry')
        for sn, entry in entries.items():
            where = f"printers.{sn}"
            for field in ("latestVersion", "file", "token"):
                if not isinstance(entry.get(field), str) or not entry[field]:
                    raise ValueError(f'{where}: "{field}" is missing')
            file_path = entry["file"] if os.path.isabs(entry["file"]) else os.path.join(base, entry["file"])
            if not os.path.isfile(file_path):
                raise ValueError(f'{where}: file "{file_path}" not found')
            md5 = entry.get("md5")
            if not md5:
                digest = hashlib.md5()
                with open(file_path, "rb") as fw:
                    for chunk in iter(lambda: fw.read(1 << 20), b""):
                        digest.update(chunk)
                md5 = digest.hexdigest()
            faults = [parse_fault(text, f"{where}.faults[{i}]") for i, text in enumerate(entry.get("faults", []))]
            record = {
                "sn": sn,
                "latestVersion": entry["latestVersion"],
                "path": file_path,
                "name": entry.get("name", os.path.basename(file_path)),
                "md5": md5.lower(),
                "size": str(os.path.getsize(file_path)),
                "token": entry["token"],
                "releaseTime": entry.get("releaseTime", "2026-01-01 00:00:00"),
                "notes": entry.get("notes", {}),
                "faults": faults,
                "faultCode": int(entry.get("faultCode", 500)),
                "faultMessage": entry.get("faultMessage", "simulated failure"),
            }
            self.printers[sn] = record
            if record["token"] in self.by_token:
                raise ValueError(f'{where}: token "{record["token"]}" is used twice')
            self.by_token[record["token"]] = record


def version_key(text):
    parts = [p for p in text.split(".") if p]
    return [(0, int(p), "") if p.isdigit() else (1, 0, p.lower()) for p in parts]


def version_newer(offered, current):
    a, b = version_key(offered), version_key(current)
    n = max(len(a), len(b))
    a += [(0, 0, "")] * (n - len(a))
    b += [(0, 0, "")] * (n - len(b))
    return a > b


class State:
    """Everything the service saw, rewritten as one JSON file after each event.

    Entries are serialised once, when added, so a rewrite costs a join of
    strings rather than a fresh dump of the whole history."""

    KINDS = ("requests", "progress", "downloads")

    def __init__(self, path):
        self.path = path
        self.lock = threading.Lock()
        self.entries = {kind: [] for kind in self.KINDS}
        self.flush()

    def add(self, kind, record):
        with self.lock:
            record["time"] = round(time.time(), 3)
            self.entries[kind].append(json.dumps(record, separators=(",", ":")))
            self.flush()

    def flush(self):
        if not self.path:
            return
        text = "{" + ",".join(f'"{kind}":[' + ",\n".join(self.entries[kind]) + "]" for kind in self.KINDS) + "}\n"
        tmp = self.path + ".tmp"
        with open(tmp, "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(tmp, self.path)


def make_certificates(cert_dir, host):
    """A throw-away CA and a server certificate for host, signed by it."""
    os.makedirs(cert_dir, exist_ok=True)
    ca_key, ca_pem = os.path.join(cert_dir, "ca.key"), os.path.join(cert_dir, "ca.pem")
    key, csr, pem = (os.path.join(cert_dir, n) for n in ("server.key", "server.csr", "server.pem"))
    ext = os.path.join(cert_dir, "server.ext")
    san = f"IP:{host}" if all(p.isdigit() for p in host.split(".")) else f"DNS:{host}"
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.PIPE, "check": True}
    subprocess.run(["openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", ca_key, "-out", ca_pem, "-days", "2", "-subj", "/CN=service-sim test CA",
                    "-addext", "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign"],
                   **quiet)
    subprocess.run(["openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                    "-keyout", key, "-out", csr, "-subj", f"/CN={host}"], **quiet)
    with open(ext, "w") as f:
        f.write(f"subjectAltName={san}\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n")
    subprocess.run(["openssl", "x509", "-req", "-in", csr, "-CA", ca_pem, "-CAkey", ca_key, "-CAcreateserial",
                    "-out", pem, "-days", "2", "-extfile", ext], **quiet)
    return ca_pem, pem, key


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "service-sim"
    # Headers and body leave in separate writes: without this each answer
    # waits for the client's delayed acknowledgement.
    disable_nagle_algorithm = True

    def log_message(self, fmt, *args):
        if self.server.options.verbose:
            sys.stderr.write("service-sim: " + (fmt % args) + "\n")

    # --- helpers -------------------------------------------------------------
    def send_body(self, status, body, content_type="application/json"):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def send_json(self, obj, status=200):
        self.send_body(status, json.dumps(obj).encode("utf-8"))

    def fault_for(self, record, target):
        faults = list(self.server.global_faults)
        if record:
            faults += record["faults"]
        for mode, where in faults:
            if where == target:
                return mode
        return None

    def answer_fault(self, mode, record):
        """Faults of the three JSON endpoints. Returns True when answered."""
        opts = self.server.options
        if mode == "http500":
            self.send_body(500, b"internal error", "text/plain")
        elif mode == "notjson":
            self.send_body(200, b"<html>this is not json</html>", "text/html")
        elif mode == "array":
            self.send_json([{"success": True, "code": 200}])
        elif mode == "code":
            code = record["faultCode"] if record else 500
            msg = record["faultMessage"] if record else "simulated failure"
            self.send_json({"success": False, "code": code, "msg": msg, "data": None})
        elif mode == "silence":
            time.sleep(opts.silence_seconds)
            self.close_connection = True
            return True
        elif mode == "late":
            time.sleep(opts.silence_seconds)
            return False  # then the normal answer
        else:
            return False
        return True

    def check_signature(self, params, sn):
        """Returns the refusal text, or None when the request is properly signed."""
        opts = self.server.options
        headers = self.headers
        if headers.get("appkey") != opts.app_key:
            return "unknown appkey"
        if headers.get("encryptVersion") != ENCRYPT_VERSION:
            return "unknown encryptVersion"
        nonce = headers.get("nonce", "")
        if len(nonce) != 32 or not set(nonce) <= NONCE_ALPHABET:
            return "bad nonce"
        timestamp = headers.get("timestamp", "")
        if not timestamp.isdigit() or abs(int(timestamp) - time.time()) > opts.max_clock_skew:
            return "stale timestamp"
        if headers.get("sn", "") != sn:
            return "sn header differs"
        query = "&".join(f"{k}={params[k]}" for k in sorted(params))
        expected = expected_signature(query, sn, nonce, timestamp, opts.app_secret)
        if headers.get("signature") != expected:
            return "bad signature"
        return None

    # --- HTTP ----------------------------------------------------------------
    def do_POST(self):
        endpoint = ENDPOINTS.get(urllib.parse.urlsplit(self.path).path)
        length = int(self.headers.get("Content-Length") or 0)
        raw = self.rfile.read(length) if length else b""
        if endpoint is None:
            self.send_body(404, b"no such endpoint", "text/plain")
            return
        try:
            body = json.loads(raw.decode("utf-8"))
            if not isinstance(body, dict):
                raise ValueError
        except ValueError:
            self.server.state.add("requests", {"endpoint": ENDPOINT_NAMES[endpoint],
                                               "verdict": "body is not a JSON object"})
            self.send_json({"success": False, "code": 400, "msg": "body is not a JSON object"})
            return
        catalogue = self.server.catalogue
        if endpoint == "latest":
            params = {"sn": str(body.get("sn", "")), "version": str(body.get("version", ""))}
            sn = params["sn"]
            record = catalogue.printers.get(sn)
        elif endpoint == "url":
            params = {"token": str(body.get("token", ""))}
            sn = self.headers.get("sn", "")
            record = catalogue.by_token.get(params["token"])
        else:
            progress = body.get("progress")
            params = {"id": str(body.get("id", "")), "message": str(body.get("message", "")),
                      "progress": str(progress) if isinstance(progress, int) else ""}
            sn = self.headers.get("sn", "")
            record = catalogue.by_token.get(params["id"])
        refusal = self.check_signature(params, sn)
        entry = {"endpoint": ENDPOINT_NAMES[endpoint], "sn": sn, "body": body, "verdict": refusal or "ok"}
        fault = None if refusal else self.fault_for(record, endpoint)
        if fault:
            entry["fault"] = fault
        self.server.state.add("requests", entry)
        if refusal:
            self.send_json({"success": False, "code": 403, "msg": refusal, "data": None})
            return
        if fault and self.answer_fault(fault, record):
            return
        getattr(self, "answer_" + endpoint)(params, sn, record, body)

    def answer_latest(self, params, sn, record, body):
        if record is None:
            self.send_json({"success": False, "code": 404, "msg": "unknown printer", "data": None})
            return
        if not version_newer(record["latestVersion"], params["version"]):
            self.send_json({"success": False, "code": 204, "msg": "already the latest version", "data": None})
            return
        language = self.server.options.language
        notes = record["notes"].get(language) or {}
        self.send_json({"success": True, "code": 200, "msg": "ok", "data": {
            "name": record["name"], "token": record["token"], "size": record["size"], "md5": record["md5"],
            "latestVersion": record["latestVersion"], "releaseTime": record["releaseTime"],
            "languageLog": {"log": notes.get("log", ""), "title": notes.get("title", ""), "language": language}}})

    def answer_url(self, params, sn, record, body):
        if record is None:
            self.send_json({"success": False, "code": 404, "msg": "unknown token", "data": None})
            return
        url = f"{self.server.base_url}/files/{urllib.parse.quote(record['token'])}/{urllib.parse.quote(record['name'])}"
        self.send_json({"success": True, "code": 200, "msg": "ok", "data": {
            "url": url, "size": record["size"], "md5": record["md5"], "token": record["token"]}})

    def answer_progress(self, params, sn, record, body):
        self.server.state.add("progress", {"id": params["id"], "sn": record["sn"] if record else "",
                                           "progress": body.get("progress"), "message": params["message"]})
        self.send_json({"success": True, "code": 200, "msg": "ok", "data": None})

    def do_GET(self):
        parts = urllib.parse.urlsplit(self.path).path.split("/")
        if len(parts) == 4 and parts[1] == "redirect":
            # A file service that hands the download on.
            self.send_response(302)
            self.send_header("Location", f"{self.server.base_url}/files/{parts[2]}/{parts[3]}")
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        record = None
        if len(parts) == 4 and parts[1] == "files":
            record = self.server.catalogue.by_token.get(urllib.parse.unquote(parts[2]))
        if record is None:
            self.server.state.add("downloads", {"path": self.path, "status": 404})
            self.send_body(404, b"no such file", "text/plain")
            return
        fault = self.fault_for(record, "download")
        size = os.path.getsize(record["path"])
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Content-Length", str(size))
        self.end_headers()
        limit = size // 2 if fault in ("cutoff", "stall") else size
        sent = 0
        chunk_size = 1 << 20
        rate = self.server.options.slow_rate
        if fault == "slow":
            chunk_size = max(1, rate // 10)
        try:
            with open(record["path"], "rb") as f:
                while sent < limit:
                    chunk = f.read(min(chunk_size, limit - sent))
                    if not chunk:
                        break
                    if fault == "badmd5" and sent == 0:
                        chunk = bytes([chunk[0] ^ 0xFF]) + chunk[1:]
                    self.wfile.write(chunk)
                    sent += len(chunk)
                    if fault == "slow":
                        time.sleep(len(chunk) / rate)
            if fault == "stall":
                self.wfile.flush()
                time.sleep(self.server.options.silence_seconds)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            pass
        self.server.state.add("downloads", {"path": self.path, "sn": record["sn"], "status": 200,
                                            "bytes": sent, "size": size, "fault": fault or ""})
        if sent < size:
            self.close_connection = True
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True
    allow_reuse_address = True

    def handle_error(self, request, client_address):
        # Clients that refuse our certificate or hang up are part of the tests.
        if self.options.verbose:
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description="Simulated HTTPS upgrade service (see README.md).")
    parser.add_argument("--listen", default="127.100.0.1:8443", help="ADDRESS:PORT; port 0 picks a free port")
    parser.add_argument("--catalogue", help="JSON catalogue of printers (serial number → firmware)")
    parser.add_argument("--state", help="state file, rewritten after every request")
    parser.add_argument("--cert-dir", help="where ca.pem, server.pem and server.key are written")
    parser.add_argument("--host", help="name in the certificate and URLs (default: the listen address)")
    parser.add_argument("--app-key", default="TQ-M4X83P2D")
    parser.add_argument("--app-secret", default="Wd4*hL8^tR6~qA1+mYs3=gF7?nU")
    parser.add_argument("--language", default="en", help="which release notes of the catalogue to send")
    parser.add_argument("--fault", action="append", default=[], help="MODE[:ENDPOINT] for every printer")
    parser.add_argument("--silence-seconds", type=float, default=35.0)
    parser.add_argument("--slow-rate", type=int, default=65536, help="bytes per second of a slow download")
    parser.add_argument("--max-clock-skew", type=int, default=300, help="seconds a timestamp may differ")
    parser.add_argument("--verbose", action="store_true")
    options = parser.parse_args()

    address, _, port = options.listen.rpartition(":")
    if not address or not port.isdigit():
        parser.error("--listen needs ADDRESS:PORT")
    try:
        catalogue = Catalogue(options.catalogue)
        global_faults = [parse_fault(text, f"--fault {text}") for text in options.fault]
    except (OSError, ValueError) as e:
        print(f"service-sim: {e}", file=sys.stderr)
        return 2
    host = options.host or address
    cert_dir = options.cert_dir or tempfile.mkdtemp(prefix="service-sim-")
    try:
        ca_pem, pem, key = make_certificates(cert_dir, host)
    except (OSError, subprocess.CalledProcessError) as e:
        print(f"service-sim: cannot make certificates: {e}", file=sys.stderr)
        return 3
    try:
        server = Server((address, int(port)), Handler)
    except OSError as e:
        print(f"service-sim: cannot listen on {options.listen}: {e}", file=sys.stderr)
        return 3
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(pem, key)
    # The handshake runs in the request's own thread, so a silent client
    # cannot hold up the others.
    server.socket = context.wrap_socket(server.socket, server_side=True, do_handshake_on_connect=False)
    server.options = options
    server.catalogue = catalogue
    server.global_faults = global_faults
    server.state = State(options.state)
    server.base_url = f"https://{host}:{server.server_address[1]}"

    signal.signal(signal.SIGTERM, lambda *_: threading.Thread(target=server.shutdown).start())
    print(f"service-sim ready {server.base_url} ca={os.path.abspath(ca_pem)} printers={len(catalogue.printers)}",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
