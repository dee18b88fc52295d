// The page around the game: checks the browser can run it, turns the URL
// query into the game's command line, keeps the player's store in the
// browser's IndexedDB, shows the download, unlocks the sound on the first
// touch, asks for full screen, and keeps the browser's own gestures off the
// canvas. It configures the global `Module` and then loads blockboat.js.
'use strict';

(function () {
  // The folder SDL gives the game for its store, log and error log in a
  // browser (its preference path for the game's organisation and name).
  const STORE_DIR = '/libsdl/blockboat/blockboat';

  // Query keys the page passes on, and whether each takes a value. Other
  // keys are left out: the rest of the command line has no use in a page.
  const QUERY_OPTIONS = [
    ['lang', true],
    ['level', true],
    ['coins', true],
    ['ads', true],
    ['ads-result', true],
    ['player', true],
    ['seed', true],
    ['start-delay', true],
    ['play', false],
    ['mute', false],
    ['autoplay', false],
    ['debug-text', false],
    ['trace', false],  // trace lines go to the console (--trace -)
  ];

  const WORDS = {
    en: {
      loading: 'Loading…',
      downloading: 'Downloading',
      starting: 'Starting…',
      turn: 'Turn your phone sideways to play.',
      noWasm: 'This browser cannot run WebAssembly, which the game needs. ' +
              'Please open this page in an up-to-date browser.',
      noWebgl: 'This browser has WebGL switched off or unavailable, which the game needs to draw. ' +
               'Please turn on hardware acceleration or try another browser.',
      failed: 'The game stopped because of an error. Reloading the page starts it again.',
      title: 'blockboat cannot start',
    },
    ja: {
      loading: '読み込み中…',
      downloading: 'ダウンロード中',
      starting: '起動中…',
      turn: '端末を横向きにして遊んでください。',
      noWasm: 'このブラウザは WebAssembly に対応していないため、ゲームを動かせません。' +
              '新しいブラウザで開いてください。',
      noWebgl: 'このブラウザでは WebGL が使えないため、ゲームを表示できません。' +
               'ハードウェアアクセラレーションを有効にするか、別のブラウザでお試しください。',
      failed: 'エラーのためゲームが止まりました。ページを再読み込みすると再開します。',
      title: 'blockboat を起動できません',
    },
  };

  const byId = (id) => document.getElementById(id);
  const canvas = byId('canvas');
  const loading = byId('loading');
  const loadingFill = byId('loading-fill');
  const loadingText = byId('loading-text');
  const turn = byId('turn');
  const failure = byId('failure');

  // What the page has done, for a look from the console or a test driver.
  const state = { started: false, storeLoaded: false, storeSyncs: 0, syncing: false, fullscreen: false };
  window.blockboatPage = state;
  // Where the game's objects named NAME (or ending in /NAME) stand: see the
  // game's blockboat_objects. Positions in CSS pixels of the page as well.
  state.objects = (name) => {
    if (!state.started || !Module.ccall) return [];
    const list = JSON.parse(Module.ccall('blockboat_objects', 'string', ['string'], [name]));
    const box = canvas.getBoundingClientRect();
    const sx = canvas.width > 0 ? box.width / canvas.width : 1;
    const sy = canvas.height > 0 ? box.height / canvas.height : 1;
    for (const o of list) {
      o.cssX = box.left + o.px * sx;
      o.cssY = box.top + o.py * sy;
    }
    return list;
  };

  // --- command line ---------------------------------------------------------

  function languageOf(query) {
    const asked = query.get('lang');
    if (asked === 'ja' || asked === 'en') return asked;  // the game knows these two
    const nav = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    return nav.toLowerCase().startsWith('ja') ? 'ja' : 'en';
  }

  function argumentsOf(query, lang) {
    const args = ['--lang', lang];
    for (const [key, takesValue] of QUERY_OPTIONS) {
      if (key === 'lang' || !query.has(key)) continue;
      const value = query.get(key);
      if (key === 'trace') {
        if (value !== '0') args.push('--trace', '-');
      } else if (takesValue) {
        if (value !== '') args.push('--' + key, value);
      } else if (value !== '0' && value !== 'false') {
        args.push('--' + key);
      }
    }
    return args;
  }

  const query = new URLSearchParams(location.search);
  const lang = languageOf(query);
  const words = WORDS[lang] || WORDS.en;
  document.documentElement.lang = lang === 'ja' ? 'ja' : 'en';
  loadingText.textContent = words.loading;
  turn.textContent = words.turn;

  // --- failures -------------------------------------------------------------

  function fail(message) {
    loading.hidden = true;
    failure.hidden = false;
    failure.replaceChildren();
    const title = document.createElement('strong');
    title.textContent = words.title;
    const text = document.createElement('div');
    text.textContent = message;
    failure.append(title, text);
  }

  function hasWebAssembly() {
    return typeof WebAssembly === 'object' && typeof WebAssembly.instantiate === 'function';
  }

  function hasWebgl() {
    try {
      const probe = document.createElement('canvas');
      return !!(window.WebGLRenderingContext &&
                (probe.getContext('webgl') || probe.getContext('experimental-webgl')));
    } catch (e) {
      return false;
    }
  }

  // --- the browser's own gestures -------------------------------------------

  // No long-press menu, no pinch-zoom, no pull-to-refresh over the canvas.
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  for (const type of ['touchstart', 'touchmove']) {
    canvas.addEventListener(type, (e) => { if (e.cancelable) e.preventDefault(); }, { passive: false });
  }
  // Safari's own pinch gesture events.
  document.addEventListener('gesturestart', (e) => e.preventDefault());
  canvas.addEventListener('dblclick', (e) => e.preventDefault());

  // --- portrait --------------------------------------------------------------

  function showTurnHint() {
    turn.hidden = !(state.started && window.innerHeight > window.innerWidth);
  }
  window.addEventListener('resize', showTurnHint);
  window.addEventListener('orientationchange', showTurnHint);

  // --- full screen on the first tap -------------------------------------------

  function askFullscreen() {
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement || document.webkitFullscreenElement) return;
    let asked;
    try {
      asked = request.call(root, { navigationUI: 'hide' });
    } catch (e) {
      return;  // not allowed here
    }
    const lock = () => {
      state.fullscreen = true;
      if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
    };
    if (asked && asked.then) asked.then(lock, () => {});
    else lock();
  }

  // ?fullscreen=0 keeps the page as it is (a test driving the page).
  const fullscreenWanted = query.get('fullscreen') !== '0';
  function onFirstTouch(e) {
    if (e.pointerType !== 'touch' || !fullscreenWanted) return;
    window.removeEventListener('pointerup', onFirstTouch, true);
    askFullscreen();
  }
  window.addEventListener('pointerup', onFirstTouch, true);

  // --- sound ------------------------------------------------------------------

  // Browsers start an audio context suspended until a gesture; a touchstart
  // does not count as one. Each of these does, so each tries again until the
  // context runs (and again whenever the system suspends it later).
  function resumeAudio() {
    const sdl = window.Module && Module.SDL2;
    const ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state !== 'running' && ctx.state !== 'closed' && ctx.resume) {
      const p = ctx.resume();
      if (p && p.catch) p.catch(() => {});
    }
  }
  for (const type of ['touchend', 'pointerup', 'click', 'keydown']) {
    window.addEventListener(type, resumeAudio, true);
  }

  // --- the store --------------------------------------------------------------

  // The runtime's file system objects: exported on Module, or globals of
  // blockboat.js.
  function runtime(name) {
    if (window.Module && Module[name]) return Module[name];
    return window[name];
  }

  function makeFolders(fs, path) {
    let at = '';
    for (const part of path.split('/').filter(Boolean)) {
      at += '/' + part;
      try { fs.mkdir(at); } catch (e) { /* there already */ }
    }
  }

  // Mounts the browser's database over the store folder and reads it in
  // before the game's main starts.
  function mountStore() {
    const fs = runtime('FS');
    const idbfs = runtime('IDBFS');
    if (!fs || !idbfs) {
      console.warn('blockboat: no IndexedDB file system in this build; progress is kept for this visit only');
      return;
    }
    makeFolders(fs, STORE_DIR);
    try {
      fs.mount(idbfs, {}, STORE_DIR);
    } catch (e) {
      console.warn('blockboat: cannot keep progress in this browser: ' + e);
      return;
    }
    runtime('addRunDependency')('blockboat-store');
    fs.syncfs(true, (err) => {
      if (err) console.warn('blockboat: cannot read the stored progress: ' + err);
      state.storeLoaded = !err;
      runtime('removeRunDependency')('blockboat-store');
    });
  }

  // Writes the store folder to the database; a save that comes while one
  // write is under way is written once that one is done.
  let saveAgain = false;
  function saveStore() {
    const fs = runtime('FS');
    if (!fs || !state.storeLoaded) return;
    if (state.syncing) {
      saveAgain = true;
      return;
    }
    state.syncing = true;
    fs.syncfs(false, (err) => {
      state.syncing = false;
      if (err) console.warn('blockboat: cannot store progress: ' + err);
      else state.storeSyncs++;
      if (saveAgain) {
        saveAgain = false;
        saveStore();
      }
    });
  }
  // A last write when the page goes away or out of sight (the log files).
  document.addEventListener('visibilitychange', () => { if (document.hidden) saveStore(); });
  window.addEventListener('pagehide', saveStore);

  // --- loading ------------------------------------------------------------------

  // Bytes loaded and expected of each download: the game's code (fetched
  // here) and its data files (reported by the runtime through setStatus).
  const downloads = new Map();
  function showProgress() {
    let done = 0, total = 0;
    for (const [got, size] of downloads.values()) {
      done += Math.min(got, size);
      total += size;
    }
    const share = total > 0 ? done / total : 0;
    loadingFill.style.width = (share * 100).toFixed(1) + '%';
    loadingText.textContent = share >= 1 ? words.starting
      : words.downloading + ' ' + (total / 1048576).toFixed(1) + ' MB… ' + Math.floor(share * 100) + '%';
  }

  function setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || '');
    if (!m) return;
    downloads.set('data ' + m[2], [Number(m[1]), Number(m[2])]);
    showProgress();
  }

  // Reads the game's code as it downloads, counting its bytes for the bar;
  // the bytes themselves only when `keep` (else the promise gives nothing).
  function readCounting(response, keep) {
    // Served compressed, the length is that of the compressed bytes: a
    // guess then, kept under the real count.
    const size = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !response.body.getReader) {
      return keep ? response.arrayBuffer() : Promise.resolve(null);
    }
    const reader = response.body.getReader();
    const chunks = [];
    let got = 0;
    const next = () => reader.read().then(({ done, value }) => {
      if (done) {
        downloads.set('code', [got, got]);
        showProgress();
        if (!keep) return null;
        const bytes = new Uint8Array(got);
        let at = 0;
        for (const c of chunks) {
          bytes.set(c, at);
          at += c.length;
        }
        return bytes;
      }
      if (keep) chunks.push(value);
      got += value.length;
      downloads.set('code', [got, Math.max(size, got + 1)]);
      showProgress();
      return next();
    });
    return next();
  }

  function fetchCode() {
    return fetch('blockboat.wasm').then((response) => {
      if (!response.ok) throw new Error('blockboat.wasm: ' + response.status);
      return response;
    });
  }

  // Fetches and starts the game's code. Where the browser can, it compiles
  // the code as it downloads and keeps what it compiled for the next visit
  // (a copy of the download counts the bytes for the bar); else, or when
  // that fails, the code is read whole and then started.
  function instantiateWasm(imports, receive) {
    const whole = (response) => readCounting(response, true).then((bytes) => WebAssembly.instantiate(bytes, imports));
    fetchCode().then((response) => {
      const type = response.headers.get('Content-Type') || '';
      if (typeof WebAssembly.instantiateStreaming !== 'function' || !type.startsWith('application/wasm')) {
        return whole(response);
      }
      readCounting(response.clone(), false).catch(() => {});
      return WebAssembly.instantiateStreaming(response, imports).catch((e) => {
        console.warn('blockboat: compiling the game code as it came failed (' + e + '); reading it whole');
        return fetchCode().then(whole);
      });
    }).then((result) => receive(result.instance, result.module))
      .catch((e) => {
        console.warn('blockboat: cannot start the game code: ' + e);
        fail(words.failed);
      });
    return {};  // the answer comes later
  }

  function started() {
    state.started = true;
    loadingFill.style.width = '100%';
    loading.hidden = true;
    showTurnHint();
  }

  // --- start ------------------------------------------------------------------

  if (!hasWebAssembly()) {
    fail(words.noWasm);
    return;
  }
  if (!hasWebgl()) {
    fail(words.noWebgl);
    return;
  }

  let lastComplaint = '';  // the game's last line on standard error
  window.Module = {
    canvas: canvas,
    arguments: argumentsOf(query, lang),
    preRun: [mountStore],
    postRun: [],
    // With ?trace the game's trace lines come here too: window.trace keeps
    // them and window.firstFrameAt is when the first one came (ms since the
    // navigation), for measuring tools.
    print: (text) => {
      if (text.startsWith('{"')) {
        if (!window.trace) {
          window.trace = [];
          window.firstFrameAt = performance.now();
        }
        window.trace.push(text);
      }
      console.log(text);
    },
    printErr: (text) => {
      lastComplaint = text;
      console.warn(text);
    },
    // Every status of the game as it changes, with its time (ms since the
    // navigation) in window.gameStatuses: [[name, ms], ...], for tools that
    // time a battle without the whole trace.
    onGameStatus: (name) => {
      (window.gameStatuses = window.gameStatuses || []).push([name, performance.now()]);
    },
    setStatus: setStatus,
    instantiateWasm: instantiateWasm,
    monitorRunDependencies: (left) => { if (left > 0) loadingText.textContent = words.loading; },
    onRuntimeInitialized: started,
    // Called by the game after every save of its store.
    onSettingsSaved: saveStore,
    onAbort: () => fail(words.failed),
    // The game ends only on a bad command line (a bad ?level=..., say).
    quit: (code, toThrow) => {
      if (code) fail(words.failed + (lastComplaint ? ' (' + lastComplaint + ')' : ''));
      throw toThrow;
    },
  };

  window.addEventListener('error', (e) => {
    if (!state.started) fail(words.failed + (e.message ? ' (' + e.message + ')' : ''));
  });

  const script = document.createElement('script');
  script.src = 'blockboat.js';
  script.async = true;
  script.onerror = () => fail(words.failed);
  document.body.appendChild(script);
})();
