// What the shop and the item-use popup share for the count to buy: the count box (a "text_box.png" box with a
// 5-unit border, "Times New Roman" 12, done key, phone keypad, text "1") and the typed text kept to four digits
// and to what the money held pays for at the price (a price of 0 sets no limit).
#pragma once

#include <string>

#include "Engine/EditBox.h"

namespace purchase {

engine::EditBox* makeQuantityBox(const engine::Size& size, engine::EditBoxDelegate* delegate, int touchPriority,
                                 const engine::Color3B& colour);
// The typed text cut to its digits and to four characters, then lowered to money / price when that many cost more.
std::string affordableText(const std::string& typed, long long price, long long money);

} // namespace purchase
