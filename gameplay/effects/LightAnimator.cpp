/*
 * Flashes a UI graphic when triggered and lets it fade back to its resting alpha. A caller turns a
 * trigger name into an id with ParameterId and passes it to SetTrigger, which starts one fade
 * tween and keeps its handle.
 */
#include "gameplay/effects/LightAnimator.h"

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"

namespace Project {

int LightAnimator::ParameterId(std::string_view name) {
    // FNV-1a: the same id for the same name in every run.
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // Going through uint8_t keeps a negative char from sign-extending into the upper bits.
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void LightAnimator::OnEnable() {
    if (auto* g = graphic.Get()) g->SetAlpha(restAlpha);
}

void LightAnimator::SetTrigger(int id) {
    static const int play = ParameterId("Play");
    if (id != play) return;
    ++triggerCount;
    engine::UiGraphic* g = graphic.Get();
    if (!g) return;
    // Ends a running flare first, so two tweens don't write alpha at once.
    _flare.Kill();
    g->SetAlpha(1);
    engine::Ref<engine::UiGraphic> ref(g);
    _flare = GetWorld()
                 .Get<engine::TweenSystem>()
                 .Value(1, restAlpha, kFlareSeconds,
                        [ref](float alpha) {
                            if (auto* target = ref.Get()) target->SetAlpha(alpha);
                        })
                 .SetLink(Owner());
}

}  // namespace Project
