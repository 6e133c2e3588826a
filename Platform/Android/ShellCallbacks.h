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
// the account binding) run there before the next frame, their arguments read at the call, while the calls that
// answer at once (chat friend list, last server address, e-mail account) log and answer empty (an empty list,
// null, ""). Texts from the shell are read within their own length; a null string is "".
#pragma once

#include <string>

// The pending alert kind, set back to 0; a pending error text is moved into `text` (left alone when there is none).
int QGGetISNeedAlert(std::string& text);
// The pending version (0 before any) into `version`; the flag, which stays set.
bool QGGetUpdateVersion(float& version);
