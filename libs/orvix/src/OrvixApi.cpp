// The C interface: null-safe, index-checked, and no exception ever leaves it.
#include "OrvixParser.h"

#include <cstring>
#include <new>

namespace {

// The sign is tested before the cast to size_t. With size 3, indices 0 to 2 pass while -1 and 3
// fail; size 0 admits none.
bool HasIndex(size_t size, int index)
{
    return index >= 0 && static_cast<size_t>(index) < size;
}

}  // namespace

extern "C" {

SNORVIX_API snOrvixParser* SNORVIX_CALL snCreateOrvixParser(void)
{
    // The object can exist although expat could not be created. It is then deleted here, so a
    // caller gets either a usable parser or null.
    auto* parser = new (std::nothrow) snOrvixParser;
    if (parser != nullptr && !parser->IsReady()) {
        delete parser;
        return nullptr;
    }
    return parser;
}

SNORVIX_API int SNORVIX_CALL snParserOrvixBuffer(snOrvixParser* parser, const char* bytes,
                                                 int length, int last)
{
    // Any nonzero `last` ends the document. Once that chunk succeeds, further chunks return 0 but
    // the finished tree stays available.
    return parser != nullptr && parser->Feed(bytes, length, last != 0) ? 1 : 0;
}

SNORVIX_API snOrvixTag* SNORVIX_CALL snGetParserOrvix(snOrvixParser* parser, int detach)
{
    // Detaching clears both the parser's root pointer and the root's heldByParser flag, which is
    // what lets snDeleteOrvixTag accept it afterwards.
    return parser != nullptr ? parser->Root(detach != 0) : nullptr;
}

SNORVIX_API const char* SNORVIX_CALL snGetOrvixParserError(const snOrvixParser* parser)
{
    return parser != nullptr ? parser->Error() : nullptr;
}

SNORVIX_API void SNORVIX_CALL snDeleteOrvixParser(snOrvixParser* parser)
{
    // A detached root survives this, because the parser no longer points to it.
    delete parser;
}

SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagName(const snOrvixTag* tag)
{
    return tag != nullptr ? tag->name.c_str() : nullptr;
}

SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagAttr(const snOrvixTag* tag, const char* name)
{
    if (tag == nullptr || name == nullptr)
        return nullptr;
    // Linear search in document order. An attribute with an empty value yields "", so null still
    // means absent.
    for (const auto& [key, value] : tag->attributes) {
        if (std::strcmp(key.c_str(), name) == 0)
            return value.c_str();
    }
    return nullptr;
}

SNORVIX_API int SNORVIX_CALL snGetOrvixTagAttrCount(const snOrvixTag* tag)
{
    return tag != nullptr ? static_cast<int>(tag->attributes.size()) : 0;
}

SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagAttrName(const snOrvixTag* tag, int index)
{
    if (tag == nullptr || !HasIndex(tag->attributes.size(), index))
        return nullptr;
    return tag->attributes[static_cast<size_t>(index)].first.c_str();
}

SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagAttrValue(const snOrvixTag* tag, int index)
{
    if (tag == nullptr || !HasIndex(tag->attributes.size(), index))
        return nullptr;
    return tag->attributes[static_cast<size_t>(index)].second.c_str();
}

SNORVIX_API int SNORVIX_CALL snGetOrvixTagSubTagCount(const snOrvixTag* tag)
{
    return tag != nullptr ? static_cast<int>(tag->children.size()) : 0;
}

SNORVIX_API const snOrvixTag* SNORVIX_CALL snGetOrvixTagSubTag(const snOrvixTag* tag, int index,
                                                             int)
{
    if (tag == nullptr || !HasIndex(tag->children.size(), index))
        return nullptr;
    // The child is handed out as const because its parent keeps ownership.
    return tag->children[static_cast<size_t>(index)];
}

SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagValue(const snOrvixTag* tag)
{
    // hasText decides, not the length of the text. In `<a> <b/></a>` the space is dropped when a
    // closes and the result is null, while `<a> </a>` gives " ".
    return tag != nullptr && tag->hasText ? tag->text.c_str() : nullptr;
}

SNORVIX_API int SNORVIX_CALL snGetOrvixTagLine(const snOrvixTag* tag)
{
    return tag != nullptr ? tag->line : 0;
}

SNORVIX_API void SNORVIX_CALL snSetOrvixTagDocument(snOrvixTag* root, const char* name)
{
    // Lookups read the name from the root only, so a name stored on a child would never be seen.
    if (root == nullptr || root->parent != nullptr)
        return;
    try {
        // The flag is set only after the string is stored; if that throws, the handler clears the
        // flag so that the previous name is not reported for the new document. An empty name stays
        // distinct from null.
        root->document = name != nullptr ? name : "";
        root->hasDocument = name != nullptr;
    } catch (const std::bad_alloc&) {
        root->hasDocument = false;
    }
}

SNORVIX_API const char* SNORVIX_CALL snGetOrvixTagDocument(const snOrvixTag* tag)
{
    if (tag == nullptr)
        return nullptr;
    // Walks the parent links, so the cost grows with the element's depth.
    const snOrvixTag& root = Orvix::RootOf(*tag);
    return root.hasDocument ? root.document.c_str() : nullptr;
}

SNORVIX_API snOrvixTag* SNORVIX_CALL snCloneOrvixTag(const snOrvixTag* tag)
{
    if (tag == nullptr)
        return nullptr;
    try {
        // The copy has no parent and is not held by a parser, so the caller can free it whatever
        // the source was. A copy that fails halfway is freed before the exception arrives here.
        return Orvix::CloneTree(*tag);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

SNORVIX_API void SNORVIX_CALL snDeleteOrvixTag(snOrvixTag* tag)
{
    // A child or a root the parser still holds is freed with its owner; freeing it here would
    // leave a dangling link there.
    if (tag == nullptr || tag->parent != nullptr || tag->heldByParser)
        return;
    Orvix::DestroyTree(tag);
}

}  // extern "C"
