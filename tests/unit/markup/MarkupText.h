#pragma once

#include <string>

#include <gtest/gtest.h>

#include "ElementMarkup.h"
#include "ReadElement.h"
#include "markup/SerializerLabel.h"
#include "markup/UIObjectSerializer.h"
#include "snOrvix.h"
#include "VisualTestObjects.h"

namespace Sarnic::Test {

// The root element of markup text, parsed by the markup library and freed with the holder.
class MarkupText : public ElementMarkup {
public:
    using ElementMarkup::ElementMarkup;
    const snOrvixTag* Child(int index) const { return snGetOrvixTagSubTag(Root(), index, 0); }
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
using ReadObject = ReadElement<TestObjectSerializer>;

} // namespace Sarnic::Test
