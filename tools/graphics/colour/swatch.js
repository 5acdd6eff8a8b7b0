// A colour swatch as the graphics views draw it: a rounded square with the card border.
export function swatchHtml(size, cssColour, className) {
  return `<div class="${className}" style="width: ${size}px; height: ${size}px; flex-shrink: 0;
      border-radius: 8px; border: 1px solid var(--card-border); background: ${cssColour};"></div>`;
}

export function rgbCss([red, green, blue]) {
  return `rgb(${red}, ${green}, ${blue})`;
}
