#pragma once

#include <cstdint>
#include <string>

#include "core/Geometry.h"
#include "core/LuaObj.h"
#include "core/RefPtr.h"
#include "core/SNData.h"
#include "object/Creator.h"
#include "object/Object.h"
#include "object/ScriptObject.h"
#include "script/FunctionRegistration.h"
#include "script/Registration.h"
#include "script/ScriptModule.h"

// Test-only engine classes with script classes, one method per marshalling rule. Link
// sn_object. RegisterTestClasses() registers them once per process.

namespace Sarnic::Test {

// A base class with a script class of its own, for override and inheritance checks.
class ProbeBase : public Object, public Creator<ProbeBase> {
public:
    static constexpr char TypeName[] = "ProbeBase";
    ProbeBase() : Object(TypeName) {}

    // Not virtual: a call through a ProbeBase pointer in C++ answers "base" even when the object
    // is a Probe.
    const char* Describe() const { return "base"; }
    int32_t BaseValue() const { return 7; }

    static void RegisterMethods(int tableRef)
    {
        Object::RegisterMethods(tableRef);
        // The inner parentheses make the whole list one argument, joined by the comma operator.
        // Without them each Def would be a separate argument.
        RegisterIntoTable(tableRef, (Def("Describe", &ProbeBase::Describe),
                                     Def("BaseValue", &ProbeBase::BaseValue)));
    }

protected:
    explicit ProbeBase(const char* typeName) : Object(typeName) {}
};

class Probe final : public ProbeBase, public Creator<Probe> {
public:
    static constexpr char TypeName[] = "Probe";

    const char* Describe() const { return "probe"; }

    void SetInt(int32_t v) { number = v; }
    int32_t GetInt() const { return number; }
    void SetUnsigned(uint32_t v) { unsignedValue = v; }
    uint32_t GetUnsigned() const { return unsignedValue; }
    void SetByte(uint8_t v) { byte = v; }
    uint8_t GetByte() const { return byte; }
    void SetColor(Type::tagARGB v) { color = v; }
    Type::tagARGB GetColor() const { return color; }
    void SetFlag(bool v) { flag = v; }
    bool GetFlag() const { return flag; }
    void SetText(const char* v) { name = v; }
    // Null until a name is set.
    const char* GetText() const { return name.empty() ? nullptr : name.c_str(); }
    void SetName(const std::string& v) { name = v; }
    std::string GetName() const { return name; }
    void SetData(const SNData& v) { data = v; }
    SNData GetData() const { return data; }
    void SetPoint(const Type::SNPoint& v, bool f)
    {
        point = v;
        flag = f;
    }
    Type::SNPoint GetPoint() const { return point; }
    void SetSize(const Type::SNSize& v) { size = v; }
    Type::SNSize GetSize() const { return size; }
    void SetRect(const Type::SNRect& v) { rect = v; }
    Type::SNRect GetRect() const { return rect; }
    // Out-value getters start from the type's default.
    void ReadData(SNData& out) const { out = data; }
    void ReadPoint(Type::SNPoint& out) const { out.x += point.x; out.y += point.y; }
    void ReadName(std::string& out) const { out += name; }
    void ReadColor(Type::tagARGB& out) const { out = Type::tagARGB(out.Value() | color.Value()); }
    // Holds a reference to the linked probe.
    void Link(Probe* other) { link = RefPtr<Probe>(other); }
    Probe* GetLink() const { return link.get(); }
    ProbeBase* AsBase() { return this; }
    void Keep(LuaRef v) { handler = v; }
    // A string, then a number: the number's check fails after the string was read.
    void Rename(const std::string& v, int32_t count)
    {
        name.clear();
        for (int32_t i = 0; i < count; ++i)
            name += v;
    }
    void Fill(const SNData& v, int32_t n) { data = n > 0 ? v : SNData(); }

    static void RegisterMethods(int tableRef);

    int32_t number = 0;
    uint32_t unsignedValue = 0;
    uint8_t byte = 0;
    Type::tagARGB color;
    bool flag = false;
    std::string name;
    SNData data;
    Type::SNPoint point;
    Type::SNSize size;
    Type::SNRect rect;
    RefPtr<Probe> link;
    LuaRef handler = LuaRef::Empty();

private:
    friend class Creator<Probe>;
    Probe() : ProbeBase(TypeName) {}
};

// The object of a wrapper method comes first.
inline int32_t ProbeSum(Probe* self, int32_t a, int32_t b)
{
    return self->number + a + b;
}

inline void Probe::RegisterMethods(int tableRef)
{
    ProbeBase::RegisterMethods(tableRef);
    // DefGetter takes the methods that fill an out reference, and DefWrapper takes the free
    // function ProbeSum. Describe goes into the table a second time here, after the base's entry
    // of that name.
    RegisterIntoTable(tableRef,
                      (Def("Describe", &Probe::Describe), Def("SetInt", &Probe::SetInt),
                       Def("GetInt", &Probe::GetInt), Def("SetUnsigned", &Probe::SetUnsigned),
                       Def("GetUnsigned", &Probe::GetUnsigned), Def("SetByte", &Probe::SetByte),
                       Def("GetByte", &Probe::GetByte), Def("SetColor", &Probe::SetColor),
                       Def("GetColor", &Probe::GetColor), Def("SetFlag", &Probe::SetFlag),
                       Def("GetFlag", &Probe::GetFlag), Def("SetText", &Probe::SetText),
                       Def("GetText", &Probe::GetText), Def("SetName", &Probe::SetName),
                       Def("GetName", &Probe::GetName), Def("SetData", &Probe::SetData),
                       Def("GetData", &Probe::GetData), Def("SetPoint", &Probe::SetPoint),
                       Def("GetPoint", &Probe::GetPoint), Def("SetSize", &Probe::SetSize),
                       Def("GetSize", &Probe::GetSize), Def("SetRect", &Probe::SetRect),
                       Def("GetRect", &Probe::GetRect), DefGetter("ReadData", &Probe::ReadData),
                       DefGetter("ReadPoint", &Probe::ReadPoint),
                       DefGetter("ReadName", &Probe::ReadName),
                       DefGetter("ReadColor", &Probe::ReadColor), Def("Link", &Probe::Link),
                       Def("GetLink", &Probe::GetLink), Def("AsBase", &Probe::AsBase),
                       Def("Keep", &Probe::Keep), Def("Rename", &Probe::Rename),
                       Def("Fill", &Probe::Fill), DefWrapper("Sum", &ProbeSum)));
}

// Another class with only the "Object" methods.
class Stranger final : public Object, public Creator<Stranger> {
public:
    static constexpr char TypeName[] = "Stranger";

private:
    friend class Creator<Stranger>;
    Stranger() : Object(TypeName) {}
};

// A class whose type name has no class method table, and one with the empty type name.
class Unscripted final : public Object, public Creator<Unscripted> {
public:
    static constexpr char TypeName[] = "Unscripted";
    static constexpr char EmptyTypeName[] = "";
    explicit Unscripted(const char* typeName = TypeName) : Object(typeName) {}
};

inline int32_t TestAdd(int32_t a, int32_t b)
{
    return a + b;
}

// Registers the test classes and the global function "TestAdd" once per process.
inline void RegisterTestClasses()
{
    // The static's initializer runs on the first call only; later calls skip the lambda.
    static const bool once = [] {
        RegisterScriptClass(ProbeBase::TypeName, &ProbeBase::RegisterMethods);
        RegisterScriptClass(Probe::TypeName, &Probe::RegisterMethods);
        // Stranger adds no methods, so Object's own function serves it.
        RegisterScriptClass(Stranger::TypeName, &Object::RegisterMethods);
        ScriptModule(ScriptEngine::Instance().GetState(), nullptr)
            .Register(Def("TestAdd", &TestAdd));
        return true;
    }();
    (void)once;
}

} // namespace Sarnic::Test
