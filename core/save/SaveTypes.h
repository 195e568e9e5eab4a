#pragma once

namespace KivCore {

enum class SaveTypes { Global = 0, InGame = 1 };

}  // namespace KivCore
