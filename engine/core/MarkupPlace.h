#pragma once

#include <string>

#include "snOrvix.h"

// Messages about markup that say where the element stands, so that an author can go
// straight to it: "views/main.xml:12: <Txet> is not read inside a View; did you mean <Text>?"

namespace Sarnic {

// "document:line" of the element; an element of a document without a name (a host that
// parsed its own markup and did not name it) is "markup:line".
std::string PlaceOf(const snOrvixTag* element);

// Writes "place: what" to the debug output. In a named document the same text for the same
// place is written once until the document is loaded again: a template's markup is read
// for every view made from it, and the author needs to hear about each mistake once.
void ReportAtElement(const snOrvixTag* element, const std::string& what);

// A new reading of the document: its mistakes are said again.
void ForgetReportedPlaces(const std::string& document);

// Forgets what was written about every document.
void ForgetReportedPlaces();

// "a View", "an Image": the element name with its article, for the messages.
std::string WithArticle(const char* name);

} // namespace Sarnic
