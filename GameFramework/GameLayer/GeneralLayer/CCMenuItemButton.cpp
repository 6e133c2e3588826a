/*
 * Builds a push button from sprite-frame names and keeps its title centred and tinted. The static
 * creators run one of two init methods, which both make the images through initImages first and
 * add the title afterwards, since the title is placed by the normal image. The title then lives as
 * a child of the button, with m_title pointing at it. Pressing and releasing pass through the base
 * class and then recolour that node from the two stored label colours.
 */
#include "GameFramework/GameLayer/GeneralLayer/CCMenuItemButton.h"

#include "Engine/CreateWith.h"
#include "Engine/LabelTTF.h"
#include "Engine/LayerColor.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "GameFramework/GameClass/GeneralClass/WholeDefineImages.h"

namespace {

// A null name gives a null sprite, which is how an unnamed selected or disabled state is handed on
// to initWithNormalSprite.
engine::Sprite* frameSprite(const char* name) {
    return name ? engine::Sprite::createWithSpriteFrameName(name) : nullptr;
}

// The cast yields null both for a missing image and for a node that is not a sprite, so a button
// without a selected image ignores the call. A null name leaves the current frame showing.
void showFrame(engine::Node* image, const char* frameName) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    if (!sprite || !frameName) return;
    sprite->setDisplayFrame(engine::SpriteFrameCache::shared()->spriteFrameByName(frameName));
}

} // namespace

// The shorter creators that take names and a text all end here, so a change to this path reaches
// them too.
CCMenuItemButton* CCMenuItemButton::itemFromFrameAndTitle(const char* normal, const char* selected,
                                                          const char* disabled, const char* title, float fontSize,
                                                          engine::Object* target, engine::SEL_Menu selector,
                                                          const engine::Color3B& colour, const char* fontName) {
    return engine::createWith<CCMenuItemButton>([&](CCMenuItemButton* b) {
        return b->initFromFrameAndTitle(normal, selected, disabled, title, fontSize, target, selector, colour,
                                        fontName);
    });
}

// Takes a ready-made node as the title in place of a text and font.
CCMenuItemButton* CCMenuItemButton::itemFromFrameAndTitlePoint(const char* normal, const char* selected,
                                                               const char* disabled, engine::Node* titleNode,
                                                               engine::Object* target, engine::SEL_Menu selector,
                                                               const engine::Color3B& colour) {
    return engine::createWith<CCMenuItemButton>([&](CCMenuItemButton* b) {
        return b->initFromFrameAndTitlePoint(normal, selected, disabled, titleNode, target, selector, colour);
    });
}

// With a null title the font size of 0 is never read. Black is still stored as both label colours,
// so a title given later through setTitle turns black at the first press unless setLabelColor is
// called.
CCMenuItemButton* CCMenuItemButton::itemFromFrame(const char* normal, const char* selected, const char* disabled,
                                                  engine::Object* target, engine::SEL_Menu selector) {
    return itemFromFrameAndTitle(normal, selected, disabled, nullptr, 0, target, selector, engine::colors::black(),
                                 kDefaultFont);
}

// The overloads are told apart by the number of names before the font size: with three, the last
// is the title and the disabled image is left out; with two, only the normal image is named.
CCMenuItemButton* CCMenuItemButton::itemFromFrameAndTitle(const char* normal, const char* selected, const char* title,
                                                          float fontSize, engine::Object* target,
                                                          engine::SEL_Menu selector) {
    return itemFromFrameAndTitle(normal, selected, nullptr, title, fontSize, target, selector, engine::colors::black(),
                                 kDefaultFont);
}

CCMenuItemButton* CCMenuItemButton::itemFromFrameAndTitle(const char* normal, const char* title, float fontSize,
                                                          engine::Object* target, engine::SEL_Menu selector) {
    return itemFromFrameAndTitle(normal, nullptr, nullptr, title, fontSize, target, selector, engine::colors::black(),
                                 kDefaultFont);
}

// The normal frame is the one name that must be given, because title scaling and centring both
// measure the normal image. The check comes before any sprite is made.
bool CCMenuItemButton::initImages(const char* normal, const char* selected, const char* disabled,
                                  engine::Object* target, engine::SEL_Menu selector) {
    if (!normal) return false;
    return initWithNormalSprite(frameSprite(normal), frameSprite(selected), frameSprite(disabled), target, selector);
}

// Returns false when the normal name is null or the label cannot be made; in the second case the
// images are already in place.
bool CCMenuItemButton::initFromFrameAndTitle(const char* normal, const char* selected, const char* disabled,
                                             const char* title, float fontSize, engine::Object* target,
                                             engine::SEL_Menu selector, const engine::Color3B& colour,
                                             const char* fontName) {
    if (!initImages(normal, selected, disabled, target, selector)) return false;
    if (title) {
        engine::LabelTTF* label = engine::LabelTTF::create(title, fontName ? fontName : kDefaultFont, fontSize);
        if (!label) return false;
        label->setColor(colour);
        setTitle(label);
        // Shrinks a wide title evenly in both directions and never enlarges a narrow one: an image
        // 100 wide with a label 125 wide gives a scale of 0.8. The label was already centred by
        // its middle anchor, so scaling it afterwards does not move it off centre. The check for a
        // width above 0 prevents a scale of 0.
        const float imageWidth = getNormalImage()->getContentSize().width;
        const float labelWidth = label->getContentSize().width;
        if (imageWidth > 0 && labelWidth > imageWidth) label->setScale(imageWidth / labelWidth);
    }
    // Both states start with the same colour, so a press does not change the title's colour until
    // setLabelColor gives two different ones.
    m_normalLabelColor = colour;
    m_selectedLabelColor = colour;
    return true;
}

// Unlike the text version, this leaves the node's scale alone, so the caller must pass a title
// that fits. A null node gives a button without a title, and the method still succeeds.
bool CCMenuItemButton::initFromFrameAndTitlePoint(const char* normal, const char* selected, const char* disabled,
                                                  engine::Node* titleNode, engine::Object* target,
                                                  engine::SEL_Menu selector, const engine::Color3B& colour) {
    if (!initImages(normal, selected, disabled, target, selector)) return false;
    if (titleNode) {
        titleNode->setColor(colour);
        setTitle(titleNode);
    }
    m_normalLabelColor = colour;
    m_selectedLabelColor = colour;
    return true;
}

void CCMenuItemButton::setTitle(engine::Node* title) {
    // Setting the same node again must stop here: the removal below would clean it up and could
    // drop the last hold on it before it was added back.
    if (title == m_title) return;
    if (m_title) removeChild(m_title, true);
    m_title = title;
    // A null title just removes the old one; m_title is already null by now, so later presses skip
    // the colouring.
    if (!title) return;
    addChild(title, 1);
    title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    // If the anchor were ignored, the position would mean the node's lower left corner and the
    // title would sit up and to the right of the centre.
    title->ignoreAnchorPointForPosition(false);
    title->setVisible(true);
    centreTitle();
}

// Must run again whenever the normal image is replaced. The bounding box is in the parent's
// coordinates, the ones the title's position uses too: a box from (0, 0) that is 120 by 40 puts
// the title at (60, 20).
void CCMenuItemButton::centreTitle() {
    engine::Node* image = getNormalImage();
    if (!m_title || !image) return;
    const engine::Rect box = image->boundingBox();
    m_title->setPosition(box.getMidX(), box.getMidY());
}

// Works only on a text label; a title of another node type, as itemFromFrameAndTitlePoint allows,
// is left unchanged. Null text is shown as an empty string.
void CCMenuItemButton::setTitleString(const char* text) {
    auto* label = dynamic_cast<engine::LabelTTF*>(m_title);
    if (!label) return;
    label->setString(text ? text : "");
    centreTitle();
}

void CCMenuItemButton::setLabelColor(const engine::Color3B& normal, const engine::Color3B& selected) {
    m_normalLabelColor = normal;
    m_selectedLabelColor = selected;
}

// The base class handles the pressed state first; only the title's colour is added here, and
// unselected undoes it.
void CCMenuItemButton::selected() {
    MenuItemSprite::selected();
    if (m_title) m_title->setColor(m_selectedLabelColor);
}

void CCMenuItemButton::unselected() {
    MenuItemSprite::unselected();
    if (m_title) m_title->setColor(m_normalLabelColor);
}

void CCMenuItemButton::setNormalSpriteImage(const char* frameName) {
    showFrame(getNormalImage(), frameName);
}

void CCMenuItemButton::setSelectedSpriteImage(const char* frameName) {
    showFrame(getSelectedImage(), frameName);
}

// Changes the picture only; whether the button accepts taps is still decided by setIsEnabled. A
// null name or a failed grey copy keeps the present image.
void CCMenuItemButton::setGraySpriteImage(const char* frameName) {
    if (!frameName) return;
    engine::Sprite* grey = graylightWithCCSprite(engine::Sprite::createWithSpriteFrameName(frameName), false);
    if (!grey) return;
    setNormalImage(grey);
    // The new image may have another size, so the title's place is worked out afresh.
    centreTitle();
}

void CCMenuItemButton::setBackGroundColor(const engine::Color4B& colour) {
    const engine::Size& size = getContentSize();
    engine::LayerColor* layer = engine::LayerColor::create(colour, size.width, size.height);
    if (!layer) return;
    // The zero factor drops what was drawn before, and the layer's colour is scaled by the inverse
    // of it: a white layer over a channel of 0.2 gives 0.8.
    layer->setBlendFunc(engine::BlendFunc{775, 0});
    addChild(layer);
}
