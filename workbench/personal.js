// The user's own lists of tools: favourites and recently used. Each is a section at the top of
// the sidebar and has a grid of its own, like a category; an empty list shows no section.
import {findTool, isToolVisible} from './catalogue.js';
import {favouriteNames} from './favourites.js';
import {recentNames} from './recents.js';

const visibleTools = (names) => names.map(findTool).filter((tool) => tool && isToolVisible(tool));

export function personalLists() {
  return [
    {
      id: 'favourites',
      name: '收藏',
      desc: '按收藏先后排列的常用工具',
      icon: 'star',
      tools: visibleTools(favouriteNames()),
    },
    {
      id: 'recents',
      name: '最近使用',
      desc: '最近打开的工具，最新的在前',
      icon: 'clock',
      tools: visibleTools(recentNames()),
    },
  ].filter((list) => list.tools.length > 0);
}

export const isPersonalList = (id) => id === 'favourites' || id === 'recents';
