// Prizes and costs.
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"

#include <algorithm>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/ObjectID.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/City/CCPlayerSceneData.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Military/CCMilitaryAffairsManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"

namespace {

// The city property of a money kind; 0 for another kind.
int moneyProperty(int kind) {
    // The kinds with a property here must match the money cases of HandlePrize, which passes the
    // result on without testing for 0.
    switch (kind) {
    case 0:
        return 5005;
    case 1:
        return 5027;
    case 6:
        return 5006;
    default:
        return 0;
    }
}

} // namespace

// Nothing changes unless the kind is known, the city store exists and the amount is covered; an
// amount equal to the holding passes.
bool TaskDataProvideModule::UseMoney(int kind, int amount) {
    const int property = moneyProperty(kind);
    CCPlayerSceneData* city = m_hub->GetPlayerSceneDataPointer();
    if (!property || !city) return false;
    if (static_cast<float>(amount) > static_cast<float>(city->GetPlayerProperty(property))) return false;
    // Spending is an addition of the negated amount: 500 held less 200 leaves 300. The conversion
    // to double comes before the negation, so even the smallest int cannot overflow.
    city->ModifyPlayerMoney(OperateType_Add, property, -static_cast<double>(amount));
    return true;
}

float TaskDataProvideModule::GetMoney(int kind) const {
    const int property = moneyProperty(kind);
    CCPlayerSceneData* city = m_hub->GetPlayerSceneDataPointer();
    // A missing city store also reads as 0, so the caller cannot tell it from an empty holding.
    return property && city ? static_cast<float>(city->GetPlayerProperty(property)) : 0.0f;
}

bool TaskDataProvideModule::UseLordActionCount(int count) {
    CLordDataManage* lord = m_hub->GetLordDataManagePointer();
    // The same check-then-spend order as in UseMoney, on the lord store; a missing store refuses
    // the cost.
    if (!lord || static_cast<float>(count) > static_cast<float>(lord->GetPlayerProperty(5309))) return false;
    lord->SetPlayerProperty(OperateType_Add, 5309, -static_cast<double>(count));
    return true;
}

bool TaskDataProvideModule::equipmentRoomLeft() {
    const CStorageDataManage* ownStorage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    // A missing storage counts as having no room.
    return ownStorage && ownStorage->getAllStorageCount() < ownStorage->places();
}

void TaskDataProvideModule::HandlePiecePrizes(int type, int id, int count) {
    for (int i = 0; i < count; ++i) {
        // Room is tested again before each piece, as the pieces added so far may have used it up.
        // A count of 0 or less applies nothing.
        if (type == 4 && !equipmentRoomLeft()) return;
        HandlePrize(type, id);
    }
}

// The second argument is an amount for most kinds but an id for 4, 14 and 15, which give one piece
// per call. The store that a kind writes to must exist before the call.
void TaskDataProvideModule::HandlePrize(int type, int amountOrId) {
    GeneralDataManage* own = GeneralDataManage::GetIntance();
    CCPlayerSceneData* city = m_hub->GetPlayerSceneDataPointer();
    CLordDataManage* lord = m_hub->GetLordDataManagePointer();
    CStorageDataManage* storage = m_hub->GetPlayStorageDataPointer();
    switch (type) {
    case 0:
    case 1:
    case 6:
        city->ModifyPlayerMoney(OperateType_Add, moneyProperty(type), amountOrId);
        return;
    case 2:
        lord->SetPlayerProperty(OperateType_Add, 5303, amountOrId);
        return;
    case 3: {
        const long long recruits = IntegerPart(city->GetPlayerProperty(5101));
        const long long cap = IntegerPart(city->GetPlayerProperty(5202));
        // With 90 recruits and a cap of 100, a prize of 20 sets 100 and a prize of 5 adds up to
        // 95. Reaching the cap uses Set, so a fraction in the stored value is dropped there.
        if (recruits + amountOrId >= cap) {
            city->SetPlayerProperty(OperateType_Set, 5101, static_cast<double>(cap));
        } else {
            city->SetPlayerProperty(OperateType_Add, 5101, amountOrId);
        }
        return;
    }
    case 4:
        // Tested here too, because a single equipment prize can come in without passing through
        // HandlePiecePrizes.
        if (equipmentRoomLeft()) storage->AddEquipFromID(amountOrId);
        return;
    case 8:
        lord->SetPlayerProperty(OperateType_Add, 5322, amountOrId);
        // Runs after the points have been added, so that it works from the new total.
        lord->ResetPeerageData();
        return;
    case 9:
        lord->SetPlayerProperty(OperateType_Add, 5323, amountOrId);
        return;
    case 14:
        // The key pairs the war soul's kind with level 1.
        own->GetPetManage()->AddPetEquip(ObjectID(amountOrId, 1), 1);
        return;
    case 15:
        // Without a fragment store the prize is dropped.
        if (CPetStorageManage* fragments = m_hub->GetPetManage()->GetPetStorageManage()) {
            fragments->SetSynElement(amountOrId, 1);
        }
        return;
    case 5001:
    case 5002:
    case 5003:
    case 5004: {
        CCPlayerSceneData* ownCity = own->GetPlayerSceneDataPointer();
        const double held = ownCity->GetPlayerProperty(type);
        // Each resource's protected amount lies 30 above its own property: 5001 pairs with 5031
        // and 5004 with 5034.
        const double room = ownCity->GetPlayerProperty(5204) - ownCity->GetPlayerProperty(type + 30);
        // With 900 held, a capacity of 1000 and 50 protected, room is 950, so a prize of 200 adds
        // only 50. The outer max keeps the target from going below 0 when the protected amount
        // exceeds the capacity.
        const double result = std::max(0.0, std::min(held + amountOrId, room));
        ownCity->SetPlayerProperty(OperateType_Add, type, result - held);
        return;
    }
    default:
        // For goods the type itself is the goods id, and the second argument is how many.
        storage->AddGood(type, amountOrId);
        return;
    }
}

float TaskDataProvideModule::GetPropertyValue(int type, int a, int b) const {
    CCPlayerSceneData* city = m_hub->GetPlayerSceneDataPointer();
    switch (type) {
    case 0: {
        // A value of 0 is taken as "not held here", so the city is asked first, then the lord,
        // then the military store; the first non-zero value wins.
        double value = city->GetPlayerProperty(a);
        if (value == 0) value = m_hub->GetLordDataManagePointer()->GetPlayerProperty(a);
        if (value == 0) value = m_hub->GetMilitaryDataPointer()->GetPlayerProperty(a);
        return static_cast<float>(value);
    }
    case 1:
        return static_cast<float>(m_hub->GetPlayStorageDataPointer()->GetGoodCount(a));
    case 2:
        return static_cast<float>(city->GetBuildMaxLevelOrCount(a, MaxType_Level));
    case 3:
        return static_cast<float>(city->GetBuildMaxLevelOrCount(a, MaxType_Count));
    case 4: {
        const TechnicClass key(a, b);
        return static_cast<float>(city->GetTechnicInfoLevel(&key));
    }
    case 5:
        // A non-zero b asks about research, with both a and b; with b at 0, a is looked up among
        // the builds and then the wall defences. The answer is 1 or 0, so it can be compared like
        // any other requirement value.
        if (b != 0) return city->CheckBuildTime(TimeType_Research, a, b) ? 1.0f : 0.0f;
        return city->CheckBuildTime(TimeType_Build, a, 0) || city->CheckBuildTime(TimeType_WallDefence, a, 0) ? 1.0f
                                                                                                              : 0.0f;
    case 6:
    case 9:
        // Unlike kind 0, these read the city store alone, and a 0 there is final.
        return static_cast<float>(city->GetPlayerProperty(a));
    case 7:
        return static_cast<float>(city->GetAppointBCount(a, b));
    case 8:
        return static_cast<float>(m_hub->GetMilitaryDataPointer()->GetArmsCountByClass(a, static_cast<ArmsType>(b)));
    default:
        return 0.0f;
    }
}
