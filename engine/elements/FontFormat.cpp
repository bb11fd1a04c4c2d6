#include "elements/FontFormat.h"

#include <cstring>

namespace Sarnic {

void FontFormat::SetFace(const char* text)
{
    size_t length = text ? std::strlen(text) : 0;
    if (length > static_cast<size_t>(kFaceBytes)) {
        length = kFaceBytes;
        // Back up over continuation bytes so that the cut falls between characters.
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memset(face, 0, sizeof(face));
    if (length)
        std::memcpy(face, text, length);
}

} // namespace Sarnic
