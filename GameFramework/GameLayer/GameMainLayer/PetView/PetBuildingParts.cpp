#include "GameFramework/GameLayer/GameMainLayer/PetView/PetBuildingParts.h"

#include <cstdio>
#include <vector>

#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Animate.h"
#include "Engine/Animation.h"
#include "Engine/Log.h"
#include "Engine/Node.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/DataManage/TaskDataProvideModule.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"
#include "GameFramework/GameClass/Modules/Lord/CLordDataManage.h"
#include "GameFramework/GameClass/Modules/Pet/CPetData.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "Platform/Android/MarketAPI.h"

namespace {
constexpr const char* kFont = "Times New Roman";
constexpr int kAnimationFrames = 20;
constexpr float kAnimationFrameSeconds = 0.2f;

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

const char* petName(int id) {
    const char* name = LocalDataManage::GetIntance()->GetPetName(id);
    return name ? name : "";
}
} // namespace

int PetLordLevel() {
    const CLordDataManage* lord = GeneralDataManage::GetIntance()->GetLordDataManagePointer();
    return lord ? IntegerPart(lord->GetPlayerProperty(5301)) : 0;
}

int PetMoney(int kind) {
    const TaskDataProvideModule* purse = GeneralDataManage::GetIntance()->GetTaskDataProvideModulePointer();
    return purse ? IntegerPart(purse->GetMoney(kind)) : 0;
}

std::string PetSlotOfferText() {
    return CheckedFormat(localized("是否消耗%d金币开启%d个战兽空位?"), {kPetSlotGold, kPetSlotCount});
}

CCLabelTTFAutoResize* PetBuildingLabel(engine::Node* parent, const std::string& text, const engine::Size& size,
                                      float fontSize, engine::TextAlignment alignment, const engine::Point& anchor,
                                      const engine::Point& at, const engine::Color3B& colour) {
    CCLabelTTFAutoResize* label = CCLabelTTFAutoResize::create(text, size, alignment, kFont, fontSize);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label, 1);
    return label;
}

void FillPetAttributeLines(const CPetData* pet, const std::array<CCLabelTTFAutoResize*, 3>& lines) {
    for (CCLabelTTFAutoResize* line : lines)
        if (line) line->setVisible(false);
    if (!pet) return;
    std::size_t k = 0;
    for (int id : pet->GetPetPropertyList()) {
        if (k >= lines.size()) break;
        if (CCLabelTTFAutoResize* line = lines[k]) {
            line->setString(CheckedFormat("%s+%d", {petName(id), pet->GetPetAllPropertyValue(1, id)}));
            line->setVisible(true);
        }
        ++k;
    }
}

std::string PetTalentsText(const CPetData* pet, const char* format) {
    std::string text;
    if (!pet) return text;
    for (int id : pet->GetTalnetPropertyList()) {
        const double percent = static_cast<double>(pet->GetTalnetPropertyValue(id)) * 100;
        text += CheckedFormat(format, {petName(id), WholeNumberIn<int>(percent)});
    }
    return text;
}

engine::Animation* PetSyntheticAnimation() {
    std::vector<engine::SpriteFrame*> frames;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::shared();
    for (int k = 0; k < kAnimationFrames; ++k) {
        char name[64];
        std::snprintf(name, sizeof name, "PetSyntheticAnimation%d.png", k);
        engine::SpriteFrame* frame = cache->spriteFrameByName(name);
        if (!frame) break;
        frames.push_back(frame);
    }
    if (frames.empty()) return nullptr;
    return engine::Animation::create(frames, kAnimationFrameSeconds);
}

void RunPetSyntheticAnimation(engine::Sprite* sprite, engine::Object* target, engine::SEL_CallFunc after) {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->setVisible(true);
    engine::Animation* animation = PetSyntheticAnimation();
    if (!animation) {
        engine::log("pet building: no frame of PetSyntheticAnimation");
        sprite->runAction(engine::CallFunc::create(target, after));
        return;
    }
    sprite->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                               engine::CallFunc::create(target, after), nullptr));
}

void SharePetOnFacebook(const char* templateKey, int kind) {
    const std::string text = CheckedFormat(localized(templateKey), {petName(kind)}, kCheckedFormatLimit);
    MarketAPI::GetSharedInstance()->facebookShareAPI(text);
}
