#!/usr/bin/env python3
"""Smoke test of the web build in a real headless Chromium.

    web/smoke.py [SITE_DIR] [--chromium PATH] [--shots DIR] [--timeout S]

Serves SITE_DIR (default build-web/site) on 127.0.0.1, loads the page with
the game's trace on the console, and plays as a phone would, by touch:
  1. waits for the title (status OPENING) on a first visit that stores
     level 3 and 123 coins (?level=2&coins=123);
  2. taps the title's play button (and sees that tap start the sound),
     waits for the enemy boat, taps start;
  3. sees the first shape fall, and move right while a finger holds the
     right button (and again with a second finger on the fast button);
  4. waits for the page to write the store to IndexedDB, reloads the page
     without the query and finds 123 coins on the title and level 3 after
     another tap on play;
  5. loads the game in Japanese (its font comes as a file of its own) on
     a screen of pixel ratio 2, and plays it with a mouse click;
  6. turns the screen upright on a high-DPI phone and checks the canvas is
     drawn at device pixels and the page asks to turn the phone;
  7. loads the page once more and sees the first tap go to full screen;
  8. opens the page in a Chromium without WebGL and finds it says so.
Any console error, uncaught exception or error line of the game fails it.
Python's standard library only; Chromium talks over --remote-debugging-pipe.
Exit status 0 when every check passed, 1 with a line saying what failed.
"""
import argparse
import base64
import fcntl
import functools
import http.server
import json
import os
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time

WIDTH, HEIGHT = 1280, 720
PHONE = (390, 844, 3.0)  # an upright phone: CSS pixels and device pixel ratio
COIN_TEXT = 'DiamondDisplay/CanvasPref/CoinCount'
LEVEL_TEXT = 'Canvas/LevelText'


class Failure(Exception):
    pass


# --------------------------------------------------------------------- server

class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{'.wasm': 'application/wasm', '.data': 'application/octet-stream',
                             '.js': 'text/javascript'})

    def log_message(self, *args):
        pass


def serve(site):
    handler = functools.partial(SiteHandler, directory=site)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# ------------------------------------------------------------------- browser

class Browser:
    """Headless Chromium over the DevTools pipe (fds 3 and 4 of the child)."""

    def __init__(self, chromium, profile, extra_flags=(), drop_flags=()):
        to_child_r, self.to_child = os.pipe()
        self.from_child, from_child_w = os.pipe()
        flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--enable-unsafe-swiftshader', '--remote-debugging-pipe', '--user-data-dir=' + profile,
                 '--window-size=%d,%d' % (WIDTH, HEIGHT)]
        if os.geteuid() == 0:
            flags.append('--no-sandbox')
        flags = [f for f in flags if f not in drop_flags] + list(extra_flags)

        # The child's ends go above 3 and 4 first, so that putting them at 3
        # and 4 overwrites neither (and 3 and 4 stay open through the exec).
        ends = [fcntl.fcntl(fd, fcntl.F_DUPFD, 100) for fd in (to_child_r, from_child_w)]
        os.close(to_child_r)
        os.close(from_child_w)

        def fds():
            os.dup2(ends[0], 3)
            os.dup2(ends[1], 4)

        self.stderr = open(os.path.join(profile, 'chromium.stderr'), 'w')
        self.proc = subprocess.Popen([chromium] + flags + ['about:blank'], pass_fds=(3, 4, *ends),
                                     preexec_fn=fds, stdout=self.stderr, stderr=self.stderr)
        for fd in ends:
            os.close(fd)
        self.buf = b''
        self.next_id = 0
        self.session = None
        self.on_event = lambda m: None

    def send(self, method, params=None, session=True):
        self.next_id += 1
        m = {'id': self.next_id, 'method': method, 'params': params or {}}
        if session and self.session:
            m['sessionId'] = self.session
        os.write(self.to_child, json.dumps(m).encode() + b'\0')
        return self.next_id

    def pump(self, seconds):
        """Handles events for up to `seconds`; returns the replies read."""
        replies = []
        end = time.time() + seconds
        while True:
            left = end - time.time()
            if left <= 0:
                return replies
            ready, _, _ = select.select([self.from_child], [], [], left)
            if not ready:
                return replies
            chunk = os.read(self.from_child, 1 << 20)
            if not chunk:
                raise Failure('Chromium went away (see %s)' % self.stderr.name)
            self.buf += chunk
            while b'\0' in self.buf:
                raw, self.buf = self.buf.split(b'\0', 1)
                m = json.loads(raw)
                if 'id' in m:
                    replies.append(m)
                else:
                    self.on_event(m)
            if replies:
                return replies

    def call(self, method, params=None, session=True, timeout=30):
        i = self.send(method, params, session)
        end = time.time() + timeout
        while time.time() < end:
            for m in self.pump(end - time.time()):
                if m['id'] == i:
                    if 'error' in m:
                        raise Failure('%s: %s' % (method, m['error'].get('message')))
                    return m.get('result', {})
        raise Failure('%s: no answer within %d s' % (method, timeout))

    def wait(self, seconds):
        end = time.time() + seconds
        while time.time() < end:
            self.pump(end - time.time())

    def attach(self):
        targets = self.call('Target.getTargets', session=False)['targetInfos']
        page = next(t for t in targets if t['type'] == 'page')
        self.session = self.call('Target.attachToTarget', {'targetId': page['targetId'], 'flatten': True},
                                 session=False)['sessionId']
        for domain in ('Runtime', 'Log', 'Page'):
            self.call(domain + '.enable')

    def js(self, expression):
        r = self.call('Runtime.evaluate', {'expression': expression, 'returnByValue': True, 'awaitPromise': True})
        if 'exceptionDetails' in r:
            raise Failure('page script failed: %s: %s' % (expression, r['exceptionDetails'].get('text')))
        return r['result'].get('value')

    def screen(self, width, height, ratio=1.0, mobile=False):
        self.call('Emulation.setDeviceMetricsOverride',
                  {'width': width, 'height': height, 'deviceScaleFactor': ratio, 'mobile': mobile})
        self.call('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})

    def touch(self, kind, points):
        self.call('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': [
            {'x': x, 'y': y, 'id': i, 'radiusX': 4, 'radiusY': 4, 'force': 1} for i, (x, y) in enumerate(points)]})

    def shot(self, path):
        data = self.call('Page.captureScreenshot', {'format': 'png'})['data']
        with open(path, 'wb') as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            self.call('Browser.close', session=False, timeout=5)
        except Exception:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        os.close(self.to_child)
        os.close(self.from_child)
        self.stderr.close()


# ---------------------------------------------------------------------- test

class Smoke:
    def __init__(self, browser, base, shots, timeout):
        self.b = browser
        self.base = base
        self.shots = shots
        self.timeout = timeout
        self.trace = []     # trace lines of this visit
        self.errors = []    # console errors, exceptions, the game's error lines
        self.log = []       # everything said, for the failure report
        browser.on_event = self.on_event

    # -- what the page says

    def on_event(self, m):
        method, p = m.get('method'), m.get('params', {})
        if method == 'Runtime.executionContextsCleared':
            self.trace.clear()  # a new document: what follows is its own
        elif method == 'Runtime.consoleAPICalled':
            text = ' '.join(str(a.get('value', a.get('description', ''))) for a in p.get('args', []))
            self.log.append('console.%s: %s' % (p.get('type'), text))
            if p.get('type') in ('error', 'assert'):
                self.errors.append('console error: ' + text)
            elif text.startswith('{'):
                try:
                    line = json.loads(text)
                except ValueError:
                    return
                self.trace.append(line)
                if line.get('event') == 'error':
                    self.errors.append('game error: ' + str(line.get('value')))
        elif method == 'Runtime.exceptionThrown':
            d = p.get('exceptionDetails', {})
            self.errors.append('exception: %s %s' % (d.get('text'), d.get('exception', {}).get('description', '')))
        elif method == 'Log.entryAdded':
            e = p.get('entry', {})
            self.log.append('log.%s: %s %s' % (e.get('level'), e.get('text'), e.get('url', '')))
            if e.get('level') == 'error':
                self.errors.append('browser error (%s): %s %s' % (e.get('source'), e.get('text'), e.get('url', '')))

    def check_errors(self):
        if self.errors:
            raise Failure('the page reported errors:\n  ' + '\n  '.join(self.errors[:10]))

    def until(self, what, test, timeout=None):
        """Waits until test() gives something true; returns it."""
        end = time.time() + (timeout or self.timeout)
        while True:
            self.check_errors()
            got = test()
            if got:
                return got
            if time.time() > end:
                raise Failure('timed out waiting for ' + what)
            self.b.wait(0.1)

    def status_seen(self, value):
        return any(t.get('event') == 'status' and t.get('value') == value for t in self.trace)

    def last_text(self, path):
        texts = [t['value'] for t in self.trace if t.get('event') == 'text' and t.get('path') == path]
        return texts[-1] if texts else None

    def objects(self, name):
        return self.b.js('blockboatPage.objects(%s)' % json.dumps(name)) or []

    def shown(self, name):
        for o in self.objects(name):
            if o['active']:
                return o
        return None

    # -- input

    def tap(self, o):
        self.b.touch('touchStart', [(o['cssX'], o['cssY'])])
        self.b.wait(0.1)
        self.b.touch('touchEnd', [])

    def click(self, o):
        for kind in ('mouseMoved', 'mousePressed', 'mouseReleased'):
            self.b.call('Input.dispatchMouseEvent', {'type': kind, 'x': o['cssX'], 'y': o['cssY'], 'clickCount': 1,
                                                     'button': 'none' if kind == 'mouseMoved' else 'left'})

    def tap_button(self, name):
        button = self.until('the button ' + name, lambda: self.shown(name))
        self.tap(button)
        return button

    def snap(self, name):
        if self.shots:
            self.b.shot(os.path.join(self.shots, name + '.png'))

    # -- the steps

    def visit(self, query):
        """Loads the page anew with this query; returns the seconds to the title."""
        self.trace.clear()
        self.b.call('Page.navigate', {'url': self.base + query})
        t0 = time.time()
        self.until('the title (status OPENING)', lambda: self.status_seen('OPENING'))
        self.until('the page to start', lambda: self.b.js('window.blockboatPage && blockboatPage.started'))
        return time.time() - t0

    def falling_shape(self):
        """The shape served by start: the one of its name whose y goes down."""
        def served():
            seen = False
            for t in self.trace:
                if t.get('event') == 'status' and t.get('value') == 'MAKING_PLAYER':
                    seen = True
                elif seen and t.get('event') == 'spawn' and t.get('value', '').startswith('Shape'):
                    return t['value']
            return None
        name = self.until('a shape after start', served)
        before = {o['id']: o for o in self.objects(name)}

        def fallen():  # it waits a second before it sinks
            for o in self.objects(name):
                was = before.get(o['id'])
                if was and o['y'] < was['y'] - 0.05:
                    return o['id']
            return None
        return name, self.until('the served %s to fall (it stood at %s)' % (name, list(before.values())), fallen,
                                timeout=15)

    def position(self, name, ident):
        for o in self.objects(name):
            if o['id'] == ident:
                return o
        raise Failure('the falling %s is gone' % name)

    def hold(self, names, seconds):
        """Holds a finger on each button named, then lifts them all."""
        points = [(o['cssX'], o['cssY']) for o in (self.until('the button ' + n, lambda n=n: self.shown(n))
                                                   for n in names)]
        for k in range(1, len(points) + 1):
            self.b.touch('touchStart', points[:k])  # presses the new finger only
            self.b.wait(0.05)
        self.b.wait(seconds)
        self.b.touch('touchEnd', [])

    def run(self):
        b = self.b
        b.screen(WIDTH, HEIGHT)
        # First visit: the query stores level 3 (2, counted from 0) and 123 coins.
        first = self.visit('?lang=en&trace&fullscreen=0&level=2&coins=123')
        print('smoke: title after %.1f s' % first, flush=True)
        b.wait(0.5)
        self.snap('title')
        if self.last_text(COIN_TEXT) != '123':
            raise Failure('the title shows %r coins, not the 123 of ?coins=123' % self.last_text(COIN_TEXT))

        audio = 'Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state'
        before = b.js(audio)
        if before == 'running':
            raise Failure('the sound runs before any touch: this browser lets pages play at once, '
                          'so the test cannot see the page unlock it')
        self.tap_button('Canvas/PlayButton')
        self.until('the sound to run after the first tap (it was %r)' % before,
                   lambda: b.js(audio) == 'running', timeout=10)
        print('smoke: the first tap started the sound', flush=True)
        self.until('the enemy boat (status MADE_ENEMY) after a tap on play', lambda: self.status_seen('MADE_ENEMY'))
        if self.last_text(LEVEL_TEXT) != 'Level:3':
            raise Failure('the game shows %r, not Level:3' % self.last_text(LEVEL_TEXT))
        print('smoke: a tap on play built level 3', flush=True)
        self.tap_button('Canvas/StartingButton')
        name, ident = self.falling_shape()
        print('smoke: a tap on start served %s and it falls' % name, flush=True)
        self.snap('building')

        at = self.position(name, ident)
        self.hold(['Canvas/RightButton'], 0.5)
        moved = self.position(name, ident)
        if not moved['x'] > at['x'] + 0.2:
            raise Failure('the shape did not move right on a touch of the right button (x %.2f then %.2f)'
                          % (at['x'], moved['x']))
        print('smoke: a finger on the right button moved it right by %.2f' % (moved['x'] - at['x']), flush=True)
        # Two fingers at once: one on the fast button, one on the right button.
        at = moved
        self.hold(['Canvas/FastButton', 'Canvas/RightButton'], 0.4)
        moved = self.position(name, ident)
        if not (moved['x'] > at['x'] + 0.2 and moved['y'] < at['y'] - 0.2):
            raise Failure('two fingers (fast and right) did not move the shape down and right (%.2f,%.2f then '
                          '%.2f,%.2f)' % (at['x'], at['y'], moved['x'], moved['y']))
        print('smoke: two fingers (fast and right) moved it down and right', flush=True)

        # The store reaches IndexedDB once the page has synced it after the saves.
        self.until('the store written to IndexedDB',
                   lambda: b.js('blockboatPage.storeSyncs > 0 && !blockboatPage.syncing'))
        again = self.visit('?lang=en&trace&fullscreen=0')
        print('smoke: reloaded, title after %.1f s' % again, flush=True)
        if self.last_text(COIN_TEXT) != '123':
            raise Failure('after a reload the title shows %r coins, not the stored 123' % self.last_text(COIN_TEXT))
        self.tap_button('Canvas/PlayButton')
        self.until('the stored level after a tap on play', lambda: self.last_text(LEVEL_TEXT))
        if self.last_text(LEVEL_TEXT) != 'Level:3':
            raise Failure('after a reload the game shows %r, not the stored Level:3' % self.last_text(LEVEL_TEXT))
        print('smoke: after the reload the store still has 123 coins and level 3', flush=True)

        # In Japanese: the Japanese font is fetched and the words are Japanese.
        # On a high-density desktop screen, played with the mouse.
        b.screen(WIDTH, HEIGHT, 2.0)
        self.visit('?lang=ja&trace&fullscreen=0')
        label = self.last_text('Canvas/ResetButton/Label')
        if label != 'リセット':
            raise Failure('the Japanese title labels its reset button %r' % label)
        self.snap('title-ja')
        self.click(self.until('the play button', lambda: self.shown('Canvas/PlayButton')))
        self.until('the game after a click on play at a pixel ratio of 2', lambda: self.status_seen('MADE_ENEMY'),
                   timeout=10)
        print('smoke: the title in Japanese; a mouse click on play at a pixel ratio of 2 plays', flush=True)

        # An upright phone: the picture stays whole, drawn at device pixels,
        # and the page asks to turn the phone.
        w, h, ratio = PHONE
        b.screen(w, h, ratio, mobile=True)
        size = self.until('the canvas to follow the upright screen', lambda: b.js(
            '(() => { const c = document.getElementById("canvas");'
            ' return c.clientWidth === %d && c.width > 0 ? [c.width, c.height, c.clientWidth, c.clientHeight] : null'
            ' })()' % w), timeout=10)
        if abs(size[0] - size[2] * ratio) > 1 or abs(size[1] - size[3] * ratio) > 1:
            raise Failure('the canvas draws %dx%d pixels for %dx%d CSS pixels at a pixel ratio of %g'
                          % (size[0], size[1], size[2], size[3], ratio))
        if not b.js('!document.getElementById("turn").hidden'):
            raise Failure('an upright phone is not asked to turn')
        b.wait(0.5)
        self.snap('portrait')
        print('smoke: upright phone: %dx%d device pixels, the turn message shows' % (size[0], size[1]), flush=True)
        # Full screen on the first tap. (Headless Chromium makes later
        # touches of a full-screen page uncancelable, a warning of its own,
        # so the playing above keeps the page in its window.)
        b.screen(WIDTH, HEIGHT)
        self.visit('?lang=en&trace')
        self.tap({'cssX': WIDTH * 0.5, 'cssY': HEIGHT * 0.2})
        self.until('full screen after the first tap', lambda: b.js('!!document.fullscreenElement'), timeout=10)
        print('smoke: the first tap took the page to full screen', flush=True)
        b.wait(0.3)
        self.check_errors()


def check_no_webgl(browser, base, shots):
    """A browser without WebGL is told so, and the game is not started."""
    browser.screen(WIDTH, HEIGHT)
    browser.call('Page.navigate', {'url': base})
    end = time.time() + 10
    said = None
    while time.time() < end and not said:
        browser.wait(0.2)
        said = browser.js('(() => { const f = document.getElementById("failure");'
                          ' return f && !f.hidden ? f.textContent : null })()')
    if not said or 'WebGL' not in said or browser.js('typeof Module !== "undefined"'):
        raise Failure('without WebGL the page says %r' % said)
    if shots:
        browser.shot(os.path.join(shots, 'no-webgl.png'))
    print('smoke: without WebGL the page says so', flush=True)


def open_site(a, tag):
    """Serves the site of the parsed arguments (site, chromium, shots) once it
    and a browser are there; None after saying what is missing."""
    if not os.path.isfile(os.path.join(a.site, 'index.html')):
        print('%s: FAILED: no site at %s (run ./web first)' % (tag, a.site))
        return None
    if not a.chromium:
        print('%s: FAILED: no chromium (apt-get install chromium)' % tag)
        return None
    if a.shots:
        os.makedirs(a.shots, exist_ok=True)
    return serve(a.site)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('site', nargs='?', default=os.path.join(here, '..', 'build-web', 'site'))
    ap.add_argument('--chromium', default=shutil.which('chromium') or shutil.which('chromium-browser'))
    ap.add_argument('--shots', help='folder for screenshots (title, building, Japanese, upright phone, no WebGL)')
    ap.add_argument('--timeout', type=float, default=60, help='seconds for each wait')
    a = ap.parse_args()
    server = open_site(a, 'smoke')
    if server is None:
        return 1
    base = 'http://127.0.0.1:%d/index.html' % server.server_address[1]
    smoke = None
    try:
        for extra_flags in ([], ['--disable-webgl']):
            profile = tempfile.mkdtemp(prefix='blockboat-smoke-')
            browser = Browser(a.chromium, profile, extra_flags)
            try:
                browser.attach()
                if extra_flags:
                    check_no_webgl(browser, base, a.shots)
                else:
                    smoke = Smoke(browser, base, a.shots, a.timeout)
                    smoke.run()
            finally:
                browser.close()
                shutil.rmtree(profile, ignore_errors=True)
    except Failure as e:
        print('smoke: FAILED: %s' % e)
        if smoke and smoke.log:
            print('smoke: the last lines the page said:')
            for line in smoke.log[-15:]:
                print('  ' + line[:300])
        return 1
    finally:
        server.shutdown()
    print('smoke: passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
