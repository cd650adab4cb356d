// The song list that the content server publishes, read as the song database reads it. A list may be refused
// with DataError only.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/reflection/Json.h"
#include "game/seasons/SkuConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Quorvel::MultiplayerShared::SKUConfig;
    try {
        const auto list =
            Engine::Json::FromJson<SKUConfig>(std::string_view(reinterpret_cast<const char*>(data), size));
        list.ToString();
        for (const auto& song : list.songs) {
            if (song) {
                list.GetSong(song->id);
            }
        }
    } catch (const Engine::DataError&) {
    }
    return 0;
}
