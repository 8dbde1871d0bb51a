#pragma once
// Something that can make a deep copy of itself (used by ExtensionsList::Clone).
#include <memory>

class ICloneable {
public:
    virtual ~ICloneable() = default;
    /// A new, independent copy of the same dynamic type, or null when this object cannot be
    /// copied.
    virtual std::unique_ptr<ICloneable> Clone() const = 0;
};
