#pragma once

#include <memory>

#include "framework/sheets/BaseRSD.h"

namespace QBGame {

/// The touch tuning. The one row of the sheet "Input", read again after every pull. Main thread only.
class InputRSD : public ZADidaz::BaseRSD {
public:
    static void Describe(Engine::TypeBuilder<InputRSD>& type);

    /// Reads the sheet and registers the reading for pulls; each call registers once more.
    static void Init();
    static void FetchInput();
    /// Null while the sheet has no row.
    static std::shared_ptr<InputRSD> Instance();

    float SlideSensitivity = 0.0f;
    float SlideSmoothStrength = 0.0f;
};

}  // namespace QBGame
