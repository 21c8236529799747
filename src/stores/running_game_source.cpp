/*
 * Words the failures and refusals of a source that is a running game rather than a file. Each
 * check answers with an empty Report where nothing stands in the way, otherwise with a full
 * sentence naming source_. The checks share source_ and why_, and a SourceUse picks the wording
 * for loading, saving or restoring. The two Refuses overloads split the judgement of a backup: the
 * first needs only its bytes, the second also the memory present in the game.
 */
#include "stores/running_game_source.h"

#include "formats/live_memory_layer.h"
#include "stores/usb2snes_protocol.h"

namespace ardentide {

const SourceTexts& RunningGameSource::Texts() const {
    // Static, so the reference handed out stays valid after the call and is shared by every
    // instance.
    static constexpr SourceTexts kTexts{
        ARDENTIDE_TEXT("io", "Cannot save to %1: %2: %3. Nothing was written to the game."),
        ARDENTIDE_TEXT("io", "Cannot save to %1: %2. Nothing was written to the game."),
    };
    return kTexts;
}

// An empty why_ means that source_ names a game. Otherwise why_ goes in as a phrase, and the text
// around it adds the full stop.
Report RunningGameSource::Unreachable(SourceUse use, const std::string& backup) const {
    if (why_.empty())
        return {};
    switch (use) {
    case SourceUse::Load:
        return Report(ARDENTIDE_TEXT("io", "Cannot load %1: %2."), Quoted(source_), why_);
    case SourceUse::Save:
        return Report(ARDENTIDE_TEXT("io", "Cannot save to %1: %2. Nothing was written."),
                      Quoted(source_), why_);
    // Restore leaves the switch for the return below it, the only wording that uses backup.
    case SourceUse::Restore:
        break;
    }
    return Report(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: %3. Nothing was written."),
                  Quoted(source_), Quoted(backup), why_);
}

// Unlike why_, error brings its own full stop, so no text here adds one after it: "No answer."
// gives "Cannot load %1: No answer."
Report RunningGameSource::ReadFailed(SourceUse use, const std::string& backup, Report error) const {
    switch (use) {
    case SourceUse::Load:
        // The reason ends its own sentence: "...; is network_cmd_enable on?"
        return Report(ARDENTIDE_TEXT("io", "Cannot load %1: %2"), Quoted(source_),
                      std::move(error));
    case SourceUse::Save:
        return Report(
            ARDENTIDE_TEXT("io", "Cannot save to %1: %2 Nothing was written to the game."),
            Quoted(source_), std::move(error));
    case SourceUse::Restore:
        break;
    }
    return Report(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: %3 Nothing was written to "
                                       "the game."),
                  Quoted(source_), Quoted(backup), std::move(error));
}

Report RunningGameSource::Refuses(const Bytes& backup, const std::string& backupPath) const {
    // Both must hold: a file of the right length without the mark is refused, and so is one with
    // the mark that was cut short.
    if (backup.size() == layers::kLiveMemoryFileLength &&
        layers::StartsWith(backup, layers::kLiveMemoryMark))
        return {};
    return Report(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup is no copy of a "
                                       "running game's memory (those are in %3). Nothing was "
                                       "written."),
                  Quoted(source_), Quoted(backupPath), Quoted(LiveBackupFolder()));
}

Report RunningGameSource::Refuses(const Bytes& backup, const Bytes& present,
                                  const std::string& backupPath) const {
    const std::string backupGame = layers::LiveMemoryGame(backup);
    const std::string running = layers::LiveMemoryGame(present);
    if (backupGame == running)
        return {};
    // The order of the values is fixed by otherGame_: source, backup path, the backup's game, then
    // the running one.
    return Report(otherGame_, Quoted(source_), Quoted(backupPath), Quoted(backupGame),
                  Quoted(running));
}

Report RunningGameSource::OtherThanLoaded(const std::string& loaded, SourceUse use,
                                          const std::string& backup) const {
    const std::string running = RunningGame();
    // With no game recorded as loaded there is nothing to compare. An empty running name against a
    // loaded one still counts as a different game.
    if (loaded.empty() || running == loaded)
        return {};
    if (use == SourceUse::Restore)
        return Report(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the game running is not "
                                           "the one loaded (%3 was loaded, %4 runs now). Nothing "
                                           "was written to the game."),
                      Quoted(source_), Quoted(backup), Quoted(loaded), Quoted(running));
    return usb2snes::NotTheGameLoaded(source_, loaded, running);
}

} // namespace ardentide
