#include "stores/source.h"

#include "stores/file_source.h"
#include "stores/live_source.h"

namespace ardentide {

std::unique_ptr<Source> OpenSource(const std::string& path, const SourceTiming& timing) {
    if (live::IsLiveSource(path))
        return live::OpenLiveSource(path, timing);
    return OpenFileSource(path);
}

} // namespace ardentide
