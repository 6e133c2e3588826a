// Every call of the game into the application shell: one flat function per static Java method of the shell,
// grouped below by Java class. Each comment gives the Java method and its signature, which are a fixed
// contract with the shell.
//
// Rules shared by every call:
// - The class and the method are looked up by name and signature at every call, with the calling thread's
//   JNI environment (see JniMethodLookup.h). When the shell lacks either, or the thread is not attached to the
//   VM, the call does nothing else and returns its empty result: 0, false, 0.0f or "".
// - Texts are zero-terminated UTF-8 (null reads as ""); each becomes a Java string that is released after the
//   call, as is every byte array made for a call. A Java exception thrown by the shell is cleared and the
//   empty result returned: the shell's own failures are not reported back.
// - Lookup failures of the activity, store-channel, install-tracking and key-store classes log "get method id
//   of %s error"; the socket calls and LoginJNI stay silent. Logs go to the Android log (tag "main").
// This header pulls in no JNI types, so game code can include it.
#pragma once

#include <string>

// ---- text check ----

// 0 when the zero-terminated text is valid modified UTF-8, leaving *errorKind untouched. Otherwise sets
// *errorKind to "start" (a byte that cannot begin a character) or "continuation" (a byte that should continue
// one and does not) and returns that byte (0 to 255; 0 when the text ends inside a character). Callers start
// with *errorKind null and test it, not the result.
int checkUtfBytes(const char* bytes, const char** errorKind);

// ---- com/quenbrok/tarnwickHD/KelmoreActivity (the main activity) ----

void QGRequestLoadingProgressBar(const char* text);     // LoadingProgressBar (Ljava/lang/String;)V
void QGStopProgressBar();                               // StopProgressBar ()V
void ChatViewLoadHTMLStringJNI(const char* html);       // loadChatHTMLString (Ljava/lang/String;)V; only valid
                                                        //   modified UTF-8 is handed over (checkUtfBytes)
void SystemViewLoadHTMLStringJNI(const char* html);     // loadSystemHTMLString (Ljava/lang/String;)V
// GetWidth / GetHeight (Ljava/lang/String;Ljava/lang/String;III)F with the text, the font name, the font size,
// the second number and the width truncated to an integer.
float GetMetricsWidth(const char* text, const char* fontName, int fontSize, int scale, float width);
float GetMetricsHeight(const char* text, const char* fontName, int fontSize, int scale, float width);
void HideChatView();                                    // hideWebView ()V
void ShowChatView();                                    // showWebView ()V
void ShowRankWebViewJNI(const char* url);               // showRankWebView (Ljava/lang/String;)V
void showUserHelpView();                                // showUserHelpView ()V
void requestServerList(const char* url);                // requestServerList (Ljava/lang/String;)V
void requestCampaignData(const char* url);              // requestCampaignData (Ljava/lang/String;)V
void ShowWebView();                                     // showLoginWeb ()V
bool checkMail(const char* account);                    // checkMailRegex (Ljava/lang/String;)Z
void GameRequestPay(float amount, int first, int second); // sendMessagePayPal (FII)V
void FacebookLogin();                                   // sendMessageFbLogin ()V
void facebookManage();                                  // sendMessageFbCancel ()V
void facebookShare(const char* text);                   // sendMessageFbShare (Ljava/lang/String;)V
void showMoreGoldOnTapjoy();                            // ShowMoreGoldsHandler ()V
void ShowTapjoyAd();                                    // sendMessageTapjoyAd ()V
void FeedBack(int playerId);                            // ShowFeedBack (I)V
void changeToPrivate_JNI();                             // changeToPrivate ()V; no lookup logs
// getAppVersionName (Landroid/content/Context;)Ljava/lang/String; with the activity of the static field
// sns_activity (Lcom/quenbrok/tarnwickHD/KelmoreActivity;).
std::string JNIGetGameVersion();
void JNI_DownloadGame(const char* url);                 // downloadgame (Ljava/lang/String;)V
void JNI_OpenChatView();                                // OpenChatView ()V
void JNI_OpenFbLoginViewToBindAccount(int loginType);   // OpenFbLoginViewToBindAccount (I)V
void JNI_OPEN_GOOGLE_ACHIEVEMENTS();                    // OpenAchievements ()V
void JNI_UNLOCK_ACHIEVEMENTS(const char* achievementId); // UnlockAchievements (Ljava/lang/String;)V
void JNI_OPEN_GOOGLE_RANK();                            // OpenGoogleRank ()V
void JNI_SUMIT_LEADERBOARD(const char* leaderboardId, int score); // SumitLeaderboard (Ljava/lang/String;I)V
void JNI_ShowInviteCodeView(const char* url);           // openinvitecodeview (Ljava/lang/String;)V

// ---- com/vondu/MarketInterface/MarketHandler (the store-channel handler) ----

void initMarket_JNI();                                  // initMarket ()V
int getMarketType_JNI();                                // getMarketType ()I
void openLoginInterface_JNI(int loginType);             // openLoginInterface (I)V
// marketGotoRecharge (IIIFFI)V
void marketGotoRecharge_JNI(int rechargeId, int serverId, int playerId, float firstAmount, float secondAmount,
                            int payType);
void openMarketCenter_JNI();                            // openMarketCenter ()V
void JNI_LogoutFacebook();                              // beginlogoutfacebook ()V
void JNI_LOGOUT_GOOGLE_ACCOUNT();                       // beginlogoutgoogle ()V
void JNI_LOGOUT_AMAZON_ACCOUNT();                       // nothing: the shell has no such logout

// ---- com/quenbrok/tarnwickHD/DataAnalysis (install tracking) ----

void JNI_AFTRACING_LOGIN(int serverId, int playerId);   // AfTracking_Login (II)V
void JNI_AFTRACING_LEVELHERO(int lordLevel);            // AfTracking_Levelhero (I)V
void JNI_AFTRACING_LEVELBUILDING(int buildingLevel);    // AfTracking_Levelbuilding (I)V
void JNI_AFTRACING_TUTORIAL();                          // AfTracking_Tutorial ()V
void JNI_AFTRACING_ONLINE();                            // AfTracking_Online ()V

// ---- org/keslamt/utils/LoginHelper (platform login) ----

void LoginJNI(int loginType);                           // Login (I)V; no lookup logs

// ---- com/quenbrok/tarnwickHD/PasswordKeyStore (the platform's key store) ----

// passwordKey ([B)[B: this application's key of the saved passwords, which the shell keeps in the platform's key
// store and makes there on the first call. `offered` (null for none, else `offeredLength` bytes) is a key for the
// store to keep when it holds none yet; the answer is always the key the store holds. The answer's bytes go
// straight into `key` (at most `capacity` of them) and their count is returned; -1 when the shell lacks the
// method, answers null or throws. The Java array made of `offered`, and the answered array, are zeroed before they
// are released. The bytes are never logged; a missing method logs "get method id of passwordKey error".
int JNI_GetPasswordKey(const unsigned char* offered, int offeredLength, unsigned char* key, int capacity);

// ---- com/vondu/socket/StaticMethod (the shell's socket; called by JAVASocketManage) ----
// Missing classes and methods are silent here.

// connect (Ljava/lang/String;I)V; logs "call function connect" and, as the lookups succeed, "Success to find
// class of com/vondu/socket/StaticMethod" and "Success to find method: connect".
void JavaSocket_Connect(const char* hostName, int port);
// sendByteMsg ([B)V; first logs the first 32 bytes (at most) in lower-case hexadecimal: the package and
// command headers, never a body.
void JavaSocket_sendMsg(const char* bytes, int length);
void JavaSocket_setHeartBeatPackage(const char* bytes, int length); // setHeartbeatPackage ([B)V
void JavaSocket_stop();                                 // DisconnectSocket ()V
void JavaSocket_resetSocketCenter();                    // resetSocketCenter ()V
void JavaSocket_setPacketLengthSizeAndByteOrder(int lengthSize, int byteOrder); // (II)V
std::string JavaSocket_getReceiveMsg();                 // getReceiveMsg ()Ljava/lang/String;
