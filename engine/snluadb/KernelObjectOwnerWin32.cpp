/*
 * Tells whether a kernel object belongs to the user this process runs as, and builds security
 * attributes that grant access to that user alone. Both parts read the process token through
 * ReadProcessToken, which fills a byte buffer with a structure and the SID it points to. The SID
 * pointers lead into those buffers, so a buffer must outlive every use of its SID.
 * UserOnlySecurity therefore keeps its buffers as members, and must itself outlive the use of its
 * attributes.
 */
#include "platform/win32/WinApi.h"

#include <aclapi.h>

#include <vector>

#include "snluadb/KernelObjectOwner.h"

namespace {

// The token information of one class (TokenUser or TokenOwner) in a buffer that holds it.
bool QueryToken(HANDLE token, TOKEN_INFORMATION_CLASS kind, std::vector<unsigned char>& buffer)
{
    DWORD needed = 0;
    // This call is expected to fail; it is made for the size it stores in needed.
    GetTokenInformation(token, kind, nullptr, 0, &needed);
    if (needed == 0)
        return false;
    buffer.resize(needed);
    return GetTokenInformation(token, kind, buffer.data(), needed, &needed) != 0;
}

bool ReadProcessToken(TOKEN_INFORMATION_CLASS kind, std::vector<unsigned char>& buffer)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    const bool ok = QueryToken(token, kind, buffer);
    CloseHandle(token);
    return ok;
}

bool IsProcessUserSid(PSID owner)
{
    std::vector<unsigned char> user;
    if (ReadProcessToken(TokenUser, user) &&
        EqualSid(owner, reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid))
        return true;
    std::vector<unsigned char> defaultOwner;
    return ReadProcessToken(TokenOwner, defaultOwner) &&
           EqualSid(owner, reinterpret_cast<TOKEN_OWNER*>(defaultOwner.data())->Owner);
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
    // owner points into descriptor, so the comparison has to be finished before this frees it.
    LocalFree(descriptor);
    return same;
}

UserOnlySecurity::UserOnlySecurity()
{
    if (!ReadProcessToken(TokenUser, user_))
        return;
    PSID user = reinterpret_cast<TOKEN_USER*>(user_.data())->User.Sid;
    // ACCESS_ALLOWED_ACE already includes the first 4 bytes of the SID, so the sum is slightly
    // generous: a 28-byte SID gives 8 + 12 + 28 = 48, of which 44 are used.
    acl_.resize(sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) + GetLengthSid(user));
    auto* acl = reinterpret_cast<PACL>(acl_.data());
    descriptor_.resize(sizeof(SECURITY_DESCRIPTOR));
    auto* descriptor = reinterpret_cast<PSECURITY_DESCRIPTOR>(descriptor_.data());
    if (!InitializeAcl(acl, static_cast<DWORD>(acl_.size()), ACL_REVISION) ||
        !AddAccessAllowedAce(acl, ACL_REVISION, GENERIC_ALL, user) ||
        !InitializeSecurityDescriptor(descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorOwner(descriptor, user, FALSE) ||
        !SetSecurityDescriptorDacl(descriptor, TRUE, acl, FALSE))
        return;
    // Filled only after each step above has succeeded; an early return leaves it empty, which
    // Attributes answers with null.
    attributes_.resize(sizeof(SECURITY_ATTRIBUTES));
    auto* attributes = reinterpret_cast<SECURITY_ATTRIBUTES*>(attributes_.data());
    attributes->nLength = sizeof(SECURITY_ATTRIBUTES);
    attributes->lpSecurityDescriptor = descriptor;
    attributes->bInheritHandle = FALSE;
}

void* UserOnlySecurity::Attributes()
{
    return attributes_.empty() ? nullptr : attributes_.data();
}
