#pragma once

namespace ZADidaz::Sound::Const {

/// Ready-made group keys for a title's sound manager. The framework itself uses only Music, for the music manager.
enum class EAudioGroup {
    Music,
    Ambient,
    AmbientFX,
    SFX,
    MenuFX,
    Count,
};

}  // namespace ZADidaz::Sound::Const
