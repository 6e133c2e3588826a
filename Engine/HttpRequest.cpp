#include "Engine/HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest() {
    if (m_target) m_target->release();
}

HttpRequest* HttpRequest::create() {
    auto* r = new HttpRequest();
    r->autorelease();
    return r;
}

void HttpRequest::setResponseCallback(Object* target, SEL_HttpResponse selector) {
    if (target) target->retain();
    if (m_target) m_target->release();
    m_target = target;
    m_selector = selector;
}

} // namespace engine
