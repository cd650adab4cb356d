// The backend's save sections: the first byte picks the edition, the rest holds the sections' texts in reading
// order, each ended by a zero byte. A save may refuse its texts only with SectionError; what it reads, it must
// write back in a form that it reads again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

template <class Save>
Texts Split(std::string_view input) {
    Texts texts;
    for (const std::string_view key : Save::SectionKeys()) {
        const std::size_t end = input.find('\0');
        texts.emplace_back(key, input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    return texts;
}

template <class Save>
void Read(std::string_view input) {
    Save save;
    try {
        save.ReadSections(Split<Save>(input));
    } catch (const Quorvel::SectionError&) {
        return;
    }
    Texts written;
    for (const std::string_view key : Save::WrittenKeys()) {
        written.emplace_back(key, save.WriteSection(key));
    }
    Save again;
    again.ReadSections(written, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        Read<Quorvel::ZR2024::SaveGlobals>(input);
    } else {
        Read<Quorvel::SaveGlobals>(input);
    }
    return 0;
}
