// Serves a built site's folder as static files on 127.0.0.1, on a free port, for the browser
// test, the benchmark and the screenshots; stop() ends it with every open connection, as a
// server that goes away does.

import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.bmp': 'image/bmp',
};

// port 80 on 127.0.0.1 serves it as http://localhost, the origin QUsb2Snes trusts.
export function serveSite(folder, port = 0) {
    const root = resolve(folder);
    const sockets = new Set();
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        let file = resolve(root, `.${path}`);
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            if ((await stat(file)).isDirectory())
                file = join(file, 'index.html');
            const body = await readFile(file);
            response.writeHead(200, {
                'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-cache',
            });
            response.end(body);
        } catch {
            response.writeHead(404).end();
        }
    });
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => sockets.delete(socket));
    });
    return new Promise((ready, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', () => ready({
        origin: port === 80 ? 'http://localhost' : `http://127.0.0.1:${server.address().port}`,
        stop: () => new Promise((done) => {
            for (const socket of sockets)
                socket.destroy();
            server.close(() => done());
        }),
    }));
    });
}

// puppeteer-core from web/node_modules: the browser is Debian's chromium, never one a package
// downloads.
export async function loadPuppeteer(webDir) {
    const entry = join(webDir, 'node_modules', 'puppeteer-core', 'lib', 'esm', 'puppeteer',
        'puppeteer-core.js');
    return (await import(entry)).default;
}
