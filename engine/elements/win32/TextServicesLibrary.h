#pragma once

#include "platform/win32/WinApi.h"

#include <richedit.h>
#include <textserv.h>

namespace Sarnic::Windows {

// The windowless rich-edit text services of riched20, loaded on first use and kept for the
// life of the process. The interface identifiers are defined here: MinGW declares them
// without a library that holds them.
namespace TextServicesLibrary {

// {8D33F740-CF58-11CE-A89D-00AA006CADC5}
extern const IID kTextServicesId;
// {C5BDD8D0-D26E-11CE-A89E-00AA006CADC5}
extern const IID kTextHostId;

// CreateTextServices (no outer unknown) for the host. The thread's OLE is initialised first:
// the text services put copied text on the OLE clipboard. E_FAIL when riched20 or its entry
// point cannot be found.
HRESULT Create(ITextHost* host, IUnknown** services);

} // namespace TextServicesLibrary

} // namespace Sarnic::Windows
