// Line icons drawn on a 24 by 24 grid. Each shape is stroked in the current text colour, so an
// icon takes the colour of the element it sits in; only the banner's star is filled.

const STAR_POINTS =
    '12 2.8 14.41 9.48 21.51 9.71 15.9 14.07 17.88 20.89 12 16.9 6.12 20.89 8.1 14.07 2.49 9.71 9.59 9.48';
const ANGLE_BRACKETS = '<path d="m8 7-5 5 5 5"/><path d="m16 7 5 5-5 5"/>';
const THREE_LAYERS =
    '<path d="M12 2.5 2 7.5l10 5 10-5z"/><path d="m2 12 10 5 10-5"/><path d="m2 16.5 10 5 10-5"/>';
const PADLOCK =
    '<rect x="4" y="11" width="16" height="10" rx="2"/><path d="M8 11V7a4 4 0 0 1 8 0v4"/>';
const CAPITAL_T = '<path d="M5 7V4h14v3"/><path d="M12 4v16"/><path d="M9 20h6"/>';
const DOTS_IN_BOX =
    '<rect x="2.5" y="6.5" width="19" height="11" rx="3"/><path d="M8 12h.01"/><path d="M12 12h.01"/><path d="M16 12h.01"/>';
const ALIGNED_LEFT = '<path d="M4 6h16"/><path d="M4 12h10"/><path d="M4 18h13"/>';
const SHIELD = '<path d="M12 2.5 4 5.5v6c0 5 3.4 8.4 8 10 4.6-1.6 8-5 8-10v-6z"/>';
const SHUFFLE =
    '<path d="M16 4h4v4"/><path d="M4 20 20 4"/><path d="M20 16v4h-4"/><path d="m15 15 5 5"/><path d="m4 4 5 5"/>';
const CIRCLED_I = '<circle cx="12" cy="12" r="9"/><path d="M12 16.5v-5"/><path d="M12 7.5h.01"/>';
const RINGS_WITH_STROKE =
    '<circle cx="12" cy="12" r="9"/><circle cx="12" cy="12" r="4"/><path d="m5.64 5.64 3.53 3.53"/>';

const SHAPES = {
  // Catalogue icons.
  'bracket-pin': '<path d="M14 4h5v16h-5"/><circle cx="7" cy="8" r="2.5"/><path d="M7 10.5V20"/>',
  'type': CAPITAL_T,
  'chevron-down': '<path d="m6 9 6 6 6-6"/>',
  'star': `<polygon points="${STAR_POINTS}"/>`,
  'video': '<rect x="2" y="6" width="14" height="12" rx="2"/><path d="m16 10.5 6-3.5v10l-6-3.5"/>',
  'check-square': '<rect x="3" y="3" width="18" height="18" rx="2"/><path d="m8 12 3 3 5-6"/>',
  'lock': PADLOCK,
  'bell':
      '<path d="M18 16.5V11a6 6 0 0 0-12 0v5.5L4 18.5h16z"/><path d="M10.3 21.5a2 2 0 0 0 3.4 0"/>',
  'shuffle': SHUFFLE,
  'calendar':
      '<rect x="3" y="5" width="18" height="16" rx="2"/><path d="M8 3v4"/><path d="M16 3v4"/><path d="M3 10h18"/>',
  'terminal': '<path d="m5 7 5 5-5 5"/><path d="M13 18h6"/>',
  'clock': '<circle cx="12" cy="12" r="9"/><path d="M12 7v5l3 2"/>',
  'thermometer': '<path d="M14 14.5V5a2 2 0 0 0-4 0v9.5a4 4 0 1 0 4 0z"/><path d="M12 17.5v-6"/>',
  'ring-stroke': RINGS_WITH_STROKE,
  'code': ANGLE_BRACKETS,
  'globe':
      '<circle cx="12" cy="12" r="9"/><path d="M3 12h18"/><path d="M12 3a14 14 0 0 1 0 18a14 14 0 0 1 0-18z"/>',
  'dots-box': DOTS_IN_BOX,
  'shield': SHIELD,
  'cube':
      '<path d="M12 2.5 20.5 7.25v9.5L12 21.5l-8.5-4.75v-9.5z"/><path d="M3.5 7.25 12 12l8.5-4.75"/><path d="M12 12v9.5"/>',
  'unicode': '<path d="M3.5 6v7a4 4 0 0 0 8 0V6"/><path d="m15 8 5 4-5 4"/>',
  'align-left': ALIGNED_LEFT,
  'database':
      '<ellipse cx="12" cy="5.5" rx="8" ry="3"/><path d="M4 5.5v13c0 1.66 3.58 3 8 3s8-1.34 8-3v-13"/><path d="M4 12c0 1.66 3.58 3 8 3s8-1.34 8-3"/>',
  'layers': THREE_LAYERS,
  'align-center': '<path d="M3 6h18"/><path d="M6 12h12"/><path d="M9 18h6"/>',
  'table':
      '<rect x="3" y="3" width="18" height="18" rx="2"/><path d="M3 9h18"/><path d="M12 9v12"/>',
  'grid':
      '<rect x="4" y="4" width="6.5" height="6.5" rx="1"/><rect x="13.5" y="4" width="6.5" height="6.5" rx="1"/><rect x="4" y="13.5" width="6.5" height="6.5" rx="1"/><rect x="13.5" y="13.5" width="6.5" height="6.5" rx="1"/>',
  'iris': '<circle cx="12" cy="12" r="9"/><ellipse cx="12" cy="12" rx="3.5" ry="9"/>',
  'image':
      '<rect x="3" y="3" width="18" height="18" rx="2"/><circle cx="8.5" cy="8.5" r="1.5"/><path d="m21 15-5-5L5 21"/>',
  'hexagon': '<path d="M12 2 20.66 7v10L12 22l-8.66-5V7z"/><path d="M12 13v9"/>',
  'package':
      '<path d="M12 2.5 20.5 7.25v9.5L12 21.5l-8.5-4.75v-9.5z"/><path d="M3.5 7.25 12 12l8.5-4.75"/><path d="M12 12v9.5"/><path d="m7.75 4.9 8.5 4.75"/>',
  'info': CIRCLED_I,
  'repeat':
      '<path d="m17 2 4 4-4 4"/><path d="M3 11v-1a4 4 0 0 1 4-4h14"/><path d="m7 22-4-4 4-4"/><path d="M21 13v1a4 4 0 0 1-4 4H3"/>',
  'eye':
      '<path d="M2 12s3.5-7 10-7 10 7 10 7-3.5 7-10 7S2 12 2 12z"/><circle cx="12" cy="12" r="3"/>',
  // Interface icons.
  'circle': '<circle cx="12" cy="12" r="9"/>',
  'search': '<circle cx="11" cy="11" r="7"/><path d="m20 20-4-4"/>',
  'x': '<path d="M18 6 6 18"/><path d="m6 6 12 12"/>',
  'gear':
      '<path d="M9.95 5.31L10.19 2.67 13.81 2.67 14.05 5.31A7 7 0 0 1 16.77 6.88L19.17 5.77 20.98 8.91 18.82 10.43A7 7 0 0 1 18.82 13.57L20.98 15.09 19.17 18.23 16.77 17.12A7 7 0 0 1 14.05 18.69L13.81 21.33 10.19 21.33 9.95 18.69A7 7 0 0 1 7.23 17.12L4.83 18.23 3.02 15.09 5.18 13.57A7 7 0 0 1 5.18 10.43L3.02 8.91 4.83 5.77 7.23 6.88A7 7 0 0 1 9.95 5.31z"/><circle cx="12" cy="12" r="2.75"/>',
  'chevron-left': '<path d="m15 18-6-6 6-6"/>',
  'chevron-right': '<path d="m9 18 6-6-6-6"/>',
  'chevron-up': '<path d="m18 15-6-6-6 6"/>',
  'copy':
      '<rect x="9" y="9" width="12" height="12" rx="2"/><path d="M5 15H4.5A1.5 1.5 0 0 1 3 13.5v-9A1.5 1.5 0 0 1 4.5 3h9A1.5 1.5 0 0 1 15 4.5V5"/>',
  'check': '<path d="M20 6 9 17l-5-5"/>',
  'check-box-open':
      '<path d="m9 11 3 3L22 4"/><path d="M21 12v7a2 2 0 0 1-2 2H5a2 2 0 0 1-2-2V5a2 2 0 0 1 2-2h11"/>',
  'arrow-up-right': '<path d="M7 17 17 7"/><path d="M8 7h9v9"/>',
  'arrow-down-right': '<path d="m7 7 10 10"/><path d="M17 8v9H8"/>',
  'download': '<path d="M12 3v12"/><path d="m7 10 5 5 5-5"/><path d="M4 20h16"/>',
  'star-filled': `<polygon points="${STAR_POINTS}" fill="currentColor"/>`,
  // Text tools' buttons.
  'case': '<path d="M6 5h12"/><path d="M12 5v9"/><path d="M9 19h6"/>',
  'card-dot': '<rect x="3" y="5" width="18" height="14" rx="2"/><path d="M12 12h.01"/>',
  'bent-arrow': '<path d="M4 5v6a3 3 0 0 0 3 3h13"/><path d="m15 9 5 5-5 5"/>',
  // Rows added to a table.
  'plus': '<path d="M12 5v14"/><path d="M5 12h14"/>',
};

// Returns the inline SVG markup of the icon named by key, size pixels square. An unknown key
// gives an empty drawing of the same size, so the layout around it does not shift.
export function icon(key, size = 24) {
  const shape = Object.hasOwn(SHAPES, key) ? SHAPES[key] : '';
  return `<svg class="icon icon-${key}" xmlns="http://www.w3.org/2000/svg" width="${
      size}" height="${
      size}" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round" aria-hidden="true" focusable="false">${
      shape}</svg>`;
}

export const iconKeys = Object.keys(SHAPES);
