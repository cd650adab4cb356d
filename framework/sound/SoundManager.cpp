/*
 * Turns registered clip keys into playing sounds. A key finds an audio reference, the reference
 * gives a clip, and the clip decides which free list can supply an element before a new one is
 * made. Play then applies the group permission, the delayer and the 3D setup. Each frame Update
 * advances ramps, fades and waiting starts, and releases elements that have ended or lost the
 * object they follow. Release is the way back to the free lists. Initialize has to come first,
 * because it reads the volumes, builds the scene objects and sets the clip loader.
 */
#include "framework/sound/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/text/Culture.h"
#include "engine/core/time/Time.h"
#include "framework/assets/AssetManager.h"
#include "framework/checks/Validity.h"
#include "framework/log/QBLog.h"
#include "framework/saves/SaveFile.h"
#include "framework/sound/AudioListenerInfoScript.h"
#include "framework/sound/MultiAudioReference.h"
#include "framework/sound/RandomizedAudioReference.h"

namespace ZADidaz::Sound {
namespace {

const BuiltInManager<SoundManager> c_SoundManagerCreator(EBuiltInManager::SoundManager);

constexpr const char* c_SoundLog = "Sound";
constexpr const char* c_MasterKey = "MasterVolume";
constexpr const char* c_DefaultMusicKey = "DefaultMusicVolume";
constexpr const char* c_DefaultFxKey = "DefaultFxVolume";
constexpr const char* c_FxKey = "FxVolume";
constexpr const char* c_MusicKey = "MusicVolume";

// Formats with the invariant culture, so that numbers in the log look the same whatever the
// language of the system.
std::string InvariantNumber(float value) {
    return Engine::Culture::Invariant().Format(value);
}

/// The text that identifies a key in log lines; empty for none.
std::string KeyText(const ReferenceKey& key) {
    return key.IsNull() ? std::string() : key.ToString();
}

}  // namespace

SoundManager::PlayData::PlayData(float delay) : m_StartTime(Engine::Time::Now()), m_PlayingDelay(delay) {}

// With a start at 10.0 and a delay of 0.5 this is false at 10.2 and true from 10.5 on. A delay of
// 0 is playable at once.
bool SoundManager::PlayData::IsPlayable() const {
    return m_PlayingDelay <= Engine::Time::Now() - m_StartTime;
}

// Opens a new waiting period from now, whether or not the old one had run out.
void SoundManager::PlayData::Replay(float newDelay) {
    m_StartTime = Engine::Time::Now();
    m_PlayingDelay = newDelay;
}

// --- Lifecycle -------------------------------------------------------------------------------------------------------

void SoundManager::Initialize() {
    QBManager::Initialize();
    m_AssetManager = Asset::AssetManager::Instance();
    // A repeated Initialize starts from nothing: registered clip keys, groups and permissions are
    // dropped too, so registrations have to follow this call.
    m_AudioElements.clear();
    m_MustFadeIn.clear();
    m_MustFadeOut.clear();
    m_MustChangeVolume.clear();
    m_FreeAudioElements.clear();
    m_AllowedAudioGroups.clear();
    m_AudioReferences.clear();
    m_AudioClips.clear();
    m_AudioGroups.clear();
    m_DelayedPlayingElements.clear();
    m_WaitForPlayElements.clear();
    m_SoundPlayingCount.clear();
    // The listener of an earlier Initialize goes together with its whole object, so that a second
    // one does not join it in the scene.
    if (m_Listener) {
        Engine::Destroy(m_Listener->GetGameObject());
        m_Listener = nullptr;
    }
    ReadSave();

    const Engine::Ref<Engine::GameObject> listener =
        Engine::GameObject::Create("AudioListener", SceneObject()->GetTransform());
    listener->GetTransform()->SetLocalPosition({0, 0, 0});
    m_Listener = listener->AddComponent<Engine::AudioListener>();
    listener->AddComponent<AudioListenerInfoScript>();
    // The node that Play hands to Setup3dSound for elements that follow a transform.
    m_Sounds3D = Engine::GameObject::Create("Sound3D", SceneObject()->GetTransform());
    m_Sounds3D->GetTransform()->SetLocalPosition({0, 0, 0});
    // LoadClip reaches the assets only through this member and gives an empty clip while it is not
    // set.
    m_LoadClip = [this](const std::string& path) { return GetClipFromPath(path); };
}

void SoundManager::Shutdown() {
    QBManager::Shutdown();
    // GetClipFromPath copes with the missing handle by asking for the instance again.
    m_AssetManager.reset();
}

void SoundManager::ReadSave() {
    // The entries are declared before the file is initialized, and the values are read only after
    // that. Keep this order when adding a volume.
    m_SaveFile = MakeQBObject<SaveFile>("Sound", SaveFile::EOutputMode::Json, 0);
    m_SaveFile->AddPatternEntry(c_MasterKey, 1.0f, 0);
    m_SaveFile->AddPatternEntry(c_DefaultMusicKey, 0.5f, 0);
    m_SaveFile->AddPatternEntry(c_DefaultFxKey, 0.5f, 0);
    m_SaveFile->AddPatternEntry(c_FxKey, 1.0f, 0);
    m_SaveFile->AddPatternEntry(c_MusicKey, 0.5f, 0);
    m_SaveFile->Initialize();
    m_MasterVolume = m_SaveFile->GetValue<float>(c_MasterKey);
    m_MusicVolume = m_SaveFile->GetValue<float>(c_MusicKey);
    m_FxVolume = m_SaveFile->GetValue<float>(c_FxKey);
    m_DefaultMusicVolume = m_SaveFile->GetValue<float>(c_DefaultMusicKey);
    m_DefaultFxVolume = m_SaveFile->GetValue<float>(c_DefaultFxKey);
    // The master volume is handed to the engine's listener. The music and effects volumes are only
    // stored here and announced by their setters.
    Engine::AudioListener::SetVolume(m_MasterVolume);
}

void SoundManager::WriteVolume(const char* key, float volume) {
    // There is no file before ReadSave has run, and a volume set that early is not written.
    if (m_SaveFile) {
        m_SaveFile->SetValue(key, volume);
        m_SaveFile->WriteSave();
    }
}

// --- Volumes ---------------------------------------------------------------------------------------------------------

void SoundManager::SetMasterVolume(float volume) {
    // An unchanged value costs no file write and no callback. It also ends the recursion when a
    // handler sets the same volume again.
    if (volume == m_MasterVolume) {
        return;
    }
    // Stored before the callback, so a handler that reads the volume back gets the new value.
    m_MasterVolume = volume;
    Engine::AudioListener::SetVolume(volume);
    WriteVolume(c_MasterKey, volume);
    if (m_OnMasterVolumeChanged) {
        m_OnMasterVolumeChanged(volume);
    }
}

// Works like SetMasterVolume, but passes nothing to the engine: whoever plays music learns of the
// change through the callback or by reading the value.
void SoundManager::SetMusicVolume(float volume) {
    if (volume == m_MusicVolume) {
        return;
    }
    m_MusicVolume = volume;
    WriteVolume(c_MusicKey, volume);
    if (m_OnMusicVolumeChanged) {
        m_OnMusicVolumeChanged(volume);
    }
}

void SoundManager::SetFxVolume(float volume) {
    if (volume == m_FxVolume) {
        return;
    }
    m_FxVolume = volume;
    WriteVolume(c_FxKey, volume);
    if (m_OnFxVolumeChanged) {
        m_OnFxVolumeChanged(volume);
    }
}

// Unmuting goes to the default volume, not to the one in use before. With a default of 0.5, a
// volume of 0.8 becomes 0 when muted and 0.5 afterwards. The result is saved, but the change
// callback is not raised.
void SoundManager::MuteMusic(bool state) {
    m_MusicVolume = state ? 0.0f : m_DefaultMusicVolume;
    WriteVolume(c_MusicKey, m_MusicVolume);
}

// Follows the rules of MuteMusic, with the effects default.
void SoundManager::MuteFX(bool state) {
    m_FxVolume = state ? 0.0f : m_DefaultFxVolume;
    WriteVolume(c_FxKey, m_FxVolume);
}

// --- Groups ----------------------------------------------------------------------------------------------------------

void SoundManager::AddGroup(const ReferenceKey& reference) {
    // A key can be added once; a second attempt throws before anything is changed.
    if (m_AudioGroups.contains(reference)) {
        throw std::invalid_argument("An item with the same key has already been added: " + KeyText(reference));
    }
    // Groups are made under the listener's transform, or with no root when there is no listener
    // yet.
    Engine::Transform* root = m_Listener ? m_Listener->GetTransform() : nullptr;
    m_AudioGroups.emplace(reference, MakeQBObject<AudioGroup>(reference, root));
    // A new group may play at once; blocking it takes a call to DontAllowGroup.
    m_AllowedAudioGroups.insert(reference);
}

// An invalid key and an unknown one both give null, so callers have to test the result.
SoundManager::GroupPtr SoundManager::GetAudioGroup(const ReferenceKey& reference) const {
    if (!EngineExtensions::IsValid(reference, "SoundManager.GetAudioGroup.reference")) {
        return nullptr;
    }
    const auto found = m_AudioGroups.find(reference);
    return found == m_AudioGroups.end() ? nullptr : found->second;
}

void SoundManager::AllowGroup(const ReferenceKey& reference) {
    QBLog::Log(c_SoundLog, "AllowGroup: '" + KeyText(reference) + "'");
    // The null key is logged but not stored; IsGroupAllowed accepts it without an entry.
    if (!reference.IsNull()) {
        m_AllowedAudioGroups.insert(reference);
    }
}

// A null group turns into the null key, for which the call only logs.
void SoundManager::AllowGroup(const GroupPtr& group) {
    AllowGroup(group ? group->GroupReference() : ReferenceKey());
}

// Nothing is stopped here. The permission is looked at when an element is made and when it is
// played, so sounds already running go on until StopAllSoundsFromGroup or their end.
void SoundManager::DontAllowGroup(const ReferenceKey& reference) {
    QBLog::Log(c_SoundLog, "DontAllowGroup: '" + KeyText(reference) + "'");
    if (!reference.IsNull()) {
        m_AllowedAudioGroups.erase(reference);
    }
}

void SoundManager::DontAllowGroup(const GroupPtr& group) {
    DontAllowGroup(group ? group->GroupReference() : ReferenceKey());
}

// Sounds without a group cannot be blocked. Any other key needs an entry, which AddGroup or
// AllowGroup makes.
bool SoundManager::IsGroupAllowed(const ReferenceKey& reference) const {
    return reference.IsNull() || m_AllowedAudioGroups.contains(reference);
}

bool SoundManager::IsGroupAllowed(const GroupPtr& group) const {
    return !group || group->GroupReference().IsNull() || m_AllowedAudioGroups.contains(group->GroupReference());
}

// --- Clip references -------------------------------------------------------------------------------------------------

void SoundManager::Register(const ReferenceKey& reference, std::shared_ptr<AudioReference> clipReference) {
    // The registration overloads all end here, so each key has one reference. The test is needed
    // because emplace would silently keep the old one.
    if (m_AudioReferences.contains(reference)) {
        throw std::invalid_argument("An item with the same key has already been added: " + KeyText(reference));
    }
    m_AudioReferences.emplace(reference, std::move(clipReference));
}

// Both kinds draw their members at random. The random flag chooses the kind whose elements keep
// their source and clip after a stop.
std::shared_ptr<AudioReference> SoundManager::MakeMulti(const std::vector<std::string>& clipPaths, bool random,
                                                        bool recorded) {
    if (random) {
        return std::make_shared<RandomizedAudioReference>(clipPaths, 1.0f, recorded);
    }
    return std::make_shared<MultiAudioReference>(clipPaths, 1.0f, recorded);
}

void SoundManager::AddClipPath(const ReferenceKey& reference, const std::string& path) {
    Register(reference, std::make_shared<AudioReference>(path));
}

void SoundManager::AddClipPath(const ReferenceKey& reference, const std::string& path, float volume) {
    Register(reference, std::make_shared<AudioReference>(path, volume));
}

void SoundManager::AddClipPath(const ReferenceKey& reference, const std::vector<std::string>& clipPaths) {
    AddClipPath(reference, clipPaths, true);
}

void SoundManager::AddClipPath(const ReferenceKey& reference, const std::vector<std::string>& clipPaths, bool random) {
    Register(reference, MakeMulti(clipPaths, random, false));
}

void SoundManager::AddClipPath(const ReferenceKey& reference, const std::string& basePath,
                               const Engine::TypeInfo& enumType, bool containsCount) {
    AddClipPath(reference, basePath, enumType, containsCount, true);
}

void SoundManager::AddClipPath(const ReferenceKey& reference, const std::string& basePath,
                               const Engine::TypeInfo& enumType, bool containsCount, bool random) {
    // The enum is turned into paths once, at registration; after that the key behaves like one
    // registered with a list.
    AddClipPath(reference, ComputeClipPaths(basePath, enumType, containsCount), random);
}

// The replay overloads differ from AddClipPath only in marking the reference as recorded. They
// share its keys, so one key cannot be registered both ways.
void SoundManager::AddClipPathReplay(const ReferenceKey& reference, const std::string& path) {
    Register(reference, std::make_shared<AudioReference>(path, 1.0f, true));
}

void SoundManager::AddClipPathReplay(const ReferenceKey& reference, const std::string& path, float volume) {
    Register(reference, std::make_shared<AudioReference>(path, volume, true));
}

void SoundManager::AddClipPathReplay(const ReferenceKey& reference, const std::vector<std::string>& clipPaths) {
    AddClipPathReplay(reference, clipPaths, true);
}

void SoundManager::AddClipPathReplay(const ReferenceKey& reference, const std::vector<std::string>& clipPaths,
                                     bool random) {
    Register(reference, MakeMulti(clipPaths, random, true));
}

void SoundManager::AddClipPathReplay(const ReferenceKey& reference, const std::string& basePath,
                                     const Engine::TypeInfo& enumType, bool containsCount) {
    AddClipPathReplay(reference, basePath, enumType, containsCount, true);
}

void SoundManager::AddClipPathReplay(const ReferenceKey& reference, const std::string& basePath,
                                     const Engine::TypeInfo& enumType, bool containsCount, bool random) {
    AddClipPathReplay(reference, ComputeClipPaths(basePath, enumType, containsCount), random);
}

std::vector<std::string> SoundManager::ComputeClipPaths(const std::string& basePath, const Engine::TypeInfo& enumType,
                                                        bool containsCount) {
    // For a type that is not an enum the result is empty. The registration still goes through,
    // with a reference that has no members and yields no clip.
    if (enumType.kind != Engine::TypeInfo::Kind::Enum || !enumType.operations.enumTable) {
        QBLog::LogRed("Error", "enumType argument is not enum");
        return {};
    }
    const auto& entries = enumType.operations.enumTable().entries;
    std::vector<std::string> paths;
    // Drops the last entry whatever its name, so a counting entry must stand last. Entries A, B
    // and Count with the base "fx/" give "fx/A" and "fx/B". The test for an empty table keeps the
    // unsigned subtraction from wrapping.
    const size_t count = containsCount && !entries.empty() ? entries.size() - 1 : entries.size();
    for (size_t index = 0; index < count; ++index) {
        paths.push_back(basePath + entries[index].name);
    }
    return paths;
}

void SoundManager::SetClipVolume(const ReferenceKey& reference, float volume) {
    const auto found = m_AudioReferences.find(reference);
    if (found == m_AudioReferences.end()) {
        QBLog::LogRed("Error", "reference not found " + KeyText(reference));
        return;
    }
    // For a key with several clips this reaches only the member drawn last, and only once there
    // has been a draw.
    found->second->SetVolume(volume);
}

std::shared_ptr<AudioReference> SoundManager::GetAudioReference(const ReferenceKey& reference) const {
    const auto found = m_AudioReferences.find(reference);
    if (found == m_AudioReferences.end()) {
        QBLog::LogRed("Error", "reference not found " + KeyText(reference));
        return nullptr;
    }
    return found->second;
}

// --- Clips -----------------------------------------------------------------------------------------------------------

SoundManager::Clip SoundManager::LoadClip(const std::string& path) {
    if (path.empty()) {
        QBLog::LogRed("Error", "path is null or empty");
        return {};
    }
    const auto cached = m_AudioClips.find(path);
    // An entry that holds no clip does not count as cached, so a path that failed to load is tried
    // again on the next request.
    if (cached != m_AudioClips.end() && cached->second) {
        return cached->second;
    }
    Clip clip = m_LoadClip ? m_LoadClip(path) : Clip();
    // Reached for each clip that did not come from the cache. It points at loads during play; the
    // music manager switches it off around its own.
    if (m_AllowLoadingLog) {
        QBLog::LogYellow("Errors",
                         "Loaded clip " + path + " from memory. It should have been done at level initialization.");
    }
    m_AudioClips[path] = clip;
    return clip;
}

SoundManager::Clip SoundManager::GetClipFromPath(const std::string& path) const {
    // Falls back to the shared instance when this manager's handle is not set, as after Shutdown.
    const std::shared_ptr<Asset::AssetManager> assets =
        m_AssetManager ? m_AssetManager : Asset::AssetManager::Instance();
    return assets ? assets->LoadResource<Engine::AudioClip>(path, false) : Clip();
}

// Logs a different line for a null key, for an unknown key and for a reference without a clip; in
// each case the caller receives an empty clip.
SoundManager::Clip SoundManager::GetClip(const ReferenceKey& clipReference) const {
    if (clipReference.IsNull()) {
        QBLog::LogRed("Error", "Clip reference null.");
        return {};
    }
    const auto found = m_AudioReferences.find(clipReference);
    if (found == m_AudioReferences.end()) {
        QBLog::LogRed("Error", KeyText(clipReference) + " not found");
        return {};
    }
    Clip clip = found->second->Clip();
    if (!clip) {
        QBLog::LogRed("Error", "This audio clip does not exist for " + KeyText(clipReference));
    }
    return clip;
}

// Gives the same results as GetClip without its error lines, for callers to whom a missing clip is
// normal. Loading may still write lines of its own.
SoundManager::Clip SoundManager::GetClipNoLog(const ReferenceKey& clipReference) const {
    if (clipReference.IsNull()) {
        return {};
    }
    const auto found = m_AudioReferences.find(clipReference);
    return found == m_AudioReferences.end() ? Clip() : found->second->Clip();
}

// Preloads: the clip itself is dropped here, since the call is made only to have it loaded before
// its first play. For a key with several clips, each member is loaded.
void SoundManager::LoadClip(const ReferenceKey& clipReference) {
    GetClip(clipReference);
}

// --- Elements --------------------------------------------------------------------------------------------------------

SoundManager::ElementPtr SoundManager::GetNewAudioElement(const ReferenceKey& clipReference) {
    return GetNewAudioElement(clipReference, ReferenceKey());
}

SoundManager::ElementPtr SoundManager::GetNewAudioElement(const ReferenceKey& clipReference,
                                                          const ReferenceKey& groupReference) {
    if (!EngineExtensions::IsValid(clipReference, "SoundManager.GetNewAudioElement.clipReference")) {
        return nullptr;
    }
    const auto found = m_AudioReferences.find(clipReference);
    if (found == m_AudioReferences.end()) {
        QBLog::LogRed("Error", KeyText(clipReference) + " not found");
        return nullptr;
    }
    const std::shared_ptr<AudioReference> reference = found->second;
    // Must come before GetClip. A reference with several clips draws its next member here, and in
    // the other order the element would get the clip of the previous draw.
    reference->OnNewAudioElement();
    const Clip clip = GetClip(clipReference);
    if (!clip) {
        return nullptr;
    }
    GroupPtr group;
    // An unknown group key leaves the group null, and the element is made without one. A known
    // group that is blocked gives no element at all.
    if (!groupReference.IsNull()) {
        const auto known = m_AudioGroups.find(groupReference);
        group = known == m_AudioGroups.end() ? nullptr : known->second;
    }
    ElementPtr element = GetNewAudioElement(reference, clip, group);
    // Runs after the element's own initialization, so the settings of the reference win over it.
    // The Play overloads that take settings overwrite them again.
    if (element) {
        reference->InitializeAudioElement(*element);
    }
    return element;
}

SoundManager::ElementPtr SoundManager::GetNewAudioElement(const std::shared_ptr<AudioReference>& reference,
                                                          const Clip& clip, const GroupPtr& group) {
    if (!clip || (group && !IsGroupAllowed(group))) {
        return nullptr;
    }
    ElementPtr element;
    // Free lists are kept by clip address, so an element is reused only for the clip it was
    // released with. The lookup adds an empty list for a clip seen for the first time.
    auto& freeList = m_FreeAudioElements[clip.Get()];
    if (!freeList.empty()) {
        // Release appends, so the front is the element that has waited longest.
        element = freeList.front();
        freeList.erase(freeList.begin());
    }
    // A reused element still carries the values of its last use, so it is initialized again with
    // the new reference, group and clip.
    if (element) {
        if (group) {
            element->Initialize(reference, group, clip, 0.0f, 0.0f, m_RolloffMode);
        } else {
            element->Initialize(reference, clip, 0.0f, 0.0f, m_RolloffMode);
        }
    } else if (group) {
        // Made flat first: joining the group needs the element's own shared handle.
        element = MakeQBObject<AudioElement>(reference, clip, 0.0f, 0.0f, m_RolloffMode);
        element->Initialize(reference, group, clip, 0.0f, 0.0f, m_RolloffMode);
    } else {
        element = MakeQBObject<AudioElement>(reference, clip, 0.0f, 0.0f, m_RolloffMode);
    }
    // A reused element may still be listed, because Release takes out only those whose source is
    // destroyed on stop.
    AddOnce(m_AudioElements, element);
    return element;
}

SoundManager::ElementPtr SoundManager::GetExistingAudioElement(const Engine::AudioSource* source) const {
    const auto found =
        std::ranges::find_if(m_AudioElements, [&](const ElementPtr& element) { return element->Source() == source; });
    return found == m_AudioElements.end() ? nullptr : *found;
}

std::vector<SoundManager::ElementPtr> SoundManager::FreeAudioElements(const Engine::AudioClip* clip) const {
    // Uses find, not the index operator, so that asking about an unknown clip does not add an
    // empty list. The caller gets a copy, which later releases do not change.
    const auto found = m_FreeAudioElements.find(clip);
    return found == m_FreeAudioElements.end() ? std::vector<ElementPtr>() : found->second;
}

// --- Playing ---------------------------------------------------------------------------------------------------------

bool SoundManager::Play(const ElementPtr& element, const ReferenceKey& delayer, float delay,
                        Engine::Transform* transform, bool continueAfterDestruction) {
    // The other Play overloads end here. A null element, one whose scene object is gone and one
    // from a blocked group are turned down without a log line and without a release.
    if (!element || !element->SceneObject() || !IsGroupAllowed(element->Group())) {
        return false;
    }
    if (!delayer.IsNull()) {
        const auto record = m_DelayedPlayingElements.find(delayer);
        // The delayer is still inside its waiting period. The element has been taken for nothing,
        // so it is released quietly.
        if (record != m_DelayedPlayingElements.end() && !record->second.IsPlayable()) {
            Release(element, false);
            return false;
        }
    }
    if (transform) {
        element->Setup3dSound(continueAfterDestruction, transform, m_Sounds3D ? m_Sounds3D->GetTransform() : nullptr);
    }
    // A disabled source, or one under an inactive object, is not started. The element is not
    // released, and the delayer's period is left as it was.
    if (const Engine::AudioSource* source = element->Source();
        source && (!source->Enabled() || !source->GetGameObject()->ActiveInHierarchy())) {
        LogElement("Play - Error: inactive source", *element);
        return false;
    }
    element->Play();
    // A delayer already spaces its sounds out, so only plays without one are checked.
    // CheckRepeatedSound also skips sounds that have no transform.
    if (delayer.IsNull() && m_CheckSpam) {
        CheckRepeatedSound(element, transform);
    }
    if (!delayer.IsNull()) {
        // The period opens only after a real start, so refused attempts do not prolong it. After a
        // start at 10.0 with a delay of 0.5, a try at 10.3 is refused and one at 10.5 plays. The
        // delay passed now governs the next attempt, not this one.
        const auto record = m_DelayedPlayingElements.find(delayer);
        if (record == m_DelayedPlayingElements.end()) {
            m_DelayedPlayingElements.emplace(delayer, PlayData(delay));
        } else {
            record->second.Replay(delay);
        }
    }
    LogElement("Play", *element);
    return true;
}

bool SoundManager::Play(const ElementPtr& element) {
    return Play(element, ReferenceKey(), 0.0f, nullptr, false);
}

bool SoundManager::Play(const ElementPtr& element, const ReferenceKey& delayer, float delay,
                        Engine::Transform* transform) {
    return Play(element, delayer, delay, transform, false);
}

bool SoundManager::Play(const ElementPtr& element, bool restartSoundIfPlayingAlready) {
    if (!element) {
        return false;
    }
    // These settings are applied even when the call then returns false, so a sound that is already
    // playing loses its loop and its fades.
    element->SetFadeInDuration(0.0f);
    element->SetFadeOutDuration(0.0f);
    element->SetLoop(false);
    element->SetDestroySourceOnStop(false);
    element->SetUnloadClipOnStop(false);
    if (element->IsPlaying() && !restartSoundIfPlayingAlready) {
        return false;
    }
    return Play(element);
}

bool SoundManager::Play(const ElementPtr& element, float fadeIn, float fadeOut, bool loop, bool unloadClipOnStop,
                        bool destroySourceOnStop) {
    return Play(element, fadeIn, fadeOut, 1.0f, 128, loop, unloadClipOnStop, destroySourceOnStop);
}

bool SoundManager::Play(const ElementPtr& element, float fadeIn, float fadeOut, float pitch, int priority, bool loop,
                        bool unloadClipOnStop, bool destroySourceOnStop) {
    return Play(element, ReferenceKey(), 0.0f, fadeIn, fadeOut, pitch, priority, loop, unloadClipOnStop,
                destroySourceOnStop);
}

bool SoundManager::Play(const ElementPtr& element, const ReferenceKey& delayer, float delay, float fadeIn,
                        float fadeOut, float pitch, int priority, bool loop, bool unloadClipOnStop,
                        bool destroySourceOnStop) {
    if (!element) {
        return false;
    }
    // The settings, above all the two stop flags, have to be in place before the final call: if
    // the delayer refuses, the element is released right there, and Release reads them.
    element->SetFadeInDuration(fadeIn);
    element->SetFadeOutDuration(fadeOut);
    element->SetPitch(pitch);
    element->SetPriority(priority);
    element->SetLoop(loop);
    element->SetUnloadClipOnStop(unloadClipOnStop);
    element->SetDestroySourceOnStop(destroySourceOnStop);
    return Play(element, delayer, delay, nullptr, false);
}

SoundManager::ElementPtr SoundManager::Play(const ReferenceKey& clipReference, const ReferenceKey& groupReference,
                                            const ReferenceKey& delayer, float delay, float fadeIn, float fadeOut,
                                            float pitch, int priority, bool loop, bool unloadClipOnStop,
                                            bool destroySourceOnStop) {
    ElementPtr element = GetNewAudioElement(clipReference, groupReference);
    if (!element) {
        QBLog::LogRed("Error", "Can't play this element: " + KeyText(clipReference));
        return nullptr;
    }
    // The result is not passed on. A returned element means that one was made, not that it is
    // sounding, since the delayer or an inactive source may have held it back.
    Play(element, delayer, delay, fadeIn, fadeOut, pitch, priority, loop, unloadClipOnStop, destroySourceOnStop);
    return element;
}

SoundManager::ElementPtr SoundManager::Play(const ReferenceKey& clipReference, const ReferenceKey& groupReference,
                                            float fadeIn, float fadeOut, float pitch, int priority, bool loop,
                                            bool unloadClipOnStop, bool destroySourceOnStop) {
    return Play(clipReference, groupReference, ReferenceKey(), 0.0f, fadeIn, fadeOut, pitch, priority, loop,
                unloadClipOnStop, destroySourceOnStop);
}

SoundManager::ElementPtr SoundManager::Play(const ReferenceKey& clipReference, const ReferenceKey& groupReference,
                                            float fadeIn, float fadeOut, bool loop, bool unloadClipOnStop,
                                            bool destroySourceOnStop) {
    return Play(clipReference, groupReference, fadeIn, fadeOut, 1.0f, 128, loop, unloadClipOnStop, destroySourceOnStop);
}

bool SoundManager::PlayWithDelay(const ElementPtr& element, float time) {
    if (!element) {
        return false;
    }
    // True means scheduled, not playing. A second call for a waiting element sets a new time and
    // keeps its single entry. The group permission is tested only when the time is up, inside
    // Play.
    element->SetWaitingTime(time);
    AddOnce(m_WaitForPlayElements, element);
    return true;
}

void SoundManager::ResetDelayer(const ReferenceKey& reference) {
    if (!EngineExtensions::IsValid(reference, "SoundManager.ResetDelayer.reference")) {
        return;
    }
    // Resets an existing record only; a key that has not delayed anything yet is left without one.
    const auto record = m_DelayedPlayingElements.find(reference);
    if (record != m_DelayedPlayingElements.end()) {
        record->second.ResetDelay();
    }
}

void SoundManager::CheckRepeatedSound(const ElementPtr& element, Engine::Transform* transform) {
    if (!element || !transform) {
        return;
    }
    const std::shared_ptr<AudioReference>& reference = element->Reference();
    const std::string clipPath = reference ? reference->ClipPath() : std::string();
    const Engine::Vector3 position = transform->Position();
    // Cuts the coordinates towards zero, so plays of one clip within the same unit cell share a
    // record. The path "step" at (1.9, 0.2, -3.7) gives "step10-3".
    const std::string key =
        fmt::format("{}{}{}{}", clipPath, static_cast<int>(std::trunc(position.x)),
                    static_cast<int>(std::trunc(position.y)), static_cast<int>(std::trunc(position.z)));
    const int frame = Engine::Time::FrameCount();
    const auto found = m_SoundPlayingCount.find(key);
    if (found == m_SoundPlayingCount.end()) {
        m_SoundPlayingCount.emplace(key, SoundPlayingRecord{frame, position});
        return;
    }
    const int frames = frame - found->second.frame;
    // Both limits must be met: few enough frames since the last play and a short enough distance
    // from it. The sound has already started by now, so this only warns.
    if (frames <= m_FrameBetweenSound && glm::distance(position, found->second.position) < m_DistanceMinBetweenSound) {
        QBLog::LogYellow("Warning", "The sound referenced by: " + clipPath +
                                        " is played two time for a very short period of time - frameCount: " +
                                        std::to_string(frames));
    }
    // The record moves to the latest play, so each play is compared with the one just before it.
    found->second = SoundPlayingRecord{frame, position};
}

// --- Stopping --------------------------------------------------------------------------------------------------------

void SoundManager::Release(const ElementPtr& element, bool log) {
    if (!element) {
        return;
    }
    // Clip and flags are read first. The local clip handle is still needed for the unloading
    // below, after the element has been stopped.
    const Clip clip = element->GetClip();
    const bool destroy = element->DestroySourceOnStop();
    const bool unload = element->UnloadClipOnStop();
    // An element that keeps its source stays in the list, and UpdateElements goes on visiting it
    // while it waits for reuse.
    if (destroy) {
        Remove(m_AudioElements, element.get());
    }
    if (clip) {
        // Only an element with both flags set leaves the free list; with one flag or none it is
        // kept for the next request for this clip.
        if (!(destroy && unload)) {
            // An element waits in its clip's free list once, however often it is released.
            AddOnce(m_FreeAudioElements[clip.Get()], element);
        } else if (const auto list = m_FreeAudioElements.find(clip.Get()); list != m_FreeAudioElements.end()) {
            Remove(list->second, element.get());
        }
    }
    // What it followed is forgotten, so that the pool hands it out without the old object's rules.
    element->ClearFollow();
    element->Stop();
    if (log) {
        LogElement("Stop", *element);
    }
    if (unload && clip) {
        clip->UnloadAudioData();
        // The map is keyed by path, so the entry is searched by clip. Were it left in place,
        // LoadClip would keep handing out a clip whose audio data is unloaded; without it, the
        // next request goes to the loader.
        const auto cached =
            std::ranges::find_if(m_AudioClips, [&](const auto& entry) { return entry.second.Get() == clip.Get(); });
        if (cached != m_AudioClips.end()) {
            m_AudioClips.erase(cached);
        }
        element->SetClip(nullptr);
        const GroupPtr group = element->Group();
        if (group && element->SceneObject()) {
            element->SceneObject()->GetTransform()->SetParent(group->EmptyRoot(), false);
        }
    }
}

void SoundManager::Stop(const ElementPtr& element) {
    Release(element, true);
}

void SoundManager::StopLoop(const ElementPtr& element) {
    if (element) {
        // The sound is not cut off. It plays to the end of the current pass, after which
        // UpdateElements can release it.
        element->SetLoop(false);
    }
}

// Takes the list by value, because Release removes elements from m_AudioElements, which
// StopAllSounds passes in. The flags are only ever switched on: false leaves each element with its
// own setting.
void SoundManager::StopAll(std::vector<ElementPtr> elements, bool destroy, bool unload) {
    for (auto entry = elements.rbegin(); entry != elements.rend(); ++entry) {
        const ElementPtr& element = *entry;
        if (!element) {
            continue;
        }
        if (unload) {
            element->SetUnloadClipOnStop(true);
        }
        if (destroy) {
            element->SetDestroySourceOnStop(true);
        }
        Release(element, true);
    }
}

void SoundManager::StopAllSounds(bool destroy) {
    StopAllSounds(destroy, false);
}

void SoundManager::StopAllSounds(bool destroy, bool unload) {
    StopAll(m_AudioElements, destroy, unload);
}

void SoundManager::StopAllSoundsFromGroup(const GroupPtr& group, bool destroy, bool unload) {
    if (group) {
        StopAll(group->GetElements(), destroy, unload);
    }
}

void SoundManager::StopAllSoundsFromGroup(const GroupPtr& group, bool destroy) {
    StopAllSoundsFromGroup(group, destroy, false);
}

void SoundManager::StopAllSoundsFromGroup(const ReferenceKey& groupReference, bool destroy, bool unload) {
    // An invalid or unknown key becomes a null group, for which nothing is stopped.
    StopAllSoundsFromGroup(GetAudioGroup(groupReference), destroy, unload);
}

void SoundManager::StopAllSoundsFromGroup(const ReferenceKey& groupReference, bool destroy) {
    StopAllSoundsFromGroup(groupReference, destroy, false);
}

// --- Fades and ramps -------------------------------------------------------------------------------------------------

void SoundManager::FadeIn(const ElementPtr& element, float fadeInDuration) {
    if (!element) {
        return;
    }
    // An element leaves the other two lists before it joins this one. In two lists at once, it
    // would have its volume written by both in the same frame.
    Remove(m_MustFadeOut, element.get());
    Remove(m_MustChangeVolume, element.get());
    element->SetChangingVolume(false);
    AddOnce(m_MustFadeIn, element);
    // A repeated call adds no second entry, but the fade starts again from zero with the new
    // duration.
    element->SetFadeTimer(0.0f);
    element->SetFadeOnceDuration(fadeInDuration);
    // While this flag is set, UpdateElements leaves the volume to the fade.
    element->SetFading(true);
    LogElement("FadeIn", *element);
}

void SoundManager::FadeOut(const ElementPtr& element, float fadeOutDuration) {
    if (!element) {
        return;
    }
    // A fade-out replaces a fade-in or ramp under way. The element goes on playing until
    // UpdateFadeOuts finds the timer at the duration and stops it.
    Remove(m_MustFadeIn, element.get());
    Remove(m_MustChangeVolume, element.get());
    element->SetChangingVolume(false);
    AddOnce(m_MustFadeOut, element);
    element->SetFadeTimer(0.0f);
    element->SetFadeOnceDuration(fadeOutDuration);
    element->SetFading(true);
    LogElement("FadeOut", *element);
}

void SoundManager::ChangeVolume(const ElementPtr& element, float newVolume, float changeDuration) {
    if (!element) {
        return;
    }
    Remove(m_MustFadeIn, element.get());
    Remove(m_MustFadeOut, element.get());
    // Ends a running fade, so that the fade and the ramp do not both set the volume. The ramp has
    // its own flag, which UpdateRamps checks each frame.
    element->SetFading(false);
    element->SettingForVolumeChanged(newVolume, changeDuration);
    AddOnce(m_MustChangeVolume, element);
    LogElement(fmt::format("ChangeVolume - New volume: '{}' in '{}'s", InvariantNumber(newVolume),
                           InvariantNumber(changeDuration)),
               *element);
}

// --- Update ----------------------------------------------------------------------------------------------------------

void SoundManager::Update() {
    QBManager::Update();
    // Ramps and fades run before UpdateElements, which so sees their results in the same frame.
    // Waiting sounds start after it and are first examined on the next frame.
    UpdateRamps();
    UpdateFadeIns();
    UpdateFadeOuts();
    UpdateElements();
    UpdateWaiting();
    if (m_TransformToFollow && m_Listener) {
        // The offset is added along the world axes and does not turn with the followed transform.
        m_Listener->GetTransform()->SetPosition(m_TransformToFollow->Position() + m_ListenerOffset);
        m_Listener->GetTransform()->SetRotation(m_TransformToFollow->Rotation());
    }
}

void SoundManager::UpdateRamps() {
    // Walks from the back, so that erasing an entry does not shift those still to come. Testing
    // before the decrement ends the loop at 0 without wrapping the unsigned index.
    for (size_t index = m_MustChangeVolume.size(); index-- > 0;) {
        ElementPtr element = m_MustChangeVolume[index];
        if (!element) {
            m_MustChangeVolume.erase(m_MustChangeVolume.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        if (!element->ChangingVolume()) {
            // Emptied now, removed on the next frame.
            m_MustChangeVolume[index] = nullptr;
            element->SetChangeVolumeTimer(0.0f);
            continue;
        }
        element->UpdateChangeVolume();
        // The element is updated before the test, so a ramp with a duration of 0 still gets one
        // step and then ends in the same frame.
        if (element->ChangeVolumeTimer() >= element->ChangeVolumeDuration()) {
            m_MustChangeVolume.erase(m_MustChangeVolume.begin() + static_cast<std::ptrdiff_t>(index));
            element->StopChangeVolume();
        }
    }
}

void SoundManager::UpdateFadeIns() {
    for (size_t index = m_MustFadeIn.size(); index-- > 0;) {
        ElementPtr element = m_MustFadeIn[index];
        if (!element) {
            m_MustFadeIn.erase(m_MustFadeIn.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        element->UpdateFadeInOnce();
        if (element->FadeTimer() >= element->FadeOnceDuration()) {
            // Out of the list first, then told to stop, so the finished fade is not updated again.
            m_MustFadeIn.erase(m_MustFadeIn.begin() + static_cast<std::ptrdiff_t>(index));
            element->StopFadeInOnce();
        }
    }
}

void SoundManager::UpdateFadeOuts() {
    for (size_t index = m_MustFadeOut.size(); index-- > 0;) {
        ElementPtr element = m_MustFadeOut[index];
        if (!element) {
            m_MustFadeOut.erase(m_MustFadeOut.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        element->UpdateFadeOutOnce();
        if (element->FadeTimer() >= element->FadeOnceDuration()) {
            m_MustFadeOut.erase(m_MustFadeOut.begin() + static_cast<std::ptrdiff_t>(index));
            // Stopped by itself, not released: it keeps its clip and stays out of the free list.
            element->StopFadeOutOnce();
        }
    }
}

void SoundManager::UpdateElements() {
    // A release can change the list, so the walk goes over a copy.
    const std::vector<ElementPtr> elements = m_AudioElements;
    // Newest first. Each handle in the copy keeps its element alive, even when a release drops it
    // from the other lists.
    for (auto entry = elements.rbegin(); entry != elements.rend(); ++entry) {
        const ElementPtr& element = *entry;
        if (!element || !element->Source()) {
            // An element without a source is dropped without a release, as there is nothing left
            // to stop. For an empty entry get() is null, and Remove then takes out one empty
            // entry.
            Remove(m_AudioElements, element.get());
            continue;
        }
        element->FollowTransform();
        // A one-time fade sets the volume itself, so the usual fades and volume are applied only
        // outside one.
        if (!element->Fading() && element->GetClip()) {
            element->UpdateUsualFadeAndVolume();
        }
        // The time test tells an end from a halt partway: a sound that is not playing but stands
        // at 2.5 seconds is kept.
        const bool ended = element->WasPlaying() && !element->IsPlaying() && element->Time() == 0.0f;
        const Engine::Transform* followed = element->TransformToFollow();
        const bool keep = element->ContinueAfterObjectFollowedDestruction();
        // A 3D sound whose followed object is gone is released, as is one whose object has become
        // inactive. ContinueAfterObjectFollowedDestruction overrules both, but not a normal end.
        const bool lost = element->Is3D() && !followed && !keep;
        const bool hidden = followed && !followed->GetGameObject()->ActiveInHierarchy() && !keep;
        if (ended || lost || hidden) {
            Release(element, true);
        }
    }
}

void SoundManager::UpdateWaiting() {
    if (m_WaitForPlayElements.empty()) {
        return;
    }
    const float delta = Engine::Time::Delta();
    for (size_t index = m_WaitForPlayElements.size(); index-- > 0;) {
        // Copied, not referenced, because the entry is erased before Play uses the element.
        const ElementPtr element = m_WaitForPlayElements[index];
        if (!element) {
            m_WaitForPlayElements.erase(m_WaitForPlayElements.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        // Counts down by frame time. A wait of 0.05 with frames of 0.02 goes to 0.03, 0.01 and
        // -0.01, so the sound starts on the third frame, slightly late.
        element->SetWaitingTime(element->WaitingTime() - delta);
        if (element->WaitingTime() <= 0.0f) {
            m_WaitForPlayElements.erase(m_WaitForPlayElements.begin() + static_cast<std::ptrdiff_t>(index));
            // Plays without a delayer or a transform. The element has already left the list, so a
            // refusal is not tried again.
            Play(element);
        }
    }
}

// --- Helpers ---------------------------------------------------------------------------------------------------------

void SoundManager::LogElement(const std::string& message, const AudioElement& element) const {
    // Clip and group are added only if present, since the line is also written for elements whose
    // clip was cleared or that have no group.
    std::string line = message;
    if (const Clip clip = element.GetClip()) {
        line += fmt::format(" - Clip: '{}'", clip->Name());
    }
    if (const GroupPtr group = element.Group(); group && !group->GroupReference().IsNull()) {
        line += fmt::format(" - Group: '{}'", group->GroupReference().ToString());
    }
    QBLog::Log(c_SoundLog, line);
}

// Erases the first match only, which is enough for lists filled through AddOnce. An element that
// is not in the list is ignored, and the order of the rest is kept.
void SoundManager::Remove(std::vector<ElementPtr>& list, const AudioElement* element) {
    const auto found = std::ranges::find_if(list, [&](const ElementPtr& entry) { return entry.get() == element; });
    if (found != list.end()) {
        list.erase(found);
    }
}

// Compares handles, not contents, and searches the whole list on each call. The loops above rely
// on single entries: a second one would advance a fade or a wait twice in a frame.
void SoundManager::AddOnce(std::vector<ElementPtr>& list, const ElementPtr& element) {
    if (std::ranges::find(list, element) == list.end()) {
        list.push_back(element);
    }
}

}  // namespace ZADidaz::Sound
