// The view of "时长转换": a number field and two units; the host multiplies and divides.
import {unitConverterView} from '../unit_view.js';

export default unitConverterView({
  name: '时长转换',
  prefix: 'duration',
  label: '输入时长',
  placeholder: '输入数值',
  value: '3600',
  units: [
    {value: 'ms', caption: '毫秒 (ms)'},
    {value: 's', caption: '秒 (s)'},
    {value: 'min', caption: '分钟 (min)'},
    {value: 'h', caption: '小时 (h)'},
    {value: 'd', caption: '天 (d)'},
  ],
  from: 's',
  to: 'min',
  icon: 'clock',
  command: 'duration_convert',
});
