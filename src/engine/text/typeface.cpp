/*
 * Finds installed fonts through fontconfig, shapes text with HarfBuzz and rasterises glyphs with
 * FreeType. A single catalogue opens each face once and owns it, so the Typeface pointers given
 * out stay good for as long as the catalogue does. Choosing a face goes from the wanted family
 * through the Noto fonts to whatever font has the character. A face opens its HarfBuzz side at
 * once, since lookups and shaping need it, and its FreeType side when the first glyph is
 * rasterised. The current language steers both the choice of Han font and the shaping.
 */
#include "engine/text/typeface.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>
#include <unicode/uscript.h>

namespace engine {
namespace {

// Makes a deleter out of a C library's release function, so a handle is freed on every way out.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;
using Pattern = Owned<FcPattern, FcPatternDestroy>;

// FreeType counts in 64ths of a pixel: 0.5 becomes 32.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

int IntegerOf(const FcPattern* font, const char* property) {
    // Stays 0 when the font does not state the property.
    int value = 0;
    FcPatternGetInteger(font, property, 0, &value);
    return value;
}

std::string FileOf(const FcPattern* font) {
    FcChar8* file = nullptr;
    FcPatternGetString(font, FC_FILE, 0, &file);
    return file ? reinterpret_cast<const char*>(file) : "";
}

/// The installed fonts, and those of them that have been opened.
class Catalogue {
public:
    Catalogue() {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        library_.reset(library);
    }

    FT_Library Library() const { return library_.get(); }

    Typeface* OfFamily(const std::string& family) {
        // A family that is not installed is remembered as null, so the search is not repeated.
        auto [entry, isNew] = byFamily_.try_emplace(family);
        if (isNew) {
            Pattern wanted(FcPatternCreate());
            FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
            entry->second = OpenBoldest(wanted.get());
        }
        return entry->second;
    }

    Typeface* WithCharacter(char32_t character) {
        auto [entry, isNew] = byCharacter_.try_emplace(character);
        if (isNew) {
            Owned<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
            FcCharSetAddChar(characters.get(), character);
            Pattern wanted(FcPatternCreate());
            FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters.get());
            entry->second = OpenBoldest(wanted.get());
        }
        return entry->second;
    }

private:
    // Listing is many times quicker than fontconfig's matching, and does not depend on the user's substitutions.
    Typeface* OpenBoldest(FcPattern* wanted) {
        // Only upright outline fonts with a fixed design take part: no bitmap fonts, no variable
        // ones.
        FcPatternAddBool(wanted, FC_OUTLINE, FcTrue);
        FcPatternAddBool(wanted, FC_VARIABLE, FcFalse);
        FcPatternAddInteger(wanted, FC_SLANT, FC_SLANT_ROMAN);
        Owned<FcObjectSet, FcObjectSetDestroy> properties(
            FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, FC_WIDTH, nullptr));
        Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config_.get(), wanted, properties.get()));
        if (!found || found->nfont == 0) return nullptr;

        // Nearest to normal width first, then nearest to bold, which is not the heaviest: a bold
        // face beats a black one. The file name settles ties, so the order of the listing does not
        // matter.
        const FcPattern* best =
            *std::ranges::min_element(found->fonts, found->fonts + found->nfont, {}, [](auto* font) {
                return std::tuple(std::abs(IntegerOf(font, FC_WIDTH) - FC_WIDTH_NORMAL),
                                  std::abs(IntegerOf(font, FC_WEIGHT) - FC_WEIGHT_BOLD), FileOf(font));
            });
        const std::pair place(FileOf(best), IntegerOf(best, FC_INDEX));
        // Families and characters that lead to the same file and index share one Typeface.
        return &opened_.try_emplace(place, place.first, place.second).first->second;
    }

    Owned<FcConfig, FcConfigDestroy> config_{FcInitLoadConfigAndFonts()};
    // Must stay above opened_: members are destroyed in reverse, and the FreeType faces have to go
    // before their library.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    // Map nodes do not move when others are added, which the pointers held elsewhere rely on.
    std::map<std::pair<std::string, int>, Typeface> opened_;
    std::unordered_map<std::string, Typeface*> byFamily_;
    std::unordered_map<char32_t, Typeface*> byCharacter_;
};

Catalogue& TheCatalogue() {
    static Catalogue catalogue;
    return catalogue;
}

std::string& Language() {
    static std::string language = "en";
    return language;
}

// The same Han character is drawn differently from region to region, so the language picks the
// font.
std::string HanFamily() {
    constexpr std::pair<std::string_view, const char*> kRegions[] = {
        {"ja", "JP"}, {"ko", "KR"}, {"zh-Hant", "TC"}, {"zh-TW", "TC"}, {"zh-HK", "HK"}};
    const auto* region =
        std::ranges::find_if(kRegions, [](auto& entry) { return Language().starts_with(entry.first); });
    // Anything not listed ends up here, including a plain zh.
    return std::string("Noto Sans CJK ") + (region != std::end(kRegions) ? region->second : "SC");
}

std::string FamilyOfScript(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    switch (const UScriptCode script = uscript_getScript(static_cast<UChar32>(character), &status)) {
        case USCRIPT_HAN:
        case USCRIPT_HIRAGANA:
        case USCRIPT_KATAKANA:
        case USCRIPT_HANGUL: return HanFamily();
        // Digits and most punctuation belong to no script of their own, and combining marks
        // inherit theirs.
        case USCRIPT_COMMON:
        case USCRIPT_INHERITED:
        case USCRIPT_LATIN: return "Noto Sans";
        default: return std::string("Noto Sans ") + uscript_getName(script);
    }
}

}  // namespace

struct Typeface::Handles {
    std::string file;
    int indexInFile = 0;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 1;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;  // Opened for the first glyph that is drawn.
};

Typeface* Typeface::For(char32_t character, const std::string& family) {
    Catalogue& catalogue = TheCatalogue();
    Typeface* preferred = catalogue.OfFamily(family);
    if (preferred && preferred->Has(character)) return preferred;
    // The Han font gets a turn for every character because CJK punctuation such as U+3001 counts
    // as common, which leads to Noto Sans first.
    for (const std::string& fallback : {FamilyOfScript(character), HanFamily(), std::string("Noto Sans")}) {
        Typeface* face = catalogue.OfFamily(fallback);
        if (face && face->Has(character)) return face;
    }
    if (Typeface* any = catalogue.WithCharacter(character)) return any;
    // Nothing has the character. The preferred face then yields glyph 0, which ShapedText reports
    // as missing. The result is null only if no font turns up for the question mark either, and
    // ShapedText skips a null face.
    return preferred ? preferred : catalogue.WithCharacter(U'?');
}

Typeface::Typeface(const std::string& file, int indexInFile) : handles_(std::make_unique<Handles>()) {
    Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    // HarfBuzz objects count their references: the font keeps the face and the face keeps the
    // blob, so the local owners may let go.
    Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), static_cast<unsigned>(indexInFile)));
    handles_->file = file;
    handles_->indexInFile = indexInFile;
    handles_->shaper.reset(hb_font_create(face.get()));
    // A new HarfBuzz font is scaled to its units per em, so dividing positions by this gives ems.
    handles_->unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
}

Typeface::~Typeface() = default;

const std::string& Typeface::File() const {
    return handles_->file;
}

bool Typeface::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(handles_->shaper.get(), character, &glyph);
}

std::vector<ShapedGlyph> Typeface::Shape(std::string_view text, size_t begin, size_t end) const {
    // One buffer serves all calls and faces, so its contents are cleared before each use.
    static const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_clear_contents(buffer.get());
    // The whole text is passed with the run marked inside it. HarfBuzz sees the neighbouring
    // characters, and clusters come back as byte offsets into the whole text, not into the run.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(Language().c_str(), -1));
    // Fills in only what is still unset, here the script, so direction and language have to be set
    // first.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles_->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index, and cluster the offset of the first byte
        // the glyph stands for.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster,
                     static_cast<float>(positions[i].x_advance) / handles_->unitsPerEm,
                     glm::vec2(positions[i].x_offset, positions[i].y_offset) / handles_->unitsPerEm};
    }
    return glyphs;
}

GlyphBitmap Typeface::Rasterise(uint32_t glyph, const GlyphRaster& raster) {
    FT_Library library = TheCatalogue().Library();
    FT_Face face = handles_->outlines.get();
    if (!face) {
        // FreeType functions return nonzero on failure. An empty bitmap then comes back, which the
        // atlas stores as a glyph without ink.
        if (FT_New_Face(library, handles_->file.c_str(), handles_->indexInFile, &face)) return {};
        handles_->outlines.reset(face);
    }
    FT_Glyph shape = nullptr;
    // A resolution of 0 means 72 dpi, where a point is a pixel. Hinting is off so that shapes
    // match the unhinted advances from HarfBuzz.
    if (FT_Set_Char_Size(face, 0, ToFixed(raster.size), 0, 0) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &shape)) {
        return {};
    }
    if (FT_Stroker stroker = nullptr; raster.outline > 0 && !FT_Stroker_New(library, &stroker)) {
        FT_Stroker_Set(stroker, ToFixed(raster.outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph by its outer border, filled, so the result is the whole letter grown
        // by the outline on each side, not a hollow ring.
        FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }
    FT_Vector origin{ToFixed(raster.shift), 0};
    // Success swaps the outline for a bitmap and frees the outline; failure leaves the outline in
    // place. The owner is therefore created afterwards and frees whichever is left.
    const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true);
    const Owned<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
    if (failed) return {};

    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
    GlyphBitmap bitmap{glm::ivec2(drawn->bitmap.width, drawn->bitmap.rows), {drawn->left, drawn->top}, {}};
    for (int row = 0; row < bitmap.size.y; ++row) {
        // Rows may be padded in FreeType's buffer. Copying them one by one packs them tightly, as
        // the atlas expects when it passes the width as the row length.
        const uint8_t* start = drawn->bitmap.buffer + row * drawn->bitmap.pitch;
        bitmap.pixels.insert(bitmap.pixels.end(), start, start + bitmap.size.x);
    }
    return bitmap;
}

const std::string& TextLanguage() {
    return Language();
}

// Texts already shaped keep their glyphs; Lettering compares the language on its next Shape and
// shapes anew.
void TextLanguage(std::string tag) {
    Language() = std::move(tag);
}

}  // namespace engine
