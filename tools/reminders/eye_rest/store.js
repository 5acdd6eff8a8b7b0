// The reminder's three stored keys in the settings store (the web view's localStorage).

const ENABLED_KEY = 'eye-rest-enabled';
const MINUTES_KEY = 'eye-rest-minutes';
const NEXT_TIME_KEY = 'eye-rest-next-time';

export const DEFAULT_MINUTES = 30;
export const MIN_MINUTES = 1;
export const MAX_MINUTES = 120;

export function isValidMinutes(minutes) {
  return Number.isInteger(minutes) && minutes >= MIN_MINUTES && minutes <= MAX_MINUTES;
}

export function readStoredEnabled() {
  return localStorage.getItem(ENABLED_KEY) === 'true';
}

export function storeEnabled(enabled) {
  localStorage.setItem(ENABLED_KEY, enabled ? 'true' : 'false');
}

// Anything but a whole number from 1 to 120 falls back to the default, so a damaged value can
// never make reminders fire at once and repeat without pause.
export function readStoredMinutes() {
  const text = localStorage.getItem(MINUTES_KEY);
  const minutes = /^[0-9]+$/.test(text ?? '') ? Number(text) : NaN;
  return isValidMinutes(minutes) ? minutes : DEFAULT_MINUTES;
}

export function storeMinutes(minutes) {
  localStorage.setItem(MINUTES_KEY, String(minutes));
}

export function getEyeRestNextTime() {
  const text = localStorage.getItem(NEXT_TIME_KEY);
  return /^-?[0-9]+$/.test(text ?? '') ? Number(text) : null;
}

export function setEyeRestNextTime(time) {
  if (time === null) {
    localStorage.removeItem(NEXT_TIME_KEY);
  } else {
    localStorage.setItem(NEXT_TIME_KEY, String(time));
  }
}
