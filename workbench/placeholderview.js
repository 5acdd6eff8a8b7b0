// The view of a tool that has none of its own yet.
import {toolViewHeader} from './viewkit.js';

export function createDefaultToolView(tool) {
  return `${toolViewHeader(tool)}
<div class="tool-detail-body">
  <div class="tool-placeholder">功能开发中，敬请期待...</div>
</div>`;
}
