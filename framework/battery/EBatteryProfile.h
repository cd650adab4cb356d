#pragma once

namespace ZADidaz::Battery {

/// How much battery the user or the title is ready to spend, from the least to no limit.
enum class EBatteryProfile { Scrooge = 0, Mild = 1, Typical = 2, NoLimit = 3, Custom = 4, Count = 5 };

/// What the current screen needs: a still picture, little motion, or full motion.
enum class EPerfSetting { Static = 0, Low = 1, High = 2, Custom1 = 3, Custom2 = 4, Count = 5 };

}  // namespace ZADidaz::Battery
