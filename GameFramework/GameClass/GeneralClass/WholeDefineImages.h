// The game's global helpers for pictures: the picture and frame names of goods, equipment, pets, heads and
// ruins, the colours their names are written in, and a grey or lighter copy of a sprite. The names are those
// of sprite frames in the loaded sheets or of picture files on the search paths; an id or tag that is not known
// gives "" (heads: "EP0.jpg"). Built on the id rules of WholeDefineTexts.h. Rendering thread only, no state.
#pragma once

#include <string>

#include "Engine/Geometry.h"

namespace engine {
class Sprite;
}

// The ".png" picture name of the goods when a frame of that name is loaded, else its ".jpg" name.
std::string GetGoodsImg(int goodsId);
// The picture name of goods, equipment or pets with the given ending (pets always end in ".jpg"):
//   25xxx: 25101/25102/25103 by id mod 3      29xxx: the first id of its group of five
//   21601–21999: "petEquipSingleBG"           other ids beginning with 2: the id
//   5005, 5006, 5027: the id   0: 5005   1: 5027   5303: "exp_img"   5323: "fightPoint"
//   46001–49999, 56001–59999: GetPetIcon      other ids up to 6000: ""
//   6xxx/7xxx: "eq_" + digits 2–4 ("eq_8…" when digit 2 is 7)    8…: "eq_" + id
//   90000–99999: "eq_" + id   other 9…: "eq_" + (id mod 1000 + 8000)   anything else: ""
std::string GetGoodsImgBySuffix(int goodsId, const std::string& ending);
// The frame behind a goods icon: "goods_bg.png", "<id>.png" for the three money kinds, "eq_color_<q>.png" for
// equipment of quality q (6 to 9), or "" for none.
std::string GetGoodsBGImg(int goodsId);

// Name colours by quality 6 to 9: green (50, 182, 21), blue (75, 155, 255), purple (179, 77, 251),
// orange (255, 127, 0). Other qualities: white for equipment, green for pets and pet equipment.
engine::Color3B GetEquipNameColor(int equipId);
engine::Color3B GetPetNameColor(int petId);
engine::Color3B GetPetEquipColor(int petEquipId);

// "EP<n>.jpg": n = tag for 1–18, tag + 13982 for 19–39, tag + 14061 for 40–57; "EP0.jpg" otherwise.
std::string GetIconImvByTag(int headTag);
// The guardian portrait of ruin tag 0 to 8 (ruin id − 1001); "" for any other tag.
std::string GetRuinImvByTag(int tag);
// "<id>.jpg" of a 5-digit pet id; "" and a log line otherwise.
std::string GetPetIcon(int petId);
// "PetAnimation_<id>" of a 5-digit pet id; "" and a log line otherwise.
std::string GetPetAnimation(int petId);
// 2 to the power of the stars (held within the int range).
int ConvertToOneStar(int stars);
// A new sprite of the sprite drawn offscreen (at its own position, anchor (0, 0)), each pixel then lighter by 50
// per colour channel (at most 255) when `light` is set, or grey (0.2 R + 0.4 G + 0.3 B) otherwise; alpha is kept
// and the given sprite is left as it was. A sprite too small (or too large) to draw gives an empty sprite and a
// log line. The result is autoreleased, for the caller to place.
engine::Sprite* graylightWithCCSprite(engine::Sprite* sprite, bool light);
// "a,b" becomes "a-hd.b"; any name that does not split into exactly two pieces at "," comes back unchanged.
std::string GetiPadTextTure(const std::string& fileName);
