#pragma once

#include "framework/application/MobileMain.h"

namespace Gallery {

/// A small application object: a home state with a sub-machine, a pop-up, and a state that fails to enter.
class SampleMain : public ZADidaz::GameGeneric::MobileMain {
public:
    enum class EState { Home, Clock, PopUp, Faulty };
    enum class EExchange { Message };

protected:
    void OnAwake() override;
    void InitializeLogger() override;
    void StartApplication() override;
};

}  // namespace Gallery
