// What a scroll view tells its delegate: every change of its content offset (dragging, gliding, animated
// moves, and `setContentOffset` itself) and of its zoom scale. Both calls default to nothing.
#pragma once

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

} // namespace engine
