// Every tool that has a view of its own. Importing the eye-rest view also evaluates its
// reminder module, which switches a reminder left on back on as the page's script loads.
import jsonYamlView from './converters/json_yaml/view.js';
import aesView from './crypto/aes/view.js';
import bcryptView from './crypto/bcrypt/view.js';
import hmacView from './crypto/hmac/view.js';
import rsaView from './crypto/rsa/view.js';
import jsonFormatView from './formatters/json_format/view.js';
import eyeRestView from './reminders/eye_rest/view.js';

export const toolViews = [
  jsonYamlView,
  jsonFormatView,
  aesView,
  rsaView,
  hmacView,
  bcryptView,
  eyeRestView,
];
