#pragma once

#include <string>

#include <gtest/gtest.h>

#include "snOrvix.h"

namespace Sarnic::Test {

// The root element of markup text, parsed by the markup library and freed with the holder,
// for the tests of element readers. Link snOrvix (every engine layer does).
class ElementMarkup {
public:
    explicit ElementMarkup(const std::string& text)
    {
        snOrvixParser* parser = snCreateOrvixParser();
        snParserOrvixBuffer(parser, text.data(), static_cast<int>(text.size()), 1);
        root_ = snGetParserOrvix(parser, 1);
        snDeleteOrvixParser(parser);
        EXPECT_NE(root_, nullptr) << "the test markup does not parse: " << text;
    }
    ~ElementMarkup() { snDeleteOrvixTag(root_); }
    ElementMarkup(const ElementMarkup&) = delete;
    ElementMarkup& operator=(const ElementMarkup&) = delete;

    const snOrvixTag* Root() const { return root_; }
    const char* Name() const { return snGetOrvixTagName(root_); }

private:
    snOrvixTag* root_ = nullptr;
};

} // namespace Sarnic::Test
