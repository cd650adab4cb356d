#pragma once

namespace Quorvel::ZR2024 {

/// The 2024 avatar manager as the app's content holds it, with the shipped body, for tests that build it beside a
/// page of the editor.
inline constexpr const char* c_ShippedAvatarManager = R"(name: Avatars
ZR2024.Quorvel.AvatarManager:
  AvatarParents: [./Slot0, ./Slot1, ./Slot2, ./Slot3, ./Slot4]
  AvatarBasesRef: [ZR2024/Avatar/Bodies/Pop]
  Lights: ./Lights
  IsAvatarModified: {type: BooleanVariable, value: false}
children:
  - {name: Slot0}
  - {name: Slot1}
  - {name: Slot2}
  - {name: Slot3}
  - {name: Slot4}
  - {name: Lights}
)";

}  // namespace Quorvel::ZR2024
