// A nine-slice sprite: an image (a file or a sprite frame) whose corners keep their size while its edges
// and centre stretch to the preferred size. Headless it is a node of the preferred size that remembers its
// image, the image's own size and the cap insets (the centre slice, in points of the image; a zero rectangle
// means the middle third). The preferred size and the content size are one: setting either re-lays it out.
// A missing image still makes the node (its original size 0 × 0), as sprites do.
#pragma once

#include <string>

#include "Engine/Node.h"

namespace engine {

class Sprite;

class Scale9Sprite : public Node {
public:
    Scale9Sprite();
    ~Scale9Sprite() override;
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect());
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets = Rect());

    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    // The image's own size.
    const Size& getOriginalSize() const;
    void setCapInsets(const Rect& insets);
    // The centre slice as set, or the middle third of the image.
    Rect getCapInsets() const;
    Sprite* getImage() const { return m_image; }

    void dumpDetails(std::string& out) const override;

private:
    static Scale9Sprite* make(Sprite* image, const Rect& capInsets);

    Sprite* m_image = nullptr;
    Rect m_capInsets;
};

} // namespace engine
