// The view of "温度转换": a number field and two scales; the host converts through Celsius.
import {unitConverterView} from '../unit_view.js';

export default unitConverterView({
  name: '温度转换',
  prefix: 'temp',
  label: '输入温度',
  placeholder: '输入温度值',
  value: '25',
  units: [
    {value: 'c', caption: '摄氏 (℃)'},
    {value: 'f', caption: '华氏 (℉)'},
    {value: 'k', caption: '开尔文 (K)'},
  ],
  from: 'c',
  to: 'f',
  icon: 'thermometer',
  command: 'temp_convert',
});
