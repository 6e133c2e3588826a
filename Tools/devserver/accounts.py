"""Accounts and players of the development server, and the password cipher the client uses.

Passwords arrive RC4-enciphered under the shared key, written as upper-case hexadecimal text. An
account logs in with its login type: type 3 is the game's own e-mail account and checks its password;
every other type is a platform login, whose password is the platform's user id itself.

The account list is either the built-in development account or a JSON file:
    {"accounts": [{"user": "...", "password": "...", "loginType": 3, "playerId": 10001,
                   "name": "...", "level": 3, "x": 120, "y": 87, "new": false}, ...]}
Only "user" is required ("password" for type 3). A "new" account has no city on the world map yet, so
the client opens character creation. Registrations add new accounts in memory only.

All state lives in memory and is guarded by one lock: the login server and the gateway run on threads
of their own. Passwords and check codes are never logged.
"""

import json
import secrets
import threading

DEFAULT_RC4_KEY = "quandelit_hazymost_garbeyt"
EMAIL_LOGIN_TYPE = 3
MAX_ACCOUNTS_FILE = 1 << 20

DEV_ACCOUNT = {
    "user": "dev@example.com",
    "password": "devpass1",
    "loginType": EMAIL_LOGIN_TYPE,
    "playerId": 10001,
    "name": "DevLord",
    "level": 3,
    "x": 120,
    "y": 87,
}

# Login answer error codes, as the client turns them into alerts.
ERROR_USER_NAME = 2
ERROR_PASSWORD = 3
ERROR_USER_EXISTS = 8


def rc4(key, data):
    """RC4 as published; enciphering and deciphering are the same operation."""
    state = list(range(256))
    j = 0
    for i in range(256):
        j = (j + state[i] + key[i % len(key)]) % 256
        state[i], state[j] = state[j], state[i]
    out = bytearray()
    i = j = 0
    for byte in data:
        i = (i + 1) % 256
        j = (j + state[i]) % 256
        state[i], state[j] = state[j], state[i]
        out.append(byte ^ state[(state[i] + state[j]) % 256])
    return bytes(out)


def decipher_password(key, text):
    """The password from its wire form, or None for an odd length or a digit outside 0-9, A-F."""
    if len(text) % 2:
        return None
    if any(c not in "0123456789ABCDEF" for c in text):
        return None
    return rc4(key.encode("utf-8"), bytes.fromhex(text)).decode("utf-8", "replace")


def encipher_password(key, password):
    return rc4(key.encode("utf-8"), password.encode("utf-8")).hex().upper()


class AccountError(ValueError):
    """An account list that cannot be used."""


def _account_from_json(entry, index):
    if not isinstance(entry, dict) or not isinstance(entry.get("user"), str) or not entry["user"]:
        raise AccountError("account %d: needs a non-empty \"user\" text" % index)
    account = {
        "user": entry["user"],
        "password": entry.get("password"),
        "loginType": entry.get("loginType", EMAIL_LOGIN_TYPE),
        "playerId": entry.get("playerId"),
        "name": entry.get("name", ""),
        "level": entry.get("level", 1 if entry.get("new") else 3),
        "x": -1 if entry.get("new") else entry.get("x", 100 + index),
        "y": -1 if entry.get("new") else entry.get("y", 100),
    }
    for key in ("loginType", "level", "x", "y"):
        if not isinstance(account[key], int) or not -32768 <= account[key] <= 32767:
            raise AccountError("account %d: \"%s\" must be a 16-bit whole number" % (index, key))
    if account["playerId"] is not None and (not isinstance(account["playerId"], int)
                                            or not 0 < account["playerId"] < 2 ** 31):
        raise AccountError("account %d: \"playerId\" must be a positive 32-bit whole number" % index)
    if account["loginType"] == EMAIL_LOGIN_TYPE and not isinstance(account["password"], str):
        raise AccountError("account %d: an e-mail account needs a \"password\" text" % index)
    if not isinstance(account["name"], str):
        raise AccountError("account %d: \"name\" must be a text" % index)
    return account


def load_accounts(path):
    """The accounts of a JSON file; raises AccountError with a clear reason."""
    try:
        with open(path, "rb") as f:
            data = f.read(MAX_ACCOUNTS_FILE + 1)
    except OSError as e:
        raise AccountError("cannot read %s: %s" % (path, e.strerror))
    if len(data) > MAX_ACCOUNTS_FILE:
        raise AccountError("%s is larger than %d bytes" % (path, MAX_ACCOUNTS_FILE))
    try:
        document = json.loads(data.decode("utf-8"))
    except (UnicodeDecodeError, ValueError) as e:
        raise AccountError("%s is not JSON: %s" % (path, e))
    entries = document.get("accounts") if isinstance(document, dict) else None
    if not isinstance(entries, list) or not entries:
        raise AccountError("%s needs a non-empty \"accounts\" list" % path)
    return [_account_from_json(entry, index) for index, entry in enumerate(entries)]


class Player:
    """The server-side state of one player: what the profile, the snapshot and the farm show."""

    def __init__(self, player_id, name, level, x, y):
        self.player_id = player_id
        self.name = name
        self.level = level
        self.x = x
        self.y = y
        self.camp = 1
        self.icon = 1
        self.ranking = 0 if level <= 1 and x == -1 and y == -1 else 40 + player_id % 50

    def is_new(self):
        return self.x == -1 and self.y == -1


class AccountBook:
    """Accounts, players and the check codes the login server issued, shared by all connections."""

    def __init__(self, key, accounts=None):
        self._key = key
        self._lock = threading.Lock()
        self._accounts = {}
        self._players = {}
        self._check_codes = {}
        self._next_id = 20001
        # Accounts with their own player id first, so that the ids handed out never take theirs.
        for account in sorted(accounts if accounts is not None else [dict(DEV_ACCOUNT)],
                              key=lambda a: a.get("playerId") is None):
            self._add(account)

    def _add(self, account):
        if account["user"] in self._accounts:
            raise AccountError("account %s is listed twice" % account["user"])
        player_id = account.get("playerId")
        if player_id in self._players:
            raise AccountError("player id %d is listed twice" % player_id)
        if player_id is None:
            while self._next_id in self._players:
                self._next_id += 1
            player_id = self._next_id
        self._accounts[account["user"]] = dict(account, playerId=player_id)
        self._players[player_id] = Player(player_id, account.get("name", ""), account.get("level", 1),
                                          account.get("x", -1), account.get("y", -1))

    def log_in(self, login_type, user, sent_password):
        """(player id, check code) for a good login, else (None, error code)."""
        password = decipher_password(self._key, sent_password)
        with self._lock:
            account = self._accounts.get(user)
            if account is None or account["loginType"] != login_type:
                return None, ERROR_USER_NAME
            expected = account["password"] if login_type == EMAIL_LOGIN_TYPE else user
            if password is None or not secrets.compare_digest(password.encode("utf-8"),
                                                              expected.encode("utf-8")):
                return None, ERROR_PASSWORD
            code = secrets.randbelow(2 ** 31 - 1) + 1
            self._check_codes[account["playerId"]] = code
            return account["playerId"], code

    def register(self, login_type, user, sent_password):
        """0 when the account was created as a new player, else the error code."""
        password = decipher_password(self._key, sent_password)
        with self._lock:
            if not user or password is None:
                return ERROR_USER_NAME
            if user in self._accounts:
                return ERROR_USER_EXISTS
            self._add({"user": user, "password": password, "loginType": login_type, "playerId": None,
                       "name": "", "level": 1, "x": -1, "y": -1})
            return 0

    def check(self, player_id, code):
        """Whether the code is the one issued to the player's last login; it is used up when it is."""
        with self._lock:
            issued = self._check_codes.get(player_id)
            if issued is None or issued != code:
                return False
            del self._check_codes[player_id]
            return True

    def player(self, player_id):
        with self._lock:
            return self._players.get(player_id)

    def create_character(self, player_id, name, camp, icon):
        """Gives a new player a name, camp, head picture and a place on the world map; the player, or
        None when the player is unknown or has a city already."""
        with self._lock:
            player = self._players.get(player_id)
            if player is None or not player.is_new():
                return None
            player.name = name
            player.camp = camp
            player.icon = icon
            player.x = 10 + player_id % 280
            player.y = 10 + (player_id // 280) % 280
            return player
