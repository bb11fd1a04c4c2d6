#include "markup/ScriptElement.h"

#include "markup/AttributeReaders.h"
#include "markup/ViewSerializer.h"
#include "script/ScriptEngine.h"

namespace Sarnic {

void ScriptSerialiszer::Read(const snOrvixTag* element, Script* script) const
{
    if (!script)
        return;
    ObjectSerializer::Read(element, script);
    script->src_ = GetAttrString("src", element, script->src_);

    ScriptEngine& engine = ScriptEngine::Instance();
    if (!script->src_.empty()) {
        engine.RunFile(script->GetID(), script->src_.c_str());
    } else if (const char* text = snGetOrvixTagValue(element)) {
        engine.RunString(script->GetID(), text);
    }
}

void RegisterScriptReader()
{
    RegisterViewPartReader(ElementKind::SCRIPT, {[](const snOrvixTag* element, ViewReading&) {
                                                     Script* script =
                                                         ScriptSerialiszer::CreateFromTag(
                                                             snGetOrvixTagName(element), element);
                                                     if (script)
                                                         script->Release();
                                                 },
                                                 nullptr});
}

} // namespace Sarnic
