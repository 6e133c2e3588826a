// One friend for the shell's chat window: player id, level and the name (a text the chat window owns, or null).
// GameChatView::getChatFriendList allocates each with malloc; the receiver frees each with free.
#pragma once

struct chatfriend {
    int playerID;
    int playerlevel;
    const char* name;
};
