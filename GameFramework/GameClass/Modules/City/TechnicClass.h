// The key of a technology: its research group and the technology id; equal when both are.
#pragma once

class TechnicClass {
public:
    TechnicClass() = default;
    TechnicClass(int group, int technic) : groupKey(group), technicId(technic) {}

    int groupKey = 0;
    int technicId = 0;
};

inline bool operator==(TechnicClass const& a, TechnicClass const& b) {
    return a.groupKey == b.groupKey && a.technicId == b.technicId;
}
