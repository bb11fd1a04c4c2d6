#pragma once

#include "platform/win32/WinApi.h"

#include <string>

namespace Sarnic::Windows {

// Opens links clicked in rich-edit fields with the shell. Only web and mail links open:
// the text of a link is whatever the field shows, and handing a "file:" or UNC path to the
// shell would start the program it names.
namespace LinkOpener {

// The shell's ShellExecuteW, replaceable so that tests can watch what is opened.
using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

// True for texts that begin with "http:", "https:" or "mailto:" (any case).
bool IsOpenable(const std::u16string& url);
// Opens an openable link ("open", shown normally); any other text writes one line to the
// debug output and opens nothing.
void Open(const std::u16string& url);
// Replaces the shell function (null: ShellExecuteW again) and answers the previous one.
ShellExecuteFunction SetShellExecute(ShellExecuteFunction function);

} // namespace LinkOpener

} // namespace Sarnic::Windows
