#pragma once

#include <string>

#include "ElementMarkup.h"

namespace Sarnic::Test {

// An object read from markup text by the reader R (null when the element is not R's),
// released with the holder. Link the layer of R.
template <typename R>
struct ReadElement {
    explicit ReadElement(const std::string& text) : markup(text)
    {
        object = R::CreateFromTag(markup.Name(), markup.Root());
    }
    ~ReadElement()
    {
        if (object)
            object->Release();
    }
    ReadElement(const ReadElement&) = delete;
    ReadElement& operator=(const ReadElement&) = delete;

    ElementMarkup markup;
    typename R::ObjectType* object = nullptr;
};

} // namespace Sarnic::Test
