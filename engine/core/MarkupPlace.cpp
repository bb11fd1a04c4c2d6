/*
 * Prefixes markup messages with document and line, and writes a repeated message once per named
 * document until that document is forgotten. The record is one static map shared by the functions
 * here.
 */
#include "core/MarkupPlace.h"

#include <cstring>
#include <map>
#include <set>

#include "platform/Platform.h"

namespace Sarnic {

namespace {

// What was said, by document.
std::map<std::string, std::set<std::string>>& Reported()
{
    static std::map<std::string, std::set<std::string>> reported;
    return reported;
}

} // namespace

std::string PlaceOf(const snOrvixTag* element)
{
    const char* document = snGetOrvixTagDocument(element);
    return std::string(document && *document ? document : "markup") + ":" +
           std::to_string(snGetOrvixTagLine(element));
}

void ReportAtElement(const snOrvixTag* element, const std::string& what)
{
    const std::string message = PlaceOf(element) + ": " + what;
    const char* document = snGetOrvixTagDocument(element);
    // The insert answers false for a repeat, which silences it; without a document name the record
    // is skipped and the message is written each time.
    if (!document || !*document || Reported()[document].insert(message).second)
        Platform::DebugOutput(message.c_str());
}

void ForgetReportedPlaces(const std::string& document)
{
    Reported().erase(document);
}

void ForgetReportedPlaces()
{
    Reported().clear();
}

std::string WithArticle(const char* name)
{
    const std::string text = name ? name : "";
    // For an empty text, text[0] is the null character, which strchr finds at the end of the list;
    // the first test keeps that from counting as a vowel.
    const bool vowel = !text.empty() && std::strchr("AEIOUaeiou", text[0]) != nullptr;
    return (vowel ? "an " : "a ") + text;
}

} // namespace Sarnic
