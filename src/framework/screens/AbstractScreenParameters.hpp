#pragma once

namespace maz {

// Base of the parameter records handed to AbstractScreen::Show.
class AbstractScreenParameters {
public:
    virtual ~AbstractScreenParameters() = default;
};

} // namespace maz
