/*
 * Supplies the lookups, text builders and node builders that the war-soul views share. The lookups
 * start from the GeneralDataManage and LocalDataManage singletons at each call and keep nothing
 * between calls, so a missing manager, store or config comes out as null, zero or empty text. A
 * war soul is described by an ObjectID whose Oid is its kind and whose Pid is its level; name,
 * colour and level text are derived from that pair. Builders that attach a box or tip to a parent
 * return it, or null when it could not be made.
 */
#include "GameFramework/GameLayer/GameMainLayer/PetView/WarSouleParts.h"

#include "Engine/Sprite.h"
#include "Engine/String.h"
#include "Engine/Layer.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/DataManage/GeneralDataManage.h"
#include "GameFramework/GameClass/DataManage/LocalDataManage.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"
#include "GameFramework/GameClass/Modules/Pet/CPetManager.h"
#include "GameFramework/GameClass/Modules/Pet/CPetStorageManage.h"
#include "GameFramework/GameClass/Modules/Pet/LocalPetDataManage.h"
#include "GameFramework/GameClass/Modules/Storage/CStorageDataManage.h"
#include "GameFramework/GameLayer/GameMainLayer/PetView/PetPublicConnector/PetViewParts.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/CCSpriteAnimationLayer.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"
#include "GameFramework/GameLayer/GeneralLayer/PopupItemButton.h"

namespace warsoul {

namespace {
constexpr const char* kBoxFile = "Image_General/stretchImage/shurukuang.png";
// A box 92 points wide gives a picture 84 points wide, and one of 46 gives 42.
constexpr float kPictureShare = 84.0f / 92.0f;
} // namespace

const char* localized(const char* key) {
    return CCLocalizedString::SharedIntance()->GetCCLocalizedString(key, "");
}

std::string petName(int id) {
    const char* name = LocalDataManage::GetIntance()->GetPetName(id);
    // The lookup can yield null, and a std::string must not be built from a null pointer, so that
    // case becomes empty text.
    return name ? name : "";
}

CPetManager* petManager() {
    return GeneralDataManage::GetIntance()->GetPetManage();
}

CPetStorageManage* soulStore() {
    CPetManager* pets = petManager();
    return pets ? pets->GetPetStorageManage() : nullptr;
}

bool storeEmpty() {
    const CPetStorageManage* store = soulStore();
    return !store || store->GetPetEquipList().empty();
}

int stonesHeld() {
    const CStorageDataManage* storage = GeneralDataManage::GetIntance()->GetPlayStorageDataPointer();
    return storage ? storage->GetGoodCount(kStoneGoods) : 0;
}


DecoratedBox* frame(engine::Node* parent, float width, float height, const engine::Point& at, int z) {
    DecoratedBox* made = DecoratedBox::decoratedBoxWithFile(kBoxFile, width, height);
    if (!made) return nullptr;
    made->setPosition(at);
    parent->addChild(made, z);
    return made;
}

DecoratedBox* emptyStateFrame(engine::Node* parent, const engine::Point& at) {
    // Half of the width 446 is 223, which centres both the logo and the line below it in the
    // frame's own coordinates.
    DecoratedBox* made = frame(parent, 446, 201, at);
    if (!made) return nullptr;
    engine::Sprite* logo = engine::Sprite::createWithSpriteFrameName("WarLogo.png");
    logo->setPosition(engine::Point(223, 115));
    made->addChild(logo, 1);
    const std::string line = CheckedFormat("%s: %s.", {localized("获取途径"), localized("天空城")});
    AddPetLabel(made, line, engine::Size(400, 20), engine::TextAlignment::Center, 12, engine::Point(0.5f, 0.5f),
          engine::Point(223, 40), kTextColour);
    return made;
}

void showSoulPicture(engine::Sprite* card, CCSpriteAnimationLayer* animation, int kind, float boxWidth) {
    if (card) {
        // If the cache lacks the card frame, the sprite keeps its present image but is still shown
        // and scaled. Scaling follows the frame change because a new frame can alter the sprite's
        // width.
        if (engine::SpriteFrame* shown = engine::SpriteFrameCache::shared()->spriteFrameByName(kCardFrame))
            card->setDisplayFrame(shown);
        card->setVisible(true);
        ScalePetPartToWidth(card, boxWidth * kPictureShare);
    }
    if (animation) {
        // Kind 7 gives "7_%d.png": the kind is filled in here, while the %d stays in the text for
        // the animation to number its frames.
        const std::string format = std::to_string(kind) + "_%d.png";
        animation->initWithAnimation(format.c_str(), 1.0f, 1, 10);
        animation->setVisible(true);
        ScalePetPartToWidth(animation, boxWidth * kPictureShare);
    }
}

void showSoulName(CCLabelTTFAutoResize* label, const ObjectID& soul) {
    if (!label) return;
    label->setString(CheckedFormat("Lv.%d %s", {soul.GetPid(), petName(soul.GetOid())}));
    label->setColor(GetPetEquipColor(soul.GetOid()));
}

std::string attributeLine(int kind, int level) {
    int attribute = 0;
    int value = 0;
    // The call returns the value and writes the attribute's id into its last argument, so it has
    // to run before the name is looked up. Without a config both stay 0 and the line ends in "+0".
    if (const LocalPetDataManage* config = LocalDataManage::GetIntance()->GetLocalPetDataManage())
        value = config->GetPetEquipAddValue(kind, level, attribute);
    return CheckedFormat("%s +%d", {petName(attribute), value});
}

PetScrollViewInfo storeBundle() {
    PetScrollViewInfo info;
    info.kind = PetIconKind_Soul;
    // Without a store the bundle still carries the war-soul kind, with nothing added to its list.
    if (const CPetStorageManage* store = soulStore())
        PetScrollView::mapToVectorWithEquip(store->GetPetEquipList(), info.equipList);
    return info;
}

PopupItemButton* stoneTip(engine::Node* box, engine::Layer* host) {
    if (!box) return nullptr;
    const engine::Size& size = box->getContentSize();
    PopupItemButton* tip =
        PopupItemButton::buttonWithFrame(engine::Point(size.width / 2, size.height / 2), size);
    if (!tip) return nullptr;
    tip->setItemID(kStoneGoods, host);
    tip->setBackGroundColor(engine::Color4B(255, 12, 13, 100));
    tip->setTouchPriority(-138);
    // The tip lies in the box's own coordinates, but the tooltip point starts from the box's
    // position in its parent: a box at (100, 50) gives (220, 40).
    const engine::Point at = box->getPosition();
    tip->setCGPoint(engine::Point(at.x + 120, at.y - 10));
    box->addChild(tip, 4);
    return tip;
}

int numberIn(engine::Object* object) {
    auto* text = dynamic_cast<engine::String*>(object);
    return text ? text->intValue() : 0;
}

} // namespace warsoul
