/*
 * Registers sounds under keys, turns them into playable elements and tracks those elements until
 * they stop. A caller usually adds a clip path and a group under keys, obtains an element for the
 * pair, and passes it to Play, or uses a Play form that takes the keys directly. The lists of
 * elements, fades, ramps and waiting plays are shared between the public calls and the private
 * Update helpers, so timed work advances only while Update keeps being called. Groups, clip
 * references and delayers have separate containers but one key type.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio/scene/AudioClip.h"
#include "engine/audio/scene/AudioListener.h"
#include "engine/core/math/Vector.h"
#include "engine/core/reflection/TypeInfo.h"
#include "framework/managers/QBManager.h"
#include "framework/object/ReferenceKey.h"
#include "framework/sound/AudioElement.h"
#include "framework/sound/AudioGroup.h"
#include "framework/sound/AudioReference.h"

namespace ZADidaz {
// A forward declaration is enough because the class holds SaveFile only through std::shared_ptr,
// which accepts an incomplete type; a std::unique_ptr would need the full type wherever it is
// destroyed.
class SaveFile;
}  // namespace ZADidaz

namespace ZADidaz::Asset {
class AssetManager;
}  // namespace ZADidaz::Asset

namespace ZADidaz::Sound {

/// The framework's manager of sound clips: clip references under the caller's keys, clips loaded on demand and
/// cached by path, a pool of audio elements per clip, plays flat or attached to a scene object, timed fades and volume
/// ramps, groups that can be blocked, and the master, music and effect volumes in the save "Sound". A title that wants
/// sound asks for it and lists it among its managers, whose Update drives it. Main thread only.
class SoundManager : public QBManager<SoundManager> {
public:
    using ElementPtr = std::shared_ptr<AudioElement>;
    using GroupPtr = std::shared_ptr<AudioGroup>;
    using Clip = Engine::Ref<Engine::AudioClip>;
    using LoadClipDlg = std::function<Clip(const std::string& path)>;
    using VolumeChanged = std::function<void(float volume)>;

    /// The delays of plays registered under one delayer key.
    struct PlayData {
        // Declaring this constructor removes the default one, so operator[] on
        // m_DelayedPlayingElements does not compile; use find, emplace or at. With explicit, a
        // bare float cannot turn into a PlayData unnoticed.
        explicit PlayData(float delay);
        bool IsPlayable() const;
        void Replay(float newDelay);
        // Clears the delay but leaves m_StartTime as it was, and the entry itself stays in the
        // map.
        void ResetDelay() { m_PlayingDelay = 0.0f; }

        // Neither field has an initialiser, so the constructor has to set both before IsPlayable
        // reads them.
        float m_StartTime;
        float m_PlayingDelay;
    };

    void Initialize() override;
    void Update() override;
    void Shutdown() override;

    // Volumes and listener.
    float MasterVolume() const { return m_MasterVolume; }
    void SetMasterVolume(float volume);
    float MusicVolume() const { return m_MusicVolume; }
    void SetMusicVolume(float volume);
    float FxVolume() const { return m_FxVolume; }
    void SetFxVolume(float volume);
    void MuteMusic(bool state);
    void MuteFX(bool state);
    Engine::AudioListener* AudioListener() const { return m_Listener.Get(); }
    Engine::Transform* TransformToFollow() const { return m_TransformToFollow.Get(); }
    // Only stores the target; nothing moves at the moment of the call. The same goes for
    // SetListenerOffSet.
    void SetTransformToFollow(Engine::Transform* transform) { m_TransformToFollow = transform; }
    Engine::Vector3 ListenerOffSet() const { return m_ListenerOffset; }
    void SetListenerOffSet(Engine::Vector3 offset) { m_ListenerOffset = offset; }
    // There is one slot per volume: a second callback replaces the first, and an empty function
    // clears it. Setting a callback does not call it with the current volume.
    void SetOnMasterVolumeChanged(VolumeChanged callback) { m_OnMasterVolumeChanged = std::move(callback); }
    void SetOnMusicVolumeChanged(VolumeChanged callback) { m_OnMusicVolumeChanged = std::move(callback); }
    void SetOnFxVolumeChanged(VolumeChanged callback) { m_OnFxVolumeChanged = std::move(callback); }

    // Settings.
    int RolloffMode() const { return m_RolloffMode; }
    // Stores the number without a range check and does not touch elements that already exist.
    void SetRolloffMode(int mode) { m_RolloffMode = mode; }
    /// Stored and returned only.
    void Set3DSoundsMaxDistance(float maxDistance) { m_3DSoundsMaxDistance = maxDistance; }
    float Get3DSoundsMaxDistance() const { return m_3DSoundsMaxDistance; }
    void Set3DSoundsMinDistance(float minDistance) { m_3DSoundsMinDistance = minDistance; }
    // Returns the value stored by Set3DSoundsMinDistance, which starts at 0.
    float GetDSoundsMinDistance() const { return m_3DSoundsMinDistance; }
    bool CheckSpam() const { return m_CheckSpam; }
    void SetCheckSpam(bool check) { m_CheckSpam = check; }
    bool AllowLoadingLog() const { return m_AllowLoadingLog; }
    void SetAllowLoadingLog(bool allow) { m_AllowLoadingLog = allow; }
    const LoadClipDlg& LoadClipMethod() const { return m_LoadClip; }
    // Changes only the loader. Clips already in m_AudioClips stay there, so a path loaded earlier
    // keeps giving the clip from the former loader.
    void SetLoadClipMethod(LoadClipDlg loader) { m_LoadClip = std::move(loader); }

    // Groups. Adding a key twice throws std::invalid_argument.
    void AddGroup(const ReferenceKey& reference);
    GroupPtr GetAudioGroup(const ReferenceKey& reference) const;
    void AllowGroup(const ReferenceKey& reference);
    void AllowGroup(const GroupPtr& group);
    void DontAllowGroup(const ReferenceKey& reference);
    void DontAllowGroup(const GroupPtr& group);
    bool IsGroupAllowed(const ReferenceKey& reference) const;
    bool IsGroupAllowed(const GroupPtr& group) const;

    // Clip references. Registering a key twice throws std::invalid_argument and keeps the first.
    void AddClipPath(const ReferenceKey& reference, const std::string& path);
    void AddClipPath(const ReferenceKey& reference, const std::string& path, float volume);
    void AddClipPath(const ReferenceKey& reference, const std::vector<std::string>& clipPaths);
    // A number passed after a list converts to bool: with a vector, 0.5f selects this form and
    // means random = true, not a volume of one half.
    void AddClipPath(const ReferenceKey& reference, const std::vector<std::string>& clipPaths, bool random);
    // Names are appended directly, so basePath must bring its own separator. With "Sfx/Hit" and
    // the values Low, High, Count, containsCount = true gives "Sfx/HitLow" and "Sfx/HitHigh";
    // false would add "Sfx/HitCount".
    void AddClipPath(const ReferenceKey& reference, const std::string& basePath, const Engine::TypeInfo& enumType,
                     bool containsCount);
    void AddClipPath(const ReferenceKey& reference, const std::string& basePath, const Engine::TypeInfo& enumType,
                     bool containsCount, bool random);
    // The Replay forms take the same arguments as the AddClipPath forms. Both kinds of reference
    // live in m_AudioReferences, so a key is taken for both families at once.
    void AddClipPathReplay(const ReferenceKey& reference, const std::string& path);
    void AddClipPathReplay(const ReferenceKey& reference, const std::string& path, float volume);
    void AddClipPathReplay(const ReferenceKey& reference, const std::vector<std::string>& clipPaths);
    void AddClipPathReplay(const ReferenceKey& reference, const std::vector<std::string>& clipPaths, bool random);
    void AddClipPathReplay(const ReferenceKey& reference, const std::string& basePath, const Engine::TypeInfo& enumType,
                           bool containsCount);
    void AddClipPathReplay(const ReferenceKey& reference, const std::string& basePath, const Engine::TypeInfo& enumType,
                           bool containsCount, bool random);
    void SetClipVolume(const ReferenceKey& reference, float volume);
    std::shared_ptr<AudioReference> GetAudioReference(const ReferenceKey& reference) const;
    /// basePath followed by each value's name, in value order; without the closing Count when containsCount.
    static std::vector<std::string> ComputeClipPaths(const std::string& basePath, const Engine::TypeInfo& enumType,
                                                     bool containsCount);

    void LoadClip(const ReferenceKey& clipReference);
    // Being const, this cannot add to m_AudioClips; a clip that is not cached yet has to go
    // through LoadClip first.
    Clip GetClip(const ReferenceKey& clipReference) const;
    Clip GetClipNoLog(const ReferenceKey& clipReference) const;
    Clip GetClipFromPath(const std::string& path) const;
    /// The cached clip of the path, else the loader's, cached as it comes (none included).
    Clip LoadClip(const std::string& path);

    // Elements.
    ElementPtr GetNewAudioElement(const ReferenceKey& clipReference);
    // Clip and group keys have the same type, so swapping the two arguments compiles without a
    // warning.
    ElementPtr GetNewAudioElement(const ReferenceKey& clipReference, const ReferenceKey& groupReference);
    ElementPtr GetNewAudioElement(const std::shared_ptr<AudioReference>& reference, const Clip& clip,
                                  const GroupPtr& group);
    ElementPtr GetExistingAudioElement(const Engine::AudioSource* source) const;

    // Playing. The forms that take an element say whether it played.
    bool Play(const ElementPtr& element, const ReferenceKey& delayer, float delay, Engine::Transform* transform,
              bool continueAfterDestruction);
    bool Play(const ElementPtr& element);
    bool Play(const ElementPtr& element, const ReferenceKey& delayer, float delay, Engine::Transform* transform);
    // Play(element, 2.0f) lands here with the number converted to true, so it asks for a restart,
    // not a two second delay; PlayWithDelay takes a time.
    bool Play(const ElementPtr& element, bool restartSoundIfPlayingAlready);
    bool Play(const ElementPtr& element, float fadeIn, float fadeOut, bool loop, bool unloadClipOnStop,
              bool destroySourceOnStop);
    // Pitch comes before priority, and the types convert into each other: passing 128, 1.2f in the
    // wrong order gives a pitch of 128 and a priority of 1.
    bool Play(const ElementPtr& element, float fadeIn, float fadeOut, float pitch, int priority, bool loop,
              bool unloadClipOnStop, bool destroySourceOnStop);
    bool Play(const ElementPtr& element, const ReferenceKey& delayer, float delay, float fadeIn, float fadeOut,
              float pitch, int priority, bool loop, bool unloadClipOnStop, bool destroySourceOnStop);
    ElementPtr Play(const ReferenceKey& clipReference, const ReferenceKey& groupReference, const ReferenceKey& delayer,
                    float delay, float fadeIn, float fadeOut, float pitch, int priority, bool loop,
                    bool unloadClipOnStop, bool destroySourceOnStop);
    ElementPtr Play(const ReferenceKey& clipReference, const ReferenceKey& groupReference, float fadeIn, float fadeOut,
                    float pitch, int priority, bool loop, bool unloadClipOnStop, bool destroySourceOnStop);
    ElementPtr Play(const ReferenceKey& clipReference, const ReferenceKey& groupReference, float fadeIn, float fadeOut,
                    bool loop, bool unloadClipOnStop, bool destroySourceOnStop);
    bool PlayWithDelay(const ElementPtr& element, float time);
    // The key names a delayer, as passed to Play, not a clip or a group.
    void ResetDelayer(const ReferenceKey& reference);

    // Stopping.
    void Stop(const ElementPtr& element);
    void StopLoop(const ElementPtr& element);
    void StopAllSounds(bool destroy);
    // Two adjacent bools: destroy first, unload second.
    void StopAllSounds(bool destroy, bool unload);
    void StopAllSoundsFromGroup(const GroupPtr& group, bool destroy, bool unload);
    void StopAllSoundsFromGroup(const GroupPtr& group, bool destroy);
    void StopAllSoundsFromGroup(const ReferenceKey& groupReference, bool destroy, bool unload);
    void StopAllSoundsFromGroup(const ReferenceKey& groupReference, bool destroy);

    // Timed fades and ramps; each call restarts the element's timer.
    void FadeIn(const ElementPtr& element, float fadeInDuration);
    void FadeOut(const ElementPtr& element, float fadeOutDuration);
    void ChangeVolume(const ElementPtr& element, float newVolume, float changeDuration);

    // Returns the live list, not a copy. Starting or stopping sounds while iterating can change it
    // and invalidate the iterators, so copy it first; FreeAudioElements already returns a copy.
    const std::vector<ElementPtr>& AudioElements() const { return m_AudioElements; }
    /// The free elements of a clip, waiting for the pool to hand them out again.
    std::vector<ElementPtr> FreeAudioElements(const Engine::AudioClip* clip) const;

private:
    // Holds one frame and one position, so a record describes a single play and keeps no tally,
    // whatever the name of its map suggests.
    struct SoundPlayingRecord {
        int frame = 0;
        Engine::Vector3 position{};
    };

    void ReadSave();
    void WriteVolume(const char* key, float volume);
    void Register(const ReferenceKey& reference, std::shared_ptr<AudioReference> clipReference);
    std::shared_ptr<AudioReference> MakeMulti(const std::vector<std::string>& clipPaths, bool random, bool recorded);
    void Release(const ElementPtr& element, bool log);
    // Takes the list by value on purpose of iteration: elements can leave the manager's own lists
    // during the loop without disturbing it. With a reference to m_AudioElements, removals would
    // shift the vector being walked.
    void StopAll(std::vector<ElementPtr> elements, bool destroy, bool unload);
    void CheckRepeatedSound(const ElementPtr& element, Engine::Transform* transform);
    void LogElement(const std::string& message, const AudioElement& element) const;
    void UpdateRamps();
    void UpdateFadeIns();
    void UpdateFadeOuts();
    void UpdateElements();
    void UpdateWaiting();
    // Dropping an entry may release the last owner and destroy the element, so a caller that uses
    // the pointer afterwards must hold its own ElementPtr.
    static void Remove(std::vector<ElementPtr>& list, const AudioElement* element);
    // Guards against duplicates, since an element listed twice would be handled twice in one pass
    // over the list.
    static void AddOnce(std::vector<ElementPtr>& list, const ElementPtr& element);

    std::shared_ptr<Asset::AssetManager> m_AssetManager;
    Engine::Ref<Engine::AudioListener> m_Listener;
    Engine::Ref<Engine::Transform> m_TransformToFollow;
    Engine::Vector3 m_ListenerOffset{};
    LoadClipDlg m_LoadClip;
    int m_RolloffMode = 0;
    // These lists share ownership, so an element lives until the last list or caller lets go of
    // it; removing it from one list alone does not free it.
    std::vector<ElementPtr> m_AudioElements;
    std::vector<ElementPtr> m_MustFadeIn;
    std::vector<ElementPtr> m_MustFadeOut;
    std::vector<ElementPtr> m_MustChangeVolume;
    // Keyed by clip address, which neither keeps the clip alive nor compares its content. An entry
    // must not outlast its clip, because a later clip could be given the same address.
    std::unordered_map<const Engine::AudioClip*, std::vector<ElementPtr>> m_FreeAudioElements;
    std::unordered_set<ReferenceKey> m_AllowedAudioGroups;
    std::unordered_map<ReferenceKey, std::shared_ptr<AudioReference>> m_AudioReferences;
    // An entry may hold no clip, since a load that gave none is cached too; finding the path here
    // does not prove that a clip exists.
    std::map<std::string, Clip> m_AudioClips;
    std::unordered_map<ReferenceKey, GroupPtr> m_AudioGroups;
    std::unordered_map<ReferenceKey, PlayData> m_DelayedPlayingElements;
    std::vector<ElementPtr> m_WaitForPlayElements;
    float m_MasterVolume = 1.0f;
    float m_MusicVolume = 0.5f;
    float m_FxVolume = 0.5f;
    // Kept apart from m_MusicVolume, so the current volume can change while the default stays
    // available; m_DefaultFxVolume does the same for effects.
    float m_DefaultMusicVolume = 0.5f;
    float m_DefaultFxVolume = 0.5f;
    float m_3DSoundsMaxDistance = 500.0f;
    float m_3DSoundsMinDistance = 0.0f;
    bool m_AllowLoadingLog = false;
    Engine::Ref<Engine::GameObject> m_Sounds3D;
    std::unordered_map<std::string, SoundPlayingRecord> m_SoundPlayingCount;
    float m_DistanceMinBetweenSound = 1.0f;
    // Counted in frames, so its length follows the frame rate: 5 frames last about 83 ms at 60
    // frames per second and about 167 ms at 30.
    int m_FrameBetweenSound = 5;
    bool m_CheckSpam = false;
    std::shared_ptr<SaveFile> m_SaveFile;
    // Empty until set. Calling an empty std::function throws std::bad_function_call, so test these
    // callbacks before use.
    VolumeChanged m_OnMasterVolumeChanged;
    VolumeChanged m_OnMusicVolumeChanged;
    VolumeChanged m_OnFxVolumeChanged;
};

}  // namespace ZADidaz::Sound
