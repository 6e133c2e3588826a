// Where a node that its views clip is shown and where it is cut off, on the screen: for tests that tap a list's
// controls wherever it has scrolled them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Geometry.h"

namespace engine {
class Node;
class ScrollView;
} // namespace engine

namespace testing_support {

// The clip of every ancestor of the node that clips its children, as one rectangle (GL points); false when none
// clips.
bool clipOf(const engine::Node* node, engine::Rect& clip);

// A point of the node's rectangle on the screen that every clip shows, and one that a clip cuts off, each at least a
// point inside the node and away from the clip's edges (GL points); none where the node has no such part.
struct ShownAndCutOff {
    std::optional<engine::Point> shown;
    std::optional<engine::Point> cutOff;
};
ShownAndCutOff shownAndCutOff(const engine::Node* node);

// One touch made on a control of a list: on its cut-off part or on its shown part, and whether the control acted.
struct PartTouch {
    std::size_t control = 0;
    bool cutOff = false;
    engine::Point at;
    bool acted = false;
};
// For each control, where it has them, a touch on its cut-off part (unless a button a tap can reach is shown there),
// then one on its shown part: `ready` runs before each, `touch` makes it (a tap, a slide) from the point, and the
// control acted when `state` of it differs after.
std::vector<PartTouch> touchEachPart(const std::vector<engine::Node*>& controls, const std::function<void()>& ready,
                                     const std::function<void(const engine::Point&)>& touch,
                                     const std::function<long long(std::size_t)>& state);
// The places a test scrolls a list that opens at its top to: as it opens (its offset now), the middle, the end and
// the top again.
struct ListPlace {
    const char* name;
    engine::Point offset;
};
std::vector<ListPlace> listPlaces(const engine::ScrollView* view);
// Checks the touches made at one scroll place: no cut-off part acted, every shown part did.
void expectOnlyShownPartsAct(const std::vector<PartTouch>& touches, const std::string& place);

} // namespace testing_support
