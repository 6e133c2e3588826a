// An object group of a TMX map: its name, offset, properties and objects. Each object is a Dictionary of texts:
// "name", "type", "x", "y", "width", "height" (whole numbers, in the file's pixels) and, when present, "gid",
// then its own properties by name. "y" is counted from the bottom of the map, as the engine reports positions:
// the map's height in pixels minus the file's y minus the object's height (an object at y 40, 20 high, in a map
// 300 pixels high reads 240). Objects keep the file's order; `objectNamed` gives the first with the name.
#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Object.h"

namespace engine {

class Array;
class Dictionary;
class String;

class TMXObjectGroup : public Object {
public:
    TMXObjectGroup();
    ~TMXObjectGroup() override;
    static TMXObjectGroup* create();

    const std::string& getGroupName() const { return m_name; }
    void setGroupName(const std::string& name) { m_name = name; }
    const Point& getPositionOffset() const { return m_offset; }
    void setPositionOffset(const Point& offset) { m_offset = offset; }
    Dictionary* getProperties() const { return m_properties; }
    // A property's value, or null.
    String* propertyNamed(const std::string& name) const;
    Array* getObjects() const { return m_objects; }
    // The first object whose "name" is `name`, or null.
    Dictionary* objectNamed(const std::string& name) const;

private:
    std::string m_name;
    Point m_offset;
    Dictionary* m_properties;
    Array* m_objects;
};

} // namespace engine
