// Every tool that has a view of its own. Importing the eye-rest view also evaluates its
// reminder module, which switches a reminder left on back on as the page's script loads.
import jsonYamlView from './converters/json_yaml/view.js';
import cssFormatView from './formatters/css_format/view.js';
import htmlFormatView from './formatters/html_format/view.js';
import jsonFormatView from './formatters/json_format/view.js';
import sqlFormatView from './formatters/sql_format/view.js';
import xmlFormatView from './formatters/xml_format/view.js';
import eyeRestView from './reminders/eye_rest/view.js';

export const toolViews = [
  jsonYamlView,
  jsonFormatView,
  sqlFormatView,
  xmlFormatView,
  htmlFormatView,
  cssFormatView,
  eyeRestView,
];
