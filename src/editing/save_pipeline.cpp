#include "editing/save_pipeline.h"

#include "fields/field_table.h"

namespace ardentide {

Report SaveWriter::TooShort(const std::string& path, std::size_t size) const {
    return Report(ARDENTIDE_TEXT("io", "Cannot save %1: the file is now too short to be a save "
                                       "state (%2 bytes). The file was not changed."),
                  Quoted(path), std::to_string(size));
}

SaveResult SaveInto(const std::string& path, Bytes content, const std::string& entry,
                    EditorForm& form, EditingSession& session, const SaveOptions& options,
                    SaveWriter& writer) {
    SaveResult result;
    result.status = SaveStatus::Failed;
    const auto failed = [&](Report message) {
        result.message = writer.Failed(std::move(message));
        return result;
    };
    OpenedState state = OpenState(path, std::move(content), entry);
    writer.Opened(state);
    if (!state.ok())
        return failed(Report(writer.Texts().cannotOpenToSave, Quoted(path), state.FailedLayer(),
                             state.Failure()));
    if (state.Image().size() < WorkMemoryNeeded())
        return failed(writer.TooShort(path, state.File().size()));
    // A file that merely has a save state's name (an archive, a picture) would be damaged by the
    // game's values: it is written only at the caller's word.
    if (!state.Recognised() && !options.writeUnrecognised) {
        result.status = SaveStatus::Unrecognised;
        return failed(UnrecognisedToSave(path, state.File()));
    }
    if (Report error = writer.CheckWritable(); !error.empty())
        return failed(std::move(error));

    RosterBytes roster = session.rosterBytes;
    ApplyForm(state.Image(), form, roster, options.draw ? options.draw : ClockSeededDraw(),
              &session);
    // A compressed state packed again need not come out byte for byte as its emulator wrote
    // it: where the work memory stays as it was, it is not packed at all.
    const bool memoryChanged = state.WorkMemoryChanged();
    if (memoryChanged) {
        writer.BeforePack(state);
        if (std::string packError = state.Pack(); !packError.empty())
            return failed(
                Report(writer.Texts().cannotPackToSave, Quoted(path), std::move(packError)));
    }
    result.nothingToSave = writer.AlreadyHolds(state, memoryChanged);
    if (result.nothingToSave)
        result.message = NothingToSave();
    else if (!writer.Write(state, result))
        return result;
    result.warning = writer.Done();

    ShowSaved(state.Image(), form, session, options, result);
    writer.Keep(state, session);
    // The file written is new, and its time too recent to tell a later write.
    session.loadedIdentity.reset();
    result.status = SaveStatus::Saved;
    return result;
}

} // namespace ardentide
