/*
 * Maps numeric ids and tags to picture names and name colours, by range tests and by the digits of
 * the id, and makes a recoloured copy of a sprite. The names are put together without looking
 * whether a picture exists; GetGoodsImg alone asks the sprite frame cache, and uses the answer to
 * choose between two endings. The colour functions and GetGoodsBGImg take the quality from the
 * Split functions of WholeDefineTexts, which leave it at 0 for a refused id, so such an id ends in
 * the default colour or no frame.
 */
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"

#include <climits>
#include <cmath>

#include "Engine/Image.h"
#include "Engine/Log.h"
#include "Engine/RenderTexture.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture2D.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

namespace {

const engine::Color3B kGreen(50, 182, 21);
const engine::Color3B kBlue(75, 155, 255);
const engine::Color3B kPurple(179, 77, 251);
const engine::Color3B kOrange(255, 127, 0);

// The colour of quality 6 to 9, or the fallback.
engine::Color3B qualityColor(int quality, const engine::Color3B& fallback) {
    switch (quality) {
    case 6:
        return kGreen;
    case 7:
        return kBlue;
    case 8:
        return kPurple;
    case 9:
        return kOrange;
    default:
        return fallback;
    }
}

// The same two ranges that SplitGoodID reports as kinds 13 and 15.
bool isPetLike(int id) {
    return (id >= 46001 && id <= 49999) || (id >= 56001 && id <= 59999);
}

} // namespace

std::string GetGoodsImg(int goodsId) {
    const std::string png = GetGoodsImgBySuffix(goodsId, ".png");
    // A pet id gets its ".jpg" name from both calls, whatever ending is asked for, so the outcome
    // of the lookup makes no difference there.
    if (!png.empty() && engine::SpriteFrameCache::shared()->spriteFrameByName(png)) return png;
    return GetGoodsImgBySuffix(goodsId, ".jpg");
}

// The order of the tests matters: the named ids such as 5005 and 5303 lie below 6000 and must be
// matched before the cut-off that returns "".
std::string GetGoodsImgBySuffix(int goodsId, const std::string& ending) {
    const std::string t = std::to_string(goodsId);
    const char first = t[0];
    const char second = t.size() > 1 ? t[1] : '\0';
    if (first == '2') {
        if (second == '5') {
            static const char* const kBoxes[3] = {"25101", "25102", "25103"};
            // The id starts with '2' and so is positive, which keeps the remainder within 0 to 2:
            // 25001 leaves 2 and gives "25103".
            return kBoxes[goodsId % 3] + ending;
        }
        // Integer division finds the group: 29007 is 6 past the start, 6 / 5 is 1, and the name is
        // 29006.
        if (second == '9') return std::to_string(29001 + 5 * ((goodsId - 29001) / 5)) + ending;
        if (goodsId >= 21601 && goodsId <= 21999) return "petEquipSingleBG" + ending;
        return t + ending;
    }
    if (goodsId == 5005 || goodsId == 5006 || goodsId == 5027) return t + ending;
    if (goodsId == 0) return "5005" + ending;
    if (goodsId == 1) return "5027" + ending;
    if (goodsId == 5303) return "exp_img" + ending;
    if (goodsId == 5323) return "fightPoint" + ending;
    if (isPetLike(goodsId)) return GetPetIcon(goodsId);
    // Negative ids end here too; their text begins with '-', which matches none of the digit tests
    // above.
    if (goodsId <= 6000) return "";
    // From here the id has at least four digits.
    if (first == '6' || first == '7') return (second == '7' ? "eq_8" : "eq_") + t.substr(1, 3) + ending;
    if (first == '8') return "eq_" + t + ending;
    if (first == '9') {
        if (goodsId >= 90000 && goodsId <= 99999) return "eq_" + t + ending;
        // Adding 8000 as a number keeps the zeros in the middle: 9005 becomes "eq_8005".
        return "eq_" + std::to_string(goodsId % 1000 + 8000) + ending;
    }
    return "";
}

std::string GetGoodsBGImg(int goodsId) {
    const std::string t = std::to_string(goodsId);
    if (t[0] == '2' || goodsId == 99) return "goods_bg.png";
    if (goodsId == 5005 || goodsId == 5006 || goodsId == 5027) return t + ".png";
    if (goodsId == 5303 || goodsId == 5323) return "goods_bg.png";
    // Smaller ids are kept away from SplitEquitmentID, which would write a log line for those
    // without four or five digits.
    if (goodsId > 6000) {
        int quality = 0;
        int kind = 0;
        if (SplitEquitmentID(goodsId, quality, kind) && quality >= 6 && quality <= 9)
            return "eq_color_" + std::to_string(quality) + ".png";
    }
    return "";
}

engine::Color3B GetEquipNameColor(int equipId) {
    int quality = 0;
    int kind = 0;
    // The result can be ignored because a refused id leaves quality 0, which selects white.
    SplitEquitmentID(equipId, quality, kind);
    return qualityColor(quality, engine::colors::white());
}

engine::Color3B GetPetNameColor(int petId) {
    int quality = 0;
    // Quality is the second digit of a pet id, so 48001 is written in purple.
    SplitPetID(petId, quality);
    return qualityColor(quality, kGreen);
}

engine::Color3B GetPetEquipColor(int petEquipId) {
    int quality = 0;
    // Quality is the third digit here, so 21701 is written in blue.
    SplitPetEquipID(petEquipId, quality);
    return qualityColor(quality, kGreen);
}

std::string GetIconImvByTag(int headTag) {
    int number = 0;
    if (headTag >= 1 && headTag <= 18) {
        number = headTag;
    } else if (headTag >= 19 && headTag <= 39) {
        // The offsets lead 19–39 to EP14001–EP14021, and in the next branch 40–57 to
        // EP14101–EP14118.
        number = headTag + 13982;
    } else if (headTag >= 40 && headTag <= 57) {
        number = headTag + 14061;
    }
    return "EP" + std::to_string(number) + ".jpg";
}

std::string GetRuinImvByTag(int tag) {
    static const char* const kGuardians[9] = {"EP14019.jpg", "EP14107.jpg", "EP14010.jpg", "EP14106.jpg", "EP14117.jpg",
                                              "EP14114.jpg", "EP14115.jpg", "EP14203.jpg", "EP14201.jpg"};
    return (tag >= 0 && tag <= 8) ? kGuardians[tag] : "";
}

std::string GetPetIcon(int petId) {
    if (petId >= 10000 && petId <= 99999) return std::to_string(petId) + ".jpg";
    engine::log("GetPetIcon Input Error PetID = %d\n", petId);
    return "";
}

std::string GetPetAnimation(int petId) {
    if (petId >= 10000 && petId <= 99999) return "PetAnimation_" + std::to_string(petId);
    engine::log("GetPetAnimation Input Error PetID = %d\n", petId);
    return "";
}

int ConvertToOneStar(int stars) {
    // Worked out in double because 31 stars already give 2147483648, one more than an int holds;
    // IntegerPart then does the narrowing.
    const double value = std::pow(2.0, stars);
    return IntegerPart(value);
}

engine::Sprite* graylightWithCCSprite(engine::Sprite* sprite, bool light) {
    if (!sprite) return nullptr;
    const engine::Point anchor = sprite->getAnchorPoint();
    // The anchor is changed on the caller's sprite itself, so it has to be put back after drawing
    // and before either of the returns below.
    sprite->setAnchorPoint(engine::Point(0, 0));
    const engine::Size size = sprite->getContentSize();
    engine::RenderTexture* canvas =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (canvas) {
        canvas->begin();
        sprite->visit();
        canvas->end();
    }
    sprite->setAnchorPoint(anchor);
    engine::Image* image = canvas ? canvas->newImage(true) : nullptr;
    // A canvas that could not be created and an image that could not be read back both end here.
    if (!image) {
        engine::log("graylightWithCCSprite: cannot draw a sprite of %g x %g", size.width, size.height);
        return engine::Sprite::create();
    }

    unsigned char* pixel = image->getData();
    // Four bytes make a pixel; the fourth, alpha, is stepped over and never written.
    for (std::size_t i = 0; i < image->getDataLen(); i += 4, pixel += 4) {
        if (light) {
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<unsigned char>(pixel[c] + 50 > 255 ? 255 : pixel[c] + 50);
        } else {
            // The weights add up to 0.9, so white becomes 229 and the sum cannot leave the byte
            // range.
            const auto grey = static_cast<unsigned char>(0.2 * pixel[0] + 0.4 * pixel[1] + 0.3 * pixel[2]);
            pixel[0] = pixel[1] = pixel[2] = grey;
        }
    }
    // The texture holds the image and the sprite the texture; both copies are autoreleased.
    return engine::Sprite::createWithTexture(engine::Texture2D::createWithImage(image));
}

std::string GetiPadTextTure(const std::string& fileName) {
    const std::vector<std::string> pieces = SplitString(fileName, ',');
    // SplitString drops an empty last piece, so "icon," is one piece and comes back unchanged,
    // while "icon,png" becomes "icon-hd.png".
    if (pieces.size() == 2) return pieces[0] + "-hd." + pieces[1];
    return fileName;
}
