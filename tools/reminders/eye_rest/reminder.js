// The eye-rest reminder's page-wide state and timers. It runs outside its view for as long as
// the page is open; the view only switches it and chooses the interval.
import {postDesktopNotification, showEyeRestNotice} from './notice.js';
import {getEyeRestNextTime, readStoredEnabled, readStoredMinutes, setEyeRestNextTime, storeEnabled, storeMinutes} from './store.js';

const STATUS_REFRESH_MS = 1000;

let eyeRestEnabled = readStoredEnabled();
let eyeRestInterval = readStoredMinutes();
// A one-shot timer until the first reminder, a repeating one afterwards.
let eyeRestTimerId = null;
let eyeRestStatusIntervalId = null;

export function isEyeRestEnabled() {
  return eyeRestEnabled;
}

export function getEyeRestInterval() {
  return eyeRestInterval;
}

export function getEyeRestIntervalMs() {
  return eyeRestInterval * 60 * 1000;
}

export function reloadEyeRestInterval() {
  eyeRestInterval = readStoredMinutes();
}

export function setEyeRestEnabled(enabled) {
  eyeRestEnabled = enabled;
  storeEnabled(enabled);
  if (enabled) {
    startEyeRestTimer();
  } else {
    stopEyeRestTimer();
  }
  updateEyeRestStatus();
}

// A new interval restarts a running reminder, so the next one comes a full new interval from now.
export function setEyeRestInterval(minutes) {
  eyeRestInterval = minutes;
  storeMinutes(minutes);
  if (eyeRestEnabled) startEyeRestTimer();
}

export function startEyeRestTimer() {
  stopEyeRestTimer();
  const intervalMs = getEyeRestIntervalMs();
  const remind = () => {
    showEyeRestNotification();
    setEyeRestNextTime(Date.now() + intervalMs);
  };
  setEyeRestNextTime(Date.now() + intervalMs);
  eyeRestTimerId = setTimeout(() => {
    remind();
    eyeRestTimerId = setInterval(remind, intervalMs);
  }, intervalMs);
  updateEyeRestStatus();
  eyeRestStatusIntervalId = setInterval(updateEyeRestStatus, STATUS_REFRESH_MS);
}

export function stopEyeRestTimer() {
  // Timeouts and intervals share one list of timers, so clearTimeout cancels either kind.
  clearTimeout(eyeRestTimerId);
  clearInterval(eyeRestStatusIntervalId);
  eyeRestTimerId = null;
  eyeRestStatusIntervalId = null;
  setEyeRestNextTime(null);
}

export function eyeRestStatusTexts() {
  if (!eyeRestEnabled) {
    return {title: '未启用', desc: `开启提醒后，将每隔 ${eyeRestInterval} 分钟提醒您休息眼睛`};
  }
  const nextTime = getEyeRestNextTime();
  if (nextTime === null) {
    return {title: '提醒已启用', desc: `每隔 ${eyeRestInterval} 分钟提醒一次`};
  }
  const remainingSeconds = Math.floor(Math.max(0, nextTime - Date.now()) / 1000);
  const mins = Math.floor(remainingSeconds / 60);
  const secs = remainingSeconds % 60;
  return {title: '提醒已启用', desc: `下次提醒时间：${mins} 分钟 ${secs} 秒后`};
}

// Refreshes the status box while the view is open; with the view closed there is nothing to do.
export function updateEyeRestStatus() {
  const title = document.getElementById('eye-rest-status-title');
  const desc = document.getElementById('eye-rest-status-desc');
  if (!title || !desc) return;
  const texts = eyeRestStatusTexts();
  title.textContent = texts.title;
  desc.textContent = texts.desc;
}

export function showEyeRestNotification() {
  showEyeRestNotice(eyeRestInterval);
  postDesktopNotification(eyeRestInterval);
  updateEyeRestStatus();
}

// Runs once, when the page's script is first evaluated: a reminder left on is switched on again,
// always with a fresh countdown (a next time stored by an earlier run is discarded).
if (eyeRestEnabled) startEyeRestTimer();
