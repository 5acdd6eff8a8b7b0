// The tool catalogue and its developer-mode filters. A tool is identified by its display name.
import catalogue from 'quillbarn:catalogue';

import {state} from './state.js';

export const categories = catalogue.categories;

// A tool is a developer tool unless its descriptor says false explicitly.
function isDeveloperTool(tool) {
  return tool.isDeveloper !== false;
}

export function getAllTools() {
  return categories.flatMap((category) => category.tools.map((tool) => ({
                                                               ...tool,
                                                               categoryId: category.id,
                                                               categoryName: category.name,
                                                               isDeveloper: isDeveloperTool(tool),
                                                             })));
}

export function isToolVisible(tool) {
  return state.isDeveloperEnabled || !isDeveloperTool(tool);
}

export function getFilteredTools(category) {
  return category.tools.filter(isToolVisible);
}

export function getFilteredCategories() {
  return categories.map((category) => ({...category, tools: getFilteredTools(category)}))
      .filter((category) => category.tools.length > 0);
}

export function findTool(name) {
  return getAllTools().find((tool) => tool.name === name);
}
