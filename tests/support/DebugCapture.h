#pragma once

#include <string>
#include <vector>

#include "platform/Platform.h"

namespace Sarnic::Test {

// Collects the debug output (each message without its line feed) while it exists. One
// capture at a time: the platform has one sink. Link sn_platform (every engine layer does).
class DebugCapture {
public:
    DebugCapture() { Platform::SetDebugSink(&DebugCapture::Receive, this); }
    ~DebugCapture() { Platform::SetDebugSink(nullptr, nullptr); }
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    const std::vector<std::string>& Messages() const { return messages_; }
    // The messages so far, and forget them.
    std::vector<std::string> Take()
    {
        std::vector<std::string> taken;
        taken.swap(messages_);
        return taken;
    }

private:
    static void Receive(void* context, const char* text)
    {
        static_cast<DebugCapture*>(context)->messages_.emplace_back(text);
    }

    std::vector<std::string> messages_;
};

} // namespace Sarnic::Test
