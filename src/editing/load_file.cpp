#include "editing/load_file.h"

#include "common/contained.h"
#include "formats/opened_state.h"
#include "stores/source.h"

namespace ardentide {

namespace {

LoadResult Load(const std::string& path, EditorForm& form, EditingSession& session,
                const std::string& entry, Bytes* image, const SourceTiming& timing) {
    LoadResult result;
    if (path.empty())
        return result;
    const std::unique_ptr<Source> source = OpenSource(path, timing);
    SourceRead read;
    if (Report why = source->Unreachable(SourceUse::Load); !why.empty())
        read.error = std::move(why);
    else
        read = source->Read(SourceUse::Load);
    if (!read.ok()) {
        result.status = LoadStatus::Failed;
        result.error = std::move(read.error);
        return result;
    }
    OpenedState state = OpenState(path, std::move(read.bytes), source->Entry(entry));
    result = LoadOpened(path, state, form, session, image);
    result.format = source->Format(result.format);
    if (result.status == LoadStatus::Loaded)
        session.loadedGame = source->RunningGame();
    if (!source->ComparesWithLoaded())
        session.loadedImage.clear();
    else if (result.status == LoadStatus::Loaded)
        session.loadedIdentity = read.identity;
    return result;
}

} // namespace

LoadResult LoadFile(const std::string& path, EditorForm& form, EditingSession& session,
                    const std::string& entry, Bytes* image, const std::atomic<bool>* cancel,
                    SourceTiming timing) {
    if (timing.cancel == nullptr)
        timing.cancel = cancel;
    return ReportingWhatIsThrown([&] { return Load(path, form, session, entry, image, timing); },
                                 [&](Report::Value why) {
                                     LoadResult result;
                                     result.status = LoadStatus::Failed;
                                     result.error =
                                         Report(ARDENTIDE_TEXT("io", "Cannot load %1: %2."),
                                                Quoted(path), std::move(why));
                                     return result;
                                 });
}

} // namespace ardentide
