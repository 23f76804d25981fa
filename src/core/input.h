// The mouse as the windows' rules see it.
#pragma once

namespace velmora {

enum class MouseButton { None = 0, Left = 1, Right = 2 };

} // namespace velmora
