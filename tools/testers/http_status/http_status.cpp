#include "tools/testers/http_status/http_status.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/text/decimal_number.h"
#include "core/text/whitespace.h"

namespace quillbarn {
namespace {

constexpr std::array<HttpStatus, 19> kStatuses = {{
    {100, "Continue", "继续", "请求的初始部分已被接收，客户端应继续发送剩余部分。"},
    {101, "Switching Protocols", "切换协议", "服务器理解并愿意遵守客户端的升级协议请求。"},
    {200, "OK", "成功", "请求成功。GET：资源已获取；POST：操作结果已返回。"},
    {201, "Created", "已创建", "请求已成功，并因此创建了新资源。通常用于 POST 或 PUT 请求。"},
    {204, "No Content", "无内容", "请求成功，但响应没有可发送的实体主体。"},
    {301, "Moved Permanently", "永久重定向", "请求的资源已被永久移动到新 URI。"},
    {302, "Found", "临时重定向", "请求的资源临时位于不同的 URI。"},
    {304, "Not Modified", "未修改", "资源未被修改，可使用缓存的版本。"},
    {400, "Bad Request", "错误请求", "服务器无法理解请求的格式，客户端不应重复提交。"},
    {401, "Unauthorized", "未授权", "请求需要身份验证。"},
    {403, "Forbidden", "禁止访问", "服务器理解请求但拒绝执行。"},
    {404, "Not Found", "未找到", "服务器找不到请求的资源。"},
    {405, "Method Not Allowed", "方法不允许", "请求行中指定的方法不允许用于请求的资源。"},
    {408, "Request Timeout", "请求超时", "服务器等待客户端发送请求时超时。"},
    {429, "Too Many Requests", "请求过多", "用户在给定时间内发送了太多请求。"},
    {500, "Internal Server Error", "服务器内部错误", "服务器遇到意外情况，无法完成请求。"},
    {502, "Bad Gateway", "网关错误", "服务器作为网关或代理，从上游收到无效响应。"},
    {503, "Service Unavailable", "服务不可用", "服务器当前无法处理请求（过载或维护中）。"},
    {504, "Gateway Timeout", "网关超时", "服务器作为网关或代理，未能及时从上游收到响应。"},
}};

}  // namespace

Expected<HttpStatus> lookUpHttpStatus(std::string_view value) {
  const std::string_view text = trimWhitespace(value);
  // Text that is no valid floating-point number leaves an HTML number field empty.
  if (!isDecimalNumber(text, DecimalForm::kHtmlFloat)) return failure("请输入 HTTP 状态码");
  // The leading integer: sign and digits up to the first other character, without leading
  // zeros; "NaN" when there are no digits (".5"); a negative zero is 0.
  const bool negative = text.starts_with('-');
  std::string_view digits = text.substr(negative ? 1 : 0);
  digits = digits.substr(0, std::min(digits.find_first_not_of("0123456789"), digits.size()));
  if (digits.empty()) return failure("未找到状态码 NaN 的信息");
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  for (const HttpStatus& status : kStatuses) {
    if (!negative && digits == std::to_string(status.code)) return status;
  }
  std::string code(negative && digits != "0" ? "-" : "");
  code += digits;
  return failure("未找到状态码 " + code + " 的信息");
}

}  // namespace quillbarn
