#pragma once
// ParentGateLog: where the parent gates tell what challenge they show (the two numbers of a sum,
// the digits of a code), for whoever records a run. Nothing listens in a normal game; a
// scripted run writes each challenge to its trace, so that a second run with the same seed can
// type the answer.
//
// Main thread only. Observers are called in the order they were added; one may remove itself.
#include <functional>
#include <string>
#include <vector>

class ParentGateLog {
public:
    struct Challenge {
        /// "sum" (ParentGateMathsSum) or "code" (ParentGate).
        std::string gate{};
        /// The gate's scene object.
        std::string name{};
        /// sum: the first and second number; code: the digit values in order.
        std::vector<int> numbers{};
        /// What the keypad must receive, as digits ("42", "4071").
        std::string answer{};
    };

    static int AddObserver(std::function<void(const Challenge&)> observer);
    static void RemoveObserver(int id);
    /// Tells every observer; does nothing when there is none.
    static void Report(const Challenge& challenge);
};
