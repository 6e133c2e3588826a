#include "Engine/NodeDump.h"

#include <cmath>
#include <cstdio>

#include "Engine/Array.h"
#include "Engine/Node.h"

namespace engine {
namespace {

void dumpTree(const Node* node, unsigned extra, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += NodeDump::line(node, extra);
    out += '\n';
    for (Object* o : *node->getChildren())
        dumpTree(static_cast<const Node*>(o), extra, depth + 1, out);
}

std::string pair(float a, float b) {
    return "(" + NodeDump::number(a) + "," + NodeDump::number(b) + ")";
}

} // namespace

std::string NodeDump::number(float value) {
    if (!std::isfinite(value)) return value != value ? "nan" : (value > 0 ? "inf" : "-inf");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(value));
    std::string s = buf;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    if (s == "-0") s = "0";
    return s;
}

std::string NodeDump::quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

std::string NodeDump::line(const Node* node, unsigned extra) {
    if (!node) return "null";
    std::string out = node->dumpClassName();
    out += " tag=" + std::to_string(node->getTag());
    out += " z=" + std::to_string(node->getZOrder());
    out += " pos=" + pair(node->getPositionX(), node->getPositionY());
    out += " size=" + pair(node->getContentSize().width, node->getContentSize().height);
    out += node->isVisible() ? " visible=1" : " visible=0";
    node->dumpDetails(out);
    if (extra & Anchor) {
        out += " anchor=" + pair(node->getAnchorPoint().x, node->getAnchorPoint().y);
        if (node->isIgnoreAnchorPointForPosition()) out += " ignoresAnchor";
    }
    if (extra & Scale) out += " scale=" + pair(node->getScaleX(), node->getScaleY());
    if (extra & Rotation) out += " rotation=" + number(node->getRotation());
    if (extra & Color) {
        const Color3B& c = node->getColor();
        out += " color=(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
    }
    if (extra & Opacity) out += " opacity=" + std::to_string(node->getOpacity());
    if (extra & Actions) out += " actions=" + std::to_string(node->numberOfRunningActions());
    return out;
}

std::string NodeDump::dump(const Node* root, unsigned extra) {
    std::string out;
    if (root) dumpTree(root, extra, 0, out);
    return out;
}

} // namespace engine
