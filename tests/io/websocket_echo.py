#!/usr/bin/python3
"""A WebSocket server on 127.0.0.1 for the link's tests. It prints "LISTENING <port>" once it
listens (on a port the system picks), then serves until it is stopped.

Modes, from the first argument:
  echo        sends back every message; "fragments <count> <size> text|binary" is answered with
              a message of count fragments of size bytes each; when a client goes, prints
              "CLOSED <code>"
  ping        pings first, answers "pong seen" once the pong comes back, then echoes
  close       closes (1000, "done") after the first message, then prints "CLOSE ANSWERED" when
              the client answered the close frame
  silent      never answers and soon stops reading
  bad-accept  (raw) answers the upgrade with a wrong Sec-WebSocket-Accept
  not-found   (raw) answers the upgrade with 404
  no-answer   (raw) never answers the upgrade
  raw <hex> [end]
              (raw) answers the upgrade, and in the same write the bytes given in hex; with
              "end", closes the connection right after them
The first four use the websockets package; the raw ones only asyncio.
"""

import asyncio
import base64
import hashlib
import sys

ACCEPT_SUFFIX = b"258EAFA5-E914-47DA-95CA-C5AB0DC85B11"


def fragments(command):
    _, count, size, kind = command.split()
    parts = [bytes([ord("a") + i % 26]) * int(size) for i in range(int(count))]
    return [p.decode() for p in parts] if kind == "text" else parts


async def echo(ws):
    import websockets

    try:
        async for message in ws:
            if isinstance(message, str) and message.startswith("fragments "):
                await ws.send(fragments(message))
            else:
                await ws.send(message)
    except websockets.ConnectionClosed:
        pass  # a close with another code than 1000 or 1001, or none
    print(f"CLOSED {ws.close_code}", flush=True)


async def ping(ws):
    waiter = await ws.ping(b"are you there")
    try:
        await asyncio.wait_for(waiter, 5)
        await ws.send("pong seen")
    except asyncio.TimeoutError:
        await ws.send("no pong")
    await echo(ws)


async def close(ws):
    await ws.recv()
    await ws.close(1000, "done")
    print("CLOSE ANSWERED" if ws.close_rcvd is not None else "CLOSE UNANSWERED", flush=True)


async def silent(ws):
    await ws.wait_closed()


async def serve_websockets(handler, **options):
    import websockets

    async with websockets.serve(handler, "127.0.0.1", 0, ping_interval=None, max_size=None,
                                close_timeout=3, **options) as server:
        print(f"LISTENING {server.sockets[0].getsockname()[1]}", flush=True)
        await asyncio.Future()


def answer(key, accept_key):
    accept = base64.b64encode(hashlib.sha1(accept_key + ACCEPT_SUFFIX).digest())
    return (b"HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n"
            b"Connection: Upgrade\r\nSec-WebSocket-Accept: " + accept + b"\r\n\r\n")


async def serve_raw(mode, args):
    async def client(reader, writer):
        head = await reader.readuntil(b"\r\n\r\n")
        key = b""
        for line in head.split(b"\r\n"):
            name, _, value = line.partition(b":")
            if name.strip().lower() == b"sec-websocket-key":
                key = value.strip()
        if mode == "bad-accept":
            writer.write(answer(key, key + b"x"))
        elif mode == "not-found":
            writer.write(b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n")
        elif mode == "raw":
            writer.write(answer(key, key) + bytes.fromhex(args[0]))
        await writer.drain()
        if mode != "raw" or args[1:] != ["end"]:
            while await reader.read(65536):
                pass
        writer.close()

    server = await asyncio.start_server(client, "127.0.0.1", 0)
    print(f"LISTENING {server.sockets[0].getsockname()[1]}", flush=True)
    async with server:
        await server.serve_forever()


def main():
    mode, args = sys.argv[1], sys.argv[2:]
    handlers = {"echo": echo, "ping": ping, "close": close}
    if mode in handlers:
        asyncio.run(serve_websockets(handlers[mode]))
    elif mode == "silent":
        # One message held, and then nothing more is read: the client's sends back up.
        asyncio.run(serve_websockets(silent, max_queue=1, read_limit=1024, write_limit=1024))
    elif mode in ("bad-accept", "not-found", "no-answer", "raw"):
        asyncio.run(serve_raw(mode, args))
    else:
        sys.exit(f"unknown mode {mode}")


if __name__ == "__main__":
    main()
