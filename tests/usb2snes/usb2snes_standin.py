#!/usr/bin/env python3
"""A stand-in usb2snes server for the test suite.

It answers the usb2snes WebSocket protocol (JSON requests as text, data as binary messages, an
error closes the connection) the way the public servers do for two kinds of device: an emulator
reached through RetroArch, and the FXPAK Pro cartridge. A few more kinds lie in one way each, so
that tests can check how the editor fails.

    usb2snes_standin.py --kind KIND [--port N] [--memory FILE] [--rom-name NAME]
                        [--device NAME ...] [--retroarch HOST:PORT] [--log FILE] [--dump FILE]
                        [--drift OFFSET ...] [--trusted-origin ORIGIN ...]

Once listening on 127.0.0.1 it prints one line "LISTENING <port>"; it runs until SIGTERM or
SIGINT. Run it with Debian's /usr/bin/python3 (python3-websockets 10.4).

--log appends one JSON object per line, flushed at once:
    {"event": "request", "opcode": ..., "space": ..., "operands": [...]}   every request
    {"event": "binary", "length": N}                                        every binary message
    {"event": "wram", "offset": O, "length": L, "via": V}                   every change of the
        work memory (offset from the start of its 128 KiB): V is "direct" (PutAddress in Space
        SNES), "cmd" (a routine the cartridge ran) or "game" (a --drift byte running on)
    {"event": "ignored", "space": S, "address": A, ["offset": O,] "length": L, "reason": R}
        a write refused or dropped (A in the protocol's map)
--dump rewrites the whole work memory to a file after every change, atomically.
"""

import argparse
import asyncio
import json
import os
import signal
import socket
import sys
import tempfile

import websockets

# The work memory: banks 7E and 7F of the console, 128 KiB.
WRAM_BANK_SIZE = 0x10000
WRAM_SIZE = 2 * WRAM_BANK_SIZE
WRAM_CPU_BASE = 0x7E0000  # where the console's CPU (and RetroArch's commands) see it

# Where the protocol puts each kind of memory (its own map, not the console's addresses).
WRAM_BASE = 0xF50000
SRAM_BASE = 0xE00000
SRAM_SIZE = 0x2000  # the test ROM declares 8 KiB of battery memory
SRAM_FILL = 0xFF
ROM_BASE = 0x000000
ROM_SIZE = 0x8000  # the test ROM is 32 KiB; its bytes matter to no test

# The original server sends data in pieces of this size, and clients send at most this much in
# one binary message.
PIECE_SIZE = 1024

# The cartridge runs a routine that a client puts at 2C00 (Space "CMD") at the next NMI. Its
# buffer is 512 bytes (2C00-2DFF); a write past it lands on 2A00 and up, where the cartridge's
# in-game hook lives, and the console crashes. The server keeps the size of each vector of a
# PutAddress of several in one byte.
CMD_BASE = 0x2C00
CMD_CAPACITY = 512
VECTOR_SIZE_MASK = 0xFF

# Through the emulator's bridge a read is one READ_CORE_MEMORY, whose reply must fit a datagram;
# the bridge serves this much (a client reads in pieces of it). A write is one WRITE_CORE_MEMORY
# read into RetroArch's 2048-byte buffer: "WRITE_CORE_MEMORY 7e0000 " and three characters a
# byte, the rest cut.
BRIDGE_READ_MOST = 2048
RETROARCH_BUFFER = 2048
RETROARCH_WRITE_MOST = (RETROARCH_BUFFER - 1 - len("WRITE_CORE_MEMORY 7e0000 ") + 1) // 3
FRAME_SECONDS = 0.02  # "the next NMI": a little more than one frame
CLOSE_SECONDS = 1.0

# RetroArch's network commands: at most this many bytes per command, this many in flight, and
# this long to wait for a reply.
RETROARCH_CHUNK = 256
RETROARCH_WINDOW = 32
RETROARCH_TIMEOUT = 2.0
RETROARCH_RCVBUF = 1 << 20

# What Info answers. QUsb2Snes's RetroArch device reports RetroArch's own version, the device
# type "RetroArch" and the content's title; for a LoROM game it cannot read or write the ROM,
# and it has neither control nor file commands. Its SD2SNES device reports the firmware's
# version string, "SD2SNES", the running ROM and the cartridge's feature flags.
RETROARCH_VERSION = "1.14.0"  # the RetroArch the suite runs
EMULATOR_FLAGS = ["NO_ROM_READ", "NO_ROM_WRITE", "NO_CONTROL_CMD", "NO_FILE_CMD"]
FXPAK_VERSION = "1.11.0"
FXPAK_FLAGS = ["FEAT_SRTC", "FEAT_CMD_UNLOCK", "FEAT_DMA1"]
APP_VERSION = "usb2snes-standin-1"
SNI_VERSION = "SNI-0.0.97"  # a server that writes a cartridge's work memory itself

# The routine public clients put at 2C00 to write the work memory, one byte per store:
#   2C00: 08        PHP            (written last: it arms the routine)
#         E2 20     SEP #$20
#         48 EB 48  PHA, XBA, PHA
#         A9 vv     LDA #vv        } once per byte
#         8F ll hh bb STA.l $bbhhll }
#         A9 00 8F 00 2C 00        LDA #0, STA.l $002C00: disarm
#         68 EB 68 28              PLA, XBA, PLA, PLP
#         6C EA FF                 JMP ($FFEA): on to the game's NMI handler
OP_PHP = 0x08
OP_LDA_IMM = 0xA9
OP_STA_LONG = 0x8F
PROLOGUE = bytes([0xE2, 0x20, 0x48, 0xEB, 0x48])
DISARM = bytes([OP_LDA_IMM, 0x00, OP_STA_LONG, 0x00, 0x2C, 0x00])
EPILOGUE = bytes([0x68, 0xEB, 0x68, 0x28, 0x6C, 0xEA, 0xFF])
STORE_SIZE = 6  # LDA #vv, STA.l $bbhhll

KINDS = {
    "emulator": "RetroArch's device: one binary message per read",
    "fxpak": "the cartridge: reads in 1 KiB pieces, work memory written only through CMD, "
             "a 512-byte routine buffer run at the next frame",
    "sni": "the cartridge behind a server that writes its work memory itself (SNES writes)",
    "short": "answers GetAddress with fewer bytes than asked, then nothing",
    "long": "answers GetAddress with more bytes than asked",
    "longpiece": "answers GetAddress with all the bytes asked, then one piece more",
    "close": "sends part of a GetAddress reply, then closes the connection",
    "silent": "never answers GetAddress",
    "devices": "DeviceList answers something that is no list of names",
    "nodevice": "DeviceList answers an empty list",
    "closewrite": "closes the connection after the first binary message of a PutAddress",
}
DEFAULT_DEVICE = {"fxpak": "SD2SNES COM3", "sni": "FX Pak Pro"}  # else: "EMU RetroArch"


class ProtocolError(Exception):
    """What the server answers by closing the connection."""


def initial_work_memory():
    """The memory the suite's test ROM leaves: each 16-bit word of bank 7E holds its own
    address, each word of bank 7F the complement of its address, little-endian."""
    memory = bytearray(WRAM_SIZE)
    for address in range(0, WRAM_BANK_SIZE, 2):
        memory[address:address + 2] = address.to_bytes(2, "little")
        complement = ~address & 0xFFFF
        memory[WRAM_BANK_SIZE + address:WRAM_BANK_SIZE + address + 2] = complement.to_bytes(
            2, "little")
    return memory


class EventLog:
    """One JSON object per line, flushed at once, for tests to read while the server runs."""

    def __init__(self, path):
        self.file = open(path, "a", encoding="utf-8") if path else None

    def __call__(self, event, **fields):
        if self.file:
            self.file.write(json.dumps({"event": event, **fields}) + "\n")
            self.file.flush()


class LocalMemory:
    """The work memory kept here, written whole to the dump file after every change."""

    def __init__(self, initial, dump_path):
        self.bytes = initial
        self.dump_path = dump_path
        self.dump()

    async def read(self, offset, size):
        return bytes(self.bytes[offset:offset + size])

    async def write(self, offset, data):
        self.bytes[offset:offset + len(data)] = data
        self.dump()

    def dump(self):
        # Atomically, so that a test never reads half a memory.
        if not self.dump_path:
            return
        folder = os.path.dirname(os.path.abspath(self.dump_path))
        fd, temp = tempfile.mkstemp(dir=folder, prefix=".standin-dump-")
        with os.fdopen(fd, "wb") as file:
            file.write(self.bytes)
        os.replace(temp, self.dump_path)


class RetroArchMemory(asyncio.DatagramProtocol):
    """The work memory of a running RetroArch, through its UDP network commands. Commands go
    out a window at a time; replies are matched to them by their verb and address."""

    def __init__(self):
        self.transport = None
        self.waiting = {}  # key -> futures in the order their commands went out
        self.window = asyncio.Semaphore(RETROARCH_WINDOW)

    @classmethod
    async def connect(cls, host, port):
        loop = asyncio.get_running_loop()
        _, link = await loop.create_datagram_endpoint(cls, remote_addr=(host, port))
        return link

    def connection_made(self, transport):
        self.transport = transport
        # A window of 256-byte reads comes back as a burst of ~800-byte datagrams.
        transport.get_extra_info("socket").setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF,
                                                      RETROARCH_RCVBUF)

    def datagram_received(self, data, addr):
        words = data.decode("ascii", "replace").split()
        if not words:
            return
        key = self.key_of(words)
        futures = self.waiting.get(key)
        if futures:
            future = futures.pop(0)
            if not future.done():
                future.set_result(words)

    @staticmethod
    def key_of(words):
        if words[0] in ("READ_CORE_MEMORY", "WRITE_CORE_MEMORY") and len(words) > 1:
            try:
                return (words[0], int(words[1], 16))
            except ValueError:
                return None
        if words[0] == "GET_STATUS":
            return ("GET_STATUS",)
        return ("VERSION",)  # the one reply that does not echo its command

    async def ask(self, key, command):
        async with self.window:
            future = asyncio.get_running_loop().create_future()
            self.waiting.setdefault(key, []).append(future)
            self.transport.sendto(command.encode("ascii"))
            try:
                return await asyncio.wait_for(future, RETROARCH_TIMEOUT)
            except asyncio.TimeoutError:
                raise ProtocolError("RetroArch did not answer " + command.split()[0]) from None
            finally:
                if future in self.waiting.get(key, []):
                    self.waiting[key].remove(future)

    async def read(self, offset, size):
        async def chunk(start, count):
            address = WRAM_CPU_BASE + start
            words = await self.ask(("READ_CORE_MEMORY", address),
                                   f"READ_CORE_MEMORY {address:x} {count}\n")
            if len(words) < 3 or words[2] == "-1":
                raise ProtocolError("RetroArch refused to read " + f"{address:x}")
            data = bytes.fromhex("".join(words[2:]))
            if len(data) != count:
                raise ProtocolError("RetroArch read too few bytes at " + f"{address:x}")
            return data

        pieces = await asyncio.gather(*(chunk(start, min(RETROARCH_CHUNK, offset + size - start))
                                        for start in range(offset, offset + size, RETROARCH_CHUNK)))
        return b"".join(pieces)

    async def write(self, offset, data):
        async def chunk(start):
            address = WRAM_CPU_BASE + offset + start
            piece = data[start:start + RETROARCH_CHUNK]
            words = await self.ask(("WRITE_CORE_MEMORY", address),
                                   f"WRITE_CORE_MEMORY {address:x} {piece.hex(' ')}\n")
            if len(words) < 3 or words[2] != str(len(piece)):
                raise ProtocolError("RetroArch refused to write " + f"{address:x}")

        await asyncio.gather(*(chunk(start) for start in range(0, len(data), RETROARCH_CHUNK)))

    async def version(self):
        words = await self.ask(("VERSION",), "VERSION\n")
        return words[0]

    async def title(self):
        # "GET_STATUS PLAYING super_nes,<title>,crc32=<hex>"
        words = await self.ask(("GET_STATUS",), "GET_STATUS\n")
        fields = " ".join(words[2:]).split(",")
        return fields[1] if len(fields) > 2 else ""


class Console:
    """What every connection shares: the memories, the log, the game running on."""

    def __init__(self, options, wram, log):
        self.options = options
        self.kind = options.kind
        self.wram = wram
        self.sram = bytearray([SRAM_FILL] * SRAM_SIZE)
        self.rom = bytearray(ROM_SIZE)
        self.log = log
        self.devices = options.device or [DEFAULT_DEVICE.get(options.kind, "EMU RetroArch")]
        self.cmd = bytearray(CMD_CAPACITY)  # the routine buffer, 2C00-2DFF
        self.pending = None  # the task that runs the armed routine at the next frame
        self.crashed = None  # why the console no longer runs

    @property
    def cartridge(self):
        return self.kind in ("fxpak", "sni")

    @property
    def bridge(self):
        """Whether the device is an emulator behind the server's bridge."""
        return not self.cartridge

    async def change_wram(self, offset, data, via):
        await self.wram.write(offset, data)
        self.log("wram", offset=offset, length=len(data), via=via)

    async def drift(self):
        # The game runs on between two reads: a frame counter, say.
        for offset in self.options.drift:
            value = (await self.wram.read(offset, 1))[0]
            await self.change_wram(offset, bytes([(value + 1) & 0xFF]), "game")

    async def info(self):
        rom = self.options.rom_name
        if self.kind == "sni":
            return [FXPAK_VERSION, "SD2SNES", rom or "ARDENTIDE"]
        if self.cartridge:
            return [FXPAK_VERSION, "SD2SNES", rom or "ARDENTIDE", *FXPAK_FLAGS]
        version = RETROARCH_VERSION
        if isinstance(self.wram, RetroArchMemory):
            version = await self.wram.version()
            rom = rom or await self.wram.title()
        return [version, "RetroArch", rom or "ARDENTIDE", *EMULATOR_FLAGS]

    def region(self, address, size):
        """The memory a range of the protocol's map lies in, and the offset there. A range
        outside what exists, or that crosses a region's end, is an error."""
        if size <= 0:
            raise ProtocolError("a range of no bytes")
        for name, base, length in (("wram", WRAM_BASE, WRAM_SIZE), ("sram", SRAM_BASE, SRAM_SIZE),
                                   ("rom", ROM_BASE, ROM_SIZE)):
            if base <= address and address + size <= base + length:
                if name == "rom" and not self.cartridge:
                    raise ProtocolError("this device cannot reach the ROM")  # NO_ROM_READ/WRITE
                return name, address - base
        raise ProtocolError(f"no memory at {address:X} size {size:X}")

    async def read(self, address, size):
        name, offset = self.region(address, size)
        if name == "wram" and self.bridge and size > BRIDGE_READ_MOST:
            raise ProtocolError(f"a read of {size} bytes: more than one reply of the bridge holds")
        if name == "wram":
            return await self.wram.read(offset, size)
        memory = self.sram if name == "sram" else self.rom
        return bytes(memory[offset:offset + size])

    async def write(self, address, data):
        name, offset = self.region(address, len(data))
        if name == "wram":
            if self.kind == "fxpak":
                # The cartridge sees the cartridge's bus, not the console's work memory.
                self.log("ignored", space="SNES", address=address, offset=offset,
                         length=len(data), reason="the cartridge cannot write the work memory")
                return
            if self.bridge and len(data) > RETROARCH_WRITE_MOST:
                self.log("ignored", space="SNES", address=address + RETROARCH_WRITE_MOST,
                         offset=offset + RETROARCH_WRITE_MOST,
                         length=len(data) - RETROARCH_WRITE_MOST,
                         reason="cut: the write command does not fit RetroArch's buffer")
                data = data[:RETROARCH_WRITE_MOST]
            await self.change_wram(offset, data, "direct")
            return
        memory = self.sram if name == "sram" else self.rom
        memory[offset:offset + len(data)] = data

    def parse_routine(self, image):
        """The stores of a write routine in the CMD buffer, as (work-memory offset, byte); or a
        reason why it is not one that the public clients send."""
        if image[0] != OP_PHP:
            return None, "the routine is not armed (no PHP at 2C00)"
        if image[1:1 + len(PROLOGUE)] != PROLOGUE:
            return None, "the routine does not start as a write routine"
        stores = []
        at = 1 + len(PROLOGUE)
        while image[at:at + len(DISARM)] != DISARM:
            step = image[at:at + STORE_SIZE]
            if len(step) < STORE_SIZE or step[0] != OP_LDA_IMM or step[2] != OP_STA_LONG:
                return None, f"no LDA #/STA.l pair at {CMD_BASE + at:04X}"
            target = int.from_bytes(step[3:6], "little")
            if not WRAM_CPU_BASE <= target < WRAM_CPU_BASE + WRAM_SIZE:
                return None, f"a store outside the work memory, to {target:06X}"
            stores.append((target - WRAM_CPU_BASE, step[1]))
            at += STORE_SIZE
        at += len(DISARM)
        if image[at:at + len(EPILOGUE)] != EPILOGUE:
            return None, "the routine does not end as a write routine"
        return stores, None

    def write_cmd(self, at, data):
        """Bytes into the routine buffer as the firmware takes them: an upload over a routine
        that waits for its frame cancels it, bytes past the buffer crash the console, and a
        nonzero byte at 2C00 arms what the buffer holds for the next frame."""
        if self.pending is not None:
            self.pending.cancel()
            self.pending = None
            self.log("ignored", space="CMD", address=CMD_BASE, length=len(data),
                     reason="an upload over a routine that had yet to run cancelled it")
        if at + len(data) > CMD_CAPACITY:
            self.crash("a routine past 2DFF overwrote the cartridge's hook at 2A00")
        kept = data[:max(0, CMD_CAPACITY - at)]
        self.cmd[at:at + len(kept)] = kept
        if self.cmd[0] != 0 and self.crashed is None:
            self.pending = asyncio.get_running_loop().create_task(self.run_armed())

    def crash(self, reason):
        if self.crashed is None:
            self.crashed = reason
            self.log("ignored", space="CMD", address=CMD_BASE, length=0, reason=reason)

    async def run_armed(self):
        # At the next NMI the hook jumps to 2C00 and runs whatever the buffer holds then.
        await asyncio.sleep(FRAME_SECONDS)
        self.pending = None
        stores, reason = self.parse_routine(bytes(self.cmd))
        if stores is None:
            self.crash("the console ran no write routine at 2C00: " + reason)
            return
        await self.run_routine(stores)
        self.cmd[0] = 0  # the routine's own STA.l $002C00

    async def run_routine(self, stores):
        # Each run of stores to consecutive bytes is one change.
        runs = []  # [first offset, bytes]
        for offset, value in stores:
            if runs and offset == runs[-1][0] + len(runs[-1][1]):
                runs[-1][1].append(value)
            else:
                runs.append([offset, bytearray([value])])
        for start, data in runs:
            await self.change_wram(start, bytes(data), "cmd")

def hex_operand(text):
    if not isinstance(text, str):
        raise ProtocolError("an operand that is no string")
    try:
        return int(text, 16)
    except ValueError:
        raise ProtocolError(f"an operand that is no hexadecimal number: {text!r}") from None


def ranges_of(operands):
    """[addr, size, addr, size, ...] as (address, size) pairs."""
    if not isinstance(operands, list) or not operands or len(operands) % 2:
        raise ProtocolError("operands are no list of address and size pairs")
    values = [hex_operand(text) for text in operands]
    return list(zip(values[0::2], values[1::2]))


class Connection:
    """One client: its requests in order, and the data of a PutAddress still to come."""

    UNATTACHED_OPCODES = {"DeviceList", "Name", "AppVersion", "Attach"}

    def __init__(self, console, websocket):
        self.console = console
        self.kind = console.kind
        self.ws = websocket
        self.attached = False
        self.put = None  # (space, ranges, expected size, bytes so far)
        self.tasks = set()

    async def serve(self):
        try:
            trusted = self.console.options.trusted_origin
            if trusted is not None and self.ws.request_headers.get("Origin", "") not in trusted:
                # As QUsb2Snes does: a policy violation, before any request.
                await self.ws.close(1008, "Not in trusted origin")
                return
            if self.ws.path != "/":
                raise ProtocolError("no server at " + self.ws.path)
            async for message in self.ws:
                if isinstance(message, bytes):
                    await self.on_binary(message)
                else:
                    await self.on_request(message)
        except ProtocolError:
            await self.ws.close()
        except websockets.ConnectionClosed:
            pass

    async def reply(self, results):
        await self.ws.send(json.dumps({"Results": results}))

    async def on_request(self, text):
        try:
            request = json.loads(text)
        except ValueError:
            raise ProtocolError("a request that is no JSON") from None
        if not isinstance(request, dict):
            raise ProtocolError("a request that is no object")
        opcode, space = request.get("Opcode"), request.get("Space")
        operands = request.get("Operands", [])
        self.console.log("request", opcode=opcode, space=space, operands=operands)
        if not isinstance(opcode, str):
            raise ProtocolError("a request without an opcode")
        if self.put is not None:
            raise ProtocolError("a request while the data of a PutAddress is due")
        if not self.attached and opcode not in self.UNATTACHED_OPCODES:
            raise ProtocolError("a request before Attach")

        if opcode == "DeviceList":
            if self.kind == "devices":
                await self.reply([1, None])
            elif self.kind == "nodevice":
                await self.reply([])
            else:
                await self.reply(self.console.devices)
        elif opcode == "Attach":
            names = [] if self.kind in ("devices", "nodevice") else self.console.devices
            if not isinstance(operands, list) or len(operands) != 1 or operands[0] not in names:
                raise ProtocolError("no such device")
            self.attached = True
        elif opcode == "Name":
            pass
        elif opcode == "AppVersion":
            await self.reply([SNI_VERSION if self.kind == "sni" else APP_VERSION])
        elif opcode == "Info":
            await self.reply(await self.console.info())
        elif opcode == "GetAddress":
            await self.get_address(space, operands)
        elif opcode == "PutAddress":
            self.put_address(space, operands)
        else:
            raise ProtocolError(f"an opcode this device does not serve: {opcode!r}")

    async def get_address(self, space, operands):
        ranges = ranges_of(operands)
        if space == "CMD" and self.console.cartridge:
            for address, size in ranges:
                if size <= 0 or address < CMD_BASE or address + size > CMD_BASE + CMD_CAPACITY:
                    raise ProtocolError("a read outside the CMD buffer")
            await self.ws.send(b"".join(bytes(self.console.cmd[a - CMD_BASE:a - CMD_BASE + n])
                                        for a, n in ranges))
            return
        if space != "SNES":
            raise ProtocolError("GetAddress outside Space SNES")
        for address, size in ranges:
            self.console.region(address, size)  # every range exists before anything is sent
        await self.console.drift()
        data = b"".join([await self.console.read(address, size) for address, size in ranges])
        if self.console.cartridge:
            for start in range(0, len(data), PIECE_SIZE):
                await self.ws.send(data[start:start + PIECE_SIZE])
        elif self.kind == "short":
            if len(data) // 2:
                await self.ws.send(data[:len(data) // 2])
        elif self.kind == "long":
            await self.ws.send(data + bytes(PIECE_SIZE))
        elif self.kind == "longpiece":
            await self.ws.send(data)
            await self.ws.send(bytes(PIECE_SIZE))
        elif self.kind == "close":
            await self.ws.send(data[:len(data) // 2])
            raise ProtocolError("the device went away part-way")
        elif self.kind == "silent":
            pass
        else:
            await self.ws.send(data)

    def put_address(self, space, operands):
        ranges = ranges_of(operands)
        if space == "SNES":
            for address, size in ranges:
                self.console.region(address, size)
        elif space == "CMD":
            if self.kind != "fxpak":
                raise ProtocolError("a CMD write on a device with NO_CONTROL_CMD")
            if len(ranges) > 1:
                # The server keeps each vector's size in one byte.
                ranges = [(address, size & VECTOR_SIZE_MASK) for address, size in ranges]
            for address, size in ranges:
                if size <= 0 or not CMD_BASE <= address < CMD_BASE + CMD_CAPACITY:
                    raise ProtocolError("a routine outside the CMD buffer")
        else:
            raise ProtocolError("PutAddress outside Space SNES and CMD")
        self.put = (space, ranges, sum(size for _, size in ranges), bytearray())

    async def on_binary(self, message):
        self.console.log("binary", length=len(message))
        if self.put is None:
            raise ProtocolError("binary data that no PutAddress asked for")
        if len(message) > PIECE_SIZE:
            raise ProtocolError("a binary message of more than 1024 bytes")
        space, ranges, expected, data = self.put
        data += message
        if len(data) > expected:
            raise ProtocolError("more data than the PutAddress asked for")
        if self.kind == "closewrite":
            self.console.log("ignored", space=space, address=ranges[0][0], length=expected,
                             reason="the connection closed part-way through the data")
            raise ProtocolError("the device went away part-way")
        if len(data) < expected:
            # A PutAddress's data is read from one message: the rest is taken as zeros, and a
            # message after it is data no PutAddress asked for.
            self.console.log("ignored", space=space, address=ranges[0][0] + len(data),
                             length=expected - len(data),
                             reason="data after the first message of a PutAddress, taken as 00")
            data += bytes(expected - len(data))
        self.put = None
        if space == "SNES":
            at = 0
            for address, size in ranges:
                await self.console.write(address, bytes(data[at:at + size]))
                at += size
        else:
            self.run_cmd(ranges, data)

    def run_cmd(self, ranges, data):
        # The ranges land in the buffer in order; the cartridge runs what is armed whether or not
        # this client stays.
        at = 0
        for address, size in ranges:
            self.console.write_cmd(address - CMD_BASE, bytes(data[at:at + size]))
            at += size


def parse_options(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--kind", required=True, choices=sorted(KINDS),
                        help="; ".join(f"{k}: {v}" for k, v in KINDS.items()))
    parser.add_argument("--port", type=int, default=0, help="0 (default): a free port")
    parser.add_argument("--memory", help="the 128 KiB work memory to start with (7E, then 7F)")
    parser.add_argument("--rom-name", help='the ROM Info reports (default "ARDENTIDE")')
    parser.add_argument("--device", action="append", help="a name DeviceList lists (repeatable)")
    parser.add_argument("--retroarch", metavar="HOST:PORT",
                        help="emulator kind: the work memory of a running RetroArch")
    parser.add_argument("--log", help="append one JSON line per event here")
    parser.add_argument("--dump", help="the whole work memory, rewritten after every change")
    parser.add_argument("--trusted-origin", action="append",
                        help="close a connection from any other Origin at once, code 1008, "
                             "as QUsb2Snes does (repeatable; \"\" for none)")
    parser.add_argument("--drift", action="append", default=[], type=lambda t: int(t, 0),
                        help="a work-memory offset incremented before each GetAddress")
    options = parser.parse_args(argv)
    if options.retroarch and options.kind != "emulator":
        parser.error("--retroarch goes with --kind emulator only")
    if options.retroarch and (options.memory or options.dump):
        parser.error("with --retroarch the game holds the memory: no --memory or --dump")
    if any(not 0 <= offset < WRAM_SIZE for offset in options.drift):
        parser.error("--drift takes offsets into the 128 KiB work memory")
    return options


async def main(options):
    log = EventLog(options.log)
    if options.retroarch:
        host, _, port = options.retroarch.rpartition(":")
        wram = await RetroArchMemory.connect(host, int(port))
    else:
        if options.memory:
            with open(options.memory, "rb") as file:
                initial = bytearray(file.read())
            if len(initial) != WRAM_SIZE:
                sys.exit(f"{options.memory}: {len(initial)} bytes, not {WRAM_SIZE}")
        else:
            initial = initial_work_memory()
        wram = LocalMemory(initial, options.dump)
    console = Console(options, wram, log)

    async def handler(websocket, path=None):
        await Connection(console, websocket).serve()

    stop = asyncio.get_running_loop().create_future()
    for signum in (signal.SIGTERM, signal.SIGINT):
        asyncio.get_running_loop().add_signal_handler(signum, stop.set_result, None)
    # Routines of 512 bytes, requests far smaller: no client message needs more. A client
    # that does not answer the closing handshake holds a stop up only a moment.
    async with websockets.serve(handler, "127.0.0.1", options.port, max_size=4 * PIECE_SIZE,
                                close_timeout=CLOSE_SECONDS) as server:
        port = server.sockets[0].getsockname()[1]
        print(f"LISTENING {port}", flush=True)
        await stop


if __name__ == "__main__":
    asyncio.run(main(parse_options(sys.argv[1:])))
