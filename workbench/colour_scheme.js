// Until the user picks a theme, the page looks as the desktop asks. The host sets
// `quillbarnDesktopTheme` ("dark" or "light") before the page's script runs, and sets it anew
// and fires `quillbarn-desktop-theme` on the window whenever the desktop changes.
const DESKTOP_THEME_EVENT = 'quillbarn-desktop-theme';

// Calls show(dark) now and on every change of the desktop, as long as isFollowing() holds.
export function followDesktopTheme(isFollowing, show) {
  const follow = () => {
    if (isFollowing()) show(globalThis.quillbarnDesktopTheme === 'dark');
  };
  follow();
  window.addEventListener(DESKTOP_THEME_EVENT, follow);
}
