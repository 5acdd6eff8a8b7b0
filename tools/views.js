// Every tool that has a view of its own. Importing the eye-rest view also evaluates its
// reminder module, which switches a reminder left on back on as the page's script loads.
import jsonYamlView from './converters/json_yaml/view.js';
import jsonFormatView from './formatters/json_format/view.js';
import colourBlindnessView from './graphics/colour_blindness/view.js';
import colourPickerView from './graphics/colour_picker/view.js';
import imageCompressView from './graphics/image_compress/view.js';
import svgPreviewView from './graphics/svg_preview/view.js';
import eyeRestView from './reminders/eye_rest/view.js';

export const toolViews = [
  jsonYamlView,
  jsonFormatView,
  colourBlindnessView,
  imageCompressView,
  colourPickerView,
  svgPreviewView,
  eyeRestView,
];
