#include "formats/file_types.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace ardentide {
namespace {

constexpr std::string_view kAnyName = "*";
constexpr char kExtensionDot = '.';
constexpr char kRangeOpen = '[';
constexpr char kRangeClose = ']';
constexpr char kRangeDash = '-';
constexpr std::string_view kOtherGlobCharacters = "*?";
constexpr std::string_view kHandlerAction = "./"; // the page itself opens the file
constexpr std::string_view kIndent = "  ";

std::string_view KindName(MagicKind kind) {
    switch (kind) {
    case MagicKind::String:
        return "string";
    case MagicKind::Byte:
        return "byte";
    case MagicKind::Little32:
        return "little32";
    }
    throw std::logic_error("unknown kind of magic match");
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string Indent(int depth) {
    std::string out;
    for (int i = 0; i < depth; ++i)
        out += kIndent;
    return out;
}

void WriteMatches(std::string& xml, std::span<const MagicMatch> matches, int depth) {
    for (const MagicMatch& match : matches) {
        xml += Indent(depth) + "<match type=\"" + std::string(KindName(match.kind)) +
               "\" value=\"" + Escaped(match.value) + "\" offset=\"" +
               std::to_string(match.offset) + "\"";
        if (match.within.empty()) {
            xml += "/>\n";
            continue;
        }
        xml += ">\n";
        WriteMatches(xml, match.within, depth + 1);
        xml += Indent(depth) + "</match>\n";
    }
}

void WriteType(std::string& xml, const FileType& type) {
    xml += Indent(1) + "<mime-type type=\"" + Escaped(type.mimeType) + "\">\n";
    xml += Indent(2) + "<comment>" + Escaped(type.comment) + "</comment>\n";
    if (!type.subClassOf.empty())
        xml += Indent(2) + "<sub-class-of type=\"" + Escaped(type.subClassOf) + "\"/>\n";
    if (!type.magic.empty()) {
        xml += Indent(2) + "<magic>\n";
        WriteMatches(xml, type.magic, 3);
        xml += Indent(2) + "</magic>\n";
    }
    for (const Glob& glob : type.globs) {
        xml += Indent(2) + "<glob pattern=\"" + Escaped(glob.pattern) + "\"";
        if (glob.weight != 0)
            xml += " weight=\"" + std::to_string(glob.weight) + "\"";
        xml += "/>\n";
    }
    xml += Indent(1) + "</mime-type>\n";
}

// The characters of a range's inside ("1-9", "abc"), or none where it is not one.
std::string RangeCharacters(std::string_view inside) {
    std::string out;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        if (i + 2 < inside.size() && inside[i + 1] == kRangeDash) {
            if (inside[i] > inside[i + 2])
                return {};
            for (char c = inside[i]; c <= inside[i + 2]; ++c)
                out += c;
            i += 2;
        } else {
            out += inside[i];
        }
    }
    return out;
}

} // namespace

std::vector<std::string> PageExtensions(std::string_view glob) {
    if (!glob.starts_with(kAnyName))
        return {};
    const std::string_view extension = glob.substr(kAnyName.size());
    if (extension.size() < 2 || extension.front() != kExtensionDot ||
        extension.find(kExtensionDot, 1) != std::string_view::npos ||
        extension.find_first_of(kOtherGlobCharacters) != std::string_view::npos)
        return {};
    const std::size_t open = extension.find(kRangeOpen);
    if (open == std::string_view::npos)
        return {std::string(extension)};
    const std::size_t close = extension.find(kRangeClose, open);
    if (close == std::string_view::npos ||
        extension.find(kRangeOpen, close) != std::string_view::npos)
        return {};
    const std::string characters = RangeCharacters(extension.substr(open + 1, close - open - 1));
    std::vector<std::string> out;
    for (const char c : characters)
        out.push_back(std::string(extension.substr(0, open)) + c +
                      std::string(extension.substr(close + 1)));
    return out;
}

std::string MimeInfoXml(std::span<const ReadableFormat> formats) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- The save states the editor opens, one type for each kind of file an "
        "emulator writes.\n"
        "     Written when the editor is built, from "
        "src/formats/readable_formats.h. -->\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const ReadableFormat& format : formats)
        for (const FileType& type : format.fileTypes)
            WriteType(xml, type);
    xml += "</mime-info>\n";
    return xml;
}

std::vector<std::string_view> MimeTypes(std::span<const ReadableFormat> formats) {
    std::vector<std::string_view> out;
    for (const ReadableFormat& format : formats)
        for (const FileType& type : format.fileTypes)
            out.push_back(type.mimeType);
    return out;
}

std::string FileHandlersJson(std::span<const ReadableFormat> formats) {
    using Json = nlohmann::ordered_json;
    Json handlers = Json::array();
    for (const ReadableFormat& format : formats) {
        for (const FileType& type : format.fileTypes) {
            Json extensions = Json::array();
            for (const Glob& glob : type.globs)
                for (const std::string& extension : PageExtensions(glob.pattern))
                    extensions.push_back(extension);
            if (extensions.empty())
                continue;
            handlers.push_back({{"action", std::string(kHandlerAction)},
                                {"name", std::string(type.comment)},
                                {"accept", {{std::string(type.mimeType), extensions}}}});
        }
    }
    return handlers.dump();
}

} // namespace ardentide
