#pragma once

namespace snhost {

// Counts the messages the engine writes (to the debug output and the standard error stream)
// while it exists; they still reach the standard error stream.
class EngineMessages {
public:
    EngineMessages();
    ~EngineMessages();
    EngineMessages(const EngineMessages&) = delete;
    EngineMessages& operator=(const EngineMessages&) = delete;

    // The messages so far. On Windows they reach the standard error stream only here.
    int Count();

private:
    struct State;
    State* state_;
};

} // namespace snhost
