#pragma once

#include <string>

#include <gtest/gtest.h>

#include "markup/SerializerLabel.h"
#include "markup/UIObjectSerializer.h"
#include "snOrvix.h"
#include "VisualTestObjects.h"

namespace Sarnic::Test {

// The root element of markup text, parsed by the markup library and freed with the holder.
class MarkupText {
public:
    explicit MarkupText(const std::string& text)
    {
        snOrvixParser* parser = snCreateOrvixParser();
        snParserOrvixBuffer(parser, text.data(), static_cast<int>(text.size()), 1);
        root_ = snGetParserOrvix(parser, 1);
        snDeleteOrvixParser(parser);
        EXPECT_NE(root_, nullptr) << "the test markup does not parse: " << text;
    }
    ~MarkupText() { snDeleteOrvixTag(root_); }
    MarkupText(const MarkupText&) = delete;
    MarkupText& operator=(const MarkupText&) = delete;

    const snOrvixTag* Root() const { return root_; }
    const char* Name() const { return snGetOrvixTagName(root_); }
    const snOrvixTag* Child(int index) const { return snGetOrvixTagSubTag(root_, index, 0); }

private:
    snOrvixTag* root_ = nullptr;
};

// The reader of TestObject elements, as the reader of an element class is written.
class TestObjectSerializer : public UIObjectSerializer,
                             public SerializerLabel<TestObjectSerializer> {
public:
    using ObjectType = TestObject;
    void Read(const snOrvixTag* element, TestObject* object) const
    {
        UIObjectSerializer::Read(element, object);
    }
};

// A TestObject read from markup text; released with the holder.
struct ReadObject {
    explicit ReadObject(const std::string& text) : markup(text)
    {
        object = TestObjectSerializer::CreateFromTag(markup.Name(), markup.Root());
    }
    ~ReadObject()
    {
        if (object)
            object->Release();
    }
    MarkupText markup;
    TestObject* object = nullptr;
};

} // namespace Sarnic::Test
