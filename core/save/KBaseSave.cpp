#include "core/save/KBaseSave.h"

namespace KivCore {

KDiscWriter& KBaseSave::GetWriter() {
    std::string path = GetSavePath();
    if (!Writer) Writer = std::make_unique<KDiscWriter>(std::move(path));
    return *Writer;
}

}  // namespace KivCore
