// Every tool that has a view of its own. Importing the eye-rest view also evaluates its
// reminder module, which switches a reminder left on back on as the page's script loads.
import colorView from './converters/color/view.js';
import dateView from './converters/date/view.js';
import durationView from './converters/duration/view.js';
import jsonYamlView from './converters/json_yaml/view.js';
import numberBaseView from './converters/number_base/view.js';
import temperatureView from './converters/temperature/view.js';
import jsonFormatView from './formatters/json_format/view.js';
import hashView from './generators/hash/view.js';
import loremView from './generators/lorem/view.js';
import passwordView from './generators/password/view.js';
import qrCodeView from './generators/qr_code/view.js';
import uuidView from './generators/uuid/view.js';
import eyeRestView from './reminders/eye_rest/view.js';
import caseConvertView from './text/case_convert/view.js';
import markdownView from './text/markdown/view.js';
import reverseView from './text/reverse/view.js';
import textBase64View from './text/text_base64/view.js';
import textDiffView from './text/text_diff/view.js';
import textStatsView from './text/text_stats/view.js';

export const toolViews = [
  jsonYamlView,    dateView,       numberBaseView, durationView, temperatureView,
  colorView,       jsonFormatView, hashView,       passwordView, uuidView,
  loremView,       qrCodeView,     markdownView,   textDiffView, textStatsView,
  caseConvertView, textBase64View, reverseView,    eyeRestView,
];
