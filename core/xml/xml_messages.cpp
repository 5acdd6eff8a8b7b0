/*
 * Turns one libxml2 error into a single line of Chinese text for the user. The error code picks
 * the sentence, and where one code covers several faults, libxml2's English message or a null
 * field decides between them. Names and line numbers come from the error's string and integer
 * fields, whose meaning depends on the code. Codes with no case fall through to libxml2's own
 * message. Nothing is kept between calls.
 */
#include "core/xml/xml_messages.h"

#include <cstdio>
#include <string_view>

namespace quillbarn::xml {
namespace {

// Building a std::string from a null pointer is undefined, and libxml2 leaves unused string fields
// null, so null becomes empty text.
std::string text(const char* value) { return value == nullptr ? "" : value; }

// A case-sensitive substring search of libxml2's English wording. If that wording changes, nothing
// fails: the caller just falls through to its more general sentence. A missing message matches
// nothing.
bool says(const xmlError& error, std::string_view words) {
  return error.message != nullptr &&
         std::string_view(error.message).find(words) != std::string_view::npos;
}

// "<name>（第 N 行）", for the tag that libxml2 names with its line.
std::string tagWithLine(const xmlError& error) {
  // Fits only codes that store the start tag's name in str1 and its line in int1.
  std::string tag = "<";
  tag += text(error.str1);
  tag += ">（第 ";
  tag += std::to_string(error.int1);
  tag += " 行）";
  return tag;
}

// Pads to at least four hex digits: 1 gives "U+0001", 0x1F600 gives "U+1F600". Eight digits at
// most, so 16 bytes suffice.
std::string codePoint(int value) {
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(value));
  return hex;
}

// libxml2 ends its messages with a line feed, which would break the one-line result. A null
// message, or one left empty by the trimming, gets the fixed fallback.
std::string libraryText(const xmlError& error) {
  std::string message = text(error.message);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  return message.empty() ? "未知错误" : message;
}

}  // namespace

std::string describeError(const xmlError& error) {
  switch (error.code) {
    case XML_ERR_DOCUMENT_EMPTY:
      return "文档为空，或没有以 '<' 开始的根元素";
    case XML_ERR_DOCUMENT_END:
      return "根元素之后还有多余的内容";
    case XML_ERR_INVALID_CHAR:
      // int1 is quoted only when the message itself mentions a value; otherwise it may not hold
      // the character.
      if (says(error, "value") || says(error, "0x"))
        return "XML 不允许的字符 " + codePoint(error.int1);
      return "XML 不允许的字符";
    case XML_ERR_INVALID_HEX_CHARREF:
    case XML_ERR_INVALID_DEC_CHARREF:
    case XML_ERR_INVALID_CHARREF:
      return "无效的字符引用";
    case XML_ERR_ENTITYREF_SEMICOL_MISSING:
      return "实体引用缺少结尾的 ';'";
    case XML_ERR_UNDECLARED_ENTITY:
      if (says(error, "failed to parse"))
        return "实体 '" + text(error.str1) + "' 的内容不是格式正确的 XML";
      return "未定义的实体 '" + text(error.str1) + "'";
    case XML_ERR_UNSUPPORTED_ENCODING:
      return "不支持的编码 " + text(error.str1);
    case XML_ERR_LT_IN_ATTRIBUTE:
      if (says(error, "in entity")) return "属性值引用的实体 '" + text(error.str1) + "' 含有 '<'";
      return "属性值中不能有未转义的 '<'";
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
      return "属性值应以引号开始";
    case XML_ERR_ATTRIBUTE_NOT_FINISHED:
      return "属性值缺少结尾的引号";
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
      return "属性 " + text(error.str1) + " 缺少值";
    case XML_ERR_ATTRIBUTE_REDEFINED:
      // For a prefixed attribute str1 is the prefix and str2 the local name, giving "a:b"; without
      // a prefix str1 alone is the name.
      return "属性 " +
             (error.str2 != nullptr ? text(error.str1) + ":" + text(error.str2)
                                    : text(error.str1)) +
             " 重复出现";
    case XML_ERR_COMMENT_NOT_FINISHED:
      return "注释没有结束";
    case XML_ERR_PI_NOT_FINISHED:
      return "处理指令没有结束";
    case XML_ERR_XMLDECL_NOT_FINISHED:
      return "XML 声明没有以 '?>' 结束";
    case XML_ERR_DOCTYPE_NOT_FINISHED:
      return "文档类型声明没有正确结束";
    case XML_ERR_MISPLACED_CDATA_END:
      return "内容中不能出现 ']]>'";
    case XML_ERR_CDATA_NOT_FINISHED:
      return "CDATA 段没有结束";
    case XML_ERR_RESERVED_XML_NAME:
      return "XML 声明只能位于文档开头";
    case XML_ERR_SPACE_REQUIRED:
      if (says(error, "attributes construct error")) return "属性的写法有误";
      return "这里需要空白";
    case XML_ERR_NAME_REQUIRED:
      if (says(error, "StartTag")) return "开始标签中的元素名无效";
      return "这里应为名称";
    case XML_ERR_GT_REQUIRED:
      // Without a name in str1 there is no tag to quote, so the general wording is used.
      if (error.str1 != nullptr) return "开始标签 " + tagWithLine(error) + "没有结束";
      return "这里应为 '>'";
    case XML_ERR_LTSLASH_REQUIRED:
      return "这里应为结束标签 '</'";
    case XML_ERR_TAG_NAME_MISMATCH:
      return "开始标签 " + tagWithLine(error) + "与结束标签 </" + text(error.str2) + "> 不匹配";
    case XML_ERR_TAG_NOT_FINISHED:
      return "标签 " + tagWithLine(error) + "没有闭合，文本就结束了";
    case XML_ERR_HYPHEN_IN_COMMENT:
      return "注释中不能出现 '--'";
    case XML_ERR_NOT_WELL_BALANCED:
      return "标签没有成对闭合";
    case XML_ERR_ENTITY_LOOP:
      return "实体引用构成了循环";
    case XML_ERR_VERSION_MISSING:
      return "XML 声明缺少 version";
    case XML_NS_ERR_UNDEFINED_NAMESPACE:
      return "命名空间前缀 " + text(error.str1) + " 未定义（用于 " + text(error.str2) + "）";
    case XML_XPATH_EXPR_ERROR:
      return "表达式无效";
    case XML_XPATH_UNDEF_PREFIX_ERROR:
      return "未定义的命名空间前缀";
    case XML_XPATH_UNDEF_VARIABLE_ERROR:
      return "未定义的变量";
    case XML_XPATH_UNKNOWN_FUNC_ERROR:
      return "未知的函数";
    case XML_XPATH_INVALID_ARITY:
      return "函数的参数个数不对";
    case XML_XPATH_UNFINISHED_LITERAL_ERROR:
      return "字符串没有结束";
    case XML_XPATH_INVALID_PREDICATE_ERROR:
      return "谓词无效";
    case XML_XPATH_INVALID_TYPE:
      return "类型不对";
    default:
      return libraryText(error);
  }
}

}  // namespace quillbarn::xml
