/*
 * Checks that LoginNetModule hands out one shared instance, which has no transmit header until
 * InitModule runs, and that each InitModule builds the header from the start server id set before
 * it.
 */
#include <gtest/gtest.h>

#include "GameFramework/GameClass/Modules/Login/LoginNetModule.h"

namespace {

class LoginNetModuleTest : public ::testing::Test {
protected:
    // The instance is dropped before and after each test, so the null header expected before the
    // first InitModule doesn't depend on earlier tests.
    void SetUp() override { LoginNetModule::destroyInstance(); }
    void TearDown() override { LoginNetModule::destroyInstance(); }
};

TEST_F(LoginNetModuleTest, InitModuleBuildsTheTransmitHeaderAfresh) {
    LoginNetModule* module = LoginNetModule::getSharedInstance();
    EXPECT_EQ(module, LoginNetModule::getSharedInstance());
    EXPECT_EQ(module->GetTXPackageHeader(), nullptr);

    module->setStartServerId(7);
    module->InitModule();
    _txPackageHeader* header = module->GetTXPackageHeader();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->totalLength, 0);
    EXPECT_EQ(header->secondWord, 256);
    EXPECT_EQ(header->firstFlag, 0);
    EXPECT_EQ(header->firstNumber, 2137u);
    EXPECT_EQ(header->secondNumber, 100005u);
    EXPECT_EQ(header->serverId, 7);
    EXPECT_EQ(header->secondFlag, 0);
    EXPECT_EQ(header->text, nullptr);
    EXPECT_EQ(header->endByte, 0);

    // A later set-up replaces it, with the server id of that time; what the transport wrote back is gone.
    header->totalLength = 49;
    module->setStartServerId(12);
    module->InitModule();
    // The header is fetched again, because the pointer taken above belongs to the replaced one.
    EXPECT_EQ(module->GetTXPackageHeader()->serverId, 12);
    EXPECT_EQ(module->GetTXPackageHeader()->totalLength, 0);
}

} // namespace
