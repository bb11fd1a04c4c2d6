/*
 * Builds the Lua text that evaluates an expression in a chosen frame and reads the outcome back
 * from the next snapshot. ForExpression and Result agree on one table: its entry 1 is pcall's
 * status, the values or the error message follow from 2, and n counts them together with the
 * status. Cleanup removes that table once it has been read.
 */
#include "EvaluationText.h"

namespace sndbg {

namespace {

// A long bracket that the text cannot close: [==[ ... ]==] with enough equals signs.
std::string LongString(const std::string& text)
{
    std::string equals;
    while (text.find("]" + equals + "]") != std::string::npos)
        equals += '=';
    // The first line feed after an opening bracket is skipped, so one is given.
    return "[" + equals + "[\n" + text + "]" + equals + "]";
}

// The search starts at level 2, as level 1 is this chunk itself, and counts only levels with a
// current line: with a C function at 2 and script at 3 and 4, frame 1 is level 4. A later local
// replaces an earlier one of the same name, and a local hides an upvalue. The text is compiled
// first as an expression, then as a statement. Assignments to locals and upvalues gather in values
// and are written back after pcall, even when the text raised an error.
constexpr char kBody[] = R"LUA(
local d, G = debug, getfenv(0)
local level, seen = 1, -1
repeat
  level = level + 1
  local info = d.getinfo(level, "l")
  if not info then G._SNDBG_RESULT = {false, "no frame " .. wanted} return end
  if info.currentline ~= -1 then seen = seen + 1 end
until seen == wanted
local func = d.getinfo(level, "f").func
local locals, upvalues, values, changed = {}, {}, {}, {}
local i = 1
while true do
  local name, value = d.getlocal(level, i)
  if not name then break end
  if name:sub(1, 1) ~= "(" then locals[name] = i values[name] = value end
  i = i + 1
end
i = 1
while true do
  local name, value = d.getupvalue(func, i)
  if not name then break end
  if not locals[name] and not upvalues[name] then upvalues[name] = i values[name] = value end
  i = i + 1
end
local env = d.getfenv(func)
local scope = setmetatable({}, {
  __index = function(_, k)
    if locals[k] or upvalues[k] then return values[k] end
    return env[k]
  end,
  __newindex = function(_, k, v)
    if locals[k] or upvalues[k] then values[k] = v changed[k] = true else env[k] = v end
  end})
local chunk, err = loadstring("return " .. text, "=print")
if not chunk then chunk, err = loadstring(text, "=print") end
if not chunk then G._SNDBG_RESULT = {false, err} return end
setfenv(chunk, scope)
local function pack(...) return {n = select("#", ...), ...} end
local result = pack(pcall(chunk))
for k in pairs(changed) do
  if locals[k] then d.setlocal(level, locals[k], values[k]) else d.setupvalue(func, upvalues[k], values[k]) end
end
G._SNDBG_RESULT = result
)LUA";

const SnLuaDb::VariableRecord* Entry(const SnLuaDb::VariableRecord& table, const char* name)
{
    for (const SnLuaDb::VariableRecord& entry : table.entries.records)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace

std::string EvaluationText::ForExpression(int frame, const std::string& expression)
{
    return "local text, wanted = " + LongString(expression) + ", " + std::to_string(frame) + kBody;
}

std::string EvaluationText::Cleanup()
{
    return std::string("getfenv(0).") + kResultGlobal + " = nil";
}

bool EvaluationText::Result(const SnapshotIndex& snapshot, std::string& text,
                            const SnLuaDb::VariableRecord** value)
{
    const SnLuaDb::VariableRecord* result = nullptr;
    for (const SnLuaDb::VariableRecord& global : snapshot.Get().globals.records)
        if (global.name == kResultGlobal && global.type == SnLuaDb::kTable)
            result = &snapshot.Resolve(global);
    if (!result)
        return false;
    const SnLuaDb::VariableRecord* ok = Entry(*result, "1");
    const SnLuaDb::VariableRecord* count = Entry(*result, "\"n\"");
    if (!ok || !ok->boolean) {
        const SnLuaDb::VariableRecord* message = Entry(*result, "2");
        text = "error: " + (message ? message->text : std::string("(no message)"));
        if (message && message->type == SnLuaDb::kString && message->text.size() >= 2)
            text = "error: " + message->text.substr(1, message->text.size() - 2);
        // An error in the script is still a result; false is kept for a snapshot without the
        // table.
        return true;
    }
    // n includes pcall's status: for the expression 1, nil it is 3, so values is 2 and entries 2
    // and 3 are looked up. The second is shown as nil because a Lua table holds no nil entry.
    const int values = count && count->type == SnLuaDb::kNumber ? static_cast<int>(count->number) - 1 : 0;
    text.clear();
    for (int i = 0; i < values; ++i) {
        const SnLuaDb::VariableRecord* entry = Entry(*result, std::to_string(i + 2).c_str());
        text += (i ? ", " : "") + (entry ? snapshot.ValueText(*entry, 2) : std::string("nil"));
        if (value && i == 0)
            *value = entry;
    }
    if (values == 0)
        text = "(no value)";
    return true;
}

} // namespace sndbg
