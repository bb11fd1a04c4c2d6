/*
 * Writes each debug text to the system's output, then to one optional process-wide sink.
 */
#include "platform/Platform.h"
#include "platform/SystemDebugOutput.h"

namespace Sarnic::Platform {

namespace {
DebugSink g_sink = nullptr;
void* g_sinkContext = nullptr;
} // namespace

void DebugOutput(const char* text)
{
    // Null becomes empty text, so the sink never receives a null pointer.
    if (!text)
        text = "";
    WriteSystemDebugOutput(text);
    if (g_sink)
        g_sink(g_sinkContext, text);
}

void SetDebugSink(DebugSink sink, void* context)
{
    g_sink = sink;
    g_sinkContext = sink ? context : nullptr;
}

} // namespace Sarnic::Platform
