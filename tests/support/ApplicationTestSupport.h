#pragma once

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "DocumentFolder.h"
#include "ScriptTest.h"
#include "TemplateMgrTestAccess.h"
#include "elements/Application.h"
#include "api/EnvInit.h"
#include "core/RefPtr.h"
#include "api/ViewSerializerParts.h"
#include "object/ScriptObject.h"
#include "api/ScriptClasses.h"

namespace Sarnic::Test {

// Application documents written into a fresh folder and loaded as the library loads them,
// with every script class, part reader and type of the library registered. The text of a
// document may name the folder as $DIR. Templates registered by a test are gone at its end.
class ApplicationTest : public ScriptTest {
protected:
    static void SetUpTestSuite()
    {
        static const bool registered = [] {
            RegisterScriptClasses();
            RegisterViewParts();
            return true;
        }();
        static const EnvInit environment;
        (void)registered;
    }

    void TearDown() override
    {
        ScriptTest::TearDown();
        TemplateMgrTestAccess::Clear();
    }

    // Writes the text ($DIR replaced) to the file and answers its path.
    std::string Write(const std::string& name, std::string text)
    {
        return dir.Write(name, std::move(text));
    }
    std::string Dir() const { return dir.Dir(); }

    // LoadApplication of a document written from the text.
    Application* Load(const std::string& text, bool loadOnly = false)
    {
        return LoadApplication(Write("app.xml", text).c_str(), loadOnly);
    }

    // What the host's end does: OnExit, then the engine's reference goes.
    static void End(Application* application)
    {
        const RefPtr<Application> loaded = AdoptRef(application);
        application->OnExit.Raise(application);
    }

    // The engine object of a script global, or null.
    Object* GlobalObject(const char* name)
    {
        lua_getglobal(state, name);
        Object* object = ToEngineObject(state, -1);
        lua_pop(state, 1);
        return object;
    }

    DocumentFolder dir;
};

} // namespace Sarnic::Test
