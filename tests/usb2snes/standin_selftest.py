#!/usr/bin/env python3
"""Checks the stand-in usb2snes server by hand: starts it for every kind and talks to it as a
client would. Prints one line per check and exits non-zero if any fails.

    /usr/bin/python3 tests/usb2snes/standin_selftest.py
"""

import asyncio
import json
import os
import subprocess
import sys
import tempfile

import websockets

HERE = os.path.dirname(os.path.abspath(__file__))
STANDIN = os.path.join(HERE, "usb2snes_standin.py")

WRAM = 0xF50000
WRAM_SIZE = 0x20000
SRAM = 0xE00000
SRAM_SIZE = 0x2000
ROM_SIZE = 0x8000
PIECE = 1024
QUIET = 0.5  # how long "nothing comes" is waited for
ROUTINE_RUNS = 0.2  # ample time for the cartridge's next NMI

EMULATOR_INFO = ["1.14.0", "RetroArch", "ARDENTIDE", "NO_ROM_READ", "NO_ROM_WRITE",
                 "NO_CONTROL_CMD", "NO_FILE_CMD"]
FXPAK_INFO = ["1.11.0", "SD2SNES", "ARDENTIDE", "FEAT_SRTC", "FEAT_CMD_UNLOCK", "FEAT_DMA1"]

failures = []


def check(what, ok, detail=""):
    print(("ok    " if ok else "FAIL  ") + what + ("" if ok else f"  ({detail})"))
    if not ok:
        failures.append(what)


def pattern():
    memory = bytearray(WRAM_SIZE)
    for a in range(0, 0x10000, 2):
        memory[a:a + 2] = a.to_bytes(2, "little")
        memory[0x10000 + a:0x10000 + a + 2] = (~a & 0xFFFF).to_bytes(2, "little")
    return bytes(memory)


def write_routine(writes):
    """The routine the public clients put at 2C00 for (work-memory offset, bytes) writes, with
    its operands."""
    cmd = bytearray([0x00, 0xE2, 0x20, 0x48, 0xEB, 0x48])
    for offset, data in writes:
        for target, value in enumerate(data, 0x7E0000 + offset):
            cmd += bytes([0xA9, value, 0x8F, target & 0xFF, (target >> 8) & 0xFF, target >> 16])
    cmd += bytes([0xA9, 0x00, 0x8F, 0x00, 0x2C, 0x00, 0x68, 0xEB, 0x68, 0x28, 0x6C, 0xEA, 0xFF,
                  0x08])
    return ["2C00", f"{len(cmd) - 1:x}", "2C00", "1"], bytes(cmd)


class Standin:
    def __init__(self, folder, kind, *extra):
        self.log = os.path.join(folder, f"{kind}.log")
        self.dump = os.path.join(folder, f"{kind}.dump")
        self.process = subprocess.Popen(
            [sys.executable, STANDIN, "--kind", kind, "--log", self.log, "--dump", self.dump,
             *extra], stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline().split()
        assert line[0] == "LISTENING", line
        self.uri = f"ws://127.0.0.1:{line[1]}/"

    async def stop(self):
        # Waited for off the event loop, so that the client's side of the closing handshake
        # still runs.
        self.process.terminate()
        return await asyncio.get_running_loop().run_in_executor(None, self.process.wait, 5)

    def events(self, event):
        with open(self.log, encoding="utf-8") as file:
            return [e for e in map(json.loads, file) if e["event"] == event]

    def memory(self):
        with open(self.dump, "rb") as file:
            return file.read()


class Client:
    def __init__(self, ws):
        self.ws = ws

    async def ask(self, opcode, operands=None, space="SNES"):
        request = {"Opcode": opcode, "Space": space}
        if operands is not None:
            request["Operands"] = operands
        await self.ws.send(json.dumps(request))

    async def results(self, opcode, operands=None):
        await self.ask(opcode, operands)
        return json.loads(await asyncio.wait_for(self.ws.recv(), QUIET))["Results"]

    async def attach(self, name):
        await self.ask("Attach", [name])

    async def pieces(self, size, address=WRAM):
        """The binary messages that answer a GetAddress, until size bytes came or none more."""
        await self.ask("GetAddress", [f"{address:X}", f"{size:X}"])
        got = []
        while sum(map(len, got)) < size:
            try:
                got.append(await asyncio.wait_for(self.ws.recv(), QUIET))
            except asyncio.TimeoutError:
                break
        return got

    async def cmd_byte(self):
        await self.ask("GetAddress", ["2C00", "1"], "CMD")
        return (await asyncio.wait_for(self.ws.recv(), QUIET))[0]

    async def closed(self):
        """Whether the server closes the connection (rather than answer or wait)."""
        try:
            while True:
                await asyncio.wait_for(self.ws.recv(), QUIET)
        except websockets.ConnectionClosed:
            return True
        except asyncio.TimeoutError:
            return False


async def connect(standin):
    return Client(await websockets.connect(standin.uri, max_size=None))


async def emulator(folder):
    s = Standin(folder, "emulator", "--drift", "0x100")
    c = await connect(s)
    check("emulator: DeviceList", await c.results("DeviceList") == ["EMU RetroArch"])
    await c.attach("EMU RetroArch")
    check("emulator: Info", await c.results("Info") == EMULATOR_INFO)
    got = await c.pieces(0x800)
    expected = bytearray(pattern()[:0x800])
    expected[0x100] = (expected[0x100] + 1) & 0xFF  # the drifting byte
    check("emulator: a read in one message", len(got) == 1 and got[0] == expected,
          f"{len(got)} messages")
    again = await c.pieces(1, WRAM + 0x100)
    check("emulator: the drifting byte runs on", again == [bytes([expected[0x100] + 1])])
    await c.ask("PutAddress", [f"{WRAM + 0x1234:X}", "3"])
    await c.ws.send(b"\xAA\xBB\xCC")
    check("emulator: a read after a write sees it", await c.pieces(3, WRAM + 0x1234) ==
          [b"\xAA\xBB\xCC"])
    check("emulator: the dump holds the write", s.memory()[0x1234:0x1237] == b"\xAA\xBB\xCC")
    check("emulator: the write is logged as direct",
          {"event": "wram", "offset": 0x1234, "length": 3, "via": "direct"} in s.events("wram"))
    await c.ask("PutAddress", [f"{SRAM:X}", "2"])
    await c.ws.send(b"\x12\x34")
    check("emulator: battery memory written", await c.pieces(2, SRAM) == [b"\x12\x34"])
    await c.ask("GetAddress", ["0", "10"])
    check("emulator: the ROM closes the connection (NO_ROM_READ)", await c.closed())

    for what, steps in (
        ("a request before Attach", [("Info", None, "SNES")]),
        ("an unknown device", [("Attach", ["SD2SNES COM3"], "SNES")]),
        ("a CMD write", [("Attach", ["EMU RetroArch"], "SNES"),
                         ("PutAddress", ["2C00", "10"], "CMD")]),
        ("an address outside memory", [("Attach", ["EMU RetroArch"], "SNES"),
                                       ("GetAddress", ["F70000", "1"], "SNES")]),
        ("a range past the end", [("Attach", ["EMU RetroArch"], "SNES"),
                                  ("GetAddress", ["F6FFFF", "2"], "SNES")]),
    ):
        c = await connect(s)
        for opcode, operands, space in steps:
            await c.ask(opcode, operands, space)
        check(f"emulator: {what} closes the connection", await c.closed())
    check("emulator: stops cleanly", await s.stop() == 0)


async def fxpak(folder):
    s = Standin(folder, "fxpak")
    c = await connect(s)
    check("fxpak: DeviceList", await c.results("DeviceList") == ["SD2SNES COM3"])
    await c.attach("SD2SNES COM3")
    check("fxpak: Info", await c.results("Info") == FXPAK_INFO)
    got = await c.pieces(WRAM_SIZE)
    check("fxpak: the work memory in 1 KiB pieces",
          [len(p) for p in got] == [PIECE] * (WRAM_SIZE // PIECE) and b"".join(got) == pattern())
    got = await c.pieces(PIECE + 5, WRAM + 2)
    check("fxpak: the last piece is shorter", [len(p) for p in got] == [PIECE, 5])
    await c.ask("GetAddress", [f"{WRAM + 4:X}", "2", f"{WRAM + 0x10002:X}", "2"])
    check("fxpak: two ranges concatenated",
          await asyncio.wait_for(c.ws.recv(), QUIET) == b"\x04\x00\xfd\xff")
    check("fxpak: 8 KiB of battery memory",
          b"".join(await c.pieces(SRAM_SIZE, SRAM)) == b"\xff" * SRAM_SIZE)
    check("fxpak: 32 KiB of ROM", b"".join(await c.pieces(ROM_SIZE, 0)) == bytes(ROM_SIZE))

    await c.ask("PutAddress", [f"{WRAM + 0x40:X}", "2"])
    await c.ws.send(b"\x99\x98")
    await asyncio.sleep(ROUTINE_RUNS)
    check("fxpak: a SNES write to the work memory changes nothing",
          s.memory() == pattern() and b"".join(await c.pieces(2, WRAM + 0x40)) == b"\x40\x00")
    check("fxpak: ... and is logged as ignored",
          any(e["offset"] == 0x40 and e["length"] == 2 for e in s.events("ignored")))

    operands, cmd = write_routine([(0x0200, b"\x11\x22"), (0x1FFFE, b"\x33")])
    await put_routine(c, cmd)
    await asyncio.sleep(ROUTINE_RUNS)
    memory = s.memory()
    check("fxpak: a CMD routine writes the work memory",
          memory[0x200:0x202] == b"\x11\x22" and memory[0x1FFFE] == 0x33)
    check("fxpak: ... logged via cmd, one event per run of bytes",
          [(e["offset"], e["length"], e["via"]) for e in s.events("wram")] ==
          [(0x200, 2, "cmd"), (0x1FFFE, 1, "cmd")])
    check("fxpak: ... and disarms 2C00 once it ran", await c.cmd_byte() == 0)
    await c.ask("PutAddress", [f"{SRAM + 8:X}", "1"])
    await c.ws.send(b"\x5A")
    check("fxpak: battery memory written", await c.pieces(1, SRAM + 8) == [b"\x5A"])
    check("fxpak: stops cleanly", await s.stop() == 0)

    # Each way a client can break the cartridge's rules writes less than it was sent.
    _, first = write_routine([(0x0300, b"\x01")])
    _, second = write_routine([(0x0301, b"\x02")])
    _, long_routine = write_routine([(0, bytes(range(60)))])  # 6 + 60 * 6 + 14 > 255
    _, too_long = write_routine([(0, bytes(90))])  # 6 + 90 * 6 + 14 > 512
    for what, steps, reason in (
        ("a routine over a pending one cancels it",
         [("routine", first), ("routine", second)], "cancelled"),
        ("a routine past 2DFF crashes the console", [("routine", too_long)], "2A00"),
        ("a vector over 255 bytes in a PutAddress of several is cut",
         [("vput", long_routine)], None),
        ("a stale buffer armed runs no write routine",
         [("arm", b"\x08")], "no write routine"),
    ):
        s = Standin(folder, "fxpak")
        c = await connect(s)
        await c.attach("SD2SNES COM3")
        for how, data in steps:
            if how == "routine":
                await put_routine(c, data)
            elif how == "vput":
                await c.ask("PutAddress", ["2C00", f"{len(data) - 1:x}", "2C00", "1"], "CMD")
                await c.ws.send(data)
            else:
                await c.ask("PutAddress", ["2C00", "1"], "CMD")
                await c.ws.send(data)
        await asyncio.sleep(ROUTINE_RUNS)
        changed = [e for e in s.events("wram")]
        ignored = [e["reason"] for e in s.events("ignored")]
        whole = len(changed) == len(steps) and not ignored
        check(f"fxpak: {what}", not whole and (reason is None or any(reason in r for r in ignored)),
              f"{changed} {ignored}")
        await s.stop()


async def put_routine(c, cmd):
    """A routine as a client that keeps the rules puts it: the buffer from 2C00 with the
    placeholder, then the arming byte, each a PutAddress of its own."""
    body = cmd[:-1]
    for at in range(0, len(body), 255):
        piece = body[at:at + 255]
        await c.ask("PutAddress", [f"{0x2C00 + at:X}", f"{len(piece):x}"], "CMD")
        await c.ws.send(piece)
    await c.ask("PutAddress", ["2C00", "1"], "CMD")
    await c.ws.send(cmd[-1:])


async def bridge(folder):
    """What the emulator's bridge cannot serve: a read longer than one reply holds, a write
    longer than RetroArch's command buffer, a PutAddress's data in two messages."""
    s = Standin(folder, "emulator")
    c = await connect(s)
    await c.attach("EMU RetroArch")
    got = await c.pieces(0x800)
    check("bridge: a read of 2048 bytes", b"".join(got) == pattern()[:0x800])
    await c.ask("PutAddress", [f"{WRAM:X}", "400"])
    await c.ws.send(b"\x55" * 0x400)
    await asyncio.sleep(QUIET)
    memory = s.memory()
    check("bridge: a write of 1024 bytes is cut after 674",
          memory[:674] == b"\x55" * 674 and memory[674:0x400] == pattern()[674:0x400])
    await c.ask("PutAddress", [f"{WRAM + 0x1000:X}", "4"])
    await c.ws.send(b"\x11\x22")
    await c.ws.send(b"\x33\x44")
    check("bridge: data in a second message is taken as zeros, then closes the connection",
          await c.closed() and s.memory()[0x1000:0x1004] == b"\x11\x22\x00\x00")
    c = await connect(s)
    await c.attach("EMU RetroArch")
    await c.ask("GetAddress", [f"{WRAM:X}", "801"])
    check("bridge: a read of more than 2048 bytes closes the connection", await c.closed())
    await s.stop()


async def liars(folder):
    for kind, check_reply in (
        ("short", lambda got: b"".join(got) == pattern()[:0x400] and len(got) == 1),
        ("long", lambda got: len(got) == 1 and len(got[0]) > 0x800 and
         got[0][:0x800] == pattern()[:0x800]),
        ("silent", lambda got: got == []),
    ):
        s = Standin(folder, kind)
        c = await connect(s)
        names = await c.results("DeviceList")
        await c.attach(names[0])
        info = await c.results("Info")
        got = await c.pieces(0x800)
        check(f"{kind}: answers DeviceList and Info", info == EMULATOR_INFO)
        check(f"{kind}: lies about GetAddress", check_reply(got), [len(p) for p in got])
        await s.stop()

    s = Standin(folder, "close")
    c = await connect(s)
    await c.attach("EMU RetroArch")
    await c.ask("GetAddress", ["F50000", "800"])
    first = await asyncio.wait_for(c.ws.recv(), QUIET)
    check("close: part of the reply, then the connection closes",
          0 < len(first) < 0x800 and await c.closed())
    await s.stop()

    for kind, results in (("devices", [1, None]), ("nodevice", [])):
        s = Standin(folder, kind)
        c = await connect(s)
        check(f"{kind}: DeviceList answers {results}", await c.results("DeviceList") == results)
        await c.attach("EMU RetroArch")
        check(f"{kind}: no Attach succeeds", await c.closed())
        await s.stop()

    s = Standin(folder, "closewrite")
    c = await connect(s)
    await c.attach("EMU RetroArch")
    await c.ask("PutAddress", ["F50000", "800"])
    await c.ws.send(b"\x77" * PIECE)
    check("closewrite: closes after the first piece", await c.closed())
    check("closewrite: nothing written", s.memory() == pattern() and not s.events("wram"))
    await s.stop()


async def memory_file(folder):
    path = os.path.join(folder, "start.bin")
    start = bytes(range(256)) * (WRAM_SIZE // 256)
    with open(path, "wb") as file:
        file.write(start)
    s = Standin(folder, "emulator", "--memory", path, "--rom-name", "OTHER", "--device", "A",
                "--device", "B")
    c = await connect(s)
    check("--device: the list given", await c.results("DeviceList") == ["A", "B"])
    await c.attach("B")
    check("--rom-name: in Info", (await c.results("Info"))[2] == "OTHER")
    check("--memory: the memory given", b"".join(await c.pieces(0x800)) == start[:0x800])
    await s.stop()


async def main():
    with tempfile.TemporaryDirectory() as folder:
        for part in (emulator, fxpak, bridge, liars, memory_file):
            await part(folder)
    print(f"{len(failures)} failed" if failures else "all passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(asyncio.run(main()))
