#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <aclapi.h>

#include <vector>

#include "snluadb/KernelObjectOwner.h"

namespace {

// The token information of one class (TokenUser or TokenOwner) in a buffer that holds it.
bool QueryToken(HANDLE token, TOKEN_INFORMATION_CLASS kind, std::vector<unsigned char>& buffer)
{
    DWORD needed = 0;
    GetTokenInformation(token, kind, nullptr, 0, &needed);
    if (needed == 0)
        return false;
    buffer.resize(needed);
    return GetTokenInformation(token, kind, buffer.data(), needed, &needed) != 0;
}

bool IsProcessUserSid(PSID owner)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    std::vector<unsigned char> user;
    std::vector<unsigned char> defaultOwner;
    bool same = false;
    if (QueryToken(token, TokenUser, user))
        same = EqualSid(owner, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid) != 0;
    if (!same && QueryToken(token, TokenOwner, defaultOwner))
        same = EqualSid(owner, reinterpret_cast<TOKEN_OWNER*>(defaultOwner.data())->Owner) != 0;
    CloseHandle(token);
    return same;
}

} // namespace

bool IsOwnedByProcessUser(void* handle)
{
    if (!handle)
        return false;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(handle, SE_KERNEL_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                        nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    const bool same = owner && IsValidSid(owner) && IsProcessUserSid(owner);
    LocalFree(descriptor);
    return same;
}
