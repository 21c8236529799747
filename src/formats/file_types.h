#pragma once
// The file types of the save states the editor reads (readable_formats.h), written out for the
// places outside the programs that must know them: the shared-mime-info package installed for the
// desktop, the types the desktop entry and the AppStream file list, and the file handlers of the
// page's manifest. They are written when the editor and the page are built, never by hand.

#include "formats/readable_formats.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ardentide {

// The extensions the page's manifest lists for a glob (the rule beside FileType): none for a glob
// the browser cannot take.
std::vector<std::string> PageExtensions(std::string_view glob);

// The shared-mime-info package declaring every file type of the formats, in their order.
std::string MimeInfoXml(std::span<const ReadableFormat> formats = kReadableFormats);

// The mime types of the formats, in their order.
std::vector<std::string_view> MimeTypes(std::span<const ReadableFormat> formats = kReadableFormats);

// The manifest's "file_handlers": a JSON array with one handler per file type that has page
// extensions, opened by the page itself.
std::string FileHandlersJson(std::span<const ReadableFormat> formats = kReadableFormats);

} // namespace ardentide
