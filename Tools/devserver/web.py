"""The web services of the development server: the server list and the announcements.

GET /<token>/krvphp/serverConfig.php answers the client's configuration: "gameVersion" (the app
version the client reports, not forced), "updateVersion" (a resource version that is not above the
shipped one, so no update is due), "serverList" (one server: this process's login server, no
maintenance) and "announcement" (no maintenance window now). Every value is a text.
GET /<token>/krvphp/GetAnnouncement.php answers the announcement list ("a0", "a1", ... each with the
title "t", content "c", start "s" and end "e"), or "[]" when there is none.
GET /<token>/rank/rank.php answers a canned ranking page (rankings.py; it stalls with --stall-rankings).
With damaged_update set, GET /<token>/krvphp/update/Update<V>.<P>.zip of the published resource version
answers an update package whose one stored entry has a byte changed after its CRC was taken (a package
damaged in transit), so the client's unpacking must refuse it.
Any other path is 404. Nothing received is executed, stored or used as a file name.
"""

import datetime
import io
import json
import zipfile
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import urlsplit

import rankings

DEFAULT_PATH_TOKEN = "Tm4qWeRb8LsYvHn2KdPx6JcUa9GfZo"

# The forced flag, app version, update address and resource version keys of each store-channel scheme.
CHANNEL_KEY_PREFIXES = ["android", "android_AMAZON_", "android_Korea_", ""]


def date_text(moment):
    return moment.strftime("%Y-%m-%d %H:%M:%S")


def no_maintenance():
    """A maintenance window that ended yesterday: "isMaintain" 0 and no time inside it."""
    now = datetime.datetime.now().replace(microsecond=0)
    start = now - datetime.timedelta(days=1)
    return {"isMaintain": "0", "message": "", "startTime": date_text(start),
            "endTime": date_text(start + datetime.timedelta(hours=1)), "serverTime": date_text(now)}


def damaged_package():
    """A zip archive of one stored entry whose data no longer match the CRC the archive records for it."""
    text = b"a resource the update would install\n"
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", zipfile.ZIP_STORED) as archive:
        archive.writestr("damaged_resource.txt", text)
    data = bytearray(buffer.getvalue())
    at = data.index(text)
    data[at] ^= 0x01
    return bytes(data)


class WebConfig:
    """What the web answers name: versions, the path token and this process's addresses."""

    def __init__(self, app_version, resource_version, path_token, login_port, server_name, announcements,
                 damaged_update=False, stall_rankings=False):
        self.app_version = app_version
        self.resource_version = resource_version
        self.path_token = path_token
        self.login_port = login_port
        self.server_name = server_name
        self.announcements = announcements
        self.damaged_update = damaged_update
        self.stall_rankings = stall_rankings
        self.http_port = 0

    def update_package_name(self):
        return "Update%s.zip" % self.resource_version

    def web_host(self):
        return "127.0.0.1:%d" % self.http_port

    def server_config(self):
        game_version, update_version = {}, {}
        update_url = "http://%s/%s/krvphp/update/" % (self.web_host(), self.path_token)
        for prefix in CHANNEL_KEY_PREFIXES:
            game_version[prefix + "isForcedUpdate"] = "0"
            game_version[prefix + "version"] = self.app_version
            update_version[prefix + "url"] = update_url
            update_version[prefix + "version"] = self.resource_version
        server = {"ID": "1", "Name": self.server_name, "Ip": "127.0.0.1", "Port": str(self.login_port),
                  "Web": self.web_host(), "Status": "0"}
        server.update(no_maintenance())
        return {"gameVersion": game_version, "updateVersion": update_version,
                "serverList": {"server0": server}, "announcement": no_maintenance()}

    def announcement_list(self):
        if not self.announcements:
            return []
        today = datetime.datetime.now().replace(hour=0, minute=0, second=0, microsecond=0)
        return {"a0": {"t": "Welcome to the development server",
                       "c": "Everything here is canned state for development.",
                       "s": date_text(today), "e": date_text(today + datetime.timedelta(days=7))}}


class WebHandler(BaseHTTPRequestHandler):
    server_version = "devserver"
    timeout = 30

    def do_GET(self):
        config = self.server.config
        path = urlsplit(self.path).path
        base = "/%s/krvphp/" % config.path_token
        if path == base + "serverConfig.php":
            self._send_json(config.server_config())
        elif path == base + "GetAnnouncement.php":
            self._send_json(config.announcement_list())
        elif path == "/%s/rank/rank.php" % config.path_token:
            rankings.answer(self, config.stall_rankings)
        elif config.damaged_update and path == base + "update/" + config.update_package_name():
            self._send(200, "application/zip", damaged_package())
        else:
            self._send(404, "text/plain", b"Not Found")

    def _send_json(self, document):
        self._send(200, "application/json; charset=utf-8", json.dumps(document, ensure_ascii=False).encode("utf-8"))

    def _send(self, status, content_type, body):
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_request(self, code="-", size="-"):
        self.server.log("http GET %r -> %s" % (self.path[:200], code))

    def log_message(self, format, *args):
        self.server.log("http " + (format % args)[:300])


class WebServer(ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, port, config, log):
        self.config = config
        self.log = log
        super().__init__(("127.0.0.1", port), WebHandler)
        config.http_port = self.server_address[1]
