// Every tool that has a view of its own. Importing the eye-rest view also evaluates its
// reminder module, which switches a reminder left on back on as the page's script loads.
import colorView from './converters/color/view.js';
import dateView from './converters/date/view.js';
import durationView from './converters/duration/view.js';
import jsonYamlView from './converters/json_yaml/view.js';
import numberBaseView from './converters/number_base/view.js';
import temperatureView from './converters/temperature/view.js';
import aesView from './crypto/aes/view.js';
import bcryptView from './crypto/bcrypt/view.js';
import hmacView from './crypto/hmac/view.js';
import rsaView from './crypto/rsa/view.js';
import jsonFormatView from './formatters/json_format/view.js';
import hashView from './generators/hash/view.js';
import loremView from './generators/lorem/view.js';
import passwordView from './generators/password/view.js';
import qrCodeView from './generators/qr_code/view.js';
import uuidView from './generators/uuid/view.js';
import eyeRestView from './reminders/eye_rest/view.js';
import httpStatusView from './testers/http_status/view.js';
import jsonPathView from './testers/jsonpath/view.js';
import regexView from './testers/regex/view.js';
import xpathView from './testers/xpath/view.js';

export const toolViews = [
  jsonYamlView,   dateView,     numberBaseView, durationView,   temperatureView, colorView,
  jsonFormatView, hashView,     passwordView,   uuidView,       loremView,       qrCodeView,
  regexView,      jsonPathView, xpathView,      httpStatusView, aesView,         rsaView,
  hmacView,       bcryptView,   eyeRestView,
];
