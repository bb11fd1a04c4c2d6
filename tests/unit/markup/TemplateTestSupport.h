#pragma once

#include <string>

#include "ElementMarkup.h"
#include "References.h"
#include "ScriptTest.h"
#include "TemplateMgrTestAccess.h"
#include "markup/ScriptElement.h"
#include "markup/Template.h"
#include "markup/TemplateMgr.h"
#include "markup/TemplateSerializer.h"
#include "markup/ViewSerializer.h"
#include "object/ScriptObject.h"
#include "object/View.h"

namespace Sarnic::Test {

// Views and templates read from markup text, on the engine's script state. Templates the
// test registers are gone at its end.
class TemplateTest : public ScriptTest {
protected:
    static void SetUpTestSuite()
    {
        RegisterTemplateReader();
        RegisterScriptReader();
        RegisterViewClass();
        RegisterTemplateScript();
    }

    void TearDown() override
    {
        ScriptTest::TearDown();
        TemplateMgrTestAccess::Clear();
    }

    // A template read from a "Template" element, held by the caller.
    static RefPtr<Template> ReadTemplate(const std::string& text)
    {
        ElementMarkup markup(text);
        return AdoptRef(TemplateSerializer::CreateFromTag(markup.Name(), markup.Root()));
    }

    // Registers the template as a resource does: the registry keeps the only reference.
    static Template* Register(const std::string& text)
    {
        const RefPtr<Template> templ = ReadTemplate(text);
        TemplateMgr::Instance().Register(templ.get());
        return templ.get();
    }

    // A view read from a "View" element, held by the caller.
    static RefPtr<View> ReadView(const std::string& text)
    {
        ElementMarkup markup(text);
        return AdoptRef(ViewSerializer::CreateFromTag(markup.Name(), markup.Root(),
                                                      CreateViewCallback(nullptr)));
    }

    // The messages that speak of a template cycle.
    static int CycleMessages(const std::vector<std::string>& messages)
    {
        int count = 0;
        for (const std::string& message : messages)
            count += message.find("template cycle") != std::string::npos ? 1 : 0;
        return count;
    }
};

} // namespace Sarnic::Test
