#pragma once

#include <cstddef>
#include <cstdint>

// Named shared-memory blocks of the debugger channel (Windows file mappings backed by the
// paging file). Kernel handles are kept as void* so that this header needs no <windows.h>.

// A mapped block: its handles and its view, all released by the destructor.
class ShareMemory {
public:
    ShareMemory() = default;
    virtual ~ShareMemory();
    ShareMemory(const ShareMemory&) = delete;
    ShareMemory& operator=(const ShareMemory&) = delete;

    uint8_t* View() const { return view_; }
    // The bytes the view can reach (whole pages); 0 without a view.
    size_t ViewSize() const { return viewSize_; }

protected:
    // Maps the opened handle's whole block; false (view stays null) when that fails.
    bool MapOpened();
    void CloseHandles();

    // INVALID_HANDLE_VALUE until a handle is held.
    void* createdHandle_ = reinterpret_cast<void*>(static_cast<intptr_t>(-1)); // CreateFileMappingW
    void* openedHandle_ = reinterpret_cast<void*>(static_cast<intptr_t>(-1));  // OpenFileMappingW
    uint8_t* view_ = nullptr;
    size_t viewSize_ = 0;
};

// Creates the block of the given size, or maps the block already under that name: then
// ViewSize tells its true size, which may be smaller than asked for.
class ShareCreator : public ShareMemory {
public:
    // security: SECURITY_ATTRIBUTES for the new block, or null for the default security.
    ShareCreator(const char16_t* name, uint32_t size, void* security = nullptr);

    bool Existed() const { return existed_; }

private:
    bool existed_ = false;
};

// Maps a block that someone else created.
class ShareReader : public ShareMemory {
public:
    explicit ShareReader(const char16_t* name);
    // The kernel handle of the mapping (to examine its owner), or null.
    void* Handle() const;
};
