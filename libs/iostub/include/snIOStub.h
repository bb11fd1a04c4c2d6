/* snIOStub: byte streams opened by path.
 *
 * A stream is a table of five functions and the handle that is their first argument, so a
 * user calls `s->read(s->handle, buffer, size)`. The field order is fixed: read, write, tell,
 * seek, eof, handle. Paths are UTF-8 (on Windows they are opened as UTF-16, so any file name
 * works); relative paths are resolved against the working directory. Files larger than 2 GB
 * are not supported. A stream is used from one thread at a time. */
#ifndef SN_IOSTUB_H
#define SN_IOSTUB_H

#if defined(_WIN32)
#  if defined(SNIOSTUB_BUILD)
#    define SNIOSTUB_API __declspec(dllexport)
#  else
#    define SNIOSTUB_API __declspec(dllimport)
#  endif
#  define SNIOSTUB_CALL __cdecl
#else
#  define SNIOSTUB_API __attribute__((visibility("default")))
#  define SNIOSTUB_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Modes of snCreateStub. */
enum { SN_STUB_READ = 0, SN_STUB_WRITE = 1 };

/* Origins of seek. */
enum { SN_STUB_SEEK_SET = 0, SN_STUB_SEEK_CUR = 1, SN_STUB_SEEK_END = 2 };

/* Copies up to `size` bytes into `buffer`; returns the count, 0 only at the end of the data
 * (or on a write stream). */
typedef int(SNIOSTUB_CALL* snStreamRead)(void* handle, void* buffer, int size);

/* Writes `size` bytes; returns the count written (0 on a read stream). */
typedef int(SNIOSTUB_CALL* snStreamWrite)(void* handle, const void* data, int size);

/* The byte position; at the end it is the stream's length. -1 on failure. */
typedef int(SNIOSTUB_CALL* snStreamTell)(void* handle);

/* Moves to `offset` from the start (0), the current position (1) or the end (2); returns 0,
 * or -1 when the origin is unknown or the position would be negative. */
typedef int(SNIOSTUB_CALL* snStreamSeek)(void* handle, int offset, int origin);

/* Nonzero once no data is left to read: exactly when the position is at the end, before any
 * read has to fail first. Always nonzero on a write stream. */
typedef int(SNIOSTUB_CALL* snStreamEof)(void* handle);

typedef struct snIOStream
{
    snStreamRead read;
    snStreamWrite write;
    snStreamTell tell;
    snStreamSeek seek;
    snStreamEof eof;
    void* handle;
} snIOStream;

/* Opens `path`: mode 0 reads an existing file, mode 1 creates or truncates it for writing.
 * Returns a stream owned by the caller (snDeleteStub), or null when the path cannot be
 * opened, is a directory, is not valid UTF-8 on Windows, or the mode is unknown. */
SNIOSTUB_API snIOStream* SNIOSTUB_CALL snCreateStub(const char* path, int mode);

/* Closes and frees the stream (flushing what was written); null is ignored. */
SNIOSTUB_API void SNIOSTUB_CALL snDeleteStub(snIOStream* stream);

#ifdef __cplusplus
}
#endif

#endif /* SN_IOSTUB_H */
