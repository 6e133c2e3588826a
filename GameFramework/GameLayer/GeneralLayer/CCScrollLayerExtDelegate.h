// What a clipped scroll view tells its delegate, each with the sending view: an ease-back or a fling starts,
// an ease-back has finished, a drag moved the content, a range check found the content in range.
#pragma once

class CCScrollLayerExt;

class CCScrollLayerExtDelegate {
public:
    virtual ~CCScrollLayerExtDelegate() = default;
    virtual void scrollLayerExtAnimationStarted(CCScrollLayerExt* sender) { (void)sender; }
    virtual void scrollLayerExtScrollingEnded(CCScrollLayerExt* sender) { (void)sender; }
    virtual void scrollLayerExtScrolled(CCScrollLayerExt* sender) { (void)sender; }
    virtual void scrollLayerExtSettled(CCScrollLayerExt* sender) { (void)sender; }
};
