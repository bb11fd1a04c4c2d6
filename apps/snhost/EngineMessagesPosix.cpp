#include "EngineMessages.h"

#include "platform/Platform.h"

namespace snhost {

// Natively snhost carries the engine, so it listens where the engine's messages go.
struct EngineMessages::State {
    int count = 0;
    static void Receive(void* context, const char*) { ++static_cast<State*>(context)->count; }
};

EngineMessages::EngineMessages() : state_(new State)
{
    Sarnic::Platform::SetDebugSink(&State::Receive, state_);
}

EngineMessages::~EngineMessages()
{
    Sarnic::Platform::SetDebugSink(nullptr, nullptr);
    delete state_;
}

int EngineMessages::Count()
{
    return state_->count;
}

} // namespace snhost
