// View builders and handler set-ups of every catalogue tool, keyed by display name. Tools
// without a view of their own get the placeholder view and no set-up.
import {toolViews} from 'quillbarn:tool-views';

import {getAllTools} from './catalogue.js';
import {createDefaultToolView} from './placeholderview.js';

const viewsByName = new Map(toolViews.map((view) => [view.name, view]));

export const toolRenderers = Object.fromEntries(getAllTools().map(
    (tool) => [tool.name, viewsByName.get(tool.name)?.render ?? createDefaultToolView]));

export function runToolSetup(name) {
  viewsByName.get(name)?.setup?.();
}
