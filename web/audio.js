// Runs inside the program's JavaScript before main: the page's side of the
// program's sound (platform/audio/PageAudio). The browser decodes every
// sound into a Web Audio buffer and plays it on its own audio thread; the
// program only names what to play. The audio context is made with the first
// sound and stays suspended until the first gesture, as browsers allow.
(function () {
  var context = null;
  var sounds = {};
  var channels = {};
  var last = 0;

  function theContext() {
    if (!context) {
      var Context = window.AudioContext || window.webkitAudioContext;
      context = new Context();
    }
    return context;
  }

  // Sound may start only from a gesture; iOS Safari counts only touchend and click.
  function resume() {
    if (context && context.state === 'suspended') context.resume().catch(function () {});
  }
  ['touchstart', 'touchend', 'mousedown', 'keydown', 'click'].forEach(function (type) {
    window.addEventListener(type, resume, {capture: true, passive: true});
  });

  function end(number) {
    var channel = channels[number];
    if (!channel) return;
    delete channels[number];
    if (channel.source) {
      try { channel.source.stop(); } catch (e) {}
      channel.source.disconnect();
    }
  }

  function start(number, sound, startSeconds, repeatCount, volume) {
    var buffer = sound.buffer;
    var length = buffer ? buffer.duration - startSeconds : 0;
    if (!channels[number] || length <= 0) return end(number);
    var source = context.createBufferSource();
    source.buffer = buffer;
    var gain = context.createGain();
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(context.destination);
    if (repeatCount > 0) {
      source.loop = true;
      source.loopStart = startSeconds;
      source.loopEnd = buffer.duration;
    }
    source.onended = function () {
      if (channels[number] && channels[number].source === source) delete channels[number];
    };
    source.start(0, startSeconds, length * (repeatCount + 1));
    channels[number].source = source;
  }

  Module.mahjongAudio = {
    // A copy of the file's bytes; the number the program names it by.
    decode: function (bytes) {
      var number = ++last;
      var sound = sounds[number] = {buffer: null};
      sound.ready = new Promise(function (done) {
        theContext().decodeAudioData(bytes.buffer, function (buffer) {
          sound.buffer = buffer;
          done();
        }, function (error) {
          console.warn('mahjong: a sound could not be decoded: ' + error);
          done();
        });
      });
      return number;
    },
    lengthMs: function (number) {
      var sound = sounds[number];
      return sound && sound.buffer ? sound.buffer.duration * 1000 : 0;
    },
    forget: function (number) { delete sounds[number]; },
    play: function (number, startSeconds, repeatCount, volume) {
      var sound = sounds[number];
      var channel = ++last;
      channels[channel] = {source: null};
      if (sound.buffer) {
        start(channel, sound, startSeconds, repeatCount, volume);
      } else {
        sound.ready.then(function () { start(channel, sound, startSeconds, repeatCount, volume); });
      }
      return channel;
    },
    stop: end,
    playing: function (number) { return !!channels[number]; },
    stopAll: function () { Object.keys(channels).forEach(end); },
    // For the page and its tests: the context, once a sound made it.
    context: function () { return context; }
  };
})();
