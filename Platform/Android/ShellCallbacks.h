// The shell's callbacks into the library (the exports of ShellCallbacks.cpp, one per native method of the
// shell's activity, chat window, user dialog, pay interface, store interface, platform-login, purchase and
// payment-provider classes) and the two values they leave that are read here: the pending error alert (a text
// and a kind, 0 none or 1 alert, from HandleError) and the pending version update (a number and a flag, from
// NotifyVersionUpdate). Both are written and taken under CGamePlayer::SharedValuesLock; a second callback before
// the read replaces the first.
//
// Threads: the profile, farm-visit, chat-tip, logout, error, version-update and store-login callbacks may come
// on any shell thread and only leave values for the controller's schedule. All others act on the game on the
// rendering thread: called there they act at once, as before; called from another thread, the chat line, chat
// channel, add-friend, busy-indicator, stop-running, exit and campaign-data callbacks (and the busy indicator of
// the account binding) run there at the start of a later frame, their arguments read at the call (a call refused
// by the director's full queue is dropped); before the first renderer initialisation or frame, every thread counts
// as another thread. Of the calls that answer at once, the chat friend list logs and answers an empty list off the
// rendering thread, while the last server address and the e-mail account answer, from any thread, the copies the
// login module hands over (below; null or ""). Texts from the shell are read within their own length; a
// null string is "".
#pragma once

#include <string>

// The login module's copies for the calls that answer at once from any thread: its user name (the e-mail account)
// whenever it writes it, and the address of the last server whenever it reads that server's record (`known` false
// when there is none or it has no "Ip" text); "" and none again when the module goes. Kept under
// CGamePlayer::SharedValuesLock.
void QGShareEmailLoginAccount(const std::string& account);
void QGShareLastServerIp(bool known, const std::string& ip);

// The pending alert kind, set back to 0; a pending error text is moved into `text` (left alone when there is none).
int QGGetISNeedAlert(std::string& text);
// The pending version (0 before any) into `version`; the flag, which stays set.
bool QGGetUpdateVersion(float& version);
