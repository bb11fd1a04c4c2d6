/*
 * Routes each message to exactly one destination, trying the debug sink first, then the host's
 * output, then the system's.
 */
#include "DebugOutput.h"

namespace sntext {

namespace {
DebugSink g_sink = nullptr;
void* g_sinkContext = nullptr;
snTextRenderOutput g_output = nullptr;
} // namespace

void DebugOutput(const std::string& message)
{
    if (g_sink) {
        g_sink(message.c_str(), g_sinkContext);
        return;
    }
    if (g_output) {
        g_output(message.c_str());
        return;
    }
    // Only this path adds a line feed; the other two receive the bare message.
    SystemDebugOutput((message + "\n").c_str());
}

void SetMessageOutput(snTextRenderOutput output) { g_output = output; }

void SetDebugSink(DebugSink sink, void* context)
{
    g_sink = sink;
    g_sinkContext = context;
}

} // namespace sntext
