// The matches of one run as the view shows them: a row per match with its groups, and the test
// text in rows with the matches marked. The Worker's reply (match_worker.js) holds every match as
// offsets into the text.
import {escapeHtml} from '../../../workbench/escape.js';
import {pairSafeEnd} from '../../../workbench/utf16.js';

// A line longer than this is shown in rows of this many code units.
const ROW_UNITS = 200;

// Text in a chip or a row, with each line break kept but drawn as a mark on the row's one line.
const escapeText = (text) => escapeHtml(text).replace(
    /[\n\r\u2028\u2029]/g, (lineBreak) => `<span class="match-break">${lineBreak}</span>`);

const chip = (text) => `<code>${escapeText(text)}</code>`;

export class Matches {
  constructor(text, {spans, stride, count, groupCount, names}) {
    Object.assign(this, {text, spans, stride, count, groupCount, names});
  }

  start(match, group = 0) {
    return this.spans[match * this.stride + 2 * group];
  }

  end(match, group = 0) {
    return this.spans[match * this.stride + 2 * group + 1];
  }

  groupMarkup(label, match, group) {
    const start = this.start(match, group);
    const value = start < 0 ? '<span class="match-unset">未参与</span>' :
                              chip(this.text.slice(start, this.end(match, group)));
    return `<span class="match-group">${escapeHtml(label)}: ${value}</span>`;
  }

  // The row of a match: its position, its text, and its numbered, then named groups.
  rowMarkup(match) {
    const groups = [];
    for (let group = 1; group <= this.groupCount; group++) {
      groups.push(this.groupMarkup(`$${group}`, match, group));
    }
    this.names.forEach((name, index) => {
      groups.push(this.groupMarkup(name, match, 1 + this.groupCount + index));
    });
    const start = this.start(match);
    return `<div class="tool-result-content result-row match-row">第 ${start} 位: ${
        chip(this.text.slice(start, this.end(match)))}${groups.join('')}</div>`;
  }
}

// The test text in rows, one per line and one per ROW_UNITS code units of a longer line, each
// with the matches in it marked.
export class MarkedText {
  constructor(matches) {
    this.matches = matches;
    const {text} = matches;
    const starts = [];
    const ends = [];  // without the line feed
    for (let at = 0;;) {
      const lineFeed = text.indexOf('\n', at);
      const lineEnd = lineFeed < 0 ? text.length : lineFeed;
      const end = lineEnd - at > ROW_UNITS ? pairSafeEnd(text, at + ROW_UNITS) : lineEnd;
      starts.push(at);
      ends.push(end);
      if (end < lineEnd) {
        at = end;
      } else if (lineFeed < 0) {
        break;
      } else {
        at = lineFeed + 1;
      }
    }
    this.starts = Uint32Array.from(starts);
    this.ends = Uint32Array.from(ends);
  }

  get count() {
    return this.starts.length;
  }

  // The first match that ends after `position`, or is empty there.
  firstMatchFrom(position) {
    const {matches} = this;
    const before = (match) => matches.end(match) < position ||
        (matches.end(match) === position && matches.start(match) < position);
    let low = 0;
    let high = matches.count;
    while (low < high) {
      const middle = (low + high) >> 1;
      if (before(middle)) {
        low = middle + 1;
      } else {
        high = middle;
      }
    }
    return low;
  }

  rowMarkup(row) {
    const {matches} = this;
    const {text} = matches;
    const start = this.starts[row];
    const end = this.ends[row];
    const html = [];
    let at = start;
    for (let match = this.firstMatchFrom(start); match < matches.count; match++) {
      const matchStart = matches.start(match);
      const empty = matches.end(match) === matchStart;
      if (matchStart > end || (matchStart === end && !empty)) break;
      const from = Math.max(start, matchStart);
      const to = Math.min(end, matches.end(match));
      html.push(escapeHtml(text.slice(at, from)));
      html.push(`<mark class="match-mark${empty ? ' match-empty' : ''}">${
          escapeHtml(text.slice(from, to))}</mark>`);
      at = to;
    }
    html.push(escapeHtml(text.slice(at, end)));
    return `<div class="match-text-row">${html.join('')}</div>`;
  }
}
