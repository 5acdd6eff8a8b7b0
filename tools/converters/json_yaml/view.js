// The view of "JSON <> YAML": one field, converted either way by the host.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {icon} from '../../../workbench/icons.js';
import {toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = 'JSON <> YAML';
const PLACEHOLDER =
    '{&quot;name&quot;: &quot;匠匣&quot;, &quot;version&quot;: &quot;0.1.0&quot;} 或 ' +
    'name: 匠匣&#10;version: 0.1.0';

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    <label class="tool-form-label" for="json-yaml-input">输入数据 <span class="hint">JSON 或 YAML 格式</span></label>
    <textarea class="tool-textarea" id="json-yaml-input" placeholder="${PLACEHOLDER}"></textarea>
    <div class="tool-error" id="json-yaml-error"></div>
  </div>
  <div class="tool-btn-group">
    <button type="button" class="tool-btn" id="json-to-yaml-btn">${
      icon('arrow-up-right', 16)}<span>转换为 YAML</span></button>
    <button type="button" class="tool-btn" id="yaml-to-json-btn">${
      icon('arrow-down-right', 16)}<span>转换为 JSON</span></button>
  </div>
  <div id="json-yaml-result"></div>
</div>`;
}

function setup() {
  const runner = createCommandRunner({
    toolName: NAME,
    inputId: 'json-yaml-input',
    errorId: 'json-yaml-error',
    resultId: 'json-yaml-result'
  });
  runner.bind('json-to-yaml-btn', 'json_to_yaml');
  runner.bind('yaml-to-json-btn', 'yaml_to_json');
}

export default {name: NAME, render, setup};
