// The data lint of the fonts' sheets: drawn at its own size, each font sets its letters as far apart
// as the face it was baked from (tools/fontbake/bake_fonts.sh) sets them at the pixel size it was
// baked at. A sheet whose letters each advance a pixel further than the face's reads as spaced-out
// letters, in which the engine's quarter-em word space is hardly seen.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GDebug.h"
#include "LibTextEngine.h"
#include "LintSupport.h"

namespace fontsheetlint {
namespace {

struct SheetFace {
  const char* sheet;
  const char* face;  // under the system's font folder
  int pixels;        // the em it was baked at: a font measured by the line has a smaller one
};

// Every sheet but arial16's: the game gives that font two pixels of extra spacing, more than its
// face leaves after a letter, and a sheet cannot take back more than its glyphs' lead.
const SheetFace kSheets[] = {
    {"arialbold16.dds", "truetype/liberation2/LiberationSans-Bold.ttf", 16},
    {"arialbold20.dds", "truetype/liberation2/LiberationSans-Bold.ttf", 20},
    {"segoeprintbold22.dds", "opentype/comic-neue/ComicNeue-Bold.otf", 22},
    {"segoeprintbold20.dds", "opentype/comic-neue/ComicNeue-Bold.otf", 20},
    {"calibriblackbold30.dds", "truetype/crosextra/Carlito-Bold.ttf", 25},
    {"courier_black_bold_20.dds", "truetype/liberation2/LiberationMono-Bold.ttf", 20},
    {"calibriblackbold16.dds", "truetype/crosextra/Carlito-Bold.ttf", 13},
    {"anime30.dds", "opentype/comic-neue/ComicNeue-Bold.otf", 30},
    {"anime16.dds", "opentype/comic-neue/ComicNeue-Bold.otf", 16},
    {"anime14.dds", "opentype/comic-neue/ComicNeue-Bold.otf", 14},
    {"calibriblackbold22.dds", "truetype/crosextra/Carlito-Bold.ttf", 18},
    {"calibriblackbold24.dds", "truetype/crosextra/Carlito-Bold.ttf", 20},
    {"calibriblackbold28.dds", "truetype/crosextra/Carlito-Bold.ttf", 23},
    {"georgiablackbold30.dds", "truetype/dejavu/DejaVuSerif-Bold.ttf", 30},
};

std::string FontFolder() {
  const char* dir = std::getenv("VORLA2_FONT_DIR");
  return dir && dir[0] ? dir : "/usr/share/fonts";
}

}  // namespace

// Over the letters, the mean of (advance as the engine draws it) - (the face's own advance) lies
// within half a pixel: the whole-pixel widths of a sheet can come no closer on average.
TEST(FontSheetLint, EachFontSetsItsLettersAsFarApartAsItsFace) {
  if (!GetDebug()->IsOpen()) GetDebug()->Initialise();
  LibTextEngine* engine = GetTextEngine();
  if (engine->GetFonts().empty()) engine->LoadFonts();
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  lint::Findings findings;
  for (const SheetFace& s : kSheets) {
    const std::string path = FontFolder() + "/" + s.face;
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
      findings.push_back(std::string(s.sheet) + ": cannot open its face " + path);
      continue;
    }
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(s.pixels));
    const LibFont* font = engine->FindFont(s.sheet);
    if (!font) {
      findings.push_back(std::string(s.sheet) + ": not loaded");
      FT_Done_Face(face);
      continue;
    }
    engine->SetCurrentFont(s.sheet, float(font->GetNativeSize()));
    double excess = 0.0;
    int letters = 0;
    std::string narrow;  // "il" and "mw" as the sheet and the face set them, for the message
    for (int c = 'A'; c <= 'z'; ++c) {
      if (!std::isalpha(c) || FT_Load_Char(face, FT_ULong(c), FT_LOAD_NO_HINTING) != 0) continue;
      const double own = face->glyph->linearHoriAdvance / 65536.0;
      const double drawn = engine->GetCharacterWidth(char(c));
      excess += drawn - own;
      ++letters;
      if (std::string("ilmw").find(char(c)) != std::string::npos) {
        char part[48];
        std::snprintf(part, sizeof part, " %c %.0f (face %.1f)", c, drawn, own);
        narrow += part;
      }
    }
    FT_Done_Face(face);
    if (letters != 52) {
      findings.push_back(std::string(s.sheet) + ": its face lacks letters");
      continue;
    }
    excess /= letters;
    if (excess > 0.5 || excess < -0.5) {
      char line[160];
      std::snprintf(line, sizeof line, "%s: letters advance %+.2f px each against its face's;", s.sheet, excess);
      findings.push_back(line + narrow);
    }
  }
  FT_Done_FreeType(library);
  EXPECT_TRUE(findings.empty()) << lint::Join(findings);
}

}  // namespace fontsheetlint
