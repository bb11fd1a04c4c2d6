#include "object/Object.h"

#include <cassert>
#include <cstring>

#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"

namespace Sarnic {

namespace {

// The script form of CheckType: a script string is never the class's constant, so it
// compares the text.
bool CheckTypeText(Object* self, const char* typeName)
{
    const char* own = self->GetType();
    return own && std::strcmp(own, typeName) == 0;
}

} // namespace

Object::Object(const char* typeName) : type_(typeName)
{
    ++liveCount_;
}

Object::~Object()
{
    --liveCount_;
}

int32_t Object::AddRef()
{
    assert(count_ > 0 && "AddRef on an object that is being destroyed");
    return ++count_;
}

int32_t Object::Release()
{
    // A release at 0 means an owner released twice, or released while the object is
    // being destroyed.
    assert(count_ > 0 && "Release on a dead object");
    if (--count_ > 0)
        return count_;
    delete this;
    return 0;
}

void Object::SetID(const char* id)
{
    id_ = id ? id : "";
}

void Object::RegisterMethods(int tableRef)
{
    RegisterIntoTable(tableRef, (DefLua("__gc", &CollectScriptObject),
                                 Def("SetID", &Object::SetID),
                                 Def("GetID", &Object::GetID),
                                 DefWrapper("CheckType", &CheckTypeText),
                                 Def("GetType", &Object::GetType)));
}

} // namespace Sarnic
