/*
 * Gives the mailbox panes their common frame boxes, captions and text view width. SetUpEmailPane
 * turns touches on before it adds anything, so a pane's setTouchEnabled override must cope with
 * children that do not exist yet.
 */
#include "GameFramework/GameLayer/GameMainLayer/EmailLayer/EmailParts.h"

#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "GameFramework/GameClass/GeneralClass/CCLocalizedString.h"
#include "GameFramework/GameLayer/GameMainLayer/CityBuildLayer/CityBuildCommon.h"
#include "GameFramework/GameLayer/GeneralLayer/CCLabelTTFAutoResize.h"
#include "GameFramework/GameLayer/GeneralLayer/DecoratedBox.h"

using engine::Point;
using engine::Size;

namespace {
constexpr const char* kFrameFile = "Image_General/stretchImage/clarityFrame.png";
}

void SetUpEmailPane(engine::Layer* pane, std::initializer_list<EmailFrameBox> frames,
                    std::initializer_list<EmailCaption> captions) {
    pane->setTouchEnabled(true);
    city_build::CentreInWindow(pane);
    for (const EmailFrameBox& f : frames) {
        // A box that could not be made is left out and the others still follow.
        if (DecoratedBox* box = DecoratedBox::newDecoratedBoxWithFile(kFrameFile, f.width, f.height)) {
            box->setPosition(Point(f.x, f.y));
            pane->addChild(box, 0);
        }
    }
    for (const EmailCaption& c : captions) {
        CCLabelTTFAutoResize* caption = CCLabelTTFAutoResize::create(
            CCLocalizedString::SharedIntance()->GetCCLocalizedString(c.key, ""), "Times New Roman", 12);
        caption->setAnchorPoint(Point(0, 0));
        caption->setPosition(Point(c.x, c.y));
        pane->addChild(caption, 1);
    }
}

float EmailTextViewWidth(float contentWidth) {
    const Size points = engine::Director::shared()->getWinSize();
    const Size pixels = engine::Director::shared()->getWinSizeInPixels();
    // A window of 480 points and 960 pixels gives the factor 1, so 416 stays 416; with 480 pixels
    // the factor is 2 and the result 208. The tests avoid a division by zero.
    return points.width > 0 && pixels.width > 0 ? contentWidth / (2 * points.width / pixels.width) : contentWidth;
}
