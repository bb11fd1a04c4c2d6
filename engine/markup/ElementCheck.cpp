/*
 * Compares an element with its row in the element index and reports attributes, children and files
 * that have no effect. ReportUnreadParts runs both index checks, taking the children's places from
 * the row; a caller that knows the places itself can call ReportUnreadChildren directly. The
 * checks only report and leave the element as it is.
 */
#include "markup/ElementCheck.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/MarkupPlace.h"
#include "core/NearestName.h"
#include "markup/ElementIndex.h"

namespace Sarnic {

namespace {

// The list carries no length, so it must end with a null pointer.
bool IsListed(const char* const* list, const char* name)
{
    for (; *list; ++list) {
        if (std::strcmp(*list, name) == 0)
            return true;
    }
    return false;
}

std::string Suggestion(const std::string& nearest, const char* open, const char* close)
{
    // The parentheses make the first sum one of pointer and string; two plain character pointers
    // cannot be added. With no near name the message simply ends without a question.
    return nearest.empty() ? std::string() : "; did you mean " + (open + nearest) + close + "?";
}

} // namespace

void ReportUnreadAttributes(const snOrvixTag* element)
{
    const char* name = snGetOrvixTagName(element);
    const ElementIndexEntry* entry = FindElementAnywhere(name);
    // An element without a row, or whose row has a null list because all its attributes are read,
    // gives nothing to compare with.
    if (!entry || !entry->attributes)
        return;
    std::vector<std::string> known;
    for (const char* const* attribute = entry->attributes; *attribute; ++attribute)
        known.push_back(*attribute);
    const int count = snGetOrvixTagAttrCount(element);
    for (int i = 0; i < count; ++i) {
        const char* attribute = snGetOrvixTagAttrName(element, i);
        if (!attribute || IsListed(entry->attributes, attribute))
            continue;
        ReportAtElement(element, "attribute \"" + std::string(attribute) +
                                     "\" is not read on " + WithArticle(name) +
                                     Suggestion(NearestName(attribute, known), "\"", "\""));
    }
}

void ReportUnreadChildren(const snOrvixTag* element, unsigned places)
{
    const char* parent = snGetOrvixTagName(element);
    const int count = snGetOrvixTagSubTagCount(element);
    for (int i = 0; i < count; ++i) {
        const snOrvixTag* child = snGetOrvixTagSubTag(element, i, 0);
        const char* name = snGetOrvixTagName(child);
        // A name that is known elsewhere still counts as unread here: "Region" has only the
        // IN_TEXTURE bit, so directly inside a "View" it is reported.
        if (!name || FindElement(name, places))
            continue;
        // The message carries the child's place, and suggestions come only from names allowed in
        // these places.
        ReportAtElement(child, "<" + std::string(name) + "> is not read inside " +
                                   WithArticle(parent) +
                                   Suggestion(NearestName(name, ElementNamesIn(places)), "<",
                                              ">"));
    }
}

void ReportUnreadFile(const snOrvixTag* element, const char* kind, const char* path)
{
    // An empty path asks for no file.
    if (!path || !*path)
        return;
    ReportAtElement(element, std::string("the ") + kind + " file \"" + (path ? path : "") +
                                 "\" cannot be read");
}

void ReportUnreadParts(const snOrvixTag* element)
{
    ReportUnreadAttributes(element);
    const ElementIndexEntry* entry = FindElementAnywhere(snGetOrvixTagName(element));
    // Zero places means that the children are not looked up by name. Those of "Event", for
    // example, are named after events and would all be reported wrongly.
    if (entry && entry->childPlaces)
        ReportUnreadChildren(element, entry->childPlaces);
}

} // namespace Sarnic
