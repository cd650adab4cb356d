#pragma once

namespace Quorvel::Event {

/// What a game event calls when it is raised, lowest order first.
class IEventListener {
public:
    virtual ~IEventListener() = default;

    virtual int Order() const = 0;
    virtual void OnEventRaised() = 0;
};

}  // namespace Quorvel::Event
