#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/HeapObj.h"
#include "core/LuaObj.h"

namespace Sarnic {

// The engine's variant value: what travels between markup, engine objects, events and
// scripts. A table has an array part indexed from 0 and a named part ordered by byte-wise
// key comparison; its elements live in shared cells, so copies of a table share element
// values while each copy keeps its own set of keys.
class SNData {
public:
    // The order is the kind value; it is also the index into the payload variant.
    enum Kind : uint32_t {
        KIND_NIL = 0,
        KIND_BOOLEAN = 1,
        KIND_INTEGER = 2,
        KIND_NUMBER = 3,
        KIND_STRING = 4,
        KIND_TABLE = 5,
        KIND_OBJECT = 6,
    };

    using Cell = heap_obj<SNData>;
    using ArrayPart = std::vector<Cell>;
    // std::string compares bytes as unsigned char, which is the byte-wise key order.
    using NamedPart = std::map<std::string, Cell>;

    // Construction ------------------------------------------------------------------------

    SNData() = default;
    SNData(bool value) : payload_(value) {}
    SNData(uint8_t value) : payload_(static_cast<int32_t>(value)) {}
    SNData(int32_t value) : payload_(value) {}
    // Taken as the signed 32-bit value of the same bits (colours with alpha >= 128 and
    // other unsigned values cross as negative integers).
    SNData(uint32_t value) : payload_(static_cast<int32_t>(value)) {}
    SNData(double value) : payload_(value) {}
    // A null pointer makes nil: it is no text.
    SNData(const char* text);
    SNData(const char* bytes, size_t length);
    SNData(std::string text) : payload_(std::move(text)) {}
    SNData(const LuaRef& object) : payload_(object) {}

    // An empty table (an empty script table crosses as one).
    static SNData MakeTable();

    // Copies share table cells and object handles; a moved-from value is nil. Assignment
    // copies the source before it releases the target, so assigning a value that lives in
    // one of the target's own cells is safe.
    SNData(const SNData&) = default;
    SNData(SNData&& other) noexcept;
    SNData& operator=(const SNData& other);
    SNData& operator=(SNData&& other) noexcept;
    ~SNData() = default;

    // Releases the payload and makes the value nil.
    void Clear() { payload_ = std::monostate(); }

    // Queries -----------------------------------------------------------------------------

    Kind GetKind() const { return static_cast<Kind>(payload_.index()); }
    const char* GetKindName() const;

    bool IsNil() const { return GetKind() == KIND_NIL; }
    bool IsBoolean() const { return GetKind() == KIND_BOOLEAN; }
    bool IsTable() const { return GetKind() == KIND_TABLE; }
    bool IsObject() const { return GetKind() == KIND_OBJECT; }
    // True for every kind that ToString turns into text: string, integer, number.
    bool IsString() const;
    // True for integers, numbers and strings whose whole text parses as a number.
    bool IsNumber() const;

    // Conversions: each returns the default when the value cannot be converted ------------

    std::string ToString(const std::string& def = std::string()) const;
    double ToNumber(double def = 0.0) const;
    // Numbers are truncated toward zero; beyond the signed 32-bit range they saturate, and
    // NaN gives the default.
    int32_t ToInteger(int32_t def = 0) const;
    bool ToBoolean(bool def = false) const;
    // The text of a string value without a copy; an empty text for every other kind.
    const std::string& GetString() const;
    // The script value of the object kind; an empty handle for every other kind.
    LuaRef ToObject() const;

    // Table access ------------------------------------------------------------------------

    // Array indices from this value on are refused (reported on the debug output, the write
    // discarded): a stray huge index must not exhaust memory. Far above any real list.
    static constexpr unsigned kMaxArrayLength = 1u << 20;

    // The value under the key, added as nil when missing. A value that is not a table is
    // first cleared and becomes an empty table.
    SNData& operator[](const std::string& name);
    // The element at the index; the array part grows to index + 1 with a new nil cell for
    // every added element. A value that is not a table first becomes an empty table.
    // Beyond kMaxArrayLength the reference is to a scratch value that no table holds.
    SNData& operator[](unsigned index);
    // The value under the key; nil (one shared constant) when missing or not a table.
    const SNData& Find(const std::string& name) const;
    // The element at the index; nil when out of range or not a table.
    const SNData& At(unsigned index) const;

    // Both parts for iteration, empty when the value is not a table.
    const ArrayPart& Array() const;
    const NamedPart& Named() const;
    size_t ArraySize() const { return Array().size(); }
    size_t NamedSize() const { return Named().size(); }

    // The shared nil value that Find answers with.
    static const SNData& Nil();

private:
    struct Table {
        ArrayPart array;
        NamedPart named;
    };
    using Payload =
        std::variant<std::monostate, bool, int32_t, double, std::string, Table, LuaRef>;

    Table& MakeTableInPlace();

    Payload payload_;
};

} // namespace Sarnic
