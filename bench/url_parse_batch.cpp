// Parses each line of standard input as a URL with "URL 解析"'s parser and prints its href, or
// "failure", a line each: the parser alone, for bench/url_parse_compare.sh to time beside node.
#include <iostream>
#include <string>

#include "tools/encoders/url_parse/url.h"

int main() {
  std::ios::sync_with_stdio(false);
  std::string line;
  std::string out;
  while (std::getline(std::cin, line)) {
    const quillbarn::Expected<quillbarn::Url> url = quillbarn::parseUrl(line);
    out += url ? url->href() : "failure";
    out += '\n';
  }
  std::cout << out;
}
