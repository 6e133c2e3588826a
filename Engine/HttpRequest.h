// One request for the engine's HTTP client: its type (GET or POST), URL, headers, body, a tag text that comes
// back with the response, and the completion callback `target->selector(node, response)` run on the rendering
// thread (the node argument is always null). The request retains its callback target until it is destroyed,
// so a screen that sent a request lives until the answer is delivered.
#pragma once

#include <string>
#include <vector>

#include "Engine/Object.h"

namespace engine {

class HttpResponse;
class Node;

using SEL_HttpResponse = void (Object::*)(Node*, HttpResponse*);
template <class T> SEL_HttpResponse httpresponseSelector(void (T::*f)(Node*, HttpResponse*)) {
    return static_cast<SEL_HttpResponse>(f);
}

class HttpRequest : public Object {
public:
    enum class Type { Get, Post };

    HttpRequest() = default;
    ~HttpRequest() override;
    static HttpRequest* create();

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getUrl() const { return m_url; }
    void setTag(const std::string& tag) { m_tag = tag; }
    const char* getTag() const { return m_tag.c_str(); }
    void setRequestData(const char* data, std::size_t length) { m_body.assign(data, data + length); }
    const std::vector<char>& getRequestData() const { return m_body; }
    // Lines of the form "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    void setResponseCallback(Object* target, SEL_HttpResponse selector);
    Object* getTarget() const { return m_target; }
    SEL_HttpResponse getSelector() const { return m_selector; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

private:
    Type m_type = Type::Get;
    std::string m_url;
    std::string m_tag;
    std::vector<char> m_body;
    std::vector<std::string> m_headers;
    Object* m_target = nullptr;
    SEL_HttpResponse m_selector = nullptr;
    void* m_userData = nullptr;
};

} // namespace engine
