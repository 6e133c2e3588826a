// The event passed with every touch callback. It carries nothing: the touches are the arguments.
#pragma once

namespace engine {

class Event {};

} // namespace engine
