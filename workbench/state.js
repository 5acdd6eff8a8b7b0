// The page-wide navigation and preference state; nothing here is stored.
export const state = {
  currentCategoryId: 'converters',
  currentToolName: null,
  isSidebarCollapsed: false,
  expandedCategories: new Set(),
  isDeveloperEnabled: true,
  isDarkTheme: false,
};
