/*
 * Finds the entry for an HTTP status code in a table built at compile time. An entry holds the
 * code, its English and Chinese names, an explanation and its source, and a last value of true on
 * the codes that servers and proxies use on their own and on 418. The input is free text, treated
 * like the content of an HTML number field, of which the leading integer counts. The lookup
 * narrows one view of that text step by step, from trimming and checking to cutting off the sign,
 * the tail and the leading zeros, and each step relies on the one before it. What remains is
 * compared with the codes as text.
 */
#include "tools/testers/http_status/http_status.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/text/decimal_number.h"
#include "core/text/whitespace.h"

namespace quillbarn {
namespace {

// Every code of the IANA registry, then the unofficial codes that servers and proxies commonly
// send, in order of code.
constexpr auto kStatuses = std::to_array<HttpStatus>({
    {100, "Continue", "继续", "请求的初始部分已被接收，客户端应继续发送剩余部分。", "RFC 9110"},
    {101, "Switching Protocols", "切换协议", "服务器理解并愿意遵守客户端的升级协议请求。",
     "RFC 9110"},
    {102, "Processing", "处理中", "服务器已收到请求并正在处理，尚无响应可用（WebDAV）。",
     "RFC 2518"},
    {103, "Early Hints", "早期提示", "在最终响应之前先发送部分响应头，便于客户端预加载资源。",
     "RFC 8297"},
    {104, "Upload Resumption Supported", "支持续传上传", "服务器表示支持可恢复上传（临时注册）。",
     "draft-ietf-httpbis-resumable-upload"},
    {200, "OK", "成功", "请求成功。GET：资源已获取；POST：操作结果已返回。", "RFC 9110"},
    {201, "Created", "已创建", "请求已成功，并因此创建了新资源。通常用于 POST 或 PUT 请求。",
     "RFC 9110"},
    {202, "Accepted", "已接受", "请求已被接受处理，但处理尚未完成。", "RFC 9110"},
    {203, "Non-Authoritative Information", "非权威信息", "请求成功，但返回的内容经过了代理的修改。",
     "RFC 9110"},
    {204, "No Content", "无内容", "请求成功，但响应没有可发送的实体主体。", "RFC 9110"},
    {205, "Reset Content", "重置内容", "请求成功，客户端应重置发送请求的文档视图（如清空表单）。",
     "RFC 9110"},
    {206, "Partial Content", "部分内容", "服务器成功处理了范围请求，只返回资源的一部分。",
     "RFC 9110"},
    {207, "Multi-Status", "多状态", "响应主体包含多个独立操作各自的状态（WebDAV）。", "RFC 4918"},
    {208, "Already Reported", "已报告",
     "绑定的成员已在之前的多状态响应中列出，不再重复（WebDAV）。", "RFC 5842"},
    {226, "IM Used", "已应用实例操作",
     "服务器已完成 GET 请求，响应是对当前实例应用一个或多个实例操作的结果。", "RFC 3229"},
    {300, "Multiple Choices", "多种选择", "请求的资源有多种表示，客户端可从中选择一种。",
     "RFC 9110"},
    {301, "Moved Permanently", "永久重定向", "请求的资源已被永久移动到新 URI。", "RFC 9110"},
    {302, "Found", "临时重定向", "请求的资源临时位于不同的 URI。", "RFC 9110"},
    {303, "See Other", "查看其他位置", "应使用 GET 方法到另一个 URI 获取请求的结果。", "RFC 9110"},
    {304, "Not Modified", "未修改", "资源未被修改，可使用缓存的版本。", "RFC 9110"},
    {305, "Use Proxy", "使用代理", "请求的资源必须通过代理访问；出于安全原因已弃用。", "RFC 9110"},
    {306, "(Unused)", "未使用", "曾用于 Switch Proxy，现已保留不再使用。", "RFC 9110"},
    {307, "Temporary Redirect", "临时重定向（保持方法）",
     "请求的资源临时位于另一个 URI，客户端不得改变请求方法。", "RFC 9110"},
    {308, "Permanent Redirect", "永久重定向（保持方法）",
     "请求的资源已被永久移动到另一个 URI，客户端不得改变请求方法。", "RFC 9110"},
    {400, "Bad Request", "错误请求", "服务器无法理解请求的格式，客户端不应重复提交。", "RFC 9110"},
    {401, "Unauthorized", "未授权", "请求需要身份验证。", "RFC 9110"},
    {402, "Payment Required", "需要付款", "保留供将来使用，原意用于数字支付系统。", "RFC 9110"},
    {403, "Forbidden", "禁止访问", "服务器理解请求但拒绝执行。", "RFC 9110"},
    {404, "Not Found", "未找到", "服务器找不到请求的资源。", "RFC 9110"},
    {405, "Method Not Allowed", "方法不允许", "请求行中指定的方法不允许用于请求的资源。",
     "RFC 9110"},
    {406, "Not Acceptable", "不可接受", "服务器无法提供符合请求中 Accept 系列头的表示。",
     "RFC 9110"},
    {407, "Proxy Authentication Required", "需要代理身份验证", "客户端必须先通过代理的身份验证。",
     "RFC 9110"},
    {408, "Request Timeout", "请求超时", "服务器等待客户端发送请求时超时。", "RFC 9110"},
    {409, "Conflict", "冲突", "请求与目标资源的当前状态冲突。", "RFC 9110"},
    {410, "Gone", "已删除", "请求的资源已被永久删除，且没有转发地址。", "RFC 9110"},
    {411, "Length Required", "需要内容长度", "服务器拒绝处理没有 Content-Length 头的请求。",
     "RFC 9110"},
    {412, "Precondition Failed", "前提条件失败",
     "请求头中给出的一个或多个前提条件在服务器上不成立。", "RFC 9110"},
    {413, "Content Too Large", "内容过大", "请求的内容超过了服务器愿意或能够处理的大小。",
     "RFC 9110"},
    {414, "URI Too Long", "URI 过长", "请求的 URI 超过了服务器愿意解析的长度。", "RFC 9110"},
    {415, "Unsupported Media Type", "不支持的媒体类型", "服务器不支持请求内容的媒体格式。",
     "RFC 9110"},
    {416, "Range Not Satisfiable", "范围无法满足", "请求的范围不在资源的可用范围之内。",
     "RFC 9110"},
    {417, "Expectation Failed", "预期失败", "服务器无法满足 Expect 请求头的要求。", "RFC 9110"},
    {418, "I'm a teapot", "我是茶壶",
     "愚人节玩笑协议中的状态码，服务器拒绝用茶壶煮咖啡；IANA 将其保留为未使用。", "RFC 2324", true},
    {419, "Page Expired", "页面已过期", "CSRF 令牌缺失或过期（Laravel）。", "Laravel", true},
    {420, "Enhance Your Calm", "请冷静", "客户端被限流（旧版 Twitter API）。", "Twitter", true},
    {421, "Misdirected Request", "错误定向的请求", "请求被发送到了无法为其生成响应的服务器。",
     "RFC 9110"},
    {422, "Unprocessable Content", "无法处理的内容", "请求格式正确，但其中的指令在语义上有错误。",
     "RFC 9110"},
    {423, "Locked", "已锁定", "正在访问的资源已被锁定（WebDAV）。", "RFC 4918"},
    {424, "Failed Dependency", "依赖失败", "由于之前的请求失败，本请求也失败了（WebDAV）。",
     "RFC 4918"},
    {425, "Too Early", "过早", "服务器不愿处理可能被重放的请求（TLS 早期数据）。", "RFC 8470"},
    {426, "Upgrade Required", "需要升级",
     "服务器拒绝用当前协议处理请求，客户端须升级到 Upgrade 头中给出的协议。", "RFC 9110"},
    {428, "Precondition Required", "需要前提条件",
     "服务器要求请求带有条件（如 If-Match），以免更新丢失。", "RFC 6585"},
    {429, "Too Many Requests", "请求过多", "用户在给定时间内发送了太多请求。", "RFC 6585"},
    {431, "Request Header Fields Too Large", "请求头字段过大",
     "请求头（单个或整体）太大，服务器拒绝处理。", "RFC 6585"},
    {440, "Login Time-out", "登录超时", "客户端的会话已过期，须重新登录（IIS）。", "Microsoft IIS",
     true},
    {444, "No Response", "无响应", "服务器不返回任何信息并关闭连接（nginx）。", "nginx", true},
    {449, "Retry With", "请重试", "服务器需要更多信息，请在执行相应操作后重试（IIS）。",
     "Microsoft IIS", true},
    {451, "Unavailable For Legal Reasons", "因法律原因不可用", "因法律要求，服务器拒绝提供该资源。",
     "RFC 7725"},
    {494, "Request Header Too Large", "请求头过大", "请求头太大（nginx）。", "nginx", true},
    {495, "SSL Certificate Error", "SSL 证书错误", "客户端提供的证书无效（nginx）。", "nginx",
     true},
    {496, "SSL Certificate Required", "需要 SSL 证书",
     "服务器要求客户端证书，但客户端没有提供（nginx）。", "nginx", true},
    {497, "HTTP Request Sent to HTTPS Port", "HTTP 请求发到了 HTTPS 端口",
     "客户端向 HTTPS 端口发送了普通 HTTP 请求（nginx）。", "nginx", true},
    {498, "Invalid Token", "令牌无效", "令牌已过期或无效（ArcGIS）。", "Esri ArcGIS", true},
    {499, "Client Closed Request", "客户端关闭请求", "服务器处理请求时客户端关闭了连接（nginx）。",
     "nginx", true},
    {500, "Internal Server Error", "服务器内部错误", "服务器遇到意外情况，无法完成请求。",
     "RFC 9110"},
    {501, "Not Implemented", "未实现", "服务器不支持完成请求所需的功能。", "RFC 9110"},
    {502, "Bad Gateway", "网关错误", "服务器作为网关或代理，从上游收到无效响应。", "RFC 9110"},
    {503, "Service Unavailable", "服务不可用", "服务器当前无法处理请求（过载或维护中）。",
     "RFC 9110"},
    {504, "Gateway Timeout", "网关超时", "服务器作为网关或代理，未能及时从上游收到响应。",
     "RFC 9110"},
    {505, "HTTP Version Not Supported", "HTTP 版本不受支持", "服务器不支持请求所用的 HTTP 主版本。",
     "RFC 9110"},
    {506, "Variant Also Negotiates", "变体也在协商",
     "服务器内部配置错误：所选的变体自身也在进行内容协商。", "RFC 2295"},
    {507, "Insufficient Storage", "存储空间不足", "服务器无法存储完成请求所需的内容（WebDAV）。",
     "RFC 4918"},
    {508, "Loop Detected", "检测到循环", "服务器处理请求时检测到无限循环（WebDAV）。", "RFC 5842"},
    {509, "Bandwidth Limit Exceeded", "超出带宽限制",
     "服务器超出了托管方规定的带宽限制（Apache、cPanel）。", "Apache / cPanel", true},
    {510, "Not Extended", "未扩展", "请求需要进一步扩展服务器才能完成；已被列为历史状态。",
     "RFC 2774"},
    {511, "Network Authentication Required", "需要网络身份验证",
     "客户端需要先通过身份验证才能访问网络（如强制门户）。", "RFC 6585"},
    {520, "Web Server Returned an Unknown Error", "源服务器返回未知错误",
     "源服务器返回了空的、未知的或意外的响应（Cloudflare）。", "Cloudflare", true},
    {521, "Web Server Is Down", "源服务器已关闭",
     "源服务器拒绝了 Cloudflare 的连接（Cloudflare）。", "Cloudflare", true},
    {522, "Connection Timed Out", "连接超时", "Cloudflare 连接源服务器超时（Cloudflare）。",
     "Cloudflare", true},
    {523, "Origin Is Unreachable", "无法访问源服务器",
     "Cloudflare 无法到达源服务器（Cloudflare）。", "Cloudflare", true},
    {524, "A Timeout Occurred", "发生超时",
     "已连接源服务器，但未能及时收到 HTTP 响应（Cloudflare）。", "Cloudflare", true},
    {525, "SSL Handshake Failed", "SSL 握手失败",
     "Cloudflare 与源服务器的 SSL/TLS 握手失败（Cloudflare）。", "Cloudflare", true},
    {526, "Invalid SSL Certificate", "SSL 证书无效",
     "Cloudflare 无法验证源服务器的 SSL 证书（Cloudflare）。", "Cloudflare", true},
    {529, "Site is overloaded", "站点过载", "站点过载，无法处理请求（Qualys SSLLabs）。", "Qualys",
     true},
    {530, "Site is frozen", "站点已冻结",
     "站点因长期无活动被冻结（Pantheon）；Cloudflare 也用它表示 1xxx 类错误。",
     "Pantheon / Cloudflare", true},
    {598, "Network Read Timeout Error", "网络读取超时", "代理读取上游响应超时（部分 HTTP 代理）。",
     "HTTP 代理", true},
    {599, "Network Connect Timeout Error", "网络连接超时",
     "代理连接上游服务器超时（部分 HTTP 代理）。", "HTTP 代理", true},
});

}  // namespace

// Returns the first table entry whose code equals the integer part of `value`, or a failure with a
// message in Chinese. " 0404 " and "404.9" both find 404. An exponent is not applied: "4e2" passes
// the number check but is looked up as 4, which has no entry. There are three ways to fail: the
// text is no number, it has no digits before the point, or the table lacks the code.
Expected<HttpStatus> lookUpHttpStatus(std::string_view value) {
  // The check and the sign test below both use the trimmed view, so a space in front of "-1" does
  // not hide its minus.
  const std::string_view text = trimWhitespace(value);
  // Text that is no valid floating-point number leaves an HTML number field empty.
  if (!isDecimalNumber(text, DecimalForm::kHtmlFloat)) return failure("请输入 HTTP 状态码");
  // The leading integer: sign and digits up to the first other character, without leading
  // zeros; "NaN" when there are no digits (".5"); a negative zero is 0.
  const bool negative = text.starts_with('-');
  // The sign is set aside rather than kept in `digits`, since the two searches below expect a
  // digit at the front.
  std::string_view digits = text.substr(negative ? 1 : 0);
  // When every character is a digit, the search returns npos, which min turns into the full
  // length. "404.9" stops at index 3 and leaves "404".
  digits = digits.substr(0, std::min(digits.find_first_not_of("0123456789"), digits.size()));
  // Has to stay ahead of the zero stripping, where `digits.size() - 1` would wrap around for an
  // empty view.
  if (digits.empty()) return failure("未找到状态码 NaN 的信息");
  // Stopping at size() - 1 keeps the last digit even if it is a zero. "0404" drops one character
  // and becomes "404"; for "000" the search returns npos, two characters go and "0" is left.
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
  // Comparing text instead of converting the input means a digit string of any length cannot
  // overflow; twenty nines simply match nothing. It works only because the leading zeros are gone,
  // as std::to_string writes none. The table is scanned from the start, so with a duplicated code
  // the earlier entry would win.
  for (const HttpStatus& status : kStatuses) {
    // Without the sign test, "-404" would return the entry for 404, as `digits` no longer shows
    // the minus.
    if (!negative && digits == std::to_string(status.code)) return status;
  }
  // Puts the minus back for the message, except before a zero: "-0404" is reported as -404, but
  // "-0.5", whose integer part is 0, as 0.
  std::string code(negative && digits != "0" ? "-" : "");
  code += digits;
  // Names the number that was looked up, not the text typed, so "0999.5" is reported as 999.
  return failure("未找到状态码 " + code + " 的信息");
}

}  // namespace quillbarn
