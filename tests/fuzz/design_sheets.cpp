// The design-data sheets that their online source sends, taken as a pull takes them and then read row by row as
// the sheets' front hands rows out. The app's row classes hang on the whole app, so a row here has a column of each
// kind that theirs have (texts, numbers, flags, store regions, lists of level contexts, list cells read as colours,
// vectors and ranges). A reply may be refused only as the sheets refuse it, with a warning and false; a cell that
// does not fit its column is logged and skipped. Any exception is a finding.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/sheets/SheetEnums.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "framework/sheets/BaseRSD.h"
#include "framework/sheets/SheetAsset.h"

namespace {

struct SheetRow : ZADidaz::BaseRSD {
    static void Describe(Engine::TypeBuilder<SheetRow>& type) {
        type.Field("Name", &SheetRow::Name);
        type.Field("Volume", &SheetRow::Volume);
        type.Field("Count", &SheetRow::Count);
        type.Field("Enabled", &SheetRow::Enabled);
        type.Field("Region", &SheetRow::Region);
        type.Field("Contexts", &SheetRow::Contexts);
        type.Field("Ints", &SheetRow::Ints);
        type.Field("Floats", &SheetRow::Floats);
    }

    std::string Name;
    float Volume = 0.0f;
    int Count = 0;
    bool Enabled = false;
    QBGame::ERegion Region = QBGame::ERegion::International;
    std::vector<QBGame::ELevelContext> Contexts;
    IntCell Ints;
    FloatCell Floats;
};

const Engine::Registered<SheetRow> c_SheetRowType("Fuzz.SheetRow");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::ResetProcessState();
    const auto sheets = Engine::DataAsset::CreateInstance<ZADidaz::SheetAsset>();
    if (!sheets->TakeReply(std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    for (const char* name : {"Input", "LevelDesign", "Links2024", "Links2025", "Monetization", "Settings",
                             "SoundVolume", "Time", "TrailerSettings", "VideoRecorder", "Gamepad"}) {
        for (const ZADidaz::SheetAsset::Row& cells : sheets->Rows(name)) {
            auto row = std::make_shared<SheetRow>();
            ZADidaz::SheetAsset::FillRow(Engine::TypeOf<SheetRow>(), row.get(), cells);
            ZADidaz::BaseRSD::GetColor(row->Ints);
            ZADidaz::BaseRSD::GetColor(row->Floats);
            ZADidaz::BaseRSD::GetVector3(row->Floats);
            ZADidaz::BaseRSD::Range(row->Ints, 0.25f);
            ZADidaz::BaseRSD::Range(row->Floats, 0.25f);
        }
    }
    return 0;
}
