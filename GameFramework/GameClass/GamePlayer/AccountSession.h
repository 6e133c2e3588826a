// Whose data the game holds. The login answers name the account's player (LoggedIn), on the chosen game server;
// when that is another player than the one the own hub holds (or the same id on another server, where ids name
// other accounts), everything of the one before is forgotten first (ForgetPlayer), so that nothing
// of one account is reachable once another logs in. A return of the same player keeps it all (the hub, the chat
// history), as a return to the login screen always has.
//
// Forgetting: the received commands still queued are dropped, the own model hub is made anew with every manager it
// owns (profiles, chat, marches, military relations, mail, pets, quests, VIP and the others), the scene modules are
// made anew, and every other singleton that keeps a player's data is destroyed, to be made anew, empty, at its next
// use: the net modules (their pending requests and the records they keep), the scene-data bootstrap, the alliance
// cache, the ruin, relic, tower, sky-city and team-fight stores, the lottery and card offers, the rankings, the
// profile queues, the city's screen link, the monster ratings and the shared screens that show such data. The
// login modules, the socket manager's connection and delegate list, the configuration, the texts, the settings and
// the pictures stay. Rendering thread only; safe inside a dispatch walk (a destroyed module leaves the walk at once)
// except for the login modules, which it never destroys.
#pragma once

#include <string>

class AccountSession {
public:
    // The own hub's player becomes `playerId` of the game server `server` (the chosen server's key), after
    // ForgetPlayer when the hub held another player's data, or the same id's of another server.
    static void LoggedIn(const std::string& server, int playerId);
    static void ForgetPlayer();
};
