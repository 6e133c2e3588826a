/*
 * Builds PNG files and sprite-sheet property lists in memory and returns them as strings and
 * values; nothing here touches the disk. Pixels take one path: solidPng hands a constant colour to
 * paintedPng, which checks the size, lays out the rows and passes them to encodePng, where they
 * are compressed and wrapped in chunks. The sheets take another: developmentSpriteSheet stacks the
 * kFrames table in a column, and frameStrip sets equal frames in a row. A refused size or a failed
 * compression gives an empty string, so callers have to check for that.
 */
#include "Tools/AssetBuilder/DevelopmentImages.h"

#include <zlib.h>

namespace assetbuilder {

namespace {

using P = PlistValue;

// The table holds no positions: developmentSpriteSheet derives them from the order of the rows, so
// inserting or resizing a frame shifts all those after it.
struct Frame {
    const char* name;
    int width; // sheet pixels (two per point)
    int height;
};

// The frames of the main road's screens: the login screen, its server list and e-mail form, the city main
// screen's bars and buttons.
const Frame kFrames[] = {
    {"login_logo.png", 400, 160},     {"login_downN.png", 60, 60},      {"login_downS.png", 60, 60},
    {"lg_button.png", 200, 50},       {"lg_buttonS.png", 200, 50},      {"login_lgButton.png", 240, 80},
    {"login_lgButton2.png", 240, 80}, {"close.png", 60, 60},            {"close2.png", 60, 60},
    {"g_popupv.png", 640, 440},       {"loading0.png", 60, 60},         {"loading1.png", 60, 60},
    {"loading2.png", 60, 60},         {"login_loginBack.png", 628, 376}, {"login_user.png", 60, 40},
    {"login_pwd.png", 60, 40},        {"login_textfield.png", 400, 50}, {"login_rmp.png", 34, 34},
    {"login_rmp2.png", 26, 26},
    // The city main screen.
    {"main_back_top_new1.png", 960, 70}, {"main_back_bottom_new.png", 960, 90}, {"main_head_new.png", 80, 80},
    {"EP0.jpg", 70, 70},                 {"main_lv_new.png", 40, 24},          {"main_thew_new.png", 130, 24},
    {"main_green_pro.png", 110, 16},     {"main_thew_ball.png", 30, 30},       {"main_popu_new.png", 28, 28},
    {"metal.png", 28, 28},               {"stone.png", 28, 28},                {"wood.png", 28, 28},
    {"food.png", 28, 28},                {"gameMoney.png", 28, 28},            {"goldMoney.png", 28, 28},
    {"volumeMoney.png", 28, 28},         {"main_recharge.png", 100, 40},       {"main_city_lv.png", 90, 24},
    {"main_topList_new.png", 80, 80},    {"main_topList_new2.png", 80, 80},    {"main_shop_new.png", 80, 80},
    {"main_shop_new2.png", 80, 80},      {"main_quest_new.png", 80, 80},       {"main_quest_new2.png", 80, 80},
    {"main_farm_new.png", 80, 80},       {"main_farm_new2.png", 80, 80},       {"main_campaign_new.png", 80, 80},
    {"main_campaign_new2.png", 80, 80},  {"main_bag_new.png", 80, 80},         {"main_bag_new2.png", 80, 80},
    {"main_alliance_new.png", 80, 80},   {"main_alliance_new2.png", 80, 80},   {"main_exit_city.png", 90, 90},
    {"main_exit_city2.png", 90, 90},     {"main_right_mail.png", 60, 50},      {"main_right_mail2.png", 60, 50},
    {"email_new_bg.png", 30, 30},        {"farmInfo_1.png", 70, 70},           {"farmInfo_2.png", 70, 70},
    {"Tapjoy.png", 70, 70},              {"Tapjoy2.png", 70, 70},
};

// A PNG chunk is a big-endian length, a four-letter type, the data and a checksum. The length
// counts the data alone, 13 for the header chunk, while the CRC covers type and data but not the
// length. `type` must have at least four characters, as exactly four are read.
std::string chunk(const char* type, const std::string& data) {
    std::string out;
    const auto n = static_cast<uint32_t>(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((n >> shift) & 0xFF);
    std::string body = std::string(type, 4) + data;
    out += body;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((crc >> shift) & 0xFF);
    return out;
}

std::string be32(unsigned v) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((v >> shift) & 0xFF);
    return out;
}

// The PNG file (8-bit RGBA) of rows already laid out, each behind its filter byte.
std::string encodePng(unsigned width, unsigned height, const std::string& raw) {
    // compress reads packedSize as the room available and overwrites it with the bytes used. The
    // buffer therefore starts at the worst-case bound and is cut down afterwards; otherwise the
    // data chunk would end in stray zeros.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    if (compress(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
                 static_cast<uLong>(raw.size())) != Z_OK)
        return std::string();
    packed.resize(packedSize);
    // Width and height take 8 bytes and the literal 5, which makes the 13 that PNG demands. The
    // literal's length is given because it contains zero bytes, at which a plain conversion from a
    // C string would stop.
    const std::string header = be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed) + chunk("IEND", "");
}

// The upper limit also keeps the sizes within zlib's 32-bit types: 4096 × 4096 pixels need 4096 ×
// (1 + 4 × 4096) = 67,112,960 raw bytes.
bool sizeAllowed(unsigned width, unsigned height) {
    return width > 0 && height > 0 && width <= 4096 && height <= 4096;
}

} // namespace

std::string solidPng(unsigned width, unsigned height, unsigned char r, unsigned char g, unsigned char b) {
    return paintedPng(width, height, [=](unsigned, unsigned) { return Rgba{r, g, b, 255}; });
}

// Calls `at` once per pixel, row by row from the top and left to right, and not at all when the
// size is refused. Each row is one filter byte plus four bytes a pixel, so a picture 2 wide and 3
// high gives 3 × 9 = 27 raw bytes.
std::string paintedPng(unsigned width, unsigned height, const std::function<Rgba(unsigned x, unsigned y)>& at) {
    if (!sizeAllowed(width, height)) return std::string();
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * width));
    for (unsigned y = 0; y < height; ++y) {
        raw += '\0'; // no filter
        for (unsigned x = 0; x < width; ++x) {
            const Rgba c = at(x, y);
            raw += static_cast<char>(c.r);
            raw += static_cast<char>(c.g);
            raw += static_cast<char>(c.b);
            raw += static_cast<char>(c.a);
        }
    }
    return encodePng(width, height, raw);
}

// Every frame sits at x = 0, with y the sum of the heights before it: "login_logo.png" at 0,
// "login_downN.png" at 160, "login_downS.png" at 220. Original size equals frame size and the
// offsets are 0, which marks the frames as untrimmed.
std::pair<std::string, PlistValue> developmentSpriteSheet() {
    P frames = P::dictionary();
    int y = 0;
    for (const Frame& f : kFrames) {
        P frame = P::dictionary();
        frame.set("x", P::integer(0)).set("y", P::integer(y));
        frame.set("width", P::integer(f.width)).set("height", P::integer(f.height));
        frame.set("offsetX", P::integer(0)).set("offsetY", P::integer(0));
        frame.set("originalWidth", P::integer(f.width)).set("originalHeight", P::integer(f.height));
        frames.set(f.name, frame);
        y += f.height;
    }
    P sheet = P::dictionary();
    sheet.set("frames", frames);
    P metadata = P::dictionary();
    metadata.set("format", P::integer(0));
    metadata.set("textureFileName", "image1.png");
    sheet.set("metadata", metadata);
    return {"Image_General/UIImage/image1.plist", sheet};
}

// Format 2 keeps rectangles and sizes as text, unlike the separate integers of
// developmentSpriteSheet. With frames of 40 × 40 the second name gets "{{40,0},{40,40}}" and the
// fifth starts at x = 160. The picture that goes with the strip must use the same order and
// spacing.
PlistValue frameStrip(const std::vector<std::string>& names, int width, int height) {
    const std::string size = "{" + std::to_string(width) + "," + std::to_string(height) + "}";
    P frames = P::dictionary();
    int x = 0;
    for (const std::string& name : names) {
        P frame = P::dictionary();
        frame.set("frame", P::string("{{" + std::to_string(x) + ",0}," + size + "}"));
        frame.set("offset", "{0,0}");
        frame.set("rotated", P::boolean(false));
        frame.set("sourceSize", P::string(size));
        frames.set(name, frame);
        x += width;
    }
    P metadata = P::dictionary();
    metadata.set("format", P::integer(2));
    P sheet = P::dictionary();
    sheet.set("frames", frames);
    sheet.set("metadata", metadata);
    return sheet;
}

std::vector<std::pair<std::string, std::string>> developmentPictures() {
    return {{"Background/background.png", solidPng(960, 640, 0x24, 0x3b, 0x55)}};
}

} // namespace assetbuilder
