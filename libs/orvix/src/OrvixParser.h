// Builds the element tree from expat's events, chunk by chunk.
#pragma once

#include "OrvixTag.h"

#include <expat.h>

#include <string>
#include <vector>

struct snOrvixParser
{
public:
    snOrvixParser();
    ~snOrvixParser();
    snOrvixParser(const snOrvixParser&) = delete;
    snOrvixParser& operator=(const snOrvixParser&) = delete;

    // False if expat could not be created; such a parser refuses every chunk.
    bool IsReady() const { return expat_ != nullptr; }

    bool Feed(const char* bytes, int length, bool last);
    snOrvixTag* Root(bool detach);
    const char* Error() const;

private:
    enum class State { Parsing, Done, Failed };

    static void XMLCALL OnStart(void* self, const XML_Char* name, const XML_Char** attributes);
    static void XMLCALL OnEnd(void* self, const XML_Char* name);
    static void XMLCALL OnText(void* self, const XML_Char* text, int length);

    void Start(const XML_Char* name, const XML_Char** attributes);
    void Abort(const char* reason);
    void Fail(std::string reason);

    XML_Parser expat_;
    State state_ = State::Parsing;
    bool fedAnything_ = false;
    snOrvixTag* root_ = nullptr;
    // The elements from the root down to the one being read.
    std::vector<snOrvixTag*> open_;
    std::string error_;
};
