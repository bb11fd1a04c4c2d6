#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A snapshot of the script stack and globals as the data block carries it: the records the
// agent captures, the writer lays out, and the tool reads back.

namespace SnLuaDb {

// The scripting library's type numbers, as the records carry them.
enum ValueType : uint8_t {
    kNil = 0,
    kBoolean = 1,
    kLightUserdata = 2,
    kNumber = 3,
    kString = 4,
    kTable = 5,
    kFunction = 6,
    kUserdata = 7,
    kThread = 8,
};

// A list shows at most this many records; a table's count may be larger.
inline constexpr int32_t kMaxTableRecords = 1024;
// A table that appears earlier in the same snapshot is listed with this count and no records.
inline constexpr int32_t kAlreadyWritten = -1;

struct VariableRecord;

struct VariableList {
    int32_t count = 0; // entries of the listed thing, or kAlreadyWritten
    std::vector<VariableRecord> records;
};

struct VariableRecord {
    std::string name;
    uint8_t type = kNil;
    bool boolean = false;   // kBoolean
    uint32_t identity = 0;  // kLightUserdata, kFunction, kUserdata, kTable
    double number = 0;      // kNumber
    std::string text;       // kString: the text in double quotation marks
    VariableList entries;   // kTable
};

struct FrameRecord {
    std::string source;
    std::string name; // empty when the function has no known name
    uint16_t line = 0;
    VariableList locals;
    VariableList upvalues;
    VariableList environment;
};

struct Snapshot {
    std::vector<FrameRecord> frames;
    VariableList globals;
};

} // namespace SnLuaDb
