#pragma once

#include <string>

#include "ElementMarkup.h"
#include "core/RefPtr.h"

namespace Sarnic::Test {

// An object read from markup text by the reader R (null when the element is not R's),
// released with the holder. Link the layer of R.
template <typename R>
struct ReadElement {
    explicit ReadElement(const std::string& text)
        : markup(text), object(AdoptRef(R::CreateFromTag(markup.Name(), markup.Root())))
    {
    }

    ElementMarkup markup;
    const RefPtr<typename R::ObjectType> object;
};

} // namespace Sarnic::Test
