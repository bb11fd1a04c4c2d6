// The element tree behind the opaque snOrvixTag handle.
#pragma once

#include "snOrvix.h"

#include <string>
#include <utility>
#include <vector>

struct snOrvixTag
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    bool hasText = false;
    int line = 0;
    // Only a root's counts; a copy of any element takes its root's.
    std::string document;
    bool hasDocument = false;
    std::vector<snOrvixTag*> children;
    // Null on a root; lets the tree be freed without recursion or extra memory.
    snOrvixTag* parent = nullptr;
    // A root the parser has not handed out yet: the parser frees it, not the caller.
    bool heldByParser = false;
};

namespace Orvix {

// Frees a root with all its descendants, one level at a time (documents nest arbitrarily
// deep, so no recursion).
void DestroyTree(snOrvixTag* root) noexcept;

// A deep copy of `source` as a new root; throws std::bad_alloc and then leaks nothing.
snOrvixTag* CloneTree(const snOrvixTag& source);

// The root of the tree the element belongs to.
const snOrvixTag& RootOf(const snOrvixTag& tag);

// Drops text that is only indentation around child elements.
void SettleText(snOrvixTag& tag);

}  // namespace Orvix
