#!/usr/bin/env python3
"""Frame rate of a level's battle in headless Chromium (./web measure).

    page/measure.py [SITE_DIR] [--level N] [--seconds S] [--throttle R ...] [--runs N] [--shots DIR]

Serves SITE_DIR (default build-web/site), loads the page at 1280x720 (--size) with
?level=N&play&autoplay&mute, and records the time of every display frame
(requestAnimationFrame). The battle starts at the status START_ACTION (the
page keeps the game's statuses in window.gameStatuses; no trace, which would
cost the game a console line for every event);
its first second is left out and the next S seconds (30 by default, about
1800 frames at 60 fps; fewer when the battle ends sooner) are measured: the
frames per second, the frames whose gap to the one before was over 33 ms,
and the longest gap. Each CPU throttle rate asked for (1 and 4 by default,
Chromium's Emulation.setCPUThrottlingRate: 4 runs the page four times
slower, a stand-in for a phone) is a fresh page in a fresh browser, which
composites the page through SwiftShader as a phone does on its GPU (unless
--software-compositing).
One line a run, also with the WebGL draw calls and the main thread's time in
the game's frame function (throttled time included) per display frame:
    measure: level 25 at 1280x720 throttle 4x: 59.8 fps over 1800 frames, 0 over 33 ms, longest 21.4 ms
      (12 draw calls and 9.5 ms of the game a frame)
Exit status 0 when every run measured something, 1 otherwise.
"""
import argparse
import os
import shutil
import sys
import tempfile
import time

from smoke import HEIGHT, WIDTH, Browser, Failure, open_site

BATTLE_ENDS = ('DECIDED_LOSE', 'DISPLAY_WIN', 'END_ACTION')
# A phone composites the page on its GPU. Without a GPU Chromium composites in
# software and reads every WebGL frame back from the GPU process, a quarter of
# the main thread's time in a battle; these flags let it composite through
# SwiftShader, the same software GPU that draws the WebGL.
GPU_COMPOSITING = ('--use-angle=swiftshader', '--ignore-gpu-blocklist')
SLOW_MS = 33.0

# Every display frame's time (ms since the navigation), from the first paint
# on; with the WebGL draw calls made and the main thread's time spent in the
# page's own animation-frame callbacks (the game's frames) up to each.
FRAME_RECORDER = '''
window.frameTimes = [];
window.frameDraws = [];
window.frameBusy = [];
let draws = 0, busy = 0;
for (const gl of [WebGLRenderingContext, window.WebGL2RenderingContext]) {
  if (!gl) continue;
  for (const name of ['drawArrays', 'drawElements']) {
    const real = gl.prototype[name];
    gl.prototype[name] = function () { ++draws; return real.apply(this, arguments); };
  }
}
const realRaf = window.requestAnimationFrame.bind(window);
window.requestAnimationFrame = (f) => realRaf((t) => {
  const t0 = performance.now();
  try { f(t); } finally { busy += performance.now() - t0; }
});
(function tick(t) {
  window.frameTimes.push(t);
  window.frameDraws.push(draws);
  window.frameBusy.push(busy);
  realRaf(tick);
})(0);
'''


def frame_figures(times, draws, busy, start, end):
    """fps, frames over 33 ms, longest gap (ms), frames, draw calls a frame and
    the game's milliseconds a frame of the display frames in [start, end]."""
    inside = [i for i, t in enumerate(times) if start <= t <= end]
    gaps = [times[b] - times[a] for a, b in zip(inside, inside[1:])]
    if not gaps:
        return None
    first, last = inside[0], inside[-1]
    fps = len(gaps) * 1000.0 / (times[last] - times[first])
    return (fps, sum(1 for g in gaps if g > SLOW_MS), max(gaps), len(gaps),
            (draws[last] - draws[first]) / len(gaps), (busy[last] - busy[first]) / len(gaps))


def measure(browser, url, throttle, seconds, timeout, shot, size=(WIDTH, HEIGHT)):
    def on_event(m):
        if m.get('method') == 'Runtime.exceptionThrown':
            raise Failure('the page threw: %s' % m.get('params', {}).get('exceptionDetails', {}).get('text'))

    browser.on_event = on_event
    browser.screen(*size)
    browser.call('Emulation.setCPUThrottlingRate', {'rate': throttle})
    browser.call('Page.addScriptToEvaluateOnNewDocument', {'source': FRAME_RECORDER})
    browser.call('Page.navigate', {'url': url})

    # The game's statuses as the page heard them: [[name, ms since the navigation], ...].
    def status_at(names):
        for name, stamp in browser.js('window.gameStatuses || []'):
            if name in names:
                return stamp
        return None

    end = time.time() + timeout
    while status_at(['START_ACTION']) is None:
        if time.time() > end:
            raise Failure('no battle (status START_ACTION) within %d s' % timeout)
        browser.wait(0.2)
    start = status_at(['START_ACTION']) + 1000.0
    stop = start + seconds * 1000.0
    while browser.js('performance.now()') < stop and status_at(BATTLE_ENDS) is None:
        if time.time() > end + seconds:
            raise Failure('the battle did not go on for %g s' % seconds)
        browser.wait(0.25)
    if shot:
        browser.shot(shot)
    ended = status_at(BATTLE_ENDS)
    if ended is not None:
        stop = min(stop, ended)
    figures = frame_figures(browser.js('window.frameTimes'), browser.js('window.frameDraws'),
                            browser.js('window.frameBusy'), start, stop)
    if not figures:
        raise Failure('no frames in the battle')
    return figures


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('site', nargs='?', default=os.path.join(here, '..', 'build-web', 'site'))
    ap.add_argument('--chromium', default=shutil.which('chromium') or shutil.which('chromium-browser'))
    ap.add_argument('--level', type=int, default=25)
    ap.add_argument('--seconds', type=float, default=30.0, help='length of the battle measured')
    ap.add_argument('--throttle', type=float, nargs='+', default=[1.0, 4.0], help='CPU throttle rates')
    ap.add_argument('--runs', type=int, default=1, help='runs of each throttle rate')
    ap.add_argument('--query', default='', help='more of the page query, e.g. "&ads=none"')
    ap.add_argument('--size', default='%dx%d' % (WIDTH, HEIGHT), help='page size in CSS pixels, WxH')
    ap.add_argument('--software-compositing', action='store_true',
                    help='keep --disable-gpu (as the smoke test does): the page is composited in software, '
                         'so every WebGL frame is read back from the GPU process, which no phone does')
    ap.add_argument('--shots', help='folder for a screenshot at the end of each run')
    ap.add_argument('--timeout', type=float, default=240, help='seconds to wait for the battle')
    a = ap.parse_args()
    size = tuple(int(v) for v in a.size.split('x'))
    server = open_site(a, 'measure')
    if server is None:
        return 1
    url = 'http://127.0.0.1:%d/index.html?lang=en&fullscreen=0&level=%d&play&autoplay&mute%s' % (
        server.server_address[1], a.level, a.query)
    failed = False
    try:
        for run in range(a.runs):
            for rate in a.throttle:
                profile = tempfile.mkdtemp(prefix='blockboat-measure-')
                if a.software_compositing:
                    browser = Browser(a.chromium, profile)
                else:
                    browser = Browser(a.chromium, profile, extra_flags=GPU_COMPOSITING, drop_flags=('--disable-gpu',))
                what = 'level %d at %s throttle %gx' % (a.level, a.size, rate)
                try:
                    browser.attach()
                    shot = a.shots and os.path.join(a.shots, 'level%d-throttle%g-run%d.png' % (a.level, rate, run))
                    fps, slow, longest, frames, draws, busy = measure(browser, url, rate, a.seconds, a.timeout,
                                                                      shot, size)
                    print('measure: %s: %.1f fps over %d frames, %d over %g ms, longest %.1f ms '
                          '(%.0f draw calls and %.1f ms of the game a frame)'
                          % (what, fps, frames, slow, SLOW_MS, longest, draws, busy), flush=True)
                except Failure as e:
                    print('measure: %s: FAILED: %s' % (what, e), flush=True)
                    failed = True
                finally:
                    browser.close()
                    shutil.rmtree(profile, ignore_errors=True)
    finally:
        server.shutdown()
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
