#include "DebugOutput.h"

namespace sntext {

namespace {
DebugSink g_sink = nullptr;
void* g_sinkContext = nullptr;
} // namespace

void DebugOutput(const std::string& message)
{
    if (g_sink) {
        g_sink(message.c_str(), g_sinkContext);
        return;
    }
    SystemDebugOutput((message + "\n").c_str());
}

void SetDebugSink(DebugSink sink, void* context)
{
    g_sink = sink;
    g_sinkContext = context;
}

} // namespace sntext
