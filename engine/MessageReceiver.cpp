/*
 * Delivers a call by name to the components of one object and converts its argument for them. Send
 * works in two passes, first collecting the components that are MessageReceivers, then calling
 * each one still alive and counting those that answer true.
 */
#include "engine/MessageReceiver.h"

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

int MessageInt(const MessageArgument& argument) {
    if (const int* i = std::get_if<int>(&argument)) return *i;
    if (const float* f = std::get_if<float>(&argument)) return static_cast<int>(*f);
    return 0;
}

float MessageFloat(const MessageArgument& argument) {
    if (const float* f = std::get_if<float>(&argument)) return *f;
    if (const int* i = std::get_if<int>(&argument)) return static_cast<float>(*i);
    return 0;
}

std::string MessageString(const MessageArgument& argument) {
    if (const std::string* s = std::get_if<std::string>(&argument)) return *s;
    return {};
}

int MessageReceiver::Send(GameObject* target, std::string_view method, const MessageArgument& argument) {
    if (!target || !target->IsAlive()) return 0;
    // Handles first: a receiver may add or remove components while it runs.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target->components())
        if (dynamic_cast<MessageReceiver*>(c.get())) receivers.emplace_back(c.get());
    int handled = 0;
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        // A Ref turns null once an earlier receiver has destroyed its component, which is then
        // skipped and not counted; components added meanwhile are not in the list.
        if (!c) continue;
        if (dynamic_cast<MessageReceiver*>(c)->ReceiveMessage(method, argument)) ++handled;
    }
    return handled;
}

}  // namespace engine
