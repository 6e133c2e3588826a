/*
 * Registers the most recently constructed application and guards its launch.
 */
#include "Engine/Application.h"

#include "Engine/Director.h"

namespace engine {
namespace {
Application* g_application = nullptr;
}

Application::Application() {
    g_application = this;
}

Application::~Application() {
    // An older application destroyed after a newer one was made must not unregister the newer one.
    if (g_application == this) g_application = nullptr;
}

Application* Application::shared() {
    return g_application;
}

bool Application::run() {
    if (m_launched) return false;
    // Set before the hook runs, so neither a failed launch nor a nested run() launches again.
    m_launched = true;
    return applicationDidFinishLaunching();
}

void Application::setAnimationInterval(double seconds) {
    Director::shared()->setAnimationInterval(seconds);
}

} // namespace engine
