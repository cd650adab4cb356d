#pragma once

namespace QBGame {

/// The catalogue SKUs of the 2025 edition.
enum class Skus { Base, Int, Fr, Ger, Spa, Aus, Uk };

/// The game's languages, by position.
enum class Language { None, En, Fr, It, De, Es, Pl, Ja, Count };

enum class GameModes { Career, Classic, Feat, Fest, Any };

}  // namespace QBGame

namespace ZR2024::QBGame {

/// The catalogue SKUs of the 2024 edition.
enum class Skus { Int, Fr, Ger, Spa, Us, Sub, Aus, Base, Count };

/// The same numbers as the 2025 languages, under the 2024 names.
enum class Language { None, En, Fr, It, Ger, Spa, Pl, Jap, Count };

enum class GameModes { Career, Classic, Feat, Fest, Any };

enum class Platform { PS4, Switch, XboxOne, NotSpecified };

}  // namespace ZR2024::QBGame
