#include "stores/source.h"

#include "stores/file_source.h"
#include "stores/live_source.h"
#include "stores/usb2snes_source.h"

namespace ardentide {

SourceKind SourceKindOf(std::string_view path) {
    return live::IsLiveSource(path) || usb2snes::IsUsb2SnesSource(path) ? SourceKind::RunningGame
                                                                        : SourceKind::File;
}

std::unique_ptr<Source> OpenSource(const std::string& path, const SourceTiming& timing) {
    if (usb2snes::IsUsb2SnesSource(path))
        return usb2snes::OpenUsb2SnesSource(path, timing);
    if (live::IsLiveSource(path))
        return live::OpenLiveSource(path, timing);
    return OpenFileSource(path);
}

} // namespace ardentide
