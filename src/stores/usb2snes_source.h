#pragma once
// A running game behind a usb2snes server as the source of a state:
// "usb2snes://[HOST[:PORT]][/DEVICE]" stands wherever a state's path does. The game may be on a
// flash cartridge in a console, or in an emulator the server opens.
//
// The protocol cannot pause a game, so its work memory is read until two reads in a row agree on
// every byte the editor shows (a bounded number of times). A save keeps the memory as read as a
// live backup, writes only the bytes that changed (through the cartridge's routine on a
// cartridge, directly elsewhere), reads them back, and where it fails part-way says what was
// written and names the backup that puts the memory back.

#include "stores/source.h"
#include "stores/usb2snes_protocol.h"

#include <memory>
#include <string>
#include <vector>

namespace ardentide::usb2snes {

// The running game that source names. One whose address names none is opened all the same:
// every use of it then fails, saying why.
std::unique_ptr<Source> OpenUsb2SnesSource(const std::string& source, const SourceTiming& timing);

// The devices the server that source names offers, or why they cannot be listed (worded to
// complete "Cannot ...: "). For the window's choice of a device.
Report ListDevices(const std::string& source, const SourceTiming& timing,
                   std::vector<std::string>& devices);

} // namespace ardentide::usb2snes
