// The view of "Lorem Ipsum": placeholder text made by the host from its Latin word list.
import {toolView} from '../../../workbench/viewkit.js';

export default toolView({
  name: 'Lorem Ipsum',
  fields: [
    {
      kind: 'select',
      id: 'lorem-mode',
      arg: 'mode',
      label: '生成方式',
      options: [
        {value: 'paragraphs', caption: '段落'},
        {value: 'sentences', caption: '句子'},
        {value: 'words', caption: '单词'},
      ],
    },
    {kind: 'range', id: 'lorem-count', arg: 'count', label: '数量', min: 1, max: 20, value: 3},
  ],
  buttons: [{id: 'lorem-generate-btn', caption: '生成', icon: 'type', command: 'lorem_generate'}],
  resultId: 'lorem-result',
});
