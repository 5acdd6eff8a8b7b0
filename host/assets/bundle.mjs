// Bundles the workbench script for the asset table. The page's catalogue and its table of views
// are made here from the tools' declarations, as the modules "quillbarn:catalogue" and
// "quillbarn:tool-views".
//
//   node host/assets/bundle.mjs OUT.js VERSION
import {build} from 'esbuild';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {catalogue, readDeclarations, viewsModule} from '../../tools/declarations.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const [outfile, version] = process.argv.slice(2);

const declarations = readDeclarations();
const generated = {
  'quillbarn:catalogue': {contents: JSON.stringify(catalogue(declarations)), loader: 'json'},
  'quillbarn:tool-views': {contents: viewsModule(declarations), loader: 'js'},
};

const declaredModules = {
  name: 'declared-modules',
  setup(bundler) {
    bundler.onResolve({filter: /^quillbarn:/}, ({path}) => ({path, namespace: 'declared'}));
    bundler.onLoad({filter: /.*/, namespace: 'declared'}, ({path}) => ({
                                                            ...generated[path],
                                                            resolveDir: join(root, 'tools'),
                                                          }));
  },
};

await build({
  entryPoints: [join(root, 'workbench', 'main.js')],
  bundle: true,
  format: 'iife',
  globalName: 'quillbarn',
  charset: 'utf8',
  logLevel: 'warning',
  outfile,
  define: {QUILLBARN_VERSION: JSON.stringify(version)},
  plugins: [declaredModules],
});
