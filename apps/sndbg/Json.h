#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sndbg {

// The JSON values of the Debug Adapter Protocol: parsed from the editor's messages, built
// for the answers. Objects keep their keys sorted, which the protocol does not mind.
class Json {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    Json() = default;
    Json(bool value) : type_(Type::Bool), bool_(value) {}
    Json(int value) : type_(Type::Number), number_(value) {}
    Json(double value) : type_(Type::Number), number_(value) {}
    Json(const char* value) : type_(Type::String), string_(value) {}
    Json(std::string value) : type_(Type::String), string_(std::move(value)) {}
    static Json Array() { Json json; json.type_ = Type::Array; return json; }
    static Json Object() { Json json; json.type_ = Type::Object; return json; }

    // False for text that is not one JSON value (nesting deeper than 64 counts as such).
    static bool Parse(const std::string& text, Json& value);
    std::string Dump() const;

    Type GetType() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    // A missing member, or a member of a value that is no object, reads as null.
    const Json& operator[](const std::string& key) const;
    Json& Set(const std::string& key, Json value);
    Json& Push(Json value);
    const std::vector<Json>& Items() const { return items_; }

    std::string AsString(const std::string& fallback = "") const
    {
        return type_ == Type::String ? string_ : fallback;
    }
    double AsNumber(double fallback = 0) const { return type_ == Type::Number ? number_ : fallback; }
    int AsInt(int fallback = 0) const;
    bool AsBool(bool fallback = false) const { return type_ == Type::Bool ? bool_ : fallback; }

private:
    friend class JsonParser;

    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<Json> items_;
    std::map<std::string, Json> members_;
};

} // namespace sndbg
