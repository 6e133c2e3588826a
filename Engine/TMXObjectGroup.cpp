#include "Engine/TMXObjectGroup.h"

#include "Engine/Array.h"
#include "Engine/Dictionary.h"
#include "Engine/String.h"

namespace engine {

TMXObjectGroup::TMXObjectGroup() : m_properties(new Dictionary()), m_objects(new Array()) {}

TMXObjectGroup::~TMXObjectGroup() {
    m_properties->release();
    m_objects->release();
}

TMXObjectGroup* TMXObjectGroup::create() {
    auto* g = new TMXObjectGroup();
    g->autorelease();
    return g;
}

String* TMXObjectGroup::propertyNamed(const std::string& name) const {
    return m_properties->get<String>(name);
}

Dictionary* TMXObjectGroup::objectNamed(const std::string& name) const {
    for (Object* o : *m_objects) {
        auto* object = dynamic_cast<Dictionary*>(o);
        if (!object) continue;
        auto* n = object->get<String>("name");
        if (n && n->str() == name) return object;
    }
    return nullptr;
}

} // namespace engine
