#pragma once

namespace KivCore {

// The framework's own start-up steps, run by the scene's manager builder.
class IKInit {
public:
    virtual ~IKInit() = default;
    virtual void KAwake() = 0;
    virtual void KStart() = 0;
    virtual void KReset() = 0;
};

}  // namespace KivCore
