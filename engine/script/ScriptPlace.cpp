/*
 * Puts the place of the running script line in front of a message and sends it to the debugger
 * output, not through ErrorOutput. The place comes from walking the Lua call stack; with no script
 * running, the message goes out bare.
 */
#include "script/ScriptPlace.h"

#include <cstring>

#include <lua.hpp>

#include "platform/Platform.h"
#include "script/ScriptEngine.h"

namespace Sarnic {

namespace {

// A script file's chunk is named by its path; a script text's by the text itself, which
// Lua shortens to [string "..."].
std::string ChunkName(const lua_Debug& frame)
{
    const char* source = frame.source;
    if (!source)
        return frame.short_src;
    if (*source == '@' || *source == '=')
        return source + 1;
    const size_t length = std::strlen(source);
    // "a.lua" counts as a file, while a text containing a line feed does not, even if it ends in
    // ".lua".
    const bool file = length > 4 && !std::strchr(source, '\n') &&
                      std::strcmp(source + length - 4, ".lua") == 0;
    return file ? source : frame.short_src;
}

} // namespace

std::string RunningScriptPlace()
{
    lua_State* state = ScriptEngine::Instance().GetState();
    if (!state)
        return std::string();
    lua_Debug frame;
    // C functions have no current line (-1), so the walk passes them and stops at the innermost
    // script function.
    for (int level = 0; lua_getstack(state, level, &frame); ++level) {
        if (lua_getinfo(state, "Sl", &frame) && frame.currentline > 0)
            return ChunkName(frame) + ":" + std::to_string(frame.currentline);
    }
    return std::string();
}

void ReportFromScript(const std::string& message)
{
    const std::string place = RunningScriptPlace();
    const std::string text = place.empty() ? message : place + ": " + message;
    Platform::DebugOutput(text.c_str());
}

} // namespace Sarnic
