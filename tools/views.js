// Every tool that has a view of its own. Importing the eye-rest view also evaluates its
// reminder module, which switches a reminder left on back on as the page's script loads.
import jsonYamlView from './converters/json_yaml/view.js';
import jsonFormatView from './formatters/json_format/view.js';
import eyeRestView from './reminders/eye_rest/view.js';
import caseConvertView from './text/case_convert/view.js';
import markdownView from './text/markdown/view.js';
import reverseView from './text/reverse/view.js';
import textBase64View from './text/text_base64/view.js';
import textDiffView from './text/text_diff/view.js';
import textStatsView from './text/text_stats/view.js';

export const toolViews = [
  jsonYamlView,
  jsonFormatView,
  markdownView,
  textDiffView,
  textStatsView,
  caseConvertView,
  textBase64View,
  reverseView,
  eyeRestView,
];
