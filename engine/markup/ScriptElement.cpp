/*
 * Runs script code while the markup around it is being read. The registered part reader creates a
 * short-lived object, Read fills in its id and source path and passes either the file or the
 * element's text to the script engine, and the object is then released.
 */
#include "markup/ScriptElement.h"

#include "markup/AttributeReaders.h"
#include "markup/ElementCheck.h"
#include "markup/ViewSerializer.h"
#include "script/ScriptEngine.h"
#include "snIOStub.h"

namespace Sarnic {

namespace {

// Load-only mode runs no file, so whether it could be read is asked here.
bool CanOpen(const char* path)
{
    snIOStream* stream = snCreateStub(path, SN_STUB_READ);
    if (!stream)
        return false;
    snDeleteStub(stream);
    return true;
}

} // namespace

void ScriptSerialiszer::Read(const snOrvixTag* element, Script* script) const
{
    if (!script)
        return;
    ReportUnreadAttributes(element);
    // The id has to be read before the engine is called, because GetID() is passed along with the
    // code.
    ObjectSerializer::Read(element, script);
    script->src_ = GetAttrString("src", element, script->src_);

    ScriptEngine& engine = ScriptEngine::Instance();
    if (!script->src_.empty()) {
        const char* path = script->src_.c_str();
        // The open test is reached only when RunFile succeeded in load-only mode, so a file is
        // reported at most once.
        if (!engine.RunFile(script->GetID(), path) || (engine.IsLoadOnly() && !CanOpen(path)))
            ReportUnreadFile(element, "script", path);
    } else if (const char* text = snGetOrvixTagValue(element)) {
        engine.RunString(script->GetID(), text);
    }
}

void RegisterScriptReader()
{
    // Running the script is the element's whole effect: the object goes at once.
    RegisterViewPartReader(ElementKind::SCRIPT, {[](const snOrvixTag* element, ViewReading&) {
                                                     // CreateFromTag hands over one reference; AdoptRef
                                                     // takes it without adding another, so Reset drops
                                                     // the last one made here.
                                                     AdoptRef(ScriptSerialiszer::CreateFromTag(
                                                                  snGetOrvixTagName(element), element))
                                                         .Reset();
                                                 },
                                                 nullptr});
}

} // namespace Sarnic
