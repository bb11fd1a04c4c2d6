// A host of snEngine that draws an engine view in a window of its own.
//
//   host [VIEW.xml] [--click X,Y]
//
// It parses the markup itself with snOrvix, makes a view of it with snCreateView (which
// tells it, element by element, which engine object each child became), draws the view with
// snRenderTo onto an snGraphic canvas that it copies into its window, and asks snHitTest
// which object a click lands on. A view the host draws gets no input from the engine: the
// host decides what a click does, and it redraws whenever it changed something (here on
// every paint). --click sends one click at X,Y after the first paint and then closes the
// window, so the program can run without a person.
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "snEngine.h"
#include "snIOStub.h"

namespace {

// Which element each object of the view came from (snCreateView reports every child).
std::map<const snEngineUIObject*, const snOrvixTag*> g_elements;

void SNENGINE_CALL Remember(const snOrvixTag* element, snEngineUIObject* object)
{
    g_elements[object] = element;
}

struct HostView {
    snOrvixTag* markup = nullptr;
    snEngineView* view = nullptr;
    int width = 0;
    int height = 0;
    bool clickPending = false;
    int clickX = 0;
    int clickY = 0;
};

// The whole file through snIOStub, parsed in one chunk. Null with a message on failure.
snOrvixTag* ParseFile(const char* path)
{
    snIOStream* stream = snCreateStub(path, SN_STUB_READ);
    if (!stream) {
        std::fprintf(stderr, "host: cannot open %s\n", path);
        return nullptr;
    }
    std::vector<char> text;
    char buffer[4096];
    for (int count; (count = stream->read(stream->handle, buffer, sizeof buffer)) > 0;)
        text.insert(text.end(), buffer, buffer + count);
    snDeleteStub(stream);

    snOrvixParser* parser = snCreateOrvixParser();
    snParserOrvixBuffer(parser, text.data(), static_cast<int>(text.size()), 1);
    snOrvixTag* root = snGetParserOrvix(parser, 1);
    if (!root)
        std::fprintf(stderr, "host: %s: %s\n", path, snGetOrvixParserError(parser));
    else
        snSetOrvixTagDocument(root, path); // engine messages then name the file and line
    snDeleteOrvixParser(parser);
    return root;
}

// "A,B": two whole numbers from 1 to 4096, the form of "size" and of --click.
bool ReadPair(const char* text, int& a, int& b)
{
    if (!text)
        return false;
    char* end = nullptr;
    const long first = std::strtol(text, &end, 10);
    if (end == text || *end != ',')
        return false;
    const char* second = end + 1;
    const long last = std::strtol(second, &end, 10);
    if (end == second || *end != '\0' || first < 0 || last < 0 || first > 4096 || last > 4096)
        return false;
    a = static_cast<int>(first);
    b = static_cast<int>(last);
    return true;
}

std::string Describe(const snEngineUIObject* object, const HostView& host)
{
    if (!object)
        return "nothing";
    if (object == reinterpret_cast<const snEngineUIObject*>(host.view))
        return "the view itself";
    const auto found = g_elements.find(object);
    if (found == g_elements.end())
        return "an object from a template";
    const char* id = snGetOrvixTagAttr(found->second, "id");
    return std::string("<") + snGetOrvixTagName(found->second) + "> \"" + (id ? id : "") + "\"";
}

// Draws the view onto a canvas, copies the canvas into a top-down 32-bit DIB section and
// that onto the window.
void Paint(HWND window, const HostView& host)
{
    PAINTSTRUCT paint;
    HDC target = BeginPaint(window, &paint);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = host.width;
    info.bmiHeader.biHeight = -host.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(target);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    snGraphicCanvas* canvas = CreateCanvas(host.width, host.height, 0);
    if (memory && bitmap && canvas) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        const snGraphicRect all{0, 0, host.width, host.height};
        // The view is drawn over an opaque background: a window has no alpha of its own.
        FillSolidRect(canvas, 0xFFE8E8F0u, &all);
        snRenderTo(host.view, canvas, snEngineRect{0, 0, host.width, host.height}, 255);
        GdiTransCanvas(memory, &all, canvas, &all);
        BitBlt(target, 0, 0, host.width, host.height, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
    }
    DeleteCanvas(canvas);
    if (bitmap)
        DeleteObject(bitmap);
    if (memory)
        DeleteDC(memory);
    EndPaint(window, &paint);
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* host = reinterpret_cast<HostView*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE:
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(
                                                     reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        break;
    case WM_PAINT:
        Paint(window, *host);
        if (host->clickPending) {
            host->clickPending = false;
            PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(host->clickX, host->clickY));
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_LBUTTONDOWN: {
        const int x = static_cast<short>(LOWORD(lParam));
        const int y = static_cast<short>(HIWORD(lParam));
        std::printf("click at %d,%d: %s\n", x, y, Describe(snHitTest(host->view, x, y), *host).c_str());
        std::fflush(stdout);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Enters the folder of the markup file, so the paths inside it resolve from there, and
// answers the file's own name.
std::string EnterFolderOf(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return path;
    SetCurrentDirectoryA(path.substr(0, slash).c_str());
    return path.substr(slash + 1);
}

} // namespace

int main(int argc, char** argv)
{
    std::string file = "panel.xml";
    HostView host;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--click" && i + 1 < argc && ReadPair(argv[++i], host.clickX, host.clickY)) {
            host.clickPending = true;
        } else if (argument.compare(0, 2, "--") != 0) {
            file = argument;
        } else {
            std::fprintf(stderr, "usage: host [VIEW.xml] [--click X,Y]\n");
            return 2;
        }
    }
    file = EnterFolderOf(file);
    host.markup = ParseFile(file.c_str());
    if (!host.markup)
        return 1;
    if (!ReadPair(snGetOrvixTagAttr(host.markup, "size"), host.width, host.height) ||
        host.width < 1 || host.height < 1) {
        std::fprintf(stderr, "host: %s: the root needs a size \"W,H\"\n", file.c_str());
        return 1;
    }
    host.view = snCreateView(host.markup, &Remember);
    if (!host.view) {
        std::fprintf(stderr, "host: %s: the root element is not <View>\n", file.c_str());
        return 1;
    }
    std::printf("view %s: %d x %d, %d objects\n", file.c_str(), host.width, host.height,
                static_cast<int>(g_elements.size()));

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &WindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = L"snEngineHostExample";
    RegisterClassW(&windowClass);
    RECT frame{0, 0, host.width, host.height};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    HWND window = CreateWindowW(L"snEngineHostExample", L"snEngine host example",
                                WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                nullptr, windowClass.hInstance, &host);
    if (!window)
        return 1;
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The markup stays the host's: the view keeps none of it, and goes first.
    snDestroyView(host.view);
    snDeleteOrvixTag(host.markup);
    return 0;
}
