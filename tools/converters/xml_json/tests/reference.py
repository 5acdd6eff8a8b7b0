#!/usr/bin/env python3
"""The expected results of xml_json_test.cpp, by xmltodict (Debian python3-xmltodict).

xmltodict keeps all text (strip_whitespace=False,
                                                      disable_entities=False); the convention then drops text that is only
XML white space, as the tool does. JSON -> XML is xmltodict.unparse with two-space indentation.
Prints each case as a C++ string pair: python3 reference.py
"""
import json

import xmltodict

XML_CASES = [
    '<a/>',
    '<a>text</a>',
    '<a x="1" y="2"/>',
    '<a x="1">t</a>',
    '<list><i>1</i><i>2</i><j/><i>3</i></list>',
    '<n:r xmlns:n="urn:n" xmlns="urn:d"><n:i n:a="v"/><d/><n:i>w</n:i></n:r>',
    '<p>Hello <b>world</b>, again</p>',
    '<a><!-- c --><![CDATA[<x> & y]]><?pi d?></a>',
    '<a>\n  <b> x </b>\n  <c>\n  </c>\n</a>',
    '<!DOCTYPE a [<!ENTITY e "E&#38;#38;">]><a t="&e;">&e;&lt;&#x4E2D;</a>',
    '<!DOCTYPE a [<!ENTITY e "<b>x</b>">]><a>&e;&e;</a>',
    '<名 属性="值&amp;">中文 <子/></名>',
    '<?xml version="1.0"?>\n<!-- before -->\n<r><o id="1"><v>a</v></o><o id="2"><v>b</v><v/></o></r>',
]

JSON_CASES = [
    '{"a": null}',
    '{"a": ""}',
    '{"a": {"@x": 1, "@y": true, "b": ["1", null, {"@k": "v", "#text": "t"}], "c": {"d": "e"}}}',
    '{"n:r": {"@xmlns:n": "urn:n", "n:i": ["x", {"@n:a": "1.50"}]}}',
    '{"a": {"#text": "<&> \'"}}',
    '{"中": {"文": [{"b": false}, 12345678901234567890]}}',
]


def drop_blank(value):
    if isinstance(value, list):
        return [drop_blank(item) for item in value]
    if isinstance(value, str):
        return value if value.strip(' \t\r\n') else None
    if isinstance(value, dict):
        value = {key: drop_blank(item) if not key.startswith('@') else item
                 for key, item in value.items()}
        if value.get('#text', '') is None:
            del value['#text']
        if not value:
            return None
        if list(value) == ['#text']:
            return value['#text']
    return value


def cpp(text):
    return json.dumps(text, ensure_ascii=False)


for xml in XML_CASES:
    expected = json.dumps(drop_blank(xmltodict.parse(xml, strip_whitespace=False,
                                                      disable_entities=False)), indent=2,
                          ensure_ascii=False)
    print('{%s,\n %s},' % (cpp(xml), cpp(expected)))
print()
for text in JSON_CASES:
    xml = xmltodict.unparse(json.loads(text), pretty=True, indent='  ', short_empty_elements=True)
    xml = xml.replace('encoding="utf-8"', 'encoding="UTF-8"')
    print('{%s,\n %s},' % (cpp(text), cpp(xml)))
