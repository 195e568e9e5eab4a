/*
 * Adds two tweens of equal duration to the caller's sequence: one rewrites the label with the
 * rounded count, the other, joined to run alongside it, fades the label's colour to white. Both
 * reach the label through a Ref and are linked to its life, so a label destroyed midway is not
 * written to.
 */
#include "services/counting/CountingTextHelper.h"

#include "core/util/Rounding.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"

namespace KivExtras {

std::string CountingTextHelper::_str;

engine::Sequence& CountingTextHelper::CountText(engine::Sequence& seq, engine::UiLabel& textField,
                                                int currentValue, int targetValue, const std::string& prefix,
                                                const std::string& suffix, float duration,
                                                bool respondNegative, engine::Ease ease) {
    engine::Ref<engine::UiLabel> label(&textField);
    engine::TweenHandle count =
        engine::Tweens::Value(static_cast<float>(currentValue), static_cast<float>(targetValue), duration,
                              [label, prefix, suffix](float v) {
                                  engine::UiLabel* target = label.Get();
                                  if (!target) return;
                                  _str.clear();
                                  _str += prefix;
                                  // Halves round to the even neighbour: 2.5 shows as 2, 3.5 as 4.
                                  _str += std::to_string(KivCore::RoundToIntHalfEven(v));
                                  _str += suffix;
                                  target->SetText(_str);
                              });
    count.SetEase(ease).SetLink(engine::LifeLink(&textField));
    seq.Append(count);

    // Takes effect at once, while the sequence is being built, even if the count is queued behind
    // earlier steps. The flag alone picks the colour: counting from 10 down to 5 with it false is
    // still green.
    textField.SetColor(respondNegative ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1));
    engine::TweenHandle flash =
        engine::Tweens::ColorTo([label] { return label ? label->GetColor() : engine::Color::White(); },
                                [label](engine::Color c) {
                                    if (auto* target = label.Get()) target->SetColor(c);
                                },
                                engine::Color(1, 1, 1, 1), duration);
    flash.SetEase(engine::Ease::InBack).SetLink(engine::LifeLink(&textField));
    seq.Join(flash);
    return seq;
}

}  // namespace KivExtras
