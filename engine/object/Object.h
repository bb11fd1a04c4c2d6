#pragma once

#include <cstdint>
#include <string>

namespace Sarnic {

// The root of every engine object that markup creates and scripts reach: a reference count,
// an id string and the class's type-name constant.
//
// Ownership: an object is born with count 1, which belongs to its creator (Creator<T>).
// Every owner that stores the object calls AddRef and pairs it with one Release; the last
// Release destroys the object through the virtual destructor. Single-threaded: the count is
// a plain integer.
//
// Type names: every class has exactly one constant, for example
//     static constexpr char TypeName[] = "View";
// and passes it to this constructor. Classes are told apart by the identity of that pointer
// (CheckType), never by its text. The same text names the class's script class.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Both answer the new count; Release destroys the object when it reaches 0.
    int32_t AddRef();
    int32_t Release();

    const char* GetType() const { return type_; }
    // True only for the very constant this object's class passed (identity, not text).
    bool CheckType(const char* typeName) const { return typeName == type_; }

    // A null id is stored as the empty id.
    void SetID(const char* id);
    const char* GetID() const { return id_.c_str(); }

    // Engine objects alive in the process. Tests compare it before and after a test to
    // catch leaked references.
    static int32_t LiveCount() { return liveCount_; }

    // Fills a class method table with the methods of the script class "Object": "__gc",
    // "SetID", "GetID", "CheckType", "GetType". Every class's RegisterMethods calls its base
    // class's first, so every script class has these.
    static void RegisterMethods(int tableRef);

protected:
    explicit Object(const char* typeName);
    virtual ~Object();

private:
    int32_t count_ = 1;
    const char* type_;
    std::string id_;

    static inline int32_t liveCount_ = 0;
};

} // namespace Sarnic
