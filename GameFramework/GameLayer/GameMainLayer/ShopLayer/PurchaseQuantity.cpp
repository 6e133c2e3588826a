/*
 * Builds the count box and computes the text it may hold. The owner of the box passes itself as
 * delegate and calls affordableText from its text-changed callback, so the limit follows the price
 * and money at that moment.
 */
#include "GameFramework/GameLayer/GameMainLayer/ShopLayer/PurchaseQuantity.h"

#include "Engine/Scale9Sprite.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineFormat.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineTexts.h"

namespace purchase {

engine::EditBox* makeQuantityBox(const engine::Size& size, engine::EditBoxDelegate* delegate, int touchPriority,
                                 const engine::Color3B& colour) {
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName("text_box.png");
    const engine::Size frame = background->getOriginalSize();
    background->setCapInsets(engine::Rect(5, 5, frame.width - 10, frame.height - 10));
    engine::EditBox* box = engine::EditBox::create(size, background);
    box->setFont("Times New Roman", 12);
    box->setFontColor(colour);
    box->setReturnType(engine::KeyboardReturnType::Done);
    box->setInputMode(engine::EditBoxInputMode::PhoneNumber);
    box->setTouchPriority(touchPriority);
    box->setText("1");
    box->setDelegate(delegate);
    return box;
}

std::string affordableText(const std::string& typed, long long price, long long money) {
    const std::string digits = filteringString(typed, 4, true);
    // Leaves before the division below, so a price of 0 never becomes a divisor.
    if (price <= 0) return digits;
    const long long quantity = StringToInteger(digits);
    // With price 30 and money 100, a typed "12" costs 360 and becomes "3"; with money 20 it
    // becomes "0". The quotient is below the typed quantity here, so the cast to int loses
    // nothing.
    if (money < quantity * price) return CheckedFormat("%d", {static_cast<int>(money / price)});
    return digits;
}

} // namespace purchase
