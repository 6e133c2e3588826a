"""The rankings web service of the development server.

GET /<token>/rank/rank.php?p=<page>&t=<kind>&id=<player> answers one canned page of any ranking kind: the
head ("menu": a name and a level column), one row (the development player), the page count 1, the own rank 1
and the update time (today, 00:00). With the stall mode (--stall-rankings) the answer announces its length,
sends its first 16 bytes and then nothing more for STALL_SECONDS (or until the process ends): a web host gone
silent in the middle of an answer. The query is not read beyond the page number; nothing received is stored.
"""

import datetime
import json
import time
from urllib.parse import parse_qs, urlsplit

STALL_SECONDS = 300
STALL_SENT_BYTES = 16


def ranking_page(page):
    today = datetime.date.today().strftime("00:00 %d/%m/%y")
    return {"menu": [{"key": "UserName", "value": "名字"}, {"key": "Level", "value": "等级"}],
            "list": [{"UserName": "Dev", "Level": "3", "PlayID": "10001", "CoordinateX": "-1",
                      "CoordinateY": "-1"}] if page == 1 else [],
            "count": 1, "rank": 1, "time": today}


def answer(handler, stall):
    """Answers the rankings request of the handler (a BaseHTTPRequestHandler)."""
    pages = parse_qs(urlsplit(handler.path).query).get("p", ["1"])
    page = int(pages[0]) if pages[0].isdigit() else 1
    body = json.dumps(ranking_page(page), ensure_ascii=False).encode("utf-8")
    handler.send_response(200)
    handler.send_header("Content-Type", "application/json; charset=utf-8")
    handler.send_header("Content-Length", str(len(body)))
    handler.end_headers()
    if not stall:
        handler.wfile.write(body)
        return
    handler.wfile.write(body[:STALL_SENT_BYTES])
    handler.wfile.flush()
    handler.server.log("rankings: the answer stalls after %d of %d bytes" % (STALL_SENT_BYTES, len(body)))
    deadline = time.monotonic() + STALL_SECONDS
    while time.monotonic() < deadline:
        time.sleep(0.5)
    handler.close_connection = True
