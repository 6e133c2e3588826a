/*
 * Derives hammer counts and progress from the stored properties at each call, so nothing has to be
 * recomputed when a property changes. Gold and jade share the same two helpers and differ only in
 * the property ids passed in.
 */
#include "GameFramework/GameClass/Modules/VIP/RechargeLotteryDataModule.h"

#include <cmath>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"

int RechargeLotteryDataModule::wholeProperty(int id) const {
    return IntegerPart(GetPlayerProperty(id));
}

// The quotient is truncated before the used hammers are subtracted. With 1250 recharged, a
// threshold of 500 and 1 used: trunc(2.5) - 1 = 1, while progress gives 1250 % 500 = 250.
int RechargeLotteryDataModule::leftHammers(int earnedFrom, int threshold, int used) const {
    const int per = wholeProperty(threshold);
    if (per <= 0) return 0;
    const double earned = std::trunc(GetPlayerProperty(earnedFrom) / per);
    return IntegerPart(earned - GetPlayerProperty(used));
}

int RechargeLotteryDataModule::progress(int value, int threshold) const {
    const int per = wholeProperty(threshold);
    if (per <= 0) return 0;
    return wholeProperty(value) % per;
}

int RechargeLotteryDataModule::GetLeftGoldHammerCount() const {
    return leftHammers(kRecharged, kGoldThreshold, kGoldUsed);
}

int RechargeLotteryDataModule::GetLeftJadeiteHammerCount() const {
    // kGoldUsed is what earns here: each smashed gold egg costs a gold hammer and counts toward a
    // jade one.
    return leftHammers(kGoldUsed, kJadeThreshold, kJadeUsed);
}

int RechargeLotteryDataModule::GetCurGoldHammerProgress() const {
    return progress(kRecharged, kGoldThreshold);
}

int RechargeLotteryDataModule::GetCurJadeiteProgress() const {
    return progress(kGoldUsed, kJadeThreshold);
}

bool RechargeLotteryDataModule::GetIsHaveLottery() const {
    const CCPlayerSceneData* scene = GeneralDataManage::GetIntance()->GetPlayerSceneDataPointer();
    return scene && scene->GetPlayerProperty(kEventSwitch) == 1;
}
