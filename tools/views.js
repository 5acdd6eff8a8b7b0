// Every tool that has a view of its own, in the catalogue's order. Importing the eye-rest view
// also evaluates its reminder module, which switches a reminder left on back on as the page's
// script loads.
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
import base64TextView from './encoders/base64_text/view.js';
import gzipView from './encoders/gzip/view.js';
import htmlEscapeView from './encoders/html_escape/view.js';
import jwtDecodeView from './encoders/jwt_decode/view.js';
import unicodeEscapeView from './encoders/unicode_escape/view.js';
import urlEscapeView from './encoders/url_escape/view.js';
import cssFormatView from './formatters/css_format/view.js';
import htmlFormatView from './formatters/html_format/view.js';
import jsonFormatView from './formatters/json_format/view.js';
import sqlFormatView from './formatters/sql_format/view.js';
import xmlFormatView from './formatters/xml_format/view.js';
import hashView from './generators/hash/view.js';
import loremView from './generators/lorem/view.js';
import passwordView from './generators/password/view.js';
import qrCodeView from './generators/qr_code/view.js';
import uuidView from './generators/uuid/view.js';
import colourBlindnessView from './graphics/colour_blindness/view.js';
import colourPickerView from './graphics/colour_picker/view.js';
import imageCompressView from './graphics/image_compress/view.js';
import svgPreviewView from './graphics/svg_preview/view.js';
import eyeRestView from './reminders/eye_rest/view.js';
import httpStatusView from './testers/http_status/view.js';
import jsonPathView from './testers/jsonpath/view.js';
import regexView from './testers/regex/view.js';
import xpathView from './testers/xpath/view.js';
import caseConvertView from './text/case_convert/view.js';
import markdownView from './text/markdown/view.js';
import reverseView from './text/reverse/view.js';
import textBase64View from './text/text_base64/view.js';
import textDiffView from './text/text_diff/view.js';
import textStatsView from './text/text_stats/view.js';

// clang-format off
export const toolViews = [
  // converters
  jsonYamlView, dateView, numberBaseView, durationView, temperatureView, colorView,
  // encoders
  htmlEscapeView, urlEscapeView, base64TextView, jwtDecodeView, gzipView, unicodeEscapeView,
  // formatters
  jsonFormatView, sqlFormatView, xmlFormatView, htmlFormatView, cssFormatView,
  // generators
  hashView, passwordView, uuidView, loremView, qrCodeView,
  // graphics
  colourBlindnessView, imageCompressView, colourPickerView, svgPreviewView,
  // testers
  regexView, jsonPathView, xpathView, httpStatusView,
  // text
  markdownView, textDiffView, textStatsView, caseConvertView, textBase64View, reverseView,
  // crypto
  aesView, rsaView, hmacView, bcryptView,
  // reminders
  eyeRestView,
];
// clang-format on
