// Nine-slice borders of content pictures come from the sprite index beside them.
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "mesh_builder.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

// A content root of its own: copies of one real picture (160 x 160) under several names, and an
// index written by the test.
class SpriteIndexTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The process id keeps test processes running at the same time out of each other's folder.
        // Whatever an earlier process with the same id left behind is removed next.
        root = fs::temp_directory_path() / ("sprite_index_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "Sprites" / "T");
        // Collects error lines for the tests to count and does not pass them on. The sink captures
        // this fixture, so TearDown must put the previous one back before the fixture goes away.
        previous = Log::SetSink([this](LogLevel level, std::string_view m) {
            if (level == LogLevel::Error) errors.emplace_back(m);
        });
        // Pictures and index data cached by earlier tests would otherwise answer the first load.
        Sprites::ClearCache();
    }
    void TearDown() override {
        // Drops what was loaded from the temporary folder, so that no later test finds it in the
        // cache.
        Sprites::ClearCache();
        Log::SetSink(std::move(previous));
        fs::remove_all(root);
        UiFixture::TearDown();
    }
    // Throws if the source is missing or the copy already exists, so each name can be used once
    // per test.
    void Picture(const std::string& name) {
        fs::copy_file(fs::path(BRASSWICK_TEST_CONTENT_DIR) / "Sprites" / "Interface" / "PanelCream.png", root / "Sprites" / "T" / (name + ".png"));
    }
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before anything loads it. Writing again replaces the old index.
    void WriteIndex(const std::string& body) { std::ofstream(root / "Sprites" / "index.json") << body; }
    // Makes the temporary folder the only content root. A test that leaves this out, like the last
    // one here, loads from the roots already set.
    void UseRoot() { Resources::SetRoots({root}); }
    // Counts the lines that contain `part`; a line that contains it twice still counts once.
    int ErrorsAbout(const std::string& part) const {
        int n = 0;
        for (const auto& e : errors) n += e.find(part) != std::string::npos;
        return n;
    }

    fs::path root;
    LogSink previous;
    std::vector<std::string> errors;
};

TEST_F(SpriteIndexTest, BordersComeFromTheIndexAndBadEntriesFallBackOnce) {
    struct Case {
        const char* name;
        const char* entry;  // the index entry's fields after "path"; null for no entry
        glm::vec4 border;
        bool logged;
    };
    // The border sums decide two cases: 100 + 100 = 200 is wider than the 160 pixel picture, and
    // 90 + 90 = 180 is taller. Stale has a border that would fit, but its width of 192 does not
    // match the real 160. A missing size or a missing border is accepted without a log line.
    const Case cases[] = {
        {"Good", R"("width": 160, "height": 160, "border": [10, 20, 30, 40])", {10, 20, 30, 40}, false},
        {"NoSize", R"("border": [52, 52, 52, 52])", {52, 52, 52, 52}, false},
        {"Plain", R"("width": 160, "height": 160)", {0, 0, 0, 0}, false},
        {"Unlisted", nullptr, {0, 0, 0, 0}, false},
        {"Three", R"("border": [1, 2, 3])", {0, 0, 0, 0}, true},
        {"Negative", R"("border": [-4, 0, 0, 0])", {0, 0, 0, 0}, true},
        {"Fraction", R"("border": [4.5, 0, 0, 0])", {0, 0, 0, 0}, true},
        {"Text", R"("border": "52")", {0, 0, 0, 0}, true},
        {"TooWide", R"("border": [100, 0, 100, 0])", {0, 0, 0, 0}, true},
        {"TooTall", R"("border": [0, 90, 0, 90])", {0, 0, 0, 0}, true},
        {"Stale", R"("width": 192, "height": 160, "border": [48, 56, 48, 48])", {0, 0, 0, 0}, true},
    };
    std::string index = R"({"sprites": [)";
    for (const Case& c : cases) {
        Picture(c.name);
        // Unlisted gets a picture but no entry, which has to give no border and no error.
        if (!c.entry) continue;
        // Puts a comma before each entry but the first, which is recognised by the text still
        // ending in the opening bracket.
        if (index.back() != '[') index += ",";
        index += std::string(R"({"path": "Sprites/T/)") + c.name + "\", " + c.entry + "}";
    }
    WriteIndex(index + R"(, {"what": "an entry without a path"}]})");
    UseRoot();
    for (const Case& c : cases) {
        const std::string path = std::string("Sprites/T/") + c.name;
        auto sprite = Sprites::Load(path);
        ASSERT_TRUE(sprite) << c.name << ": a bad border never loses the picture";
        EXPECT_EQ(sprite->width, 160) << c.name;
        EXPECT_EQ(sprite->border, c.border) << c.name;
        Sprites::Load(path);  // cached: no second line
        // The path is looked for as part of a line, so no case name may be the beginning of
        // another: "Good" and "GoodToo" would be counted together.
        EXPECT_EQ(ErrorsAbout(path), c.logged ? 1 : 0) << c.name;
    }
    // The index serves many loads above, yet its faulty entry is reported once.
    EXPECT_EQ(ErrorsAbout("without a path"), 1);
}

// Two pictures are loaded because with one, a line per picture and a line per index would look the
// same.
TEST_F(SpriteIndexTest, AMissingIndexLogsOnceAndPicturesStillLoad) {
    Picture("A");
    Picture("B");
    UseRoot();
    auto a = Sprites::Load("Sprites/T/A");
    auto b = Sprites::Load("Sprites/T/B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->border, glm::vec4(0.0f));
    EXPECT_EQ(b->border, glm::vec4(0.0f));
    EXPECT_EQ(ErrorsAbout("sprite index"), 1) << "one line for the index, not one per picture";

    // The cleared cache reads the index again, now that it exists.
    WriteIndex(R"({"sprites": [{"path": "Sprites/T/A", "border": [8, 8, 8, 8]}]})");
    Sprites::ClearCache();
    EXPECT_EQ(Sprites::Load("Sprites/T/A")->border, glm::vec4(8.0f));
}

TEST_F(SpriteIndexTest, AnUnreadableIndexLogsAndGivesNoBorders) {
    Picture("A");
    // The entry for A is complete and only the closing brackets of the list and the file are
    // missing, so this shows that nothing is taken from an index that does not parse.
    WriteIndex(R"({"sprites": [{"path": "Sprites/T/A", "border": [8, 8, 8, 8]})");  // cut short
    UseRoot();
    EXPECT_EQ(Sprites::Load("Sprites/T/A")->border, glm::vec4(0.0f));
    EXPECT_EQ(ErrorsAbout("sprite index"), 1);
}

// The generated buttons and panels keep their corners when a sliced image stretches them.
TEST_F(SpriteIndexTest, ContentButtonsStretchWithCrispCorners) {
    struct Case {
        const char* path;
        glm::vec2 size;
        // In the order left, bottom, right, top, as the corner checks below read it.
        glm::vec4 border;  // as the sprite tool wrote it
        glm::vec2 pixels;
    };
    const Case cases[] = {
        {"Sprites/Interface/ButtonGreen", {640, 180}, {48, 56, 48, 48}, {192, 160}},
        {"Sprites/Interface/PanelCream", {900, 1200}, {52, 52, 52, 52}, {160, 160}},
        {"Sprites/Interface/ButtonAd", {700, 170}, {130, 56, 48, 48}, {360, 160}},
    };
    Canvas* canvas = MakeCanvas();
    for (const Case& c : cases) {
        RectTransform* rect = Centered(canvas, c.path, {0, 0}, c.size);
        auto* image = rect->gameObject()->AddComponent<Image>();
        image->sprite = c.path;
        image->type = ImageType::Sliced;
        ui_detail::MeshBuilder mesh;
        image->BuildMesh(mesh, ui_detail::ResolveChain(*rect), 1.0f);
        // Each piece is a quad of 6 indices and 4 vertices, which is why the last piece starts 4
        // vertices before the end.
        ASSERT_EQ(mesh.indices().size(), 9u * 6u) << c.path << ": nine pieces";
        const auto& v = mesh.vertices();
        // The first piece is the lower-left corner, the last the upper-right one: each as large as
        // its border on screen, sampling exactly the border's pixels.
        const glm::vec2 lowerLeft = v[2].position - v[0].position;
        EXPECT_NEAR(lowerLeft.x, c.border.x, 1e-3f) << c.path;
        EXPECT_NEAR(lowerLeft.y, c.border.y, 1e-3f) << c.path;
        // For ButtonGreen this is 48 / 192 = 0.25 across and 56 / 160 = 0.35 up. The y difference
        // is taken the other way round because uv y falls while the position rises.
        EXPECT_NEAR(v[2].uv.x - v[0].uv.x, c.border.x / c.pixels.x, 1e-5f) << c.path;
        EXPECT_NEAR(v[0].uv.y - v[2].uv.y, c.border.y / c.pixels.y, 1e-5f) << c.path;
        const size_t last = v.size() - 4;
        const glm::vec2 upperRight = v[last + 2].position - v[last].position;
        EXPECT_NEAR(upperRight.x, c.border.z, 1e-3f) << c.path;
        EXPECT_NEAR(upperRight.y, c.border.w, 1e-3f) << c.path;
    }
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
