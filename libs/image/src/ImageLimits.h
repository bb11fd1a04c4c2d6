// Caps that keep a hostile or broken file from exhausting memory.
#pragma once

#include <cstddef>
#include <cstdint>

namespace snimage {

// Largest stream read into memory; image files for a user interface are far smaller.
constexpr size_t kMaxStreamBytes = 256u << 20;

// Longest side accepted; larger headers are refused before any pixel memory is taken.
constexpr int kMaxSide = 16384;

// Largest pixel count of one frame (256 MiB of ARGB32).
constexpr int64_t kMaxFramePixels = int64_t(1) << 26;

// Pixels that all decoders of the process may hold together, their working buffers counted:
// 512 MiB of ARGB32, a quarter of a 32-bit process. Two pictures of the largest frame size
// fit; an image that would go beyond is refused, so no one file can take the process down.
constexpr int64_t kMaxDecodedPixels = int64_t(1) << 27;

// What decoding a GIF holds besides its frames, in canvases of its size: stb's canvas,
// background and history (4 + 4 + 1 bytes a pixel) and our two recent raw frames.
constexpr int64_t kGifWorkingCanvases = 5;

// Largest total of decoded animation frames kept in memory; later frames are dropped.
constexpr int64_t kMaxAnimationBytes = int64_t(256) << 20;

// Most animation frames kept; later frames are dropped.
constexpr size_t kMaxFrames = 4096;

// GIF frames with a delay below this play for kShortDelayReplacementMs, as browsers do.
constexpr uint32_t kShortDelayMs = 20;
constexpr uint32_t kShortDelayReplacementMs = 100;

} // namespace snimage
