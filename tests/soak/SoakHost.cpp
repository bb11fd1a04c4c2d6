// SoakHost APP.xml POPUP.xml SAMPLES SAMPLE_SECONDS: runs the application in its document's
// folder in snhost's message loop, opens the POPUP view as a window and closes it again every
// few seconds, and every SAMPLE_SECONDS writes one line to standard output:
//   sample <n> private_kb <kB> gdi <count> user <count>
// The first sample is taken right after start-up, the last after SAMPLES intervals; then
// the application ends. Samples are taken with the popup closed, so that they compare.
// Private memory, GDI and USER counts are the system's, or our own counting where Wine
// answers 0 (committed private regions; the GDI handle table and the thread's windows).
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <psapi.h>

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "GuiResources.h"
#include "HostLoop.h"
#include "snEngine.h"

namespace {

// The popup opens and closes on this beat: several windows a minute.
constexpr UINT kToggleMilliseconds = 5000;

// The popup lives in a global of its own; a missing view file is said once and ignored.
constexpr char kPopupScript[] = R"(
SoakPopup = { path = ..., window = nil }
function SoakPopup.Toggle()
  if SoakPopup.window then
    SoakPopup.window:CloseWindow()
    SoakPopup.window = nil
    return
  end
  SoakPopup.window = CreateView(SoakPopup.path)
  if SoakPopup.window then SoakPopup.window:ShowWindow() else print("soak: no popup view") end
end
function SoakPopup.Close()
  if SoakPopup.window then SoakPopup.Toggle() end
end
)";

int g_samples = 0;
int g_taken = 0;
// Thread timers get their identifiers from the system, not from the caller.
UINT_PTR g_toggleTimer = 0;

void CallScript(const char* function)
{
    lua_State* state = snGetScriptState();
    lua_getglobal(state, "SoakPopup");
    lua_getfield(state, -1, function);
    if (lua_pcall(state, 0, 0, 0) != 0) {
        std::fprintf(stderr, "soak: %s\n", lua_tostring(state, -1));
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
}

// Committed private memory as the address space shows it, for where the system's counter
// answers 0 (Wine).
SIZE_T CountCommittedPrivateBytes()
{
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr;
         VirtualQuery(at, &region, sizeof region) == sizeof region;
         at = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE)
            total += region.RegionSize;
        if (region.RegionSize == 0)
            break;
    }
    return total;
}

SIZE_T PrivateBytes()
{
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(),
                         reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory);
    return memory.PrivateUsage != 0 ? memory.PrivateUsage : CountCommittedPrivateBytes();
}

void Sample()
{
    CallScript("Close");
    const Sarnic::Test::GuiCounts counts = Sarnic::Test::CountGuiResources();
    std::printf("sample %d private_kb %lu gdi %lu user %lu\n", g_taken,
                static_cast<unsigned long>(PrivateBytes() / 1024), counts.gdi, counts.user);
    std::fflush(stdout);
    if (g_taken++ >= g_samples)
        PostQuitMessage(0);
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (timer == g_toggleTimer)
        CallScript("Toggle");
    else
        Sample();
}

bool InstallPopup(const std::string& popupPath)
{
    lua_State* state = snGetScriptState();
    if (luaL_loadstring(state, kPopupScript) != 0)
        return false;
    lua_pushstring(state, popupPath.c_str());
    return lua_pcall(state, 1, 0, 0) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: SoakHost APP.xml POPUP.xml SAMPLES SAMPLE_SECONDS\n");
        return 2;
    }
    const std::filesystem::path document = std::filesystem::absolute(argv[1]);
    const std::string popup = std::filesystem::absolute(argv[2]).string();
    g_samples = std::atoi(argv[3]);
    const UINT interval = static_cast<UINT>(std::atoi(argv[4])) * 1000;
    std::error_code error;
    std::filesystem::current_path(document.parent_path(), error);
    if (error || snRunApplication(document.filename().string().c_str()) != 1 ||
        !InstallPopup(popup)) {
        std::fprintf(stderr, "soak: %s gave no application\n", argv[1]);
        return 1;
    }
    g_toggleTimer = SetTimer(nullptr, 0, kToggleMilliseconds, &OnTimer);
    SetTimer(nullptr, 0, interval, &OnTimer);
    Sample();
    // snhost's own loop, so that the soak runs it too; the last sample's WM_QUIT ends it.
    snhost::RunHostLoop();
    const bool ranToTheEnd = g_taken > g_samples;
    snEndApplication();
    return ranToTheEnd ? 0 : 3;
}
