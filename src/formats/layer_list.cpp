// The one list of layers. Adding an emulator's wrapping means adding its file and a line here;
// loading, saving, backups, the window and the command line never learn which one a file had.

#include "formats/layer_list.h"

#include "formats/ares_layer.h"
#include "formats/bsnes_layer.h"
#include "formats/bst_layer.h"
#include "formats/bsz_layer.h"
#include "formats/gzip_layer.h"
#include "formats/live_memory_layer.h"
#include "formats/mednafen_layer.h"
#include "formats/mss_layer.h"
#include "formats/rastate_layer.h"
#include "formats/rzip_layer.h"
#include "formats/snes9x_layer.h"
#include "formats/zsnes_layer.h"

#include <array>

namespace ardentide::layers {
namespace {

const GzipLayer kGzip; // standalone Snes9x: gzip -> Snes9x
const RzipLayer kRzip; // RetroArch: rzip? -> RetroArch state? -> core data
const RastateLayer kRastate;
const BszLayer kBsz; // standalone bsnes: .bsz archive? -> .bst -> core data
const BstLayer kBst;
const MssLayer kMss;           // Mesen 2: header and screenshot -> zlib -> records
const MednafenLayer kMednafen; // Mednafen (after gzip): sections -> memory or bsnes data
const Snes9xLayer kSnes9x;     // core data
// ares's states and bsnes's core data both start "BST1": bsnes's layer takes any such bytes,
// ares's only its own header (a flag and a version text where bsnes has its size), so ares's
// comes first.
const AresLayer kAres;             // ares: the serializer's stream as it is
const BsnesLayer kBsnes;           // core data
const LiveMemoryLayer kLiveMemory; // the editor's own copies of a running game's memory
const ZsnesLayer kZsnes;           // any other file: the file is the image

const std::array<const Layer*, 12> kLayers{&kGzip, &kRzip,  &kRastate,    &kBsz,
                                           &kBst,  &kMss,   &kMednafen,   &kSnes9x,
                                           &kAres, &kBsnes, &kLiveMemory, &kZsnes};

} // namespace

std::span<const Layer* const> AllLayers() {
    return kLayers;
}

} // namespace ardentide::layers
