// The body of the Worker that runs one regular expression: compiled and matched away from the
// page's thread, so a runaway pattern can be stopped by ending the Worker. Self-contained: the
// view turns the function's source text into the Worker's script.
export function matchWorkerMain() {
  self.onmessage = ({data: {pattern, flags, text}}) => {
    let regex;
    try {
      regex = new RegExp(pattern, flags);
    } catch (error) {
      self.postMessage({error: error.message});
      return;
    }
    const matches = [];
    try {
      if (regex.global) {
        // The standard's enumeration: each search starts where the last match ended, one code
        // unit further after an empty match.
        for (const match of text.matchAll(regex)) matches.push([match.index, match[0]]);
      } else {
        const match = regex.exec(text);
        if (match) matches.push([match.index, match[0]]);
      }
    } catch (error) {
      // The engine gave up (out of memory, too deep a recursion): said, not taken for no match.
      self.postMessage({failure: error.message});
      return;
    }
    self.postMessage({matches});
  };
}
