/*
 * Works out which parts of a node are visible and which its ancestors clip away, then touches both
 * and records what happened. `shownAndCutOff` narrows the node's rectangle to the screen and
 * splits it by the clip from `clipOf`. `touchEachPart` turns those points into touches, and
 * `expectOnlyShownPartsAct` checks the list it returns. Rectangles are in GL points throughout,
 * and a missing part is an empty optional.
 */
#include "Tests/Support/CutOffPoints.h"

#include <algorithm>

#include "Engine/Director.h"
#include "Engine/Node.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/ScrollView.h"
#include "Tests/Support/TapEveryButton.h"

namespace testing_support {
namespace {

engine::Rect intersection(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), y0 = std::max(a.getMinY(), b.getMinY());
    const float x1 = std::min(a.getMaxX(), b.getMaxX()), y1 = std::min(a.getMaxY(), b.getMaxY());
    // Rectangles that do not meet get size 0 instead of a negative one: x ranges 0 to 10 and 20 to
    // 30 give x0 = 20, x1 = 10 and width 0. `middleOf` then gives no point.
    return engine::Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

// The centre of the rectangle when it is at least 2 points each way.
std::optional<engine::Point> middleOf(const engine::Rect& r) {
    if (r.size.width < 2 || r.size.height < 2) return std::nullopt;
    return engine::Point(r.getMidX(), r.getMidY());
}

} // namespace

bool clipOf(const engine::Node* node, engine::Rect& clip) {
    bool clipped = false;
    // Starts at the parent, since a node's own clip limits its children and not itself.
    for (const engine::Node* n = node ? node->getParent() : nullptr; n; n = n->getParent()) {
        const std::optional<engine::Rect> own = n->childrenClip();
        if (!own) continue;
        // The first clip found is taken whole and later ones narrow it; when there is none, `clip`
        // keeps the caller's value.
        clip = clipped ? intersection(clip, *own) : *own;
        clipped = true;
    }
    return clipped;
}

ShownAndCutOff shownAndCutOff(const engine::Node* node) {
    ShownAndCutOff out;
    if (!node) return out;
    const engine::Size screen = engine::Director::shared()->getWinSize();
    const engine::Rect box = rectInGLPoints(node);
    // A point inside the node, on the screen.
    const engine::Rect onScreen =
        intersection(engine::Rect(box.getMinX() + 1, box.getMinY() + 1, box.size.width - 2, box.size.height - 2),
                     engine::Rect(0, 0, screen.width, screen.height));
    engine::Rect clip;
    // Without a clip nothing can be cut off, so only `shown` is filled.
    if (!clipOf(node, clip)) {
        out.shown = middleOf(onScreen);
        return out;
    }
    out.shown = middleOf(intersection(
        onScreen, engine::Rect(clip.getMinX() + 1, clip.getMinY() + 1, clip.size.width - 2, clip.size.height - 2)));
    // The largest of the bands around the clip (below, above, left, right), a point away from its edges.
    const float far = 1e6f;
    // Each band stops one point short of the clip: with a clip from y = 100 to 300, the lower band
    // ends at 99 and the upper one starts at 301. The bands overlap at the corners, which does no
    // harm as only one is chosen.
    const engine::Rect bands[4] = {
        engine::Rect(-far, -far, 2 * far, clip.getMinY() - 1 + far),
        engine::Rect(-far, clip.getMaxY() + 1, 2 * far, far),
        engine::Rect(-far, -far, clip.getMinX() - 1 + far, 2 * far),
        engine::Rect(clip.getMaxX() + 1, -far, far, 2 * far),
    };
    float best = 0;
    for (const engine::Rect& band : bands) {
        const engine::Rect part = intersection(onScreen, band);
        const float area = part.size.width * part.size.height;
        // A larger band counts only if it is thick enough for a middle point, so a long sliver 1
        // point high cannot displace a usable part. On equal areas the earlier band stays.
        if (area > best && middleOf(part)) {
            best = area;
            out.cutOff = middleOf(part);
        }
    }
    return out;
}

std::vector<PartTouch> touchEachPart(const std::vector<engine::Node*>& controls, const std::function<void()>& ready,
                                     const std::function<void(const engine::Point&)>& touch,
                                     const std::function<long long(std::size_t)>& state) {
    std::vector<PartTouch> out;
    // Held: a touch may take the list away.
    std::vector<engine::RefPtr<engine::Node>> held(controls.begin(), controls.end());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        ShownAndCutOff parts = shownAndCutOff(controls[i]);
        // A cut-off part under a button shown there is that button's.
        if (parts.cutOff && engine::Director::shared()->getRunningScene())
            for (const TapTarget& button : tappableItems(engine::Director::shared()->getRunningScene()))
                if (rectInGLPoints(button.button).containsPoint(*parts.cutOff)) parts.cutOff.reset();
        // The order matters: index 0 is the cut-off part, which `k == 0` records below.
        const std::optional<engine::Point> places[2] = {parts.cutOff, parts.shown};
        for (int k = 0; k < 2; ++k) {
            if (!places[k]) continue;
            // The points were worked out before this call, so `ready` must leave the control where
            // it is.
            ready();
            // Read after `ready`, so that a change made by `ready` does not count as the control
            // acting.
            const long long before = state(i);
            touch(*places[k]);
            out.push_back({i, k == 0, *places[k], state(i) != before});
        }
    }
    return out;
}

void expectOnlyShownPartsAct(const std::vector<PartTouch>& touches, const std::string& place) {
    // EXPECT rather than ASSERT, so one wrong control does not hide the others.
    for (const PartTouch& t : touches)
        EXPECT_EQ(t.acted, !t.cutOff) << place << ": control " << t.control << (t.cutOff ? " cut off" : " shown")
                                      << " at (" << t.at.x << ", " << t.at.y << ")";
}

std::vector<ListPlace> listPlaces(const engine::ScrollView* view) {
    // The top is the offset at the time of the call, so call this before scrolling the view.
    const engine::Point top = view->getContentOffset(), end = view->maxContainerOffset();
    // Halfway on each axis: a top y of -600 and an end y of 0 give -300.
    const engine::Point middle((top.x + end.x) / 2, (top.y + end.y) / 2);
    return {{"as it opens", top}, {"in the middle", middle}, {"at the end", end}, {"at the top again", top}};
}

} // namespace testing_support
