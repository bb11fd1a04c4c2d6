#pragma once

#include <string>

#include "markup/Serializer.h"
#include "markup/SerializerLabel.h"
#include "object/Creator.h"
#include "object/Object.h"

namespace Sarnic {

class ScriptSerialiszer;

// A "Script" element: script code that runs while the markup around it is read, at the
// element's place, in the module table its id names (the global table without one). The
// object lives only while its element is read: created, read (which runs the script) and
// released. It has no script class.
class Script : public Object, public Creator<Script> {
public:
    static constexpr char TypeName[] = "";

    // The script file; when not empty it runs instead of the element's text.
    const std::string& GetSrc() const { return src_; }

private:
    friend class Creator<Script>;
    friend class ScriptSerialiszer;

    Script() : Object(TypeName) {}
    ~Script() override = default;

    std::string src_;
};

// Reads a "Script" element ("id", "src") and runs it at once with the script engine: the
// file when "src" is not empty, else the element's text, if any. A file that cannot be
// opened runs nothing (the text is no fallback); script errors are reported on the debug
// output and reading goes on. In load-only mode nothing runs.
class ScriptSerialiszer : public ObjectSerializer, public SerializerLabel<ScriptSerialiszer> {
public:
    using ObjectType = Script;
    static constexpr char ElementName[] = "Script";

    void Read(const snOrvixTag* element, Script* script) const;
};

// Hands the view reader the reader of "Script" elements inside views: each runs where it
// stands, every time its view element is read (a list the library loads:
// api/ViewSerializerParts.h).
void RegisterScriptReader();

} // namespace Sarnic
