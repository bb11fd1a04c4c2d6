#include "elements/win32/TextServicesLibrary.h"

#include <ole2.h>

namespace Sarnic::Windows::TextServicesLibrary {

const IID kTextServicesId = {0x8D33F740, 0xCF58, 0x11CE, {0xA8, 0x9D, 0x00, 0xAA, 0x00, 0x6C, 0xAD, 0xC5}};
const IID kTextHostId = {0xC5BDD8D0, 0xD26E, 0x11CE, {0xA8, 0x9E, 0x00, 0xAA, 0x00, 0x6C, 0xAD, 0xC5}};

namespace {

PCreateTextServices FindCreateTextServices()
{
    // Loaded once and never freed: text services live as long as the fields that use them.
    HMODULE module = LoadLibraryW(L"riched20.dll");
    if (!module)
        return nullptr;
    return reinterpret_cast<PCreateTextServices>(
        reinterpret_cast<void*>(GetProcAddress(module, "CreateTextServices")));
}

} // namespace

HRESULT Create(ITextHost* host, IUnknown** services)
{
    // A thread whose COM is already set up another way keeps it; the clipboard then works
    // as far as that set-up allows.
    static const HRESULT ole = OleInitialize(nullptr);
    (void)ole;
    static const PCreateTextServices create = FindCreateTextServices();
    if (!create)
        return E_FAIL;
    return create(nullptr, host, services);
}

} // namespace Sarnic::Windows::TextServicesLibrary
