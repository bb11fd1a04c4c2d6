#pragma once

#include <cstdint>
#include <string>

// The names of the debugger channel's kernel objects, shared with the outside tool. The
// blocks carry no suffix; the events end with the process id of the engine's process.

namespace SnLuaDb {

inline constexpr char16_t kStatusBlockName[] = u"LuaTool_StatusShare";
inline constexpr char16_t kCommandBlockName[] = u"LuaTool_CommandShare";
inline constexpr char16_t kDataBlockName[] = u"LuaTool_DataShare";
inline constexpr char16_t kServerEventName[] = u"LuaDebug_ServerEvent";
inline constexpr char16_t kClientEventName[] = u"LuaDebug_ClientEvent";

// The process id as wsprintfW formats it with "%#010x": "0x" and eight lower-case,
// zero-padded hexadecimal digits.
std::u16string ProcessIdSuffix(uint32_t processId);

// The event name followed by the suffix of the process id.
std::u16string EventName(const char16_t* base, uint32_t processId);

} // namespace SnLuaDb
