#!/usr/bin/env python3
"""Reads TOML_FILE with Python's tomllib and JSON_FILE with json, and says where they are not the
same document: the same keys in the same order, the same integers, floats with the same digits
(both read as Decimal), and for each TOML date or time a string that tomllib reads as that date
or time. Exits 2 when tomllib is missing (Python before 3.11), 1 on a difference."""
import datetime
import decimal
import json
import sys

try:
    import tomllib
except ImportError:
    sys.exit(2)

DATES = (datetime.datetime, datetime.date, datetime.time)


def differences(toml, value, path='$'):
    if isinstance(toml, dict):
        if not isinstance(value, dict) or list(toml) != list(value):
            yield f'{path}: keys {list(toml)} but {value!r}'
            return
        for key in toml:
            yield from differences(toml[key], value[key], f'{path}[{json.dumps(key)}]')
    elif isinstance(toml, list):
        if not isinstance(value, list) or len(toml) != len(value):
            yield f'{path}: {len(toml)} elements but {value!r}'
            return
        for index, (a, b) in enumerate(zip(toml, value)):
            yield from differences(a, b, f'{path}[{index}]')
    elif isinstance(toml, DATES):
        read = tomllib.loads(f'v = {value}')['v'] if isinstance(value, str) else None
        same = type(read) is type(toml) and read == toml
        if same and isinstance(toml, (datetime.datetime, datetime.time)):
            same = read.utcoffset() == toml.utcoffset()
        if not same:
            yield f'{path}: {toml!r} but {value!r}'
    elif isinstance(toml, decimal.Decimal):
        if not isinstance(value, decimal.Decimal) or toml.as_tuple() != value.as_tuple():
            yield f'{path}: {toml!r} but {value!r}'
    elif type(toml) is not type(value) or toml != value:
        yield f'{path}: {toml!r} but {value!r}'


def main(toml_path, json_path):
    with open(toml_path, 'rb') as f:
        toml = tomllib.load(f, parse_float=decimal.Decimal)
    with open(json_path, encoding='utf-8') as f:
        value = json.load(f, parse_float=decimal.Decimal)
    found = list(differences(toml, value))
    for line in found[:20]:
        print(f'{toml_path}: {line}')
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
