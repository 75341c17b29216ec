/*
 * Looks up pictures in three places in turn: the cache, the shipped SVG files, and the sources
 * registered for a folder. What the last two yield is cached under the full path.
 */
#include "engine/assets/Pictures.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SvgFile.h"
#include "engine/core/Local.h"

#include <map>

namespace plink {
namespace {

struct Library {
    // A malformed picture is kept too, as none, so that it is reported once.
    std::map<std::string, Picture, std::less<>> pictures;
    std::map<std::string, Pictures::Source> sources;
};

} // namespace

Picture Pictures::Find(std::string_view path) {
    Library& library = Local<Library>();
    if (const auto found = library.pictures.find(path); found != library.pictures.end())
        return found->second;
    // A shipped file wins over any source, even when it turns out malformed.
    if (Resources::Exists(SvgFile::FileOf(path)))
        return library.pictures[std::string(path)] = SvgFile::Load(path);
    // A source that gives none passes the path on to the next matching folder. A complete miss is
    // not cached, so a source added later can still answer.
    for (const auto& [folder, source] : library.sources)
        if (path.starts_with(folder))
            if (const Picture picture = source(path.substr(folder.size())))
                return library.pictures[std::string(path)] = picture;
    return {};
}

void Pictures::AddSource(std::string folder, Source source) {
    Local<Library>().sources[std::move(folder)] = std::move(source);
}

std::vector<std::string> Pictures::List(std::string_view prefix) {
    return Resources::ListNames(SvgFile::kFolder, prefix, SvgFile::kExtension);
}

} // namespace plink
