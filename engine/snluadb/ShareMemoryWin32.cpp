/*
 * Creates or opens named blocks and maps them into the process. Both constructors end the same
 * way: a handle from OpenFileMappingW goes into openedHandle_ and MapOpened turns it into a view.
 * On failure the handles are closed, View stays null and the only report is the debug output, so a
 * null View is how a caller learns of it.
 */
#include "platform/win32/WinApi.h"

#include "platform/Platform.h"
#include "snluadb/ShareMemory.h"

namespace {

// Read and write access, as both sides of the channel open the blocks, and the right to
// read the owner.
constexpr DWORD kOpenAccess = FILE_MAP_READ | FILE_MAP_WRITE | READ_CONTROL;

LPCWSTR Wide(const char16_t* name)
{
    return reinterpret_cast<LPCWSTR>(name);
}

// Resetting the handle makes a second call harmless: the destructor runs CloseHandles again after
// a constructor's failure path has done so.
void CloseIfValid(void*& handle)
{
    if (handle != INVALID_HANDLE_VALUE && handle != nullptr)
        CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
}

} // namespace

ShareMemory::~ShareMemory()
{
    if (view_)
        UnmapViewOfFile(view_);
    CloseHandles();
}

void ShareMemory::CloseHandles()
{
    CloseIfValid(openedHandle_);
    CloseIfValid(createdHandle_);
}

bool ShareMemory::MapOpened()
{
    void* view = MapViewOfFile(openedHandle_, FILE_MAP_ALL_ACCESS, 0, 0, 0);
    if (!view)
        return false;
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQuery(view, &region, sizeof region) != sizeof region) {
        UnmapViewOfFile(view);
        return false;
    }
    view_ = static_cast<uint8_t*>(view);
    // The region is counted in whole pages, so with 4096-byte pages a block of 100 bytes reports
    // 4096.
    viewSize_ = region.RegionSize;
    return true;
}

ShareCreator::ShareCreator(const char16_t* name, uint32_t size, void* security)
{
    HANDLE created = CreateFileMappingW(INVALID_HANDLE_VALUE,
                                        static_cast<SECURITY_ATTRIBUTES*>(security),
                                        PAGE_READWRITE, 0, size, Wide(name));
    // An existing name still gives a valid handle; only the last error tells the cases apart, so
    // it is read before another system call can change it.
    existed_ = created && GetLastError() == ERROR_ALREADY_EXISTS;
    if (!created) {
        Sarnic::Platform::DebugOutput("can not create share memory!");
        return;
    }
    createdHandle_ = created;
    HANDLE opened = OpenFileMappingW(kOpenAccess, FALSE, Wide(name));
    if (opened)
        openedHandle_ = opened;
    if (!opened || !MapOpened()) {
        CloseHandles();
        Sarnic::Platform::DebugOutput("can not create share memory!");
    }
}

ShareReader::ShareReader(const char16_t* name)
{
    HANDLE opened = OpenFileMappingW(kOpenAccess, FALSE, Wide(name));
    if (opened)
        openedHandle_ = opened;
    if (!opened || !MapOpened()) {
        CloseHandles();
        Sarnic::Platform::DebugOutput("can not read share memory!");
    }
}

void* ShareReader::Handle() const
{
    return openedHandle_ == INVALID_HANDLE_VALUE ? nullptr : openedHandle_;
}
