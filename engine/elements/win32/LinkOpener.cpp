/*
 * Hands a clicked link to the Windows shell once its scheme has passed a prefix test. Open asks
 * IsOpenable first and then calls through one function pointer shared by all callers, which
 * SetShellExecute swaps.
 */
#include "elements/win32/LinkOpener.h"

#include <shellapi.h>

#include <cwctype>

#include "core/Utf.h"
#include "platform/Platform.h"

namespace Sarnic::Windows::LinkOpener {

namespace {

ShellExecuteFunction shellExecute = &ShellExecuteW;

// The prefix must be given in lower case, because only the text's characters are folded: "HTTP:"
// matches the prefix u"http:", while a prefix u"HTTP:" would match nothing.
bool StartsWithIgnoringCase(const std::u16string& text, const char16_t* prefix)
{
    size_t i = 0;
    for (; prefix[i]; ++i) {
        // The length test comes first, so a text shorter than the prefix fails before text[i] is
        // read.
        if (i >= text.size() || std::towlower(text[i]) != static_cast<wint_t>(prefix[i]))
            return false;
    }
    return true;
}

} // namespace

bool IsOpenable(const std::u16string& url)
{
    return StartsWithIgnoringCase(url, u"http:") || StartsWithIgnoringCase(url, u"https:") ||
           StartsWithIgnoringCase(url, u"mailto:");
}

void Open(const std::u16string& url)
{
    if (!IsOpenable(url)) {
        Platform::DebugOutput(("[RichEdit]: link not opened, only http, https and mailto "
                               "links open: " +
                               ToMultiByte(url))
                                  .c_str());
        return;
    }
    // The shell reports its failures by its result, which has nobody to go to here.
    shellExecute(nullptr, L"open", AsWide(url), nullptr, nullptr, SW_SHOWNORMAL);
}

ShellExecuteFunction SetShellExecute(ShellExecuteFunction function)
{
    const ShellExecuteFunction previous = shellExecute;
    shellExecute = function ? function : &ShellExecuteW;
    return previous;
}

} // namespace Sarnic::Windows::LinkOpener
