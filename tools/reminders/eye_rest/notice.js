// The reminder's notice: a backdrop over the whole window with its card, and a best-effort
// desktop notification beside it.
import {icon} from '../../../workbench/icons.js';

const TITLE = '眼睛该休息啦！';
const OVERLAY_ID = 'eye-rest-overlay';

function describeWork(minutes) {
  return `您已连续工作 ${minutes} 分钟，请休息一下眼睛`;
}

function noticeMarkup(minutes) {
  return `
    <div class="eye-rest-notification" role="alertdialog" aria-modal="true" aria-label="${TITLE}">
      <div class="eye-rest-notification-icon">${icon('eye', 34)}</div>
      <div class="eye-rest-notification-title">${TITLE}</div>
      <div class="eye-rest-notification-desc">${describeWork(minutes)}</div>
      <div class="eye-rest-notification-tips">
        <div>👁 眺望远方 20 秒</div>
        <div>💆 轻轻按摩眼周</div>
        <div>🚶 起身活动片刻</div>
      </div>
      <button type="button" class="tool-btn" id="eye-rest-dismiss-btn">${
      icon('check', 16)}<span>知道了</span></button>
    </div>`;
}

// Where the keyboard was before the notice took it; given back when the notice closes.
let focusBeforeNotice = null;

// Replaces a notice still on screen, so at most one is ever shown.
export function showEyeRestNotice(minutes) {
  const shown = document.getElementById(OVERLAY_ID);
  if (shown) {
    shown.remove();
  } else {
    focusBeforeNotice = document.activeElement;
  }
  const overlay = document.createElement('div');
  overlay.id = OVERLAY_ID;
  overlay.className = 'eye-rest-overlay';
  overlay.innerHTML = noticeMarkup(minutes);
  const close = () => {
    overlay.remove();
    focusBeforeNotice?.focus?.({preventScroll: true});
    focusBeforeNotice = null;
  };
  // Only the backdrop itself closes it: a click inside the card keeps the notice.
  overlay.addEventListener('click', (event) => {
    if (event.target === overlay) close();
  });
  const dismiss = overlay.querySelector('#eye-rest-dismiss-btn');
  dismiss.addEventListener('click', close);
  document.body.appendChild(overlay);
  dismiss.focus({preventScroll: true});
}

// Asks the system while the answer is undecided. WebKit puts the question to the user only
// from a user action, so the reminder's switch asks too, not just a reminder falling due.
export function askForDesktopNotifications() {
  try {
    if (typeof Notification !== 'undefined' && Notification.permission === 'default') {
      Promise.resolve(Notification.requestPermission()).catch(() => {});
    }
  } catch {
    // best effort
  }
}

// Posts when allowed, asks while undecided (this reminder then posts nothing), and stays silent
// when refused. The in-window notice is the reminder; this is only an extra, so failures are
// swallowed.
export function postDesktopNotification(minutes) {
  try {
    if (typeof Notification === 'undefined') return;
    if (Notification.permission === 'granted') {
      new Notification(TITLE, {body: describeWork(minutes)});
    } else {
      askForDesktopNotifications();
    }
  } catch {
    // best effort
  }
}
