/*
 * Hands out autoreleased merged-login records; whoever keeps one must retain it.
 */
#include "GameFramework/GameClass/Modules/Login/CombSvrLoginAccount.h"

CombSvrLoginAccount* CombSvrLoginAccount::create() {
    CombSvrLoginAccount* account = new CombSvrLoginAccount();
    account->autorelease();
    return account;
}
