// The fonts known by name for the life of the process, and the fallbacks behind them.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "Font.h"
#include "FontElementReader.h"

namespace sntext {

class FontRegistry {
public:
    static FontRegistry& Instance();

    // Relative font files are looked up here first ("" for the working directory only).
    void SetFolder(std::string folder) { folder_ = std::move(folder); }

    // Loads the definition's face (its file, else the system face) and registers it under
    // its name, replacing an earlier font of that name.
    void Register(const FontDefinition& definition);

    // The font to draw `name` with: that font, else "app.default", else the system face at
    // the default size. Null only when no face at all can be found.
    const Font* Find(const char* name);

    // The font registered under exactly this name, or null.
    const Font* Lookup(const std::string& name) const;

    // Forgets every font (tests start from nothing).
    void Clear();

private:
    FontRegistry();
    std::shared_ptr<const FontBytes> ReadFile(const std::string& path);
    std::unique_ptr<Font> LoadFromFile(const FontDefinition& definition);
    std::unique_ptr<Font> SystemFace(const FontStyle& style);
    void ReportUnknown(const std::string& name);

    std::string folder_;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
    // Files stay loaded: fonts live as long as the process, and re-registration is cheap.
    std::map<std::string, std::shared_ptr<const FontBytes>> files_;
    std::shared_ptr<const FontBytes> systemBytes_;
    bool systemSearched_ = false;
    std::unique_ptr<Font> systemDefault_;
    std::set<std::string> reportedUnknown_;
};

} // namespace sntext
