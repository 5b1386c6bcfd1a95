// The page's side of the browser build, run before the game's own code:
// - the URL's query becomes the program's arguments: ?autoplay&level=2 gives --autoplay --level 2;
// - the data folder lives in the browser's IndexedDB: loaded before the game starts, and written back at the
//   end of every animation frame in which one of its files changed, so a setting survives the next visit;
// - sound starts at the first touch, click or key press, as browsers allow it only then;
// - Module.flotillaState() and Module.audioState() tell the page's scripts (and the browser test) how the
//   match and the sound stand.
(function () {
  var dataDir = '/data';
  var args = ['--data-dir', dataDir];
  new URLSearchParams(location.search).forEach(function (value, key) {
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module['arguments'] = args;

  // name:mtime:size of each file in the data folder.
  function dataSignature() {
    return FS.readdir(dataDir).filter(function (n) { return n !== '.' && n !== '..'; }).map(function (n) {
      var s = FS.stat(dataDir + '/' + n);
      return n + ':' + s.mtime.getTime() + ':' + s.size;
    }).join('|');
  }

  function writeBackChanges() {
    var stored = dataSignature();
    var writing = false;
    (function check() {
      var now = dataSignature();
      if (!writing && now !== stored) {
        writing = true;
        FS.syncfs(false, function (error) {
          writing = false;
          if (error) console.warn('flotilla: cannot store the data folder in IndexedDB: ' + error);
          else stored = now;
        });
      }
      requestAnimationFrame(check);
    })();
  }

  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    addRunDependency('data folder');
    FS.syncfs(true, function (error) {
      if (error) console.warn('flotilla: cannot load the data folder from IndexedDB: ' + error);
      Module['dataFilesAtStart'] = FS.readdir(dataDir).filter(function (n) { return n !== '.' && n !== '..'; });
      writeBackChanges();
      removeRunDependency('data folder');
    });
  });

  function audioContext() {
    return typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx : null;
  }
  function resumeAudio() {
    var context = audioContext();
    if (context && context.state === 'suspended') context.resume();
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, resumeAudio, {capture: true, passive: true});
  });

  Module['audioState'] = function () {
    var context = audioContext();
    return context ? context.state : 'none';
  };
  Module['flotillaState'] = function () {
    return JSON.parse(UTF8ToString(Module['_flotilla_state']()));
  };
})();
