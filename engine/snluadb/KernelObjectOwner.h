#pragma once

#include <vector>

// Whether a kernel object (an event or a file mapping, by handle) belongs to the user this
// process runs as: its owner is the process token's user, or the token's default owner
// (the Administrators group for an elevated process). False when it cannot be told, also
// for an object without owner.
bool IsOwnedByProcessUser(void* handle);

// Security attributes for kernel objects that only this process's user may open, with that
// user as their owner (so that IsOwnedByProcessUser holds for them everywhere, also where
// objects made with the default security have no owner).
class UserOnlySecurity {
public:
    UserOnlySecurity();
    UserOnlySecurity(const UserOnlySecurity&) = delete;
    UserOnlySecurity& operator=(const UserOnlySecurity&) = delete;

    // The SECURITY_ATTRIBUTES to pass to the Create... functions; null when the user's
    // identity could not be read (the objects then get the default security).
    void* Attributes();

private:
    std::vector<unsigned char> user_;       // TOKEN_USER
    std::vector<unsigned char> acl_;        // ACL: full access for the user
    std::vector<unsigned char> descriptor_; // SECURITY_DESCRIPTOR
    std::vector<unsigned char> attributes_; // SECURITY_ATTRIBUTES
};
