// The family tree laid out and drawn: `corvane intestacy --tree` on the examples, and the layout
// used from several threads at once.

#include "tree/FamilyTreeLayout.hpp"

#include <expat.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/FileIO.hpp"
#include "domain/PersonNames.hpp"
#include "domain/SurvivorsDocument.hpp"
#include "domain/json/Json.hpp"
#include "intestacy/DistributionResult.hpp"
#include "support/CliRunner.hpp"
#include "support/TestSupport.hpp"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using testing::ScopedEnvironmentVariable;
using testing::TemporaryFolder;

const fs::path sourceRoot = fs::path(CORVANE_TEST_BUNDLE_DIR).parent_path().parent_path();
const std::string bundle = std::string("--bundle=") + CORVANE_TEST_BUNDLE_DIR;

// The character data of every <text> element of an SVG document, one string per element; throws
// when the document is not well-formed XML.
std::vector<std::string> svgTexts(const std::string& svg) {
    struct State {
        std::vector<std::string> texts;
        int depth = 0;  // inside a <text> element when positive
    } state;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char**) {
            auto& s = *static_cast<State*>(data);
            if (std::string_view(name) == "text") {
                ++s.depth;
                s.texts.emplace_back();
            }
        },
        [](void* data, const XML_Char* name) {
            if (std::string_view(name) == "text") --static_cast<State*>(data)->depth;
        });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
        auto& s = *static_cast<State*>(data);
        if (s.depth > 0) s.texts.back().append(text, static_cast<std::size_t>(length));
    });
    const bool ok = XML_Parse(parser, svg.data(), static_cast<int>(svg.size()), 1) == XML_STATUS_OK;
    const std::string error = ok ? "" : XML_ErrorString(XML_GetErrorCode(parser));
    XML_ParserFree(parser);
    if (!ok) throw std::runtime_error("not well-formed: " + error);
    return state.texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& wanted) {
    for (const auto& t : texts) {
        if (t == wanted) return true;
    }
    return false;
}

class FamilyTreeOption : public ::testing::Test {
protected:
    TemporaryFolder home_;
    ScopedEnvironmentVariable xdg_{"XDG_DATA_HOME", home_.path().string()};
    ScopedEnvironmentVariable tz_{"TZ", "Australia/Sydney"};
};

// Standard output holds the SVG alone: a well-formed document in which every taker appears
// with the amount of each capacity, and by name where the document names them.
TEST_F(FamilyTreeOption, EveryExampleGivesAWellFormedSvgNamingEveryTakerWithTheirAmount) {
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(sourceRoot / "examples")) {
        if (entry.path().extension() != ".json") continue;
        ++examples;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string path = entry.path().string();
        const auto svg = testing::runCorvane({"intestacy", path, "--now", "2025-06-30", "--tree", "-", bundle});
        ASSERT_EQ(svg.status, 0) << svg.err;
        EXPECT_EQ(svg.out.rfind("<?xml", 0), 0u);
        std::vector<std::string> texts;
        ASSERT_NO_THROW(texts = svgTexts(svg.out));

        const auto json = testing::runCorvane({"intestacy", path, "--now", "2025-06-30", "--json", bundle});
        const auto result = json::decode<DistributionResult>(json.out);
        const Distribution* d = result.computedDistribution();
        ASSERT_NE(d, nullptr);
        const PersonNames names = PersonNames::of(json::decode<SurvivorsDocument>(readWholeFile(path)));
        for (const auto& e : d->entitlements) {
            for (const auto& c : e.capacities) {
                const std::string share = c.amount.formattedAUD() + " (" + c.sectionCite + ")";
                EXPECT_TRUE(contains(texts, share)) << share;
            }
            if (const auto name = names.nameOf(e.person.id)) {
                EXPECT_TRUE(contains(texts, *name)) << *name;
            }
        }
    }
    EXPECT_GE(examples, 5);
}

TEST_F(FamilyTreeOption, AFileIsWrittenBesideTheTextAndOnlyAComputedDistributionHasATree) {
    const fs::path target = home_.path() / "tree.svg";
    const std::string example = (sourceRoot / "examples" / "cousins.json").string();
    const auto written =
        testing::runCorvane({"intestacy", example, "--now", "2025-06-30", "--tree", target.string(), bundle});
    ASSERT_EQ(written.status, 0) << written.err;
    EXPECT_NE(written.out.find("First cousin — Liam Kelly"), std::string::npos) << "the text result is printed";
    EXPECT_TRUE(contains(svgTexts(readWholeFile(target)), "Liam Kelly"));

    // A court order in force: the distribution is refused, and there is no tree to write.
    const std::string original = readWholeFile((sourceRoot / "examples" / "bona-vacantia.json").string());
    const std::string none = R"("indigenousDistribution": "none")";
    const std::size_t at = original.find(none);
    ASSERT_NE(at, std::string::npos);
    const std::string document =
        original.substr(0, at) + R"("indigenousDistribution": "orderInForce")" + original.substr(at + none.size());
    const fs::path noTree = home_.path() / "none.svg";
    const auto refused =
        testing::runCorvane({"intestacy", "-", "--now", "2025-06-30", "--tree", noTree.string(), bundle}, document);
    EXPECT_NE(refused.out.find("Calculator out of scope"), std::string::npos) << refused.out;
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "Only a computed distribution has a family tree; no tree was written.\n");
    EXPECT_FALSE(fs::exists(noTree));
    EXPECT_EQ(testing::runCorvane({"intestacy", "--jsonl", "--tree", "-", bundle}).status, 2);
    EXPECT_EQ(testing::runCorvane({"intestacy", example, "--tree=", bundle}).status, 2);
}

// Graphviz keeps global state: layouts made, drawn and released on several threads at once
// all come out whole and alike.
TEST(FamilyTreeLayout, LaysOutTheSameTreeOnSeveralThreadsAtOnce) {
    FamilyTree tree;
    tree.nodes.push_back({FamilyTreeNode::Kind::intestate, "intestate", "Intestate", "", {"Died 1 July 2024"}, {}, {}});
    for (int i = 0; i < 30; ++i) {
        std::string key = "p";
        key += std::to_string(i);
        tree.nodes.push_back(
            {FamilyTreeNode::Kind::person, key, key, "Child & <heir>", {"$1.00 (s 127)"}, Money{}, {}});
        tree.edges.push_back({0, tree.nodes.size() - 1, FamilyTreeEdge::Kind::descent});
    }
    const std::string reference = FamilyTreeLayout(tree).svg();
    std::vector<std::string> svgs(4);
    std::vector<std::thread> threads;
    for (auto& svg : svgs) {
        threads.emplace_back([&svg, &tree] {
            for (int round = 0; round < 3; ++round) svg = FamilyTreeLayout(tree).svg();
        });
    }
    for (auto& t : threads) t.join();
    for (const auto& svg : svgs) EXPECT_EQ(svg, reference);
    // Text from the document is escaped, not taken for markup.
    EXPECT_TRUE(contains(svgTexts(reference), "Child & <heir>"));
}

FamilyTree childrenTree(int children) {
    FamilyTree tree;
    tree.nodes.push_back({FamilyTreeNode::Kind::intestate, "intestate", "Intestate", "", {"Died 1 July 2024"}, {}, {}});
    for (int i = 0; i < children; ++i) {
        const std::string key = "c" + std::to_string(i);
        tree.nodes.push_back(
            {FamilyTreeNode::Kind::person, key, "Child " + key, "Child", {"$1.00 (s 127)"}, Money{}, {}});
        tree.edges.push_back({0, tree.nodes.size() - 1, FamilyTreeEdge::Kind::descent});
    }
    return tree;
}

// Ink pixels: neither the white ground nor transparent.
long inkPixels(const FamilyTreeLayout::Image& image) {
    long ink = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[static_cast<std::size_t>(y * (image.stride / 4) + x)] != 0xffffffffU) ++ink;
        }
    }
    return ink;
}

// The picture for the screen: the natural size times the scale, on white, with the ink of the
// boxes; a scale that would need a giant picture is drawn at the largest that fits.
TEST(FamilyTreeLayout, DrawsAPictureAtTheScaleAsked) {
    const FamilyTreeLayout layout(childrenTree(3));
    for (const double scale : {0.5, 1.0, 2.5}) {
        const auto image = layout.image(scale);
        EXPECT_NEAR(image.width, layout.width() * scale, 1.0) << scale;
        EXPECT_NEAR(image.height, layout.height() * scale, 1.0) << scale;
        EXPECT_GE(image.stride, image.width * 4);
        EXPECT_EQ(image.pixels.size(), static_cast<std::size_t>(image.stride / 4 * image.height));
        EXPECT_EQ(image.pixels.front(), 0xffffffffU) << "the margin is white";
        const long ink = inkPixels(image);
        EXPECT_GT(ink, image.width * image.height / 100) << scale;
        EXPECT_LT(ink, image.width * image.height / 2) << scale;
    }
    EXPECT_THROW((void)layout.image(0), FamilyTreeLayoutError);

    const FamilyTreeLayout wide(childrenTree(60));
    const auto capped = wide.image(40);
    EXPECT_LE(capped.width, FamilyTreeLayout::maxImageSide);
    EXPECT_LE(static_cast<long>(capped.width) * capped.height, FamilyTreeLayout::maxImagePixels);
    EXPECT_NEAR(static_cast<double>(capped.height) / capped.width, wide.height() / wide.width(), 0.01);
}

// Graphviz draws a graph through globals its last layout set: a layout drawn after others were
// made (the screen keeps the last while the next is laid out) is drawn as itself, here on
// several threads at once with families of different sizes.
TEST(FamilyTreeLayout, DrawsEachLayoutAsItselfAfterOthersWereMade) {
    const FamilyTreeLayout first(childrenTree(1));
    const std::string firstSvg = first.svg();
    const FamilyTreeLayout second(childrenTree(5));
    EXPECT_EQ(first.svg(), firstSvg);
    EXPECT_EQ(inkPixels(first.image(1.0)), inkPixels(FamilyTreeLayout(childrenTree(1)).image(1.0)));

    std::vector<int> whole(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < whole.size(); ++t) {
        threads.emplace_back([t, &whole] {
            for (int round = 0; round < 8; ++round) {
                const int children = 1 + (round + static_cast<int>(t)) % 4;
                const FamilyTreeLayout layout(childrenTree(children));
                const FamilyTreeLayout other(childrenTree(children + 3));
                const auto svg = layout.svg();
                whole[t] += inkPixels(layout.image(1.0)) > 0 && contains(svgTexts(svg), "Child c0") &&
                                    !contains(svgTexts(svg), "Child c" + std::to_string(children))
                                ? 1
                                : 0;
            }
        });
    }
    for (auto& t : threads) t.join();
    for (const int drawn : whole) EXPECT_EQ(drawn, 8);
}

}  // namespace
}  // namespace corvane
