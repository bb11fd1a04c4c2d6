#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <vector>

#include "EngineMessages.h"

namespace snhost {

// snEngine.dll writes each message and a line feed to the standard error handle it finds
// at that moment. Pointing that handle at a temporary file for a while lets the host count
// the lines and then pass them on.
struct EngineMessages::State {
    HANDLE original = INVALID_HANDLE_VALUE;
    HANDLE file = INVALID_HANDLE_VALUE;
    int count = 0;
};

namespace {

HANDLE CreateScratchFile()
{
    wchar_t folder[MAX_PATH + 1];
    wchar_t path[MAX_PATH + 1];
    if (!GetTempPathW(MAX_PATH, folder) || !GetTempFileNameW(folder, L"snh", 0, path))
        return INVALID_HANDLE_VALUE;
    return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

// Moves what the file holds to the handle and answers the number of lines.
int PassOn(HANDLE file, HANDLE to)
{
    const DWORD size = GetFileSize(file, nullptr);
    if (size == INVALID_FILE_SIZE || size == 0 || SetFilePointer(file, 0, nullptr, FILE_BEGIN) != 0)
        return 0;
    std::vector<char> text(size);
    DWORD read = 0;
    if (!ReadFile(file, text.data(), size, &read, nullptr))
        return 0;
    DWORD written = 0;
    if (to != nullptr && to != INVALID_HANDLE_VALUE)
        WriteFile(to, text.data(), read, &written, nullptr);
    int lines = 0;
    for (DWORD i = 0; i < read; ++i)
        lines += text[i] == '\n';
    SetFilePointer(file, 0, nullptr, FILE_BEGIN);
    SetEndOfFile(file);
    return lines;
}

} // namespace

EngineMessages::EngineMessages() : state_(new State)
{
    state_->original = GetStdHandle(STD_ERROR_HANDLE);
    state_->file = CreateScratchFile();
    if (state_->file != INVALID_HANDLE_VALUE)
        SetStdHandle(STD_ERROR_HANDLE, state_->file);
}

EngineMessages::~EngineMessages()
{
    Count();
    if (state_->file != INVALID_HANDLE_VALUE) {
        SetStdHandle(STD_ERROR_HANDLE, state_->original);
        CloseHandle(state_->file);
    }
    delete state_;
}

int EngineMessages::Count()
{
    if (state_->file != INVALID_HANDLE_VALUE)
        state_->count += PassOn(state_->file, state_->original);
    return state_->count;
}

} // namespace snhost
