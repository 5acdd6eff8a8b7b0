#include "tools/command_table.h"

#include <array>

#include "core/bytes_command.h"
#include "core/greet.h"
#include "core/text/utf8.h"
#include "tools/converters/converter_commands.h"
#include "tools/converters/json_yaml/json_yaml.h"
#include "tools/crypto/aes/aes_commands.h"
#include "tools/crypto/bcrypt/bcrypt_commands.h"
#include "tools/crypto/hmac/hmac_commands.h"
#include "tools/crypto/rsa/rsa_commands.h"
#include "tools/encoders/base64_text/base64_text.h"
#include "tools/encoders/gzip/gzip_text.h"
#include "tools/encoders/html_escape/html_escape.h"
#include "tools/encoders/jwt_decode/jwt_command.h"
#include "tools/encoders/unicode_escape/unicode_escape.h"
#include "tools/encoders/url_escape/url_escape.h"
#include "tools/formatters/css_format/css_format.h"
#include "tools/formatters/html_format/html_format.h"
#include "tools/formatters/json_format/json_format.h"
#include "tools/formatters/markup/markup_minify.h"
#include "tools/formatters/sql_format/sql_format.h"
#include "tools/formatters/xml_format/xml_format.h"
#include "tools/generators/hash/hash_commands.h"
#include "tools/generators/lorem/lorem_commands.h"
#include "tools/generators/password/password_commands.h"
#include "tools/generators/qr_code/qr_code_commands.h"
#include "tools/generators/uuid/uuid_commands.h"
#include "tools/graphics/colour_blindness/colour_blindness.h"
#include "tools/graphics/colour_picker/colour_picker.h"
#include "tools/graphics/image_compress/image_compress.h"
#include "tools/graphics/svg_preview/svg_preview.h"
#include "tools/testers/http_status/http_status.h"
#include "tools/testers/jsonpath/jsonpath_tool.h"
#include "tools/testers/xpath/xpath_tool.h"
#include "tools/text/case_convert/case_convert.h"
#include "tools/text/markdown/markdown.h"
#include "tools/text/reverse/reverse.h"
#include "tools/text/text_base64/text_base64.h"
#include "tools/text/text_diff/text_diff.h"
#include "tools/text/text_stats/text_stats.h"

namespace quillbarn {
namespace {

struct Command {
  std::string_view name;
  CommandHandler handler;
};

constexpr std::array kCommands = {
    Command{"greet", greet},
    Command{"date_convert", converters::dateCommand},
    Command{"base_convert", converters::baseCommand},
    Command{"duration_convert", converters::durationCommand},
    Command{"temp_convert", converters::temperatureCommand},
    Command{"color_convert", converters::colorCommand},
    Command{"jwt_decode", decodeJwtCommand},
    Command{"hash_text", hashTextCommand},
    Command{"password_generate", generatePasswordCommand},
    Command{"uuid_generate", generateUuidsCommand},
    Command{"lorem_generate", generateLoremCommand},
    Command{"qr_generate", generateQrCodeCommand},
    Command{"jsonpath_query", jsonPathCommand},
    Command{"xpath_query", xpathCommand},
    Command{"http_status", httpStatusCommand},
    Command{"colour_blindness_simulate", colourBlindnessCommand},
    Command{"colour_picker_analyse", colourPickerCommand},
    Command{"svg_preview", svgPreviewCommand},
    Command{"aes_encrypt", aesEncryptCommand},
    Command{"aes_decrypt", aesDecryptCommand},
    Command{"rsa_generate", rsaGenerateCommand},
    Command{"hmac", hmacCommand},
    Command{"bcrypt_hash", bcryptHashCommand},
    Command{"bcrypt_verify", bcryptVerifyCommand},
    Command{"markdown_render", markdownCommand},
    Command{"text_diff", textDiffCommand},
    Command{"text_stats", textStatsCommand},
    Command{"case_convert", caseConvertCommand},
    Command{"text_reverse", reverseCommand},
};

// The quillbarn-cli names sit beside the commands so the two cannot drift apart.
constexpr std::array kTextCommands = {
    TextCommand{"json_format", "json", "format", formatJson},
    TextCommand{"json_minify", "json", "minify", minifyJson},
    TextCommand{"json_to_yaml", "json", "to-yaml", jsonToYaml},
    TextCommand{"yaml_to_json", "yaml", "to-json", yamlToJson},
    TextCommand{"sql_format", "sql", "format", formatSql},
    TextCommand{"sql_minify", "sql", "minify", minifySql},
    TextCommand{"xml_format", "xml", "format", formatXml},
    TextCommand{"xml_minify", "xml", "minify", minifyXml},
    TextCommand{"html_format", "html", "format", formatHtml},
    TextCommand{"html_minify", "html", "minify", minifyHtml},
    TextCommand{"css_format", "css", "format", formatCss},
    TextCommand{"css_minify", "css", "minify", minifyCss},
    TextCommand{"html_encode", "html", "encode", encodeHtml},
    TextCommand{"html_decode", "html", "decode", decodeHtml},
    TextCommand{"url_encode", "url", "encode", encodeUrl},
    TextCommand{"url_decode", "url", "decode", decodeUrl},
    TextCommand{"base64_encode", "base64", "encode", encodeBase64Text},
    TextCommand{"base64_decode", "base64", "decode", decodeBase64Text},
    TextCommand{"gzip_compress", "gzip", "compress", compressGzipText},
    TextCommand{"gzip_decompress", "gzip", "decompress", decompressGzipText},
    TextCommand{"unicode_escape", "unicode", "encode", escapeUnicode},
    TextCommand{"unicode_unescape", "unicode", "decode", unescapeUnicode},
    TextCommand{"text_base64_encode", "base64-text", "encode", encodeTextBase64},
    TextCommand{"text_base64_decode", "base64-text", "decode", decodeTextBase64},
};

// Commands that take and give bytes, over the host's byte channel.
struct BytesCommand {
  std::string_view name;
  BytesHandler handler;
};

constexpr std::array kBytesCommands = {
    BytesCommand{"image_compress", imageCompressCommand},
};

// Subcommands whose arguments or output are not one text: each tool's own CLI entry.
constexpr std::array kCliCommands = {
    CliCommand{"date", "[日期]", converters::runDateCli},
    CliCommand{"base", "2|8|10|16 [数字]", converters::runBaseCli},
    CliCommand{"duration", "ms|s|min|h|d ms|s|min|h|d [数值]", converters::runDurationCli},
    CliCommand{"temp", "c|f|k c|f|k [温度]", converters::runTemperatureCli},
    CliCommand{"color", "[颜色]", converters::runColorCli},
    CliCommand{"jwt", "decode [文件]", runJwtCli},
    // The text forms are the rows above; this one reads and writes raw bytes.
    CliCommand{"gzip", "--raw compress|decompress [文件]", runGzipRawCli},
    CliCommand{"hash", "md5|sha1|sha256|sha384|sha512 [文件]", hashCli},
    CliCommand{"password",
               "[-l 长度] [-n 数量] [--no-upper] [--no-lower] [--no-digits] [--no-symbols]",
               passwordCli},
    CliCommand{"uuid", "[-n 数量] [--upper] [--no-hyphens]", uuidCli},
    CliCommand{"lorem", "[-m paragraphs|sentences|words] [-n 数量]", loremCli},
    CliCommand{"qr", "文本 -o 文件.png", qrCli},
    CliCommand{"jsonpath", "表达式 [文件]", jsonPathCli},
    CliCommand{"xpath", "表达式 [文件]", xpathCli},
    CliCommand{"http-status", "状态码", httpStatusCli},
    CliCommand{"image", "compress 文件 [-q 质量] -o 输出文件", imageCompressCli},
    CliCommand{"aes", kAesCliSynopsis, runAesCli},
    CliCommand{"rsa", kRsaCliSynopsis, runRsaCli},
    CliCommand{"hmac", kHmacCliSynopsis, runHmacCli},
    CliCommand{"bcrypt", kBcryptCliSynopsis, runBcryptCli},
    CliCommand{"markdown", "[文件]", markdownCli},
    CliCommand{"diff", "文件A 文件B", textDiffCli},
    CliCommand{"stats", "[文件]", textStatsCli},
    CliCommand{"case", "upper|lower|title|camel|snake [文件]", caseConvertCli},
    CliCommand{"reverse", "[文件]", reverseCli},
};

// Runs the command `name` with `input` as its `text`. A text command's result goes to `output` as
// its text, any other command's as its JSON; the reply holds the result's fields.
CommandReply runWithTextInput(std::string_view name, std::string_view input, std::string& output) {
  // The operations take text as every string of the program is held; bytes that are not that
  // never reach them.
  if (!isValidWtf8(input)) return {false, "命令 " + std::string(name) + " 的文本不是有效的 UTF-8"};
  for (const TextCommand& command : kTextCommands) {
    if (command.name != name) continue;
    StringSink result;
    if (std::optional<std::string> message = applyTextOperation(command.operation, input, result)) {
      return {false, std::move(*message)};
    }
    output = std::move(result.text);
    return {true, "{}"};
  }
  CommandReply reply = invokeCommand(name, "{\"text\":" + json::quote(input) + "}");
  if (!reply.ok) return reply;
  output = std::move(reply.text);
  return {true, R"({"json":true})"};
}

}  // namespace

std::span<const TextCommand> textCommands() { return kTextCommands; }

std::span<const CliCommand> cliCommands() { return kCliCommands; }

std::vector<std::string_view> commandNames() {
  std::vector<std::string_view> names;
  for (const Command& command : kCommands) names.push_back(command.name);
  for (const TextCommand& command : kTextCommands) names.push_back(command.name);
  for (const BytesCommand& command : kBytesCommands) names.push_back(command.name);
  return names;
}

CommandReply invokeCommand(std::string_view name, std::string_view argsJson) {
  for (const Command& command : kCommands) {
    if (command.name == name) return runCommand(name, argsJson, command.handler);
  }
  for (const TextCommand& command : kTextCommands) {
    if (command.name != name) continue;
    return runCommand(name, argsJson, [&command](const CommandArgs& args) {
      return runTextOperation(args, command.operation);
    });
  }
  for (const BytesCommand& command : kBytesCommands) {
    if (command.name == name) return {false, "命令 " + std::string(name) + " 只能通过字节通道调用"};
  }
  return {false, "未知命令: " + std::string(name)};
}

BytesReply invokeBytesCommand(std::string_view name, std::string_view argsJson,
                              std::string_view input) {
  for (const BytesCommand& command : kBytesCommands) {
    if (command.name == name) return runBytesCommand(name, argsJson, input, command.handler);
  }
  // Any other command takes the bytes, WTF-8, as its `text`: the page sends large texts this way.
  std::string output;
  CommandReply reply = runCommand(
      name, "{}", [&](const CommandArgs&) { return runWithTextInput(name, input, output); });
  if (!reply.ok) output.clear();
  return {reply.ok, std::move(reply.text), std::move(output)};
}

}  // namespace quillbarn
