#pragma once

#include <set>
#include <string>

#include "markup/Serializer.h"
#include "markup/SerializerLabel.h"
#include "object/Creator.h"
#include "object/Object.h"

namespace Sarnic {

class ResourceSerializer;

// The "src" texts of the resources loaded so far in the process (exact byte comparison).
// A path is added before its document loads, so a document that fails is not tried again;
// the set is never cleared, so a later application naming the same "src" does not load it
// again either.
std::set<std::string>& LoadedResourcePaths();

// A "Resource" element of an application: fonts or templates, registered while the
// element is read. The object lives only while its element is read. It has no script
// class.
class Resource : public Object, public Creator<Resource> {
public:
    static constexpr char TypeName[] = "";

    // "font" or "template"; other values do nothing.
    const std::string& GetResourceType() const { return type_; }
    // A markup document whose root is the content instead of the element itself.
    const std::string& GetSrc() const { return src_; }

private:
    friend class Creator<Resource>;
    friend class ResourceSerializer;

    Resource() : Object(TypeName) {}
    ~Resource() override = default;

    std::string type_;
    std::string src_;
};

// Reads a "Resource" element ("id", "type", "src") and loads its content: the root of the
// "src" document (once per process and path), or the element itself without "src".
//   "font":     the content goes to the text renderer (snRegisterFont), which resolves
//               relative font files against the folder of the content's document: the
//               "src" document, or else the document being read (`documentPath`);
//   "template": every child element named "Template" becomes a template registered in
//               TemplateMgr.
// Unknown types, documents that do not load and other children are skipped.
class ResourceSerializer : public ObjectSerializer, public SerializerLabel<ResourceSerializer> {
public:
    using ObjectType = Resource;
    static constexpr char ElementName[] = "Resource";

    void Read(const snOrvixTag* element, Resource* resource, const char* documentPath) const;
};

} // namespace Sarnic
