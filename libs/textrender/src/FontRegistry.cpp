/*
 * Keeps fonts by name and supplies a substitute when a name or file fails. Register tries the
 * definition's own file and then the system face, while Find goes from the wanted name to the
 * default name to an unregistered system font. The registry owns the fonts it hands out, so a
 * pointer lasts until its font is replaced or Clear runs.
 */
#include "FontRegistry.h"

#include "DebugOutput.h"
#include "FontFiles.h"
#include "FreeTypeLibrary.h"

namespace sntext {

namespace {
const char* const kDefaultFont = "app.default";
// Unknown names are reported once each; a script inventing names cannot grow this forever.
constexpr size_t kMaxReportedNames = 256;
} // namespace

// FreeType starts first so that it is shut down after the faces this registry holds.
FontRegistry::FontRegistry() { FreeTypeLibrary(); }

FontRegistry& FontRegistry::Instance()
{
    static FontRegistry registry;
    return registry;
}

std::shared_ptr<const FontBytes> FontRegistry::ReadFile(const std::string& path)
{
    auto found = files_.find(path);
    if (found != files_.end())
        return found->second;
    auto bytes = ReadFontFile(path);
    // Only successful reads are kept, so a file that was missing is tried again at the next
    // registration.
    if (bytes)
        files_[path] = bytes;
    return bytes;
}

std::unique_ptr<Font> FontRegistry::LoadFromFile(const FontDefinition& definition)
{
    // A file that reads but does not parse is reported and the next path tried, so a bad copy in
    // the folder does not hide a good one elsewhere.
    for (const std::string& path : CandidatePaths(definition.file, folder_)) {
        if (auto bytes = ReadFile(path)) {
            if (auto font = Font::Create(bytes, definition.faceIndex, definition.style))
                return font;
            DebugOutput("[snRegisterFont]:font '" + definition.name + "': '" + path +
                        "' is not a font file FreeType can read");
        }
    }
    return nullptr;
}

std::unique_ptr<Font> FontRegistry::SystemFace(const FontStyle& style)
{
    // The search runs once, even if it finds nothing; later calls for other styles reuse the
    // bytes.
    if (!systemSearched_) {
        systemSearched_ = true;
        for (const std::string& path : SystemFallbackFaces()) {
            auto bytes = ReadFontFile(path);
            // This font is only a trial that the bytes parse; the one returned is made below.
            if (bytes && Font::Create(bytes, 0, style)) {
                systemBytes_ = bytes;
                break;
            }
        }
        if (!systemBytes_)
            DebugOutput("[snTextRender]:no system font face found; text without a loadable "
                        "font file is not drawn");
    }
    return systemBytes_ ? Font::Create(systemBytes_, 0, style) : nullptr;
}

void FontRegistry::Register(const FontDefinition& definition)
{
    std::unique_ptr<Font> font;
    if (!definition.file.empty()) {
        font = LoadFromFile(definition);
        if (!font)
            DebugOutput("[snRegisterFont]:font '" + definition.name + "': can not load '" +
                        definition.file + "', using the system face");
    }
    if (!font)
        font = SystemFace(definition.style);
    // With no face at all, an earlier font of this name stays registered.
    if (!font)
        return;
    fonts_[definition.name] = std::move(font);
}

void FontRegistry::ReportUnknown(const std::string& name)
{
    // The size is tested first so that a full set takes no more names; later unknown names then go
    // unreported.
    if (reportedUnknown_.size() >= kMaxReportedNames || !reportedUnknown_.insert(name).second)
        return;
    DebugOutput("[snDrawText]:unknown font '" + name + "', drawing with '" + kDefaultFont + "'");
}

const Font* FontRegistry::Lookup(const std::string& name) const
{
    auto found = fonts_.find(name);
    return found != fonts_.end() ? found->second.get() : nullptr;
}

const Font* FontRegistry::Find(const char* name)
{
    // Null and empty names both mean the default font, and its absence is not reported.
    const std::string wanted = name && *name ? name : kDefaultFont;
    if (const Font* font = Lookup(wanted))
        return font;
    if (wanted != kDefaultFont) {
        ReportUnknown(wanted);
        if (const Font* font = Lookup(kDefaultFont))
            return font;
    }
    if (!systemDefault_) {
        FontStyle style;
        style.pixelSize = kDefaultPixelSize;
        systemDefault_ = SystemFace(style);
    }
    return systemDefault_.get();
}

void FontRegistry::Clear()
{
    // systemBytes_ and systemSearched_ are kept, so clearing does not repeat the search for a
    // system face.
    fonts_.clear();
    files_.clear();
    systemDefault_.reset();
    reportedUnknown_.clear();
    folder_.clear();
}

} // namespace sntext
