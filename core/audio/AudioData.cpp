/*
 * Plays one clip of the asset through the AudioManager, picking it at random or by a turn index
 * kept in the asset.
 */
#include "core/audio/AudioData.h"

#include "core/audio/AudioManager.h"
#include "core/audio/AudioStatic.h"
#include "engine/io/Random.h"

namespace KivCore {

void AudioData::Play() {
    AudioStatic::PlayHaptic(hapticType);
    AudioManager* manager = AudioManager::Instance.Get();
    if (!manager || manager->IsAudioDisabled()) return;
    // An asset left without clips has nothing to play rather than a bad index.
    if (targetClipList.empty()) return;
    if (playRandomly) {
        manager->PlayOneShot(targetClipList[engine::Random::Default().Index(targetClipList.size())],
                             sourceType);
        return;
    }
    // The clip list is public and may have shrunk since the last play, so the stored index is
    // checked before use.
    if (_lastPlayedIndex < 0 || static_cast<size_t>(_lastPlayedIndex) >= targetClipList.size())
        _lastPlayedIndex = 0;
    manager->PlayOneShot(targetClipList[static_cast<size_t>(_lastPlayedIndex)], sourceType);
    // Three clips play as 0, 1, 2, then 0 again.
    ++_lastPlayedIndex;
    if (static_cast<size_t>(_lastPlayedIndex) >= targetClipList.size()) _lastPlayedIndex = 0;
}

}  // namespace KivCore
