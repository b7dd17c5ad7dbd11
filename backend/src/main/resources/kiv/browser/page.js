// The page that shows a kiv program: its console and its graphics windows, drawn from the news kiv.jar
// sends over one event stream, and everything a person does here sent back, in order, one request at a time.
'use strict';

const base = location.pathname.endsWith('/') ? location.pathname : location.pathname + '/';
const desk = document.getElementById('desk');
const statusLine = document.getElementById('status');
const windowTemplate = document.getElementById('window-template');
const consoleWindow = document.getElementById('console');
const output = document.getElementById('output');
const lineForm = document.getElementById('line-form');
const line = document.getElementById('line');

// What the page keeps of each graphics window, by the window's id.
const windows = new Map();
// Counts for tests and benchmarks: the frames drawn so far, the sounds the program played and those the
// browser began to play.
const stats = window.kivStats = { frames: 0, sounds: 0, soundsHeard: 0 };
let ended = false;
// Whether kiv.jar said that this page is one more than it serves at once; it then connects again by itself.
let full = false;

// The console keeps this many characters of output, as kiv.jar does for late pages.
const OUTPUT_KEPT = 1 << 20;

// ---- Sending what a person does

const outbox = [];
let sending = false;

// Sends one act. A move waiting to be sent is replaced by a newer move of the same kind, as the back end's
// own queue would drop it anyway. Once the program has ended, only closing a window that stays goes out.
function send(fields) {
  if (ended && fields.t !== 'close' && fields.t !== 'closeConsole') {
    return;
  }
  const last = outbox[outbox.length - 1];
  if (last && fields.t === 'mouse' && (fields.e === 'moved' || fields.e === 'dragged') &&
      last.t === 'mouse' && last.e === fields.e && last.w === fields.w) {
    outbox.pop();
  }
  outbox.push(fields);
  if (!sending) {
    sendWaiting();
  }
}

// The most kiv.jar takes in one request, in bytes of the encoded lines.
const LARGEST_BODY = 4 * 1024 * 1024;

// Sends what waits, in order, a batch of lines per request with each batch inside kiv.jar's limit. An act
// too large to send on its own, or one kiv.jar turned down, is not lost without a word: the console says so.
async function sendWaiting() {
  sending = true;
  while (outbox.length > 0) {
    const lines = [];
    let size = 0;
    while (outbox.length > 0 && lines.length < 100) {
      const encoded = new URLSearchParams(outbox[0]).toString();
      if (lines.length > 0 && size + encoded.length + 1 > LARGEST_BODY) {
        break;
      }
      outbox.shift();
      lines.push(encoded);
      size += encoded.length + 1;
    }
    if (size > LARGEST_BODY) {
      notice('This page could not send a line of ' + lines[0].length + ' characters: it holds more than ' +
             'the program can be sent at once (4 MB).');
      continue;
    }
    try {
      const answer = await fetch(base + 'input',
          { method: 'POST', body: lines.join('\n'), headers: { 'Content-Type': 'text/plain' } });
      if (!answer.ok && !ended) {
        // 429: a line typed while too many typed before it still wait for the program.
        notice((answer.status === 429 ? 'This line was not taken: ' : 'The program did not take what this ' +
                'page sent: ') + (await answer.text()));
      }
    } catch (e) {
      outbox.length = 0;
    }
  }
  sending = false;
}

// A line of the page's own in the console, set apart from the program's output.
function notice(text) {
  consoleWindow.hidden = false;
  const span = document.createElement('span');
  span.className = 'error';
  span.textContent = text + '\n';
  print(span);
}

// The modifier keys held, as kiv.jar reads them: shift 1, ctrl 2, alt 4, meta 8, AltGr 16.
function keysHeld(e) {
  return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) | (e.metaKey ? 8 : 0) |
         (e.getModifierState && e.getModifierState('AltGraph') ? 16 : 0);
}

// When the event happened, in milliseconds since 1970, as Swing's events say it.
function when(e) {
  return Math.round(performance.timeOrigin + e.timeStamp);
}

// ---- Graphics windows

function openWindow(m) {
  closeWindow(m.id);
  const el = windowTemplate.content.firstElementChild.cloneNode(true);
  const w = {
    id: m.id, el, content: el.querySelector('.content'), canvas: el.querySelector('.canvas'),
    controls: new Map(), wanted: 0, shown: 0, fetching: false, bitmap: null, setWidth: -1, setHeight: -1,
  };
  w.ctx = w.canvas.getContext('2d');
  w.el.dataset.id = m.id;
  setTitle(w, m.title);
  const save = el.querySelector('.save');
  save.href = base + 'picture?w=' + encodeURIComponent(m.id);
  el.querySelector('.close').addEventListener('click', () => {
    send({ t: 'close', w: m.id });
    closeWindow(m.id);
  });
  listenToCanvas(w);
  listenToResizing(w);
  windows.set(m.id, w);
  desk.appendChild(el);
  if (!consoleWindow.contains(document.activeElement)) {
    w.canvas.focus();
  }
}

function setTitle(w, title) {
  w.el.querySelector('.title').textContent = title || '\u00a0';
}

function closeWindow(id) {
  const w = windows.get(id);
  if (w) {
    windows.delete(id);
    w.el.remove();
  }
}

function layOut(m) {
  const w = windows.get(m.id);
  if (!w) {
    return;
  }
  w.setWidth = m.w;
  w.setHeight = m.h;
  w.content.style.width = m.w + 'px';
  w.content.style.height = m.h + 'px';
  const [x, y, width, height] = m.canvas;
  place(w.canvas, x, y, width, height);
  if (w.canvas.width !== width || w.canvas.height !== height) {
    w.canvas.width = width;
    w.canvas.height = height;
    if (w.bitmap) {
      w.ctx.drawImage(w.bitmap, 0, 0);
    }
  }
  const seen = new Set();
  for (const c of m.controls) {
    seen.add(c.id);
    let el = w.controls.get(c.id);
    if (!el || el.dataset.kind !== c.kind) {
      if (el) {
        el.remove();
      }
      el = makeControl(w, c);
      w.controls.set(c.id, el);
      w.content.appendChild(el);
    }
    place(el, c.x, c.y, c.w, c.h);
    el.hidden = !c.visible;
  }
  for (const [id, el] of w.controls) {
    if (!seen.has(id)) {
      el.remove();
      w.controls.delete(id);
    }
  }
}

function place(el, x, y, width, height) {
  el.style.left = x + 'px';
  el.style.top = y + 'px';
  el.style.width = width + 'px';
  el.style.height = height + 'px';
}

// ---- Frames: a window's canvas is kiv.jar's own picture of it. A frame is fetched once the one before is
// drawn, so a page that falls behind skips frames.

function frameReady(m) {
  const w = windows.get(m.id);
  if (!w) {
    return;
  }
  w.wanted = Math.max(w.wanted, m.n);
  if (!w.fetching) {
    w.drawn = fetchFrames(w);
  }
}

async function fetchFrames(w) {
  w.fetching = true;
  try {
    while (w.wanted > w.shown && windows.get(w.id) === w) {
      const n = w.wanted;
      const response = await fetch(base + 'frame?w=' + encodeURIComponent(w.id), { cache: 'no-store' });
      if (!response.ok) {
        break;
      }
      const bitmap = await createImageBitmap(await response.blob());
      if (w.canvas.width !== bitmap.width || w.canvas.height !== bitmap.height) {
        w.canvas.width = bitmap.width;
        w.canvas.height = bitmap.height;
      }
      w.ctx.drawImage(bitmap, 0, 0);
      if (w.bitmap) {
        w.bitmap.close();
      }
      w.bitmap = bitmap;
      w.shown = n;
      stats.frames++;
    }
  } catch (e) {
    // The server has gone; the canvas keeps what it showed.
  } finally {
    w.fetching = false;
  }
}

// ---- The mouse and the keys on a canvas, as a Swing canvas hears them: a drag goes on outside the canvas,
// and a click is a press and a release at the same place.

let pressed = null;

function mouse(w, kind, e) {
  const r = w.canvas.getBoundingClientRect();
  send({
    t: 'mouse', w: w.id, e: kind, x: Math.floor(e.clientX - r.left), y: Math.floor(e.clientY - r.top),
    m: keysHeld(e), b: e.buttons, button: e.button, time: when(e),
  });
}

function listenToCanvas(w) {
  const c = w.canvas;
  c.addEventListener('mousedown', e => {
    c.focus();
    if (!pressed) {
      pressed = { w, moved: false };
    }
    mouse(w, 'pressed', e);
    e.preventDefault();
  });
  c.addEventListener('mousemove', e => {
    if (!pressed) {
      mouse(w, 'moved', e);
    }
  });
  c.addEventListener('contextmenu', e => e.preventDefault());
  c.addEventListener('keydown', e => key(w, 'down', e));
  c.addEventListener('keyup', e => key(w, 'up', e));
  // A key let go after the canvas lost the keyboard never reaches it, so kiv.jar hears that no key is held.
  c.addEventListener('blur', () => send({ t: 'blur', w: w.id }));
  c.addEventListener('wheel', e => {
    const r = c.getBoundingClientRect();
    send({
      t: 'wheel', w: w.id, x: Math.floor(e.clientX - r.left), y: Math.floor(e.clientY - r.top), m: keysHeld(e),
      b: e.buttons, r: notches(e), time: when(e),
    });
    e.preventDefault();
  }, { passive: false });
}

// How far a wheel event turned the wheel, in notches as Swing counts them: a browser scrolls 100 pixels, or 3
// lines, for a notch.
function notches(e) {
  const per = e.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? 100 : e.deltaMode === WheelEvent.DOM_DELTA_LINE ? 3 : 1;
  return e.deltaY / per;
}

document.addEventListener('mousemove', e => {
  if (pressed) {
    pressed.moved = true;
    mouse(pressed.w, 'dragged', e);
  }
});

document.addEventListener('mouseup', e => {
  if (!pressed) {
    return;
  }
  const p = pressed;
  if (e.buttons === 0) {
    pressed = null;
  }
  mouse(p.w, 'released', e);
  if (!p.moved && e.target === p.w.canvas) {
    mouse(p.w, 'clicked', e);
  }
});

function key(w, kind, e) {
  send({ t: 'key', w: w.id, e: kind, code: e.code, key: e.key, m: keysHeld(e), time: when(e) });
  // The browser's own shortcuts with Ctrl or Cmd stay the browser's; every other key is the program's.
  if (!e.ctrlKey && !e.metaKey) {
    e.preventDefault();
  }
}

// A person may resize a window by its corner; the page tells kiv.jar the content's new size, which it lays
// out as a Swing window would. Sizes the page itself set are not news.
function listenToResizing(w) {
  let timer = null;
  new ResizeObserver(() => {
    const width = w.content.clientWidth;
    const height = w.content.clientHeight;
    if (width === w.setWidth && height === w.setHeight) {
      return;
    }
    clearTimeout(timer);
    timer = setTimeout(() => {
      w.setWidth = width;
      w.setHeight = height;
      send({ t: 'resize', w: w.id, width, height });
    }, 100);
  }).observe(w.content);
}

// ---- Interactors: real controls where the Swing layout puts them. A change by a person is sent; a change by
// the program comes as a "control" message. A label in a region is its text, any other object there its
// picture.

function makeControl(w, c) {
  let el;
  const act = fields => send(Object.assign({ t: 'action', w: w.id, id: c.id }, fields));
  switch (c.kind) {
    case 'button':
      el = document.createElement('button');
      el.addEventListener('click', () => act({ a: 'click' }));
      break;
    case 'checkbox': {
      el = document.createElement('label');
      const box = document.createElement('input');
      box.type = 'checkbox';
      el.append(box, document.createElement('span'));
      box.addEventListener('change', () => act({ a: 'check', v: box.checked ? 1 : 0 }));
      break;
    }
    case 'slider':
      el = document.createElement('input');
      el.type = 'range';
      el.addEventListener('input', () => act({ a: 'slide', v: el.value }));
      break;
    case 'text':
      el = document.createElement('input');
      el.type = 'text';
      el.addEventListener('input', () => act({ a: 'text', text: el.value, enter: 0 }));
      el.addEventListener('keydown', e => {
        if (e.key === 'Enter') {
          act({ a: 'text', text: el.value, enter: 1 });
        }
      });
      break;
    case 'chooser':
      el = document.createElement('select');
      el.addEventListener('change', () => act({ a: 'choose', i: el.selectedIndex }));
      break;
    case 'picture':
      el = document.createElement('img');
      break;
    default:
      el = document.createElement('span');
  }
  el.classList.add('control');
  el.dataset.kind = c.kind;
  el.dataset.id = c.id;
  showState(el, c);
  return el;
}

// Makes a control show what the program set.
function showState(el, c) {
  switch (c.kind) {
    case 'button':
      el.textContent = c.label;
      break;
    case 'checkbox':
      el.firstChild.checked = c.selected;
      el.lastChild.textContent = c.label;
      break;
    case 'slider':
      el.min = c.min;
      el.max = c.max;
      el.value = c.value;
      break;
    case 'text':
      el.value = c.text;
      break;
    case 'chooser': {
      const items = [...el.options].map(o => o.text);
      if (items.length !== c.items.length || items.some((item, i) => item !== c.items[i])) {
        el.replaceChildren(...c.items.map(item => new Option(item)));
      }
      el.selectedIndex = c.selected;
      break;
    }
    case 'label':
      el.textContent = c.text;
      el.style.font = c.css;
      el.style.color = c.color;
      break;
    case 'picture':
      el.src = c.png;
      break;
  }
}

// The program changed what a control shows; c is the control as a layout lists it.
function controlChanged(c) {
  for (const w of windows.values()) {
    const el = w.controls.get(c.id);
    if (el && el.dataset.kind === c.kind) {
      showState(el, c);
    }
  }
}

// ---- The console

function showConsole() {
  consoleWindow.hidden = false;
}

function print(text) {
  const atEnd = output.scrollTop + output.clientHeight >= output.scrollHeight - 4;
  output.append(text);
  if (output.childNodes.length > 500) {
    output.normalize();
  }
  if (output.textContent.length > 2 * OUTPUT_KEPT) {
    output.textContent = output.textContent.slice(-OUTPUT_KEPT);
  }
  if (atEnd) {
    output.scrollTop = output.scrollHeight;
  }
}

function reading(on) {
  line.disabled = !on || ended;
  if (on) {
    line.focus();
  }
}

lineForm.addEventListener('submit', e => {
  e.preventDefault();
  if (line.disabled) {
    return;
  }
  send({ t: 'line', text: line.value });
  line.value = '';
  line.disabled = true;
});

document.getElementById('close-console').addEventListener('click', () => {
  send({ t: 'closeConsole' });
  consoleWindow.hidden = true;
});
document.getElementById('save-output').href = base + 'output';

// ---- Sounds: each of the program's sound files is fetched once, by its number, and played from its start
// every time. A browser plays nothing before a person has clicked in the page; the page says so once.

const sounds = new Map();
let soundsRefused = false;

function playSound(number) {
  let audio = sounds.get(number);
  if (!audio) {
    audio = new Audio(base + 'sound?n=' + number);
    sounds.set(number, audio);
  }
  audio.currentTime = 0;
  stats.sounds++;
  audio.play().then(() => stats.soundsHeard++, e => {
    if (!soundsRefused) {
      soundsRefused = true;
      notice(e.name === 'NotAllowedError'
        ? 'The program plays sounds, which this browser lets a page play once you have clicked in it.'
        : 'The program plays sounds, which this browser cannot play here.');
    }
  });
}

// ---- Dialogs: the program's questions, one at a time, each until a person answers it here or in another
// page. Escape and the close box close one without an answer.

let dialog = null;

function button(label, onClick) {
  const b = document.createElement('button');
  b.textContent = label;
  b.addEventListener('click', onClick);
  return b;
}

function showDialog(m) {
  closeDialog();
  const el = document.createElement('dialog');
  el.className = 'question';
  const closed = () => {
    send({ t: 'answer', d: m.id, closed: 1 });
    closeDialog();
  };
  const answer = a => {
    send({ t: 'answer', d: m.id, a });
    closeDialog();
  };
  const bar = document.createElement('div');
  bar.className = 'titlebar';
  const title = document.createElement('span');
  title.className = 'title';
  title.textContent = m.title || '\u00a0';
  const close = button('×', closed);
  close.className = 'close';
  close.title = 'Close';
  bar.append(title, close);
  const message = document.createElement('p');
  message.className = 'message';
  message.textContent = m.message;
  el.append(bar, message);
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  let first = null;
  switch (m.type) {
    case 'confirm':
      buttons.append(first = button('Yes', () => answer('yes')), button('No', () => answer('no')));
      break;
    case 'input': {
      const input = document.createElement('input');
      input.value = m.text;
      input.addEventListener('keydown', e => {
        if (e.key === 'Enter') {
          e.preventDefault();
          answer(input.value);
        }
      });
      el.append(input);
      buttons.append(button('OK', () => answer(input.value)), button('Cancel', closed));
      first = input;
      break;
    }
    case 'options':
      m.options.forEach((option, i) => {
        const b = button(option, () => answer(String(i)));
        buttons.append(b);
        first = first || b;
      });
      break;
    default:
      buttons.append(first = button('OK', () => answer('ok')));
  }
  el.append(buttons);
  el.addEventListener('cancel', e => {
    e.preventDefault();
    closed();
  });
  document.body.append(el);
  el.showModal();
  first.focus();
  dialog = { id: m.id, el };
}

// Takes the dialog away: the one of that id, or whichever is open.
function closeDialog(id) {
  if (dialog && (id === undefined || dialog.id === id)) {
    dialog.el.close();
    dialog.el.remove();
    dialog = null;
  }
}

// ---- The news from kiv.jar

function programEnded() {
  ended = true;
  closeDialog();
  statusLine.textContent = 'The program has ended.';
  statusLine.classList.add('ended');
  line.disabled = true;
  for (const el of desk.querySelectorAll('.content > .control, .control input')) {
    el.disabled = true;
  }
}

const handlers = {
  // The first news on every connection, which is followed by all of the state: what the page showed before
  // a lost connection goes.
  hello: m => {
    for (const id of [...windows.keys()]) {
      closeWindow(id);
    }
    output.textContent = '';
    consoleWindow.hidden = true;
    full = false;
    document.title = m.program;
    document.getElementById('program').textContent = m.program;
    statusLine.textContent = 'Running';
  },
  open: openWindow,
  layout: layOut,
  frame: frameReady,
  control: m => controlChanged(m.control),
  title: m => {
    const w = windows.get(m.id);
    if (w) {
      setTitle(w, m.title);
    }
  },
  focus: m => {
    const w = windows.get(m.id);
    if (w) {
      w.canvas.focus();
    }
  },
  close: m => closeWindow(m.id),
  console: showConsole,
  consoleClosed: () => {
    consoleWindow.hidden = true;
  },
  print: m => print(m.text),
  error: m => {
    const line = document.createElement('span');
    line.className = 'error';
    line.textContent = m.text + '\n';
    print(line);
  },
  clear: () => {
    output.textContent = '';
  },
  font: m => {
    output.style.font = m.css;
    line.style.font = m.css;
  },
  size: m => {
    consoleWindow.style.width = m.w + 'px';
    consoleWindow.style.height = m.h + 'px';
  },
  reading: m => reading(m.on),
  play: m => playSound(m.sound),
  dialog: showDialog,
  answered: m => closeDialog(m.id),
  // The program's last frames were announced before this: the page says it has ended once they are drawn.
  ended: async () => {
    news.close();
    await Promise.all([...windows.values()].map(w => w.drawn));
    programEnded();
  },
  full: m => {
    full = true;
    statusLine.textContent = 'Too many pages of this program are open (' + m.pages + ' at most): this page ' +
        'will connect once one of the others is closed.';
  },
};

const news = new EventSource(base + 'events');
news.onmessage = e => {
  const m = JSON.parse(e.data);
  const handle = handlers[m.kind];
  if (handle) {
    handle(m);
  }
};
news.onerror = () => {
  if (!ended && !full) {
    statusLine.textContent = 'Lost the connection to the program; trying again…';
  }
};
