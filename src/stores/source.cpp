#include "stores/source.h"

#include "stores/file_source.h"
#include "stores/live_source.h"

namespace ardentide {

SourceKind SourceKindOf(std::string_view path) {
    return live::IsLiveSource(path) ? SourceKind::RunningGame : SourceKind::File;
}

std::unique_ptr<Source> OpenSource(const std::string& path, const SourceTiming& timing) {
    if (SourceKindOf(path) == SourceKind::RunningGame)
        return live::OpenLiveSource(path, timing);
    return OpenFileSource(path);
}

} // namespace ardentide
