/*
 * Holds the template game's progress in a save file and keeps a working copy of the level tables
 * beside it, both in process-wide state. Awake opens the file, then FinalizeSave fills the copy
 * from it. Game code changes a level through the table that GetLevel returns, calls SaveLevels to
 * hand the copy to the file, and ForceSave writes the file out. The other values go straight to
 * the file object.
 */
#include "app/save/zr2024/ProgressionSave.h"

#include "app/main/Main.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "framework/data/Hashtable.h"
#include "framework/saves/SaveFile.h"

namespace QBGame::ZR2024 {
namespace {

const Engine::Registered<ProgressionSave> c_ProgressionSaveType("ZR2024.ProgressionSave");

struct ProgressionStatics {
    std::shared_ptr<ZADidaz::SaveFile> file;
    // The working copy of the levels. It may be null before Awake, which GetLevel and SaveLevels
    // both check for.
    ZADidaz::HashtablePtr levels;
};

ProgressionStatics& Statics() {
    return Engine::ProcessState<ProgressionStatics>();
}

}  // namespace

void ProgressionSave::Describe(Engine::TypeBuilder<ProgressionSave>& /*type*/) {}

ZADidaz::SaveFile* ProgressionSave::File() {
    return Statics().file.get();
}

void ProgressionSave::Awake() {
    QBBehaviour::Awake();
    auto file = ZADidaz::MakeQBObject<ZADidaz::SaveFile>("Progression", ZADidaz::SaveFile::EOutputMode::Json, 2);
    file->AddPatternEntry(c_CurrentLevel, 0);
    file->AddPatternEntry(c_Levels, ZADidaz::Value(ZADidaz::MakeHashtable()));
    file->AddPatternEntry(c_PlayedInterstitialAds, 0);
    file->AddPatternEntry(c_CollectableInventory, std::string());
    file->Initialize();
    // FinalizeSave reads through File(), so the file has to be in place before that call;
    // otherwise the stored levels would be replaced by an empty table.
    Statics().file = std::move(file);
    FinalizeSave();
    SetEnabled(false);
    Engine::Scenes::OnActiveChanged().Subscribe(this, [](Engine::Scene*, Engine::Scene*) { ForceSave(); });
}

void ProgressionSave::OnDestroy() {
    Engine::Scenes::OnActiveChanged().UnsubscribeAll(this);
    QBBehaviour::OnDestroy();
}

void ProgressionSave::OnApplicationPause(bool /*paused*/) {
    ForceSave();
}

void ProgressionSave::OnApplicationQuit() {
    ForceSave();
}

void ProgressionSave::FinalizeSave() {
    // A table of its own: the stored value may be the pattern's default, which a reset must find untouched.
    const ZADidaz::HashtablePtr levels = File() ? File()->GetValue(c_Levels).Table() : nullptr;
    Statics().levels = levels ? std::make_shared<ZADidaz::Hashtable>(*levels) : ZADidaz::MakeHashtable();
}

// -1 means no save file, which keeps it apart from level 0, the default of a fresh save.
int ProgressionSave::CurrentLevel() {
    if (!File()) {
        return -1;
    }
    return File()->GetValue(c_CurrentLevel).ValueOr<int>(0);
}

void ProgressionSave::SetCurrentLevel(int level) {
    if (ZADidaz::SaveFile* file = File()) {
        file->SetValue(c_CurrentLevel, level);
    }
}

// The result is the cached table itself, so changes to it show up in later calls. A first request
// for a name adds an empty table under it, which the next SaveLevels stores as well.
ZADidaz::HashtablePtr ProgressionSave::GetLevel(const std::string& levelName) {
    ZADidaz::HashtablePtr& levels = Statics().levels;
    if (!levels) {
        levels = ZADidaz::MakeHashtable();
    }
    if (ZADidaz::HashtablePtr level = levels->Get(levelName).Table()) {
        return level;
    }
    ZADidaz::HashtablePtr level = ZADidaz::MakeHashtable();
    levels->Set(levelName, ZADidaz::Value(level));
    return level;
}

// While cheats are on, the changes stay in the cache and are not handed to the file here.
void ProgressionSave::SaveLevels() {
    ZADidaz::SaveFile* file = File();
    if (!file || Main::CanCheatGame() || !Statics().levels) {
        return;
    }
    file->SetValue(c_Levels, ZADidaz::Value(Statics().levels));
}

// The cache is rebuilt after the file's reset, so it starts from the default levels; without a
// file it ends up empty. A level table fetched before the reset no longer belongs to the cache.
void ProgressionSave::ResetSave() {
    Statics().levels = ZADidaz::MakeHashtable();
    if (ZADidaz::SaveFile* file = File()) {
        file->ResetSave();
    }
    FinalizeSave();
}

std::string ProgressionSave::CollectableInventory() {
    if (!File()) {
        return {};
    }
    return File()->GetValue(c_CollectableInventory).ValueOr<std::string>({});
}

void ProgressionSave::SetCollectableInventory(const std::string& text) {
    if (ZADidaz::SaveFile* file = File()) {
        file->SetValue(c_CollectableInventory, text);
    }
}

int ProgressionSave::PlayedInterstitialAds() {
    if (!File()) {
        return 0;
    }
    return File()->GetValue(c_PlayedInterstitialAds).ValueOr<int>(0);
}

void ProgressionSave::SetPlayedInterstitialAds(int count) {
    if (ZADidaz::SaveFile* file = File()) {
        file->SetValue(c_PlayedInterstitialAds, count);
    }
}

// Writes without checking for changes and does not call SaveLevels, so level changes need that
// call first.
void ProgressionSave::ForceSave() {
    if (ZADidaz::SaveFile* file = File()) {
        file->WriteSave();
    }
}

}  // namespace QBGame::ZR2024
