// Every tool that has a view of its own. Importing the eye-rest view also evaluates its
// reminder module, which switches a reminder left on back on as the page's script loads.
import jsonYamlView from './converters/json_yaml/view.js';
import jsonFormatView from './formatters/json_format/view.js';
import eyeRestView from './reminders/eye_rest/view.js';
import httpStatusView from './testers/http_status/view.js';
import jsonPathView from './testers/jsonpath/view.js';
import regexView from './testers/regex/view.js';
import xpathView from './testers/xpath/view.js';

export const toolViews = [
  jsonYamlView,
  jsonFormatView,
  regexView,
  jsonPathView,
  xpathView,
  httpStatusView,
  eyeRestView,
];
