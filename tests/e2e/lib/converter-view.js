// Drives a converter view: one field #PREFIX-input, drop-down lists, a button, the error line
// #PREFIX-error and a plain result panel in #PREFIX-result whose lines are .converter-row
// (a .converter-label and a .converter-value) or one .converter-value line.
//
//   const view = converterView(app, 'temp', '#temp-convert-btn');
//   await view.run('25', {'temp-from': 'c', 'temp-to': 'f'});
//     -> {error: null, title: '转换结果', rows: null, line: '25℃ = 77.00℉', swatch: null}
export function converterView(app, prefix, button) {
  const state = () => app.execute((id) => {
    const error = document.getElementById(`${id}-error`);
    const panel = document.querySelector(`#${id}-result .tool-result`);
    const rows = panel ? [...panel.querySelectorAll('.converter-row')] : [];
    const swatch = panel?.querySelector('.color-swatch');
    return {
      error: error.classList.contains('visible') ? error.textContent : null,
      title: panel ? panel.querySelector('.tool-result-header').textContent.trim() : null,
      rows: rows.length ? rows.map(
                              (row) =>
                                  [row.querySelector('.converter-label').textContent,
                                   row.querySelector('.converter-value').textContent,
    ]) :
                          null,
      line: panel && !rows.length ? panel.querySelector('.converter-value').textContent : null,
      swatch: swatch ? getComputedStyle(swatch).backgroundColor : null,
    };
  }, prefix);

  // Presses the button and waits until the view has taken the reply.
  const press = async () => {
    await app.click(button);
    await app.waitFor(`${button}:not([disabled])`);
    return state();
  };

  // Sets the field (and the lists named by id), then presses the button.
  const run = async (text, choices = {}) => {
    await app.fill(`#${prefix}-input`, text);
    await app.execute((values) => {
      for (const [id, value] of Object.entries(values)) document.getElementById(id).value = value;
    }, choices);
    return press();
  };

  return {state, press, run};
}
