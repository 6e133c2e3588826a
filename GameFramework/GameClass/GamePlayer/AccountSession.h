// Whose data the game holds, and what a player's session holds besides (one table, AccountSession.cpp, says what
// each holding is and how long it lasts). The login answers name the account's player (LoggedIn), on the chosen
// game server; when that is another player than the one the own hub holds (or the same id on another server, where
// ids name other accounts), everything of the one before is forgotten first (ForgetPlayer), so that nothing of one
// account is reachable once another logs in. A game of the one before that is still shown (a login answered in the
// city: a reconnect, a stray second answer, a role chosen over the city) is left for the login scene before
// anything is forgotten, so its screens go with their scene instead of reading what is freed under them. A return of
// the same player keeps what lasts while the account is logged in (the hub, the chat history, the novice guide's
// decision), and the game shown stays, as a return to the login screen always has.
//
// Leaving the game (LeftGame, from the controller's leave) drops what lasts only while the game is shown; another
// account's login (ForgetPlayer) drops everything the table names. The login modules, the socket manager's
// connection and delegate list, the configuration, the texts, the settings and the pictures stay. Rendering thread
// only; safe inside a dispatch walk (a destroyed module leaves the walk at once) except for the login modules, which
// it never destroys.
#pragma once

#include <string>

class AccountSession {
public:
    // The own hub's player becomes `playerId` of the game server `server` (the chosen server's key; `serverNumber`
    // its number in the server list), after ForgetPlayer when the hub held another player's data, or the same id's
    // of another server; a game scene shown for that player is left for the login scene first
    // (CGamePlayer::LeaveShownGame). True when it left one: every net module has then left the socket manager and
    // the busy indicator is gone with the game, so the login that goes on registers and shows its own again.
    static bool LoggedIn(const std::string& server, int serverNumber, int playerId);
    // What names the account in the names of its records kept on the device: the game server's number and the own
    // hub's player id, "<server>_<player>", each written as the decimal digits of an unsigned 32-bit number, so
    // that nothing but digits and the one "_" reaches a file name ("0_<player>" before any login).
    static std::string RecordKey();
    // The game is left to the login screen.
    static void LeftGame();
    // Another account logs in.
    static void ForgetPlayer();
};
