/*
 * Holds one value in a variant and turns it into text, numbers, booleans or script handles on
 * request. A conversion leaves the value as it is and gives the caller's default when the kind
 * does not fit or the text does not parse. Tables are reached in two ways: the [] operators make
 * the value a table and add what is missing, while Find and At add nothing and answer with one
 * shared nil.
 */
#include "core/SNData.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "core/TextScan.h"
#include "platform/Platform.h"

namespace Sarnic {

namespace {

// The number parsing of string values: a decimal number as strtod reads it, or the
// hexadecimal number when the decimal reading stops at an "x" (so "0x1F" is 31); only
// blanks may follow. A zero byte inside the text is not its end.
bool ParseNumber(const std::string& text, double& value)
{
    const char* start = text.c_str();
    const char* end = start;
    double parsed = 0.0;
    if (!TextScan::Decimal(start, parsed, &end))
        return false;
    // Decimal reads "0x1F" as 0 and stops at the x, so the hexadecimal reading starts again from
    // the beginning. "12x" gets here too, stops at its x again and fails the length test below.
    if (*end == 'x' || *end == 'X')
        parsed = static_cast<double>(TextScan::Hex32(start, &end));
    end = TextScan::SkipBlanks(end);
    if (end != start + text.size())
        return false;
    value = parsed;
    return true;
}

std::string FormatNumber(double value)
{
    // Fourteen significant digits hide binary rounding (0.1 + 0.2 gives "0.3") and still print a
    // 32-bit integer exactly.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14g", value);
    return buffer;
}

int32_t TruncateToInteger(double value, int32_t def)
{
    // NaN would pass both range tests below, and casting it or an out-of-range double is
    // undefined. The bounds allow for truncation: 2147483647.9 still becomes 2147483647.
    if (std::isnan(value))
        return def;
    if (value >= 2147483648.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483649.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

} // namespace

SNData::SNData(const char* text)
{
    if (text)
        payload_.emplace<KIND_STRING>(text);
}

SNData::SNData(const char* bytes, size_t length)
{
    // The length rules here: zero bytes stay in the text, and length 0 makes an empty string, not
    // nil.
    if (bytes)
        payload_.emplace<KIND_STRING>(bytes, length);
}

SNData SNData::MakeTable()
{
    SNData value;
    value.MakeTableInPlace();
    return value;
}

SNData::SNData(SNData&& other) noexcept : payload_(std::move(other.payload_))
{
    // A moved-from variant keeps its old kind with emptied contents, so nil has to be set
    // explicitly.
    other.payload_ = std::monostate();
}

SNData& SNData::operator=(const SNData& other)
{
    // Copy first: the source may live in a cell that only this value keeps alive.
    Payload copy(other.payload_);
    payload_ = std::move(copy);
    return *this;
}

SNData& SNData::operator=(SNData&& other) noexcept
{
    if (this != &other) {
        // The source may sit in a cell of the table this value holds. It is emptied before the old
        // payload goes, because it may be destroyed along with that payload.
        Payload moved(std::move(other.payload_));
        other.payload_ = std::monostate();
        payload_ = std::move(moved);
    }
    return *this;
}

const char* SNData::GetKindName() const
{
    // The order must match Kind and the alternatives of Payload.
    static const char* const kNames[] = {"nil",    "boolean", "integer", "number",
                                         "string", "table",   "object"};
    return kNames[payload_.index()];
}

bool SNData::IsString() const
{
    const Kind kind = GetKind();
    return kind == KIND_STRING || kind == KIND_INTEGER || kind == KIND_NUMBER;
}

bool SNData::IsNumber() const
{
    switch (GetKind()) {
    case KIND_INTEGER:
    case KIND_NUMBER:
        return true;
    case KIND_STRING: {
        double ignored;
        return ParseNumber(std::get<KIND_STRING>(payload_), ignored);
    }
    default:
        return false;
    }
}

std::string SNData::ToString(const std::string& def) const
{
    switch (GetKind()) {
    case KIND_STRING:
        return std::get<KIND_STRING>(payload_);
    case KIND_INTEGER:
        return FormatNumber(static_cast<double>(std::get<KIND_INTEGER>(payload_)));
    case KIND_NUMBER:
        return FormatNumber(std::get<KIND_NUMBER>(payload_));
    default:
        return def;
    }
}

double SNData::ToNumber(double def) const
{
    switch (GetKind()) {
    case KIND_NUMBER:
        return std::get<KIND_NUMBER>(payload_);
    case KIND_INTEGER:
        return static_cast<double>(std::get<KIND_INTEGER>(payload_));
    case KIND_STRING: {
        double value;
        return ParseNumber(std::get<KIND_STRING>(payload_), value) ? value : def;
    }
    default:
        return def;
    }
}

int32_t SNData::ToInteger(int32_t def) const
{
    switch (GetKind()) {
    case KIND_INTEGER:
        return std::get<KIND_INTEGER>(payload_);
    case KIND_NUMBER:
        return TruncateToInteger(std::get<KIND_NUMBER>(payload_), def);
    case KIND_STRING: {
        double value;
        if (!ParseNumber(std::get<KIND_STRING>(payload_), value))
            return def;
        // Text goes through a double as well: "3.9" gives 3, and "0xFFFFFFFF" saturates to
        // 2147483647 instead of wrapping to -1.
        return TruncateToInteger(value, def);
    }
    default:
        return def;
    }
}

bool SNData::ToBoolean(bool def) const
{
    return IsBoolean() ? std::get<KIND_BOOLEAN>(payload_) : def;
}

const std::string& SNData::GetString() const
{
    static const std::string kEmpty;
    return GetKind() == KIND_STRING ? std::get<KIND_STRING>(payload_) : kEmpty;
}

LuaRef SNData::ToObject() const
{
    return IsObject() ? std::get<KIND_OBJECT>(payload_) : LuaRef::Empty();
}

SNData::Table& SNData::MakeTableInPlace()
{
    // An existing table keeps its entries; any other payload is destroyed, and references into it
    // with it.
    if (!IsTable())
        payload_.emplace<KIND_TABLE>();
    return std::get<KIND_TABLE>(payload_);
}

SNData& SNData::operator[](const std::string& name)
{
    Table& table = MakeTableInPlace();
    // An existing key keeps its cell, which copies of the table share, so a write through the
    // result shows in them too. A new key is added to this table alone.
    return *table.named.try_emplace(name).first->second;
}

SNData& SNData::operator[](unsigned index)
{
    Table& table = MakeTableInPlace();
    if (index >= kMaxArrayLength) {
        // A stray huge index (a script table with key 2^31 - 1, say) would try to allocate
        // billions of cells. The write goes to a scratch value instead and is lost.
        char message[96];
        std::snprintf(message, sizeof message,
                      "[SNData]:array index %u is beyond the limit of %u entries, ignored",
                      index, kMaxArrayLength);
        Platform::DebugOutput(message);
        // One scratch value serves every refused index. Clearing it keeps an earlier lost write
        // from being read back.
        static SNData discarded;
        discarded.Clear();
        return discarded;
    }
    if (index >= table.array.size())
        table.array.resize(static_cast<size_t>(index) + 1); // one new cell per element
    return *table.array[index];
}

const SNData& SNData::Find(const std::string& name) const
{
    if (!IsTable())
        return Nil();
    const NamedPart& named = std::get<KIND_TABLE>(payload_).named;
    const auto it = named.find(name);
    return it == named.end() ? Nil() : *it->second;
}

const SNData& SNData::At(unsigned index) const
{
    const ArrayPart& array = Array();
    // A value that is not a table has an empty array here, so the range test covers it too.
    return index < array.size() ? *array[index] : Nil();
}

const SNData::ArrayPart& SNData::Array() const
{
    static const ArrayPart kEmpty;
    return IsTable() ? std::get<KIND_TABLE>(payload_).array : kEmpty;
}

const SNData::NamedPart& SNData::Named() const
{
    static const NamedPart kEmpty;
    return IsTable() ? std::get<KIND_TABLE>(payload_).named : kEmpty;
}

const SNData& SNData::Nil()
{
    static const SNData kNil;
    return kNil;
}

} // namespace Sarnic
