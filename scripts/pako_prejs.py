#!/usr/bin/env python3
"""Bundles pako's port of zlib (its CommonJS modules lib/zlib/*.js, from web/node_modules) into one
script that the compiled engine carries (emcc --pre-js): ArdentidePako.deflate, .inflate,
.ZStream and .crc32, the calls src/web/pako_codec.cpp makes.

usage: pako_prejs.py PAKO_DIR OUTPUT
"""
import json
import pathlib
import sys


def main():
    pako = pathlib.Path(sys.argv[1])
    output = pathlib.Path(sys.argv[2])
    version = json.loads((pako / "package.json").read_text())["version"]
    modules = []
    for source in sorted((pako / "lib" / "zlib").glob("*.js")):
        body = source.read_text(encoding="utf-8")
        modules.append(f"'./{source.stem}': function (module, exports, require) {{\n{body}\n}}")
    license_text = (pako / "LICENSE").read_text(encoding="utf-8").strip()
    script = (
        f"/* pako {version}: lib/zlib, bundled for the engine.\n{license_text}\n*/\n"
        "var ArdentidePako = (function () {\n"
        "  'use strict';\n"
        "  var factories = {\n" + ",\n".join(modules) + "\n  };\n"
        "  var cache = {};\n"
        "  function require(name) {\n"
        "    if (!(name in cache)) {\n"
        "      var module = {exports: {}};\n"
        "      cache[name] = module;\n"
        "      factories[name](module, module.exports, require);\n"
        "    }\n"
        "    return cache[name].exports;\n"
        "  }\n"
        "  return {deflate: require('./deflate'), inflate: require('./inflate'),\n"
        "          ZStream: require('./zstream'), crc32: require('./crc32')};\n"
        "})();\n"
    )
    output.write_text(script, encoding="utf-8")


if __name__ == "__main__":
    main()
