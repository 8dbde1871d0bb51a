#pragma once
// ResourceRequest: a background template load (Resources::LoadTemplateAsync). `asset` is set when
// the request is done, and stays null when it failed.
#include <memory>

#include "engine/AsyncOperation.h"
#include "engine/Template.h"

namespace engine {

class ResourceRequest : public AsyncOperation {
public:
    /// Valid once isDone() (null if the request failed).
    std::shared_ptr<Template> asset;
};

}  // namespace engine
