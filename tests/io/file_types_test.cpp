// The file types written from the table of readable formats: the shared-mime-info package the
// desktop reads (its meaning is checked by the desktop's own tools in tests/install), and the page
// manifest's file handlers, whose extensions follow the globs by the rule beside FileType.

#include "formats/file_types.h"

#include <fnmatch.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace ardentide {
namespace {

using Strings = std::vector<std::string>;

TEST(FileTypes, PageExtensionsFollowTheGlobsThatABrowserCanTake) {
    const struct {
        std::string_view glob;
        Strings extensions;
    } cases[] = {
        {"*.zst", {".zst"}},
        {"*.zs[1-9]", {".zs1", ".zs2", ".zs3", ".zs4", ".zs5", ".zs6", ".zs7", ".zs8", ".zs9"}},
        {"*.00[0-2]", {".000", ".001", ".002"}},
        {"*.s[ab]v", {".sav", ".sbv"}},
        {"*.state[1-9][0-9]", {}}, // two ranges: too many to list one by one
        {"*.state.auto", {}},      // a browser reads only the last dot on
        {"*.st*", {}},
        {"*.st?", {}},
        {"*.zs[9-1]", {}},
        {"*.zs[1-9", {}},
        {"game.zst", {}},
        {"*.", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageExtensions(c.glob), c.extensions) << c.glob;
}

// A made-up format with every element the package can hold.
constexpr std::array<MagicMatch, 1> kInner{{{MagicKind::Byte, "0", 6}}};
constexpr std::array<MagicMatch, 2> kMagic{
    {{MagicKind::String, "A<&\"B", 0, kInner}, {MagicKind::Little32, "0x5a220000", 4}}};
constexpr std::array<Glob, 2> kGlobs{{{"*.abc", 10}, {"*.ab[1-2]"}}};
constexpr std::array<Glob, 1> kArchiveGlobs{{{"*.abz"}}};
constexpr std::array<Glob, 1> kBackupGlobs{{{"*.abc.bak"}}};
constexpr std::array<FileType, 3> kTypes{{
    {"application/x-a", "A state", kMagic, kGlobs},
    {"application/x-a-archive", "A archive", {}, kArchiveGlobs, "application/zip"},
    {"application/x-a-backup", "A backup", {}, kBackupGlobs},
}};
constexpr std::array<std::string_view, 1> kPatterns{"*.ab*"};
constexpr std::array<ReadableFormat, 1> kFormats{{{"A", "*.abc", "A states", kPatterns, kTypes}}};

TEST(FileTypes, PackageDeclaresEveryTypeWithItsMagicGlobsAndParent) {
    const std::string xml = MimeInfoXml(kFormats);
    const std::string types = xml.substr(xml.find("<mime-info"));
    EXPECT_EQ(types, R"(<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-a">
    <comment>A state</comment>
    <magic>
      <match type="string" value="A&lt;&amp;&quot;B" offset="0">
        <match type="byte" value="0" offset="6"/>
      </match>
      <match type="little32" value="0x5a220000" offset="4"/>
    </magic>
    <glob pattern="*.abc" weight="10"/>
    <glob pattern="*.ab[1-2]"/>
  </mime-type>
  <mime-type type="application/x-a-archive">
    <comment>A archive</comment>
    <sub-class-of type="application/zip"/>
    <glob pattern="*.abz"/>
  </mime-type>
  <mime-type type="application/x-a-backup">
    <comment>A backup</comment>
    <glob pattern="*.abc.bak"/>
  </mime-type>
</mime-info>
)");
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    EXPECT_EQ(MimeTypes(kFormats),
              (std::vector<std::string_view>{"application/x-a", "application/x-a-archive",
                                             "application/x-a-backup"}));
}

TEST(FileTypes, HandlersListTheTypesThatHavePageExtensions) {
    const auto handlers = nlohmann::json::parse(FileHandlersJson(kFormats));
    EXPECT_EQ(handlers, nlohmann::json::parse(R"([
        {"action": "./", "name": "A state",
         "accept": {"application/x-a": [".abc", ".ab1", ".ab2"]}},
        {"action": "./", "name": "A archive", "accept": {"application/x-a-archive": [".abz"]}}
    ])"));
}

// The editor's own table: every type is declared once, is known by name, and every extension the
// page registers is a name the desktop gives the same type.
TEST(FileTypes, EveryReadableFormatHasDistinctTypesWhoseHandlersAgreeWithTheGlobs) {
    std::set<std::string_view> seen;
    for (const ReadableFormat& format : kReadableFormats) {
        SCOPED_TRACE(std::string(format.emulator));
        EXPECT_FALSE(format.fileTypes.empty());
        for (const FileType& type : format.fileTypes) {
            EXPECT_TRUE(seen.insert(type.mimeType).second) << type.mimeType;
            EXPECT_FALSE(type.globs.empty()) << type.mimeType;
            EXPECT_FALSE(type.comment.empty()) << type.mimeType;
        }
    }
    const auto handlers = nlohmann::json::parse(FileHandlersJson());
    ASSERT_TRUE(handlers.is_array());
    std::size_t next = 0;
    for (const ReadableFormat& format : kReadableFormats) {
        for (const FileType& type : format.fileTypes) {
            bool listed = false;
            for (const Glob& glob : type.globs)
                listed = listed || !PageExtensions(glob.pattern).empty();
            if (!listed)
                continue;
            ASSERT_LT(next, handlers.size()) << type.mimeType;
            const auto& handler = handlers[next++];
            EXPECT_EQ(handler["name"], std::string(type.comment));
            const std::string mime(type.mimeType);
            ASSERT_TRUE(handler["accept"].contains(mime)) << mime;
            for (const auto& extension : handler["accept"][mime]) {
                const std::string name = "game" + extension.get<std::string>();
                bool matched = false;
                for (const Glob& glob : type.globs)
                    matched =
                        matched || fnmatch(std::string(glob.pattern).c_str(), name.c_str(), 0) == 0;
                EXPECT_TRUE(matched) << name << " is not a " << mime << " by name";
            }
        }
    }
    EXPECT_EQ(next, handlers.size());
}

} // namespace
} // namespace ardentide
