// The common base of the touch-handler interfaces, by which a handler is registered and removed.
// Interfaces do not derive from engine::Object (a game class derives from Object once, through its node);
// `touchDelegateOwner()` gives the Object behind the handler, which the dispatcher retains while the
// handler is registered and while it walks the handlers. The default finds it by a cross-cast.
#pragma once

namespace engine {

class Object;

class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual Object* touchDelegateOwner();
};

} // namespace engine
