// Every tool that has a view of its own. Importing the eye-rest view also evaluates its
// reminder module, which switches a reminder left on back on as the page's script loads.
import jsonYamlView from './converters/json_yaml/view.js';
import base64TextView from './encoders/base64_text/view.js';
import gzipView from './encoders/gzip/view.js';
import htmlEscapeView from './encoders/html_escape/view.js';
import jwtDecodeView from './encoders/jwt_decode/view.js';
import unicodeEscapeView from './encoders/unicode_escape/view.js';
import urlEscapeView from './encoders/url_escape/view.js';
import jsonFormatView from './formatters/json_format/view.js';
import eyeRestView from './reminders/eye_rest/view.js';

export const toolViews = [
  jsonYamlView,
  htmlEscapeView,
  urlEscapeView,
  base64TextView,
  jwtDecodeView,
  gzipView,
  unicodeEscapeView,
  jsonFormatView,
  eyeRestView,
];
