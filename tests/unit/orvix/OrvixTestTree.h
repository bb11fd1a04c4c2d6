// Helpers of the markup tests: owning handles, one-call parsing, and a compact text form of a
// tree that tables of cases can compare against.
#pragma once

#include "snOrvix.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct TagDeleter
{
    void operator()(snOrvixTag* tag) const { snDeleteOrvixTag(tag); }
};
using TagPtr = std::unique_ptr<snOrvixTag, TagDeleter>;

struct ParserDeleter
{
    void operator()(snOrvixParser* parser) const { snDeleteOrvixParser(parser); }
};
using ParserPtr = std::unique_ptr<snOrvixParser, ParserDeleter>;

// The detached root of `text` fed as one final chunk.
inline TagPtr Parse(std::string_view text)
{
    ParserPtr parser(snCreateOrvixParser());
    snParserOrvixBuffer(parser.get(), text.data(), static_cast<int>(text.size()), 1);
    return TagPtr(snGetParserOrvix(parser.get(), 1));
}

// name[attr=value ...]"text"{child child ...}; the text only when there is one, "null" for
// no element. Walks with its own stack, so any depth works.
inline std::string Describe(const snOrvixTag* root)
{
    if (root == nullptr)
        return "null";
    std::string out;
    std::vector<std::variant<const snOrvixTag*, const char*>> todo{root};
    while (!todo.empty()) {
        auto item = todo.back();
        todo.pop_back();
        if (const char* const* literal = std::get_if<const char*>(&item)) {
            out += *literal;
            continue;
        }
        const snOrvixTag* tag = std::get<const snOrvixTag*>(item);
        out += snGetOrvixTagName(tag);
        int attributes = snGetOrvixTagAttrCount(tag);
        for (int i = 0; i < attributes; ++i) {
            out += i == 0 ? "[" : " ";
            out += snGetOrvixTagAttrName(tag, i);
            out += "=";
            out += snGetOrvixTagAttrValue(tag, i);
        }
        if (attributes > 0)
            out += "]";
        if (const char* value = snGetOrvixTagValue(tag))
            out += std::string("\"") + value + "\"";
        int children = snGetOrvixTagSubTagCount(tag);
        if (children == 0)
            continue;
        out += "{";
        todo.push_back("}");
        for (int i = children - 1; i >= 0; --i) {
            todo.push_back(snGetOrvixTagSubTag(tag, i, 0));
            if (i > 0)
                todo.push_back(" ");
        }
    }
    return out;
}
