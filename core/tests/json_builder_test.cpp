/*
 * Drives the builder by hand and checks the documents it makes, either by writing them as compact
 * text or by walking their members and elements. Calls come in document order: inside an object a
 * key goes before its value, and end() closes whichever object or array was opened last. finish()
 * is then called on the moved builder and gives the Document whose root is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/json.h"

namespace quillbarn::json {
namespace {

TEST(Builder, BuildsNestedValuesThatWriteLikeParsedOnes) {
  Builder builder;
  builder.beginObject();
  builder.key("name");
  builder.string("匠匣");
  builder.key("size");
  ASSERT_TRUE(builder.number("12345678901234567890"));
  builder.key("tags");
  builder.beginArray();
  builder.boolean(true);
  builder.boolean(false);
  builder.null();
  ASSERT_TRUE(builder.number("1"));
  ASSERT_TRUE(builder.number("2"));
  builder.beginObject();
  builder.end();
  builder.end();
  builder.end();
  const Document document = std::move(builder).finish();
  EXPECT_EQ(toText(document.root(), Layout::kCompact),
            R"({"name":"匠匣","size":12345678901234567890,"tags":[true,false,null,1,2,{}]})");
}

TEST(Builder, AppliesTheKeyOrderWhenAnObjectEnds) {
  Builder builder;
  builder.beginObject();
  // "b" is added twice but written once, in its first place. "2" and "1" are indices, so they move
  // to the front in numeric order, while "01" has a leading zero and stays an ordinary key.
  for (const char* key : {"b", "2", "a", "1", "b", "01"}) {
    builder.key(key);
    builder.string(std::string("v") + key);
  }
  builder.key("x\ny");
  builder.beginArray();
  builder.end();
  // Adding the key again replaces the empty array with null: the last value wins, even over a
  // container.
  builder.key("x\ny");
  builder.null();
  builder.end();
  const Document document = std::move(builder).finish();
  EXPECT_EQ(toText(document.root(), Layout::kCompact),
            R"({"1":"v1","2":"v2","b":"vb","a":"va","01":"v01","x\ny":null})");
}

TEST(Builder, IteratesMembersAndElementsInOrder) {
  Builder builder;
  builder.beginObject();
  builder.key("z");
  builder.beginArray();
  builder.string("\xED\xA0\x80");  // a lone surrogate survives building and reading back
  ASSERT_TRUE(builder.number("-0.5e-3"));
  builder.end();
  builder.key("3");
  builder.null();
  builder.end();
  const Document document = std::move(builder).finish();
  std::vector<std::string> seen;
  for (const Member member : document.root().members()) {
    seen.push_back(member.key.string());
    for (const Value element : member.value.elements()) {
      seen.push_back(element.kind() == Kind::kString ? element.string()
                                                     : std::string(element.numberText()));
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "z", "\xED\xA0\x80", "-0.5e-3"}));
}

TEST(Builder, RefusesTextThatIsNotAJsonNumber) {
  Builder builder;
  builder.beginArray();
  // A refused number must add nothing: after ten refusals the array is still empty, hence "[]"
  // below.
  for (const char* text : {"", "-", "+1", "01", ".5", "5.", "1e", "0x1F", "Infinity", "1 "}) {
    EXPECT_FALSE(builder.number(text)) << text;
  }
  builder.end();
  EXPECT_EQ(toText(std::move(builder).finish().root(), Layout::kCompact), "[]");
}

}  // namespace
}  // namespace quillbarn::json
