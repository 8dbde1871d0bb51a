#pragma once
// MessageReceiver: a component whose methods can be called by name — what an animation clip's
// events do (AnimationEvent), and what scene bindings would. A component takes part by deriving
// from MessageReceiver as well as from Component and answering the names of its methods:
//
//   bool Door::ReceiveMessage(std::string_view method, const engine::MessageArgument& argument) {
//       if (method == "Open") Open();
//       else if (method == "Lock") Lock(engine::MessageInt(argument));
//       else return false;
//       return true;
//   }
//
// Send calls the method on every component of one object that has it, in component order; an
// object none of whose components has it is a fault of the data (a misspelt name), which the
// caller reports. Main thread only.
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class GameObject;

/// The one argument a method called by name gets: none, a whole number, a number or a text.
using MessageArgument = std::variant<std::monostate, int, float, std::string>;

/// The argument as a whole number (a number is truncated; none or a text give 0).
int MessageInt(const MessageArgument& argument);
/// The argument as a number (a whole number converted; none or a text give 0).
float MessageFloat(const MessageArgument& argument);
/// The argument as a text (empty unless it is one).
std::string MessageString(const MessageArgument& argument);

class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    /// Runs the method called `method` with `argument` and answers true; false when this
    /// component has no method of that name.
    virtual bool ReceiveMessage(std::string_view method, const MessageArgument& argument) = 0;

    /// Calls `method` on every live component of `target` that has it (a disabled component
    /// too: disabling stops a component's frame steps, not its methods); returns how many did.
    /// Receivers may destroy objects (destruction waits for the end of the frame).
    static int Send(GameObject* target, std::string_view method, const MessageArgument& argument = {});
};

}  // namespace engine
