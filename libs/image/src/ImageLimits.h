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

// Largest total of decoded animation frames kept in memory; later frames are dropped.
constexpr int64_t kMaxAnimationBytes = int64_t(256) << 20;

// Most animation frames kept; later frames are dropped.
constexpr size_t kMaxFrames = 4096;

// GIF frames with a delay below this play for kShortDelayReplacementMs, as browsers do.
constexpr uint32_t kShortDelayMs = 20;
constexpr uint32_t kShortDelayReplacementMs = 100;

} // namespace snimage
