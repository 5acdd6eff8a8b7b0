// The view of "眼睛休息": switches the page-wide reminder, chooses its interval and shows a live
// status. Closing the view leaves the reminder running.
import {switchRow} from '../../../workbench/fields.js';
import {icon} from '../../../workbench/icons.js';
import {toolViewHeader} from '../../../workbench/viewkit.js';

import {askForDesktopNotifications} from './notice.js';
import {eyeRestStatusTexts, getEyeRestInterval, isEyeRestEnabled, reloadEyeRestInterval, setEyeRestEnabled, setEyeRestInterval, updateEyeRestStatus} from './reminder.js';
import {isValidMinutes} from './store.js';

const PRESET_MINUTES = [20, 30, 45, 60];

function presetButton(minutes, interval) {
  const mark = minutes === interval ? ' active' : '';
  return `<button type="button" class="interval-btn${mark}" data-minutes="${minutes}">${
      minutes}分钟</button>`;
}

function customFieldText(interval) {
  return PRESET_MINUTES.includes(interval) ? '' : String(interval);
}

// Built from the reminder's current state, so the view never flashes stale marks or texts
// before its set-up runs.
function render(tool) {
  const interval = getEyeRestInterval();
  const status = eyeRestStatusTexts();
  const enableSwitch =
      switchRow('eye-rest-toggle', '启用提醒', '开启后将定时提醒您休息眼睛', isEyeRestEnabled());
  return `
    ${toolViewHeader(tool)}
    <div class="tool-detail-body">
      <div class="tool-card static-card">
        <div class="tool-form-group">
          <label class="tool-form-label">提醒设置</label>
          ${enableSwitch}
          <div class="toggle-row">
            <div class="toggle-label">
              <span class="toggle-label-title">提醒间隔</span>
              <span class="toggle-label-desc">设置两次提醒之间的时间间隔</span>
            </div>
            <div class="eye-rest-interval-group">
              ${PRESET_MINUTES.map((minutes) => presetButton(minutes, interval)).join('')}
              <div class="interval-custom">
                <input type="number" id="eye-rest-custom-interval" class="interval-custom-input"
                    min="1" max="120" placeholder="自定义" value="${customFieldText(interval)}">
                <span class="interval-custom-unit">分钟</span>
              </div>
            </div>
          </div>
        </div>
        <div class="tool-form-group eye-rest-status-group">
          <label class="tool-form-label">提醒状态</label>
          <div class="eye-rest-status" id="eye-rest-status">
            <div class="eye-rest-status-icon">${icon('clock', 22)}</div>
            <div class="eye-rest-status-info">
              <div class="eye-rest-status-title" id="eye-rest-status-title">${status.title}</div>
              <div class="eye-rest-status-desc" id="eye-rest-status-desc">${status.desc}</div>
            </div>
          </div>
          <div class="eye-rest-tip">
            ${icon('info', 16)}
            <span>建议遵循 20-20-20 法则：每 20 分钟，看 20 英尺（约 6 米）外的物体，持续 20 秒</span>
          </div>
        </div>
      </div>
    </div>`;
}

// Marks the preset of these minutes only; null unmarks them all.
function markPresets(minutes) {
  for (const button of document.querySelectorAll('.interval-btn')) {
    button.classList.toggle('active', Number(button.dataset.minutes) === minutes);
  }
}

function initEyeRestUI() {
  const toggle = document.getElementById('eye-rest-toggle');
  const customField = document.getElementById('eye-rest-custom-interval');

  if (toggle) {
    toggle.checked = isEyeRestEnabled();
    toggle.addEventListener('change', () => {
      if (toggle.checked) askForDesktopNotifications();
      setEyeRestEnabled(toggle.checked);
    });
  }

  reloadEyeRestInterval();
  const interval = getEyeRestInterval();
  markPresets(interval);
  if (customField) customField.value = customFieldText(interval);

  for (const button of document.querySelectorAll('.interval-btn')) {
    button.addEventListener('click', () => {
      const minutes = Number(button.dataset.minutes);
      setEyeRestInterval(minutes);
      markPresets(minutes);
      if (customField) customField.value = '';
    });
  }

  if (customField) {
    // Fractions are cut, not rounded: 45.7 means 45 minutes. What was typed stays in the field.
    const commit = () => {
      const minutes = Math.trunc(Number(customField.value));
      if (!isValidMinutes(minutes)) {
        customField.value = '';
        return;
      }
      setEyeRestInterval(minutes);
      markPresets(null);
    };
    customField.addEventListener('change', commit);
    customField.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') commit();
    });
    customField.addEventListener('focus', () => markPresets(null));
  }

  updateEyeRestStatus();
}

export default {name: '眼睛休息', render, setup: initEyeRestUI};
