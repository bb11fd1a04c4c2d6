/*
 * Reads and writes JSON text for the Json value type. Parse hands the text to a JsonParser, which
 * descends recursively and fills a tree of Json values; Dump walks such a tree back into text.
 * Parsing reports failure by false alone, and the value may then be half filled. Lookups are
 * forgiving: a missing member reads as null and AsInt takes a fallback, so callers can chain them
 * without checks.
 */
#include "Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/Utf.h"

namespace sndbg {

// The parsing methods share the position at_: each starts at the first character of its item and
// leaves at_ just behind it. After a false at_ may be anywhere, which does not matter as the
// callers give up too. The parser keeps a reference, so the text must outlive it.
class JsonParser {
public:
    explicit JsonParser(const std::string& text) : text_(text) {}

    bool ParseDocument(Json& value)
    {
        if (!ParseValue(value, 0))
            return false;
        SkipSpace();
        return at_ == text_.size();
    }

private:
    // Bounds the recursion, so that the text does not decide how deep the stack grows. The
    // outermost value has depth 0; 65 nested values pass and the next fails.
    static constexpr int kMaxDepth = 64;

    void SkipSpace()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }
    bool Literal(const char* word)
    {
        const std::string expected(word);
        if (text_.compare(at_, expected.size(), expected) != 0)
            return false;
        at_ += expected.size();
        return true;
    }

    bool ParseValue(Json& value, int depth)
    {
        if (depth > kMaxDepth)
            return false;
        SkipSpace();
        if (at_ >= text_.size())
            return false;
        switch (text_[at_]) {
        case '{':
            return ParseObject(value, depth);
        case '[':
            return ParseArray(value, depth);
        case '"':
            value.type_ = Json::Type::String;
            return ParseString(value.string_);
        case 't':
            value = Json(true);
            return Literal("true");
        case 'f':
            value = Json(false);
            return Literal("false");
        case 'n':
            value = Json();
            return Literal("null");
        default:
            return ParseNumber(value);
        }
    }

    bool ParseNumber(Json& value)
    {
        // strtod needs the terminating null of c_str() and stops at the first character that is no
        // part of a number. Stray characters end here too: in [1,] the value after the comma
        // starts with ], nothing is consumed and parsing fails.
        const char* start = text_.c_str() + at_;
        char* end = nullptr;
        const double number = std::strtod(start, &end);
        if (end == start)
            return false;
        at_ += static_cast<size_t>(end - start);
        value = Json(number);
        return true;
    }

    // 0xE9 gives C3 A9: 0xC0 | 3, then 0x80 | 0x29. The largest code that can arrive is 0x10FFFF,
    // from a surrogate pair, so four bytes are enough.
    static void AppendUtf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool Hex4(unsigned& code)
    {
        if (at_ + 4 > text_.size())
            return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            code <<= 4;
            if (c >= '0' && c <= '9')
                code |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    bool ParseEscape(std::string& out)
    {
        if (at_ >= text_.size())
            return false;
        const char c = text_[at_++];
        switch (c) {
        case '"': case '\\': case '/': out += c; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': {
            unsigned code;
            if (!Hex4(code))
                return false;
            if (code >= 0xD800 && code < 0xDC00 && text_.compare(at_, 2, "\\u") == 0) {
                at_ += 2;
                unsigned low;
                if (!Hex4(low) || low < 0xDC00 || low >= 0xE000)
                    return false;
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            }
            AppendUtf8(out, code);
            return true;
        }
        default:
            return false;
        }
    }

    bool ParseString(std::string& out)
    {
        ++at_; // the opening quotation mark
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"')
                return true;
            if (c == '\\') {
                // ParseEscape consumes the character after the backslash, so an escaped quotation
                // mark does not end the string.
                if (!ParseEscape(out))
                    return false;
            } else {
                out += c;
            }
        }
        return false;
    }

    bool ParseArray(Json& value, int depth)
    {
        value = Json::Array();
        ++at_;
        SkipSpace();
        // The empty array is settled here, because the loop demands a value first and so refuses a
        // comma before ].
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            return true;
        }
        for (;;) {
            Json item;
            if (!ParseValue(item, depth + 1))
                return false;
            value.items_.push_back(std::move(item));
            SkipSpace();
            if (at_ >= text_.size())
                return false;
            const char c = text_[at_++];
            if (c == ']')
                return true;
            if (c != ',')
                return false;
        }
    }

    bool ParseObject(Json& value, int depth)
    {
        value = Json::Object();
        ++at_;
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            return true;
        }
        for (;;) {
            SkipSpace();
            std::string key;
            // The order of the tests matters: the position is checked before the character, and
            // ParseString skips one character on the understanding that it is the opening mark.
            if (at_ >= text_.size() || text_[at_] != '"' || !ParseString(key))
                return false;
            SkipSpace();
            if (at_ >= text_.size() || text_[at_++] != ':')
                return false;
            Json member;
            if (!ParseValue(member, depth + 1))
                return false;
            // For a repeated key the last value wins.
            value.members_[key] = std::move(member);
            SkipSpace();
            if (at_ >= text_.size())
                return false;
            const char c = text_[at_++];
            if (c == '}')
                return true;
            if (c != ',')
                return false;
        }
    }

    const std::string& text_;
    size_t at_ = 0;
};

bool Json::Parse(const std::string& text, Json& value)
{
    return JsonParser(text).ParseDocument(value);
}

namespace {

void DumpString(const std::string& raw, std::string& out)
{
    // The protocol is UTF-8: invalid bytes (from names scripts made) become U+FFFD.
    const std::string text = Sarnic::ToMultiByte(Sarnic::ToWideChar(raw));
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

} // namespace

std::string Json::Dump() const
{
    std::string out;
    switch (type_) {
    case Type::Null:
        return "null";
    case Type::Bool:
        return bool_ ? "true" : "false";
    case Type::Number: {
        if (!std::isfinite(number_))
            return "null";
        char text[32];
        // 17 significant digits bring back the same double when read; 5 still prints as 5, but 0.1
        // as 0.10000000000000001.
        std::snprintf(text, sizeof text, "%.17g", number_);
        return text;
    }
    case Type::String:
        DumpString(string_, out);
        return out;
    case Type::Array:
        out += '[';
        for (size_t i = 0; i < items_.size(); ++i)
            out += (i ? "," : "") + items_[i].Dump();
        return out + ']';
    case Type::Object: {
        out += '{';
        bool first = true;
        for (const auto& member : members_) {
            if (!first)
                out += ',';
            first = false;
            DumpString(member.first, out);
            out += ':' + member.second.Dump();
        }
        return out + '}';
    }
    }
    return out;
}

const Json& Json::operator[](const std::string& key) const
{
    // One shared null stands for all missing members, so a["x"]["y"] works even when x is absent.
    // Otherwise the reference points into this object and lasts no longer than the member.
    static const Json null;
    if (type_ != Type::Object)
        return null;
    const auto found = members_.find(key);
    return found == members_.end() ? null : found->second;
}

Json& Json::Set(const std::string& key, Json value)
{
    // Setting a member turns a value of another type into an object; returning the object itself
    // allows chained calls.
    type_ = Type::Object;
    members_[key] = std::move(value);
    return *this;
}

Json& Json::Push(Json value)
{
    type_ = Type::Array;
    items_.push_back(std::move(value));
    return *this;
}

int Json::AsInt(int fallback) const
{
    // The range is checked first, as converting a double outside int is undefined. 2.9 becomes 2,
    // and -2147483648 gives the fallback, because its magnitude exceeds 2147483647.
    if (type_ != Type::Number || !std::isfinite(number_) || std::fabs(number_) > 2147483647.0)
        return fallback;
    return static_cast<int>(number_);
}

} // namespace sndbg
