"""Command handlers of the login server and the gateway, with the canned state they answer from.

Login server: 4097/1 log in -> 4097/2 (plain form: result, player id, gateway host and port, check
code, two empty texts; on failure result 0 and an error code), 4098/1 register -> 4098/2.
Gateway: 4100/1 check -> 4100/2; once the check has passed, 4097/13 platform and version -> 4097/14,
4104/1 city -> 4104/2 (the city snapshot), 4114/20 profiles -> 4114/21, 4103/1 farm -> 4103/2,
4113/5 world positions -> 4113/6, 4114/3 create character -> 4114/4.
Heartbeats (0/0) are accepted and ignored. Any other command is logged and not answered.

Every answer travels alone in a package of its own. Each received command is logged with a short
summary of its body; passwords and check codes are never logged, only whether they were accepted.
A body that ends early is logged as malformed and gets no answer.
"""

import time

from accounts import EMAIL_LOGIN_TYPE
from framing import BodyReader, BodyWriter, Command

HEARTBEAT = (0, 0)

# The one city every player has: (site, building id, level). Building ids are the kinds of the
# configuration tables (1001 town hall, 1002 city wall, 1003 dwellings, 1004 barracks, 1005
# warehouse), at levels the development tables describe (1 to 3). Sites 1 to 22 hold buildings: the
# town hall on site 8 (the one site that moves never reach), the wall on its own site 22. The city
# itself (1000) is no building on a site: its level is the property 5010, held by its glory 5011.
# Nothing is being built, so every state is 0.
CASTLE_LEVEL = 3
TOWN_HALL_SITE = 8
WALL_SITE = 22
CITY_BUILDINGS = [
    (1, 1003, 3),
    (2, 1004, 2),
    (3, 1005, 2),
    (TOWN_HALL_SITE, 1001, 2),
    (WALL_SITE, 1002, 2),
]

# City properties (id, value): resources within the warehouse's capacity, a population below its
# cap, and city state 0 (3 would mean banished).
CITY_PROPERTIES = [
    (5001, 12500.0),   # food
    (5002, 9800.0),    # wood
    (5003, 4200.0),    # metal
    (5004, 6100.0),    # stone
    (5005, 35000.0),   # silver
    (5006, 120.0),     # gold
    (5027, 30.0),      # coupons
    (5007, 180.0),     # total population
    (5009, 60.0),      # busy population
    (5010, float(CASTLE_LEVEL)),
    (5011, 350.0),     # glory: the development tables' castle level 3 needs 300, level 4 needs 700
    (5013, 0.0),       # glory lost
    (5012, 240.0),     # silver income per hour
    (5020, 0.0),       # city state
    (5025, 0.0),
    (5026, 0.0),
    (5201, 600.0),     # population cap
    (5204, 20000.0),   # warehouse capacity
    (5205, 100000.0),  # silver capacity (the stock is held at it as it grows)
    (5250, 25.0),      # population growth per hour
    (5265, 0.0),       # silver income bonus in percent
]

ACTION_POINTS = 8
ACTION_POINT_CAP = 10

# Troops at home and on the wall for the arms classes 5102 to 5106, in that order.
TROOPS = [(120, 0), (80, 0), (40, 0), (0, 0), (0, 0)]

# Goods in storage (goods id, count): the two action-point items.
GOODS = [(20102, 2), (20103, 1)]

FARM_SOILS = 4
PROFILE_SCORE = 1200
MAX_PROFILE_IDS = 100


def now_text():
    return time.strftime("%Y-%m-%d %H:%M:%S", time.localtime())


def city_snapshot(player, properties=None, lord_name=None, stored_equipment_count=0):
    """The body of 4104/2: sections city, lord, storage, timed effects, troops, trade run, smithy,
    sell lock and extra storage, in that order. The city properties, the lord's name and the count of
    the (empty) stored-equipment list may be given in place of the canned ones."""
    properties = CITY_PROPERTIES if properties is None else properties
    now = now_text()
    w = BodyWriter()
    # City: an unused byte, game time, server time, one city with its buildings, no research, no
    # running work, the city properties.
    w.byte(0).string(now).string(now)
    w.int16(1).int16(len(CITY_BUILDINGS))
    for position, building_id, level in CITY_BUILDINGS:
        w.byte(position).int16(building_id).byte(level).byte(0)
    w.int16(0).int16(0)
    w.int16(len(properties))
    for property_id, value in properties:
        w.int16(property_id).float32(value)
    # Lord: level, action points and their cap; the name; no equipment worn.
    lord = [(5301, float(player.level)), (5309, float(ACTION_POINTS)), (5215, float(ACTION_POINT_CAP))]
    w.int32(len(lord))
    for property_id, value in lord:
        w.int16(property_id).float32(value)
    w.string(player.name if lord_name is None else lord_name).byte(0)
    # Storage: goods, no equipment.
    w.int32(len(GOODS))
    for goods_id, count in GOODS:
        w.int16(goods_id).int32(count)
    w.int32(stored_equipment_count)
    # No timed item effects.
    w.byte(0)
    # Troops, then no troop properties.
    for home, wall in TROOPS:
        w.int32(home).int32(wall)
    w.byte(0)
    # No trade run; the smithy's refresh date; no sell lock; no extra storage places.
    w.int16(0)
    w.string(now)
    w.string("")
    w.int32(0)
    return w.bytes()


def write_profile(w, player):
    """One profile record of the 4114/21 answer (17 fields)."""
    new = player.is_new()
    w.int32(player.player_id).string(player.name).byte(player.icon).string("").byte(player.camp)
    w.int16(player.level).int32(player.ranking).byte(1 if new else CASTLE_LEVEL)
    w.int32(0 if new else PROFILE_SCORE).int16(player.x).int16(player.y).byte(0)
    w.int16(0).int16(0).int32(0).byte(0).string("")


def farm_answer():
    """The body of 4103/2: empty soils and a money tree without visitors."""
    w = BodyWriter()
    w.int32(0).int32(FARM_SOILS)
    for soil_id in range(1, FARM_SOILS + 1):
        w.int32(soil_id).byte(0)
    w.byte(0).int32(0)
    w.string(now_text()).int32(0).int32(0)
    return w.bytes()


def read_ids(r):
    """A 32-bit count followed by that many 32-bit player ids, bounded by the body's length."""
    count = r.int32()
    if count < 0 or count > r.left() // 4:
        r.bad = True
        return []
    return [r.int32() for _ in range(count)]


def show_ids(ids):
    shown = ",".join(str(i) for i in ids[:MAX_PROFILE_IDS])
    return "[%s%s]" % (shown, ",..." if len(ids) > MAX_PROFILE_IDS else "")


class Session:
    """One client connection to the login server or the gateway.

    handle(command) gives (summary, answers): the summary for the log line of the received command,
    and the commands to send back, each in its own package.
    """

    def __init__(self, role, book, gateway_address):
        self.role = role
        self.book = book
        self.gateway_host, self.gateway_port = gateway_address
        self.player_id = None

    def handle(self, command):
        key = (command.group, command.action)
        if key == HEARTBEAT:
            return "heartbeat", []
        handlers = LOGIN_HANDLERS if self.role == "login" else GATEWAY_HANDLERS
        handler = handlers.get(key)
        if handler is None:
            return "unknown, not answered", []
        if self.role == "gateway" and key != (4100, 1) and self.player_id is None:
            return "ignored: the gateway check has not passed", []
        r = BodyReader(command.body)
        summary, answers = handler(self, r)
        if r.bad:
            return "malformed body, not answered", []
        return summary, answers

    def answer(self, group, action, body):
        """An answer addressed to the player of this connection (0 before the gateway check)."""
        return Command(group, action, self.player_id or 0, body)

    # Login server.

    def log_in(self, r):
        login_type, _player_id, user, sent = r.int16(), r.int32(), r.string(), r.string()
        if r.bad:
            return "", []
        player_id, code = self.book.log_in(login_type, user, sent)
        kind = "password" if login_type == EMAIL_LOGIN_TYPE else "platform-password"
        outcome = "accepted player=%d" % player_id if player_id else "refused error=%d" % code
        summary = "type=%d user=%r %s=%s" % (login_type, user, kind, outcome)
        w = BodyWriter()
        if player_id is None:
            w.byte(0).byte(code)
            return summary, [Command(4097, 2, 0, w.bytes())]
        w.byte(1).int32(player_id).string(self.gateway_host).int32(self.gateway_port).int32(code)
        w.string("").string("")
        return summary, [Command(4097, 2, 0, w.bytes())]

    def register(self, r):
        login_type, user, sent = r.int16(), r.string(), r.string()
        if r.bad:
            return "", []
        error = self.book.register(login_type, user, sent)
        w = BodyWriter()
        if error == 0:
            w.byte(1)
            outcome = "registered"
        else:
            w.byte(0).byte(error)
            outcome = "refused error=%d" % error
        return "type=%d user=%r %s" % (login_type, user, outcome), [Command(4098, 2, 0, w.bytes())]

    # Gateway.

    def check(self, r):
        player_id, code = r.int32(), r.int32()
        if r.bad:
            return "", []
        passed = self.book.check(player_id, code)
        if passed:
            self.player_id = player_id
        summary = "player=%d code=%s" % (player_id, "issued result=1" if passed else "not-issued result=0")
        return summary, [self.answer(4100, 2, BodyWriter().byte(1 if passed else 0).bytes())]

    def platform_and_version(self, r):
        player_id, platform, version = r.int32(), r.int32(), r.string()
        summary = "player=%d platform=%d version=%r" % (player_id, platform, version)
        return summary, [self.answer(4097, 14, BodyWriter().byte(1).bytes())]

    def city(self, r):
        player_id = r.int32()
        player = self.book.player(self.player_id)
        summary = "player=%d" % player_id
        return summary, [self.answer(4104, 2, city_snapshot(player))]

    def profiles(self, r):
        ids = read_ids(r)
        known = [p for p in (self.book.player(i) for i in ids) if p is not None]
        w = BodyWriter().int32(len(known))
        for player in known:
            write_profile(w, player)
        return "ids=%s known=%d" % (show_ids(ids), len(known)), [self.answer(4114, 21, w.bytes())]

    def farm(self, r):
        owner, own = r.int32(), r.int32()
        summary = "owner=%d player=%d" % (owner, own)
        return summary, [self.answer(4103, 2, farm_answer())]

    def world_positions(self, r):
        ids = read_ids(r)
        known = [p for p in (self.book.player(i) for i in ids) if p is not None]
        w = BodyWriter().int32(len(known))
        for player in known:
            w.int32(player.player_id).int16(player.x).int16(player.y)
        return "ids=%s known=%d" % (show_ids(ids), len(known)), [self.answer(4113, 6, w.bytes())]

    def create_character(self, r):
        name, talent, head = r.string(), r.byte(), r.byte()
        if r.bad:
            return "", []
        player = None
        if name and len(name.encode("utf-8")) <= 16 and 1 <= talent <= 4 and 1 <= head <= 18:
            player = self.book.create_character(self.player_id, name, talent, head)
        summary = "name=%r talent=%d head=%d result=%d" % (name, talent, head, 1 if player else 0)
        w = BodyWriter()
        if player is None:
            w.byte(0)
        else:
            w.byte(1).string(player.name).byte(player.camp).byte(player.icon).int16(player.x).int16(player.y)
        return summary, [self.answer(4114, 4, w.bytes())]


LOGIN_HANDLERS = {
    (4097, 1): Session.log_in,
    (4098, 1): Session.register,
}

GATEWAY_HANDLERS = {
    (4100, 1): Session.check,
    (4097, 13): Session.platform_and_version,
    (4104, 1): Session.city,
    (4114, 20): Session.profiles,
    (4103, 1): Session.farm,
    (4113, 5): Session.world_positions,
    (4114, 3): Session.create_character,
}

