/*
 * Checks that the hub hands out one instance until it is destroyed and that Init swaps its
 * managers while keeping the player id, then checks the recharge table for replacement, ordering
 * and clearing. The hub is shared by the whole process, so its test destroys it both before and
 * after use.
 */
#include <gtest/gtest.h>

#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CRightUINewTypeDataManage.h"
#include "GameFramework/GameClass/Modules/VIP/CMoreMoneyDataManage.h"

namespace {

TEST(GeneralDataManage, AFreshHubHasPlayerZeroAndEmptyManagers) {
    GeneralDataManage::DestoryIntance();
    GeneralDataManage* hub = GeneralDataManage::GetIntance();
    EXPECT_EQ(hub, GeneralDataManage::GetIntance());
    EXPECT_EQ(hub->GetPlayID(), 0);
    ASSERT_NE(hub->GetMoreMoneyDataManage(), nullptr);
    EXPECT_TRUE(hub->GetMoreMoneyDataManage()->GetRechargeInfoList().empty());
    ASSERT_NE(hub->GetRightNewTypeData(), nullptr);
    EXPECT_EQ(hub->GetRightNewTypeData()->getAllNewTypeCount(), 0);

    hub->SetPlayID(90210);
    hub->GetRightNewTypeData()->setClientType(10002, 1);
    hub->Init();
    EXPECT_EQ(hub->GetPlayID(), 90210) << "Init replaces the managers, not the player";
    // The manager is fetched from the hub again, because a pointer taken before Init would refer
    // to the replaced one.
    EXPECT_EQ(hub->GetRightNewTypeData()->getAllNewTypeCount(), 0);
    GeneralDataManage::DestoryIntance();
}

TEST(CMoreMoneyDataManage, KeepsOneRecordPerIdInAscendingOrder) {
    CMoreMoneyDataManage money;
    auto make = [](int id, float price) {
        RechargeInfo* info = new RechargeInfo();
        info->id = id;
        info->price = price;
        return info;
    };
    money.AddRechargeInfo(9, make(9, 1));
    money.AddRechargeInfo(3, make(3, 2));
    money.AddRechargeInfo(9, make(9, 5)); // replaces (and frees) the first record
    // Bound by reference, so the same variable shows the table emptied by ClearData below.
    auto& list = money.GetRechargeInfoList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.begin()->first, 3);
    EXPECT_FLOAT_EQ(list.at(9)->price, 5);
    money.ClearData();
    EXPECT_TRUE(list.empty());
}

} // namespace
