// The view of "JSON 格式化": the host checks the text strictly and writes it indented or compact.
import {createCommandRunner} from '../../../workbench/commandrunner.js';
import {icon} from '../../../workbench/icons.js';
import {toolViewHeader} from '../../../workbench/viewkit.js';

const NAME = 'JSON 格式化';
const PLACEHOLDER = '{&quot;name&quot;: &quot;匠匣&quot;, &quot;version&quot;: &quot;0.1.0&quot;}';

function render(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-form-group">
    <label class="tool-form-label" for="json-fmt-input">输入 JSON</label>
    <textarea class="tool-textarea" id="json-fmt-input" placeholder="${PLACEHOLDER}"></textarea>
    <div class="tool-error" id="json-fmt-error"></div>
  </div>
  <div class="tool-btn-group">
    <button type="button" class="tool-btn" id="json-fmt-format-btn">${
      icon('chevron-down', 16)}<span>格式化</span></button>
    <button type="button" class="tool-btn tool-btn-secondary" id="json-fmt-minify-btn">${
      icon('chevron-up', 16)}<span>压缩</span></button>
  </div>
  <div id="json-fmt-result"></div>
</div>`;
}

function setup() {
  const runner = createCommandRunner({
    toolName: NAME,
    inputId: 'json-fmt-input',
    errorId: 'json-fmt-error',
    resultId: 'json-fmt-result'
  });
  runner.bind('json-fmt-format-btn', 'json_format');
  runner.bind('json-fmt-minify-btn', 'json_minify');
}

export default {name: NAME, render, setup};
