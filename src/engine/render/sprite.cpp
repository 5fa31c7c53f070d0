/*
 * Turns a sprite path into a rectangle of an atlas page. Loading an atlas reads its folder's JSON
 * file, makes one texture per page and converts pixel rectangles to texture coordinates. Exists
 * and LoadFrom both resolve paths through Find, so they agree on what a path means. A loaded
 * sprite is a copy that shares ownership of its page texture.
 */
#include "engine/render/sprite.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

struct AtlasEntry {
    int page = 0;
    Vec4 rect;  // Pixels from the top left.
    Vec2 size;
    Vec4 border;
    FIELDS(page, rect, size, border);
};

struct AtlasFile {
    std::vector<std::string> pages;
    std::map<std::string, AtlasEntry> sprites;
    FIELDS(pages, sprites);
};

/// The sprites of one folder, by their names in lower case.
struct Atlas {
    static std::string FileOf(const std::string& folder) { return "sprites/" + folder + ".json"; }
    static bool Exists(const std::string& folder) { return Resources::Exists(FileOf(folder)); }

    static std::unique_ptr<Atlas> LoadFrom(const std::string& folder) {
        const auto file = FromJson<AtlasFile>(Resources::Read(FileOf(folder)), FileOf(folder));
        const std::filesystem::path home = Resources::Locate(FileOf(folder)).value().parent_path();
        std::vector<std::shared_ptr<const Texture>> pages;
        for (const std::string& page : file.pages) pages.push_back(std::make_shared<Texture>(home / page));

        auto atlas = std::make_unique<Atlas>();
        for (const auto& [name, entry] : file.sprites) {
            // `at` throws on a page number outside the list, negative ones included, so a bad
            // entry fails the whole load.
            const auto& page = pages.at(entry.page);
            const Vec2 pageSize(page->Width(), page->Height());
            const Vec4 rect = entry.rect;
            // The rectangle is x, y, width, height with y running down, so the bottom edge is y +
            // height. On a 128 x 64 page, (64, 32, 16, 8) gives bottom left (0.5, 0.625) and top
            // right (0.625, 0.5). Names that differ only in case overwrite each other.
            atlas->sprites[FoldCase(name)] = {page, Vec2(rect.x, rect.y + rect.w) / pageSize,
                                              Vec2(rect.x + rect.z, rect.y) / pageSize, entry.size, entry.border};
        }
        return atlas;
    }

    std::map<std::string, Sprite> sprites;
};

// Both a folder and a name may hold slashes, so each one is tried as the place where they meet.
const Sprite* Find(const std::string& path) {
    // "A/B/c" is tried as "B/c" in folder "A", then as "c" in "A/B"; the first hit wins. A path
    // without a slash finds nothing.
    for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        const Asset<Atlas> atlas = TryLoad<Atlas>(path.substr(0, slash));
        if (!atlas) continue;
        const auto found = atlas->sprites.find(FoldCase(path.substr(slash + 1)));
        if (found != atlas->sprites.end()) return &found->second;
    }
    return nullptr;
}

}  // namespace

bool Sprite::Exists(const std::string& path) {
    return Find(path) != nullptr;
}

std::unique_ptr<Sprite> Sprite::LoadFrom(const std::string& path) {
    const Sprite* sprite = Find(path);
    if (!sprite) throw Fault("no such sprite: " + path);
    return std::make_unique<Sprite>(*sprite);
}

Sprite Sprite::Whole(std::shared_ptr<const Texture> texture) {
    // Read before the pointer is moved away below. The default coordinates already span the whole
    // texture.
    const Vec2 size(texture->Width(), texture->Height());
    return {.texture = std::move(texture), .size = size};
}

}  // namespace engine
