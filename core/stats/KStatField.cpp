/*
 * Settles which key a stat entry counts under and loads the container asset it names.
 */
#include "core/stats/KStatField.h"

#include "engine/assets/AssetStore.h"

namespace KivCore {

std::string KStatField::Key() const {
    if (statEnum != KStatEnum::None) return KStatEnumExtension::GetStatName(statEnum);
    if (container) return container->Key();
    return key;
}

void KStatField::ApplyToLocal(std::map<std::string, float>& table) const {
    auto [it, inserted] = table.try_emplace(Key(), value);
    if (!inserted) it->second += value;
}

std::shared_ptr<const KStatContainer> KStatField::LoadContainer(const std::string& name) {
    if (name.empty()) return nullptr;
    auto copy = std::make_shared<KStatContainer>(engine::AssetStore::Load<KStatContainer>(name));
    // The stored form lacks the name, and writing a field saves Name(), so without this the
    // reference would be lost.
    copy->SetName(name);
    return copy;
}

}  // namespace KivCore
