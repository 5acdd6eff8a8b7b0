#!/usr/bin/env python3
"""Reads JSON_FILE and YAML_FILE and says where the YAML, read by PyYAML (YAML 1.1) and, where
installed, ruamel.yaml (as YAML 1.1 and as YAML 1.2), is not the same document as the JSON.
Exits 2 when PyYAML is missing, 1 on a difference."""
import json
import sys

try:
    import yaml
except ImportError:
    sys.exit(2)


def readers():
    yield 'PyYAML', lambda text: yaml.load(text, Loader=getattr(yaml, 'CSafeLoader', yaml.SafeLoader))
    try:
        from ruamel.yaml import YAML
    except ImportError:
        return
    yield 'ruamel.yaml 1.2', lambda text: YAML(typ='safe').load(text)
    yield 'ruamel.yaml 1.1', lambda text: YAML(typ='safe').load('%YAML 1.1\n---\n' + text)


def main(json_path, yaml_path):
    with open(json_path, encoding='utf-8') as f:
        expected = json.load(f)
    with open(yaml_path, encoding='utf-8') as f:
        text = f.read()
    status = 0
    for name, read in readers():
        try:
            got = read(text)
        except Exception as error:  # a reader that fails on the text disagrees with it
            print(f'{name}: {error}')
            status = 1
            continue
        if got == expected:
            continue
        status = 1
        wrong = [(e, g) for e, g in zip(expected, got) if e != g] if isinstance(got, list) else []
        for e, g in wrong[:10] or [(expected, got)]:
            print(f'{name}: {g!r} instead of {e!r}')
    return status


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
