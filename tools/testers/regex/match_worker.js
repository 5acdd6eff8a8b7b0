// The body of the Worker that runs one regular expression: compiled and matched away from the
// page's thread, so a runaway pattern can be stopped by ending the Worker. Self-contained: the
// view turns the function's source text into the Worker's script.
//
// The reply holds every match as numbers, so that a million matches cross to the page at once:
// per match `stride` code-unit offsets, the start and end of the match, of each numbered group,
// then of each named group (-1 for a group that took no part).
export function matchWorkerMain() {
  self.onmessage = ({data: {pattern, flags, text}}) => {
    let regex;
    let blank;
    try {
      regex = new RegExp(pattern, flags);
      // Matches the empty text whatever the pattern, showing its groups and their names.
      blank = new RegExp(`(?:${pattern})|`, flags).exec('');
    } catch (error) {
      self.postMessage({error: error.message});
      return;
    }
    const groupCount = blank.length - 1;
    const names = Object.keys(blank.groups ?? {});
    // Only a pattern with groups needs their offsets, which cost time to collect.
    if (groupCount > 0) regex = new RegExp(pattern, `${flags}d`);
    const stride = 2 * (1 + groupCount + names.length);
    let spans = new Int32Array(stride * 1024);
    let count = 0;
    const add = (match) => {
      if ((count + 1) * stride > spans.length) {
        const grown = new Int32Array(spans.length * 2);
        grown.set(spans);
        spans = grown;
      }
      let at = count++ * stride;
      const put = (span) => {
        spans[at++] = span ? span[0] : -1;
        spans[at++] = span ? span[1] : -1;
      };
      if (groupCount === 0) {
        put([match.index, match.index + match[0].length]);
        return;
      }
      for (const span of match.indices) put(span);
      for (const name of names) put(match.indices.groups[name]);
    };
    try {
      if (regex.global) {
        // The standard's enumeration: each search starts where the last match ended, one code
        // unit further after an empty match.
        for (const match of text.matchAll(regex)) add(match);
      } else {
        const match = regex.exec(text);
        if (match) add(match);
      }
    } catch (error) {
      // The engine gave up (out of memory, too deep a recursion): said, not taken for no match.
      self.postMessage({failure: error.message});
      return;
    }
    self.postMessage({spans, stride, count, groupCount, names}, [spans.buffer]);
  };
}
