/*
 * Builds the slider from a thumb and a track picture, and keeps thumb, bar and value in step. The
 * factory parks the track's file name in the shared buffer, because the last build step cuts the
 * three bar pieces from that name and not from the track node it is handed. From then on setValue
 * does the layout: building ends with a call to it, and a drag turns the finger's x into a value,
 * passes it through setValue and then tells the target. The track node itself stays hidden and
 * only lends its measurements.
 */
#include "GameFramework/GameLayer/GeneralLayer/CCSlider.h"

#include <cstring>

#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/Touch.h"
#include "Engine/TouchDispatcher.h"

// Shared by the whole class and overwritten by the next build. initFromSprite reads it, so the
// name must be in place before that call; sliderFromFrame does this.
char CCSlider::tempPictureName[CCSlider::kPictureNameSize] = {};

CCSlider* CCSlider::sliderFromFrame(const char* thumbFrame, const char* trackFile, float widthHint,
                                    engine::Object* target, engine::SEL_Menu handler, const engine::Size& size) {
    // A missing name counts as length 0 here, so the log line below can print it; the null test
    // then refuses it.
    const std::size_t length = trackFile ? std::strlen(trackFile) : 0;
    if (!trackFile || length >= kPictureNameSize) {
        engine::log("CCSlider: track file name of %zu characters refused (at most %zu)", length, kPictureNameSize - 1);
        return nullptr;
    }
    // The extra byte is the terminator: the longest name let through, 99 characters, fills the 100
    // bytes exactly.
    std::memcpy(tempPictureName, trackFile, length + 1);
    auto* slider = new CCSlider();
    if (!slider->initFromFrame(thumbFrame, trackFile, widthHint, target, handler, size)) {
        delete slider;
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

bool CCSlider::initFromFrame(const char* thumbFrame, const char* trackFile, float widthHint, engine::Object* target,
                             engine::SEL_Menu handler, const engine::Size& size) {
    if (!thumbFrame || !trackFile) return false;
    // A thumb frame that yields no sprite is not tested here; initFromSprite refuses a null thumb,
    // and the factory then deletes the half-built slider.
    engine::Sprite* thumb = engine::Sprite::createWithSpriteFrameName(thumbFrame);
    engine::Sprite* track = engine::Sprite::create(trackFile);
    return initFromSprite(thumb, track, widthHint, target, handler, size);
}

bool CCSlider::initFromSprite(engine::Node* thumb, engine::Node* track, float widthHint, engine::Object* target,
                              engine::SEL_Menu handler, const engine::Size& size) {
    if (!engine::Layer::init()) return false;
    m_target = target;
    m_handler = handler;
    m_widthHint = widthHint;
    if (!thumb) return false;
    // Makes setPosition place the slider's centre. Positions inside it still count from its lower
    // left corner.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    // Must come before setBackground, which centres the track on half of this height.
    setContentSize(size);
    setButton(thumb);
    setBackground(track);
    const engine::Size trackSize = track ? track->getContentSize() : engine::Size();
    // A track 90 wide gives cuts 30 wide starting at x 0, 30 and 60. Without a track the size is
    // zero.
    m_thirdWidth = trackSize.width / 3;
    m_trackHeight = trackSize.height;
    for (int i = 0; i < 3; ++i) {
        m_cutRect = engine::Rect(m_thirdWidth * static_cast<float>(i), 0, m_thirdWidth, m_trackHeight);
        m_pieces[i] = engine::Sprite::create(tempPictureName, m_cutRect);
        // Anchored at the left edge, so a horizontal scale lengthens a piece to the right and its
        // x remains where it starts.
        m_pieces[i]->setAnchorPoint(engine::Point(0, 0.5f));
        addChild(m_pieces[i], 0);
    }
    // Needs the thumb and the pieces in place, as it lays them out. With the default range this
    // leaves the thumb at the left end and the bar hidden.
    setValue(0);
    setTouchEnabled(true);
    return true;
}

// Swaps the thumb: the new one goes in above the bar pieces (z 1 over 0) before the old one is
// removed. Null just takes the thumb away, and setValue and ccTouchBegan both cope with that. The
// new thumb gets its position at the next setValue.
void CCSlider::setButton(engine::Node* button) {
    if (button) {
        addChild(button, 1);
        button->setAnchorPoint(engine::Point(0.5f, 0.5f));
        button->setVisible(m_enabled);
    }
    if (m_button && m_button != button) removeChild(m_button, true);
    m_button = button;
}

void CCSlider::setBackground(engine::Node* background) {
    if (background) {
        addChild(background, 0);
        background->setAnchorPoint(engine::Point(0, 0.5f));
        background->setPosition(engine::Point(0, getContentSize().height / 2));
        // Hidden because the cut pieces are what is seen; setValue still reads this node's width
        // to size them.
        background->setVisible(false);
    }
    if (m_background && m_background != background) removeChild(m_background, true);
    m_background = background;
}

// Stores the clamped value and lays everything out from it. setMaximum and setMinimum only store
// their number, so call this after them to clamp again and move the thumb.
void CCSlider::setValue(double value) {
    if (value > m_maximum)
        m_value = m_maximum;
    else if (value < m_minimum)
        m_value = m_minimum;
    else
        m_value = value;

    const float w = getContentSize().width, h = getContentSize().height;
    for (engine::Sprite* piece : m_pieces)
        if (piece) piece->setVisible(m_value != m_minimum);
    engine::Sprite *left = m_pieces[0], *middle = m_pieces[1], *right = m_pieces[2];

    // Keeps the division below from running on zero: thumb at the left end, bar without length.
    if (m_maximum == 0) {
        if (m_button) m_button->setPosition(engine::Point(0, h / 2));
        for (engine::Sprite* piece : m_pieces)
            if (piece) piece->setScaleX(0);
        return;
    }
    // The minimum is not subtracted: with a range of 20 to 100, the value 20 puts the thumb at 0.2
    // of the width, not at the left end.
    const float share = static_cast<float>(m_value / m_maximum);
    const float fill = share * w;
    const float t = m_background ? m_background->getContentSize().width / 3 : 0;
    // How many thirds of the track the middle piece must cover once both ends have taken one each.
    // With t 30 and a fill of 150 it is (150 − 60) ÷ 30 = 3, so the ends keep their 30 and the
    // middle stretches to 90.
    const float r = t > 0 ? (fill - 2 * t) / t : 0;
    if (left && middle && right && t > 0) {
        const float third = left->getContentSize().width;
        if (r < 1) {
            left->setPositionY(h / 2);
            middle->setScaleX(third > 0 ? (fill / 3) / third : 0);
            middle->setPosition(engine::Point(left->getPositionX() + third * left->getScaleX(), h / 2));
            right->setScaleX(third > 0 ? (fill / 3) / right->getContentSize().width : 0);
            right->setPosition(engine::Point(middle->getPositionX() + middle->getScaleX() * third, h / 2));
        } else if (r > 1) {
            left->setScaleX(1);
            left->setPosition(engine::Point(0, h / 2));
            middle->setScaleX(r);
            middle->setPosition(engine::Point(left->getPositionX() + third, h / 2));
            right->setScaleX(1);
            right->setPosition(engine::Point(middle->getPositionX() + third * r, h / 2));
        }
    }
    if (m_button) m_button->setPosition(engine::Point(share * w, h / 2));
}

void CCSlider::registerWithTouchDispatcher() {
    engine::Director::shared()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool CCSlider::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_enabled) return false;
    // The thumb's bounding box is in the slider's own space, so the touch is converted to that
    // space before the test.
    const engine::Point local = convertTouchToNodeSpace(touch);
    m_dragging = m_button && m_button->boundingBox().containsPoint(local);
    return m_dragging;
}

void CCSlider::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!m_dragging) return;
    const float w = getContentSize().width;
    float x = convertTouchToNodeSpace(touch).x;
    if (x < 0) x = 0;
    if (x > w) x = w;
    // On a slider 200 wide with maximum 1, a finger at x 50 gives 0.25. setValue may still raise
    // the result to the minimum, and a slider without width gives 0 instead of dividing by it.
    setValue(w > 0 ? x / w * m_maximum : 0);
    // Called after setValue, so the handler reads the new value from the slider it is passed.
    if (m_target && m_handler) engine::invokeSelector(m_target, m_handler, this);
}
